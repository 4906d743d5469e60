#include "app/doc.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/adverts.h"
#include "platform/codec.h"
#include "platform/game.h"
#include "platform/registry.h"

namespace saga {

namespace {

// Text in a table cell, its bars escaped so they do not split the cell.
std::string escaped(const std::string& text) {
    std::string out;
    // "a|b" becomes "a\|b"; other characters pass through unchanged.
    for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

// A value as a table cell: its JSON text.
std::string cell(const json& value) { return "`" + escaped(json_text(value)) + "`"; }

std::string operation_text(const OperationInfo& op) {
    return op.arg == ArgKind::None ? op.name : op.name + "(" + arg_kind_name(op.arg) + ")";
}

}  // namespace

std::string component_reference(const Registry& registry) {
    // A game of its own to read the defaults through (references encode against a game).
    Log log;
    auto store = open_memory_store(log);
    FakeAdverts adverts;
    FakeBrowser browser;
    // Declared after the store, log and services it refers to, so it is destroyed before them.
    Game game(registry, *store, log, adverts, browser);
    std::ostringstream out;
    out << "# Classes a scene file may name\n\n"
           "Written by `saga doc docs/components.md` from the game's registry, in the order the game\n"
           "registers them (bases first); a test holds this file to the registry. docs/scene-files.md\n"
           "says how each field type is written and what the built-in classes do.\n";
    for (const auto& c : registry.classes()) {
        out << "\n## " << c->name << "\n\n";
        // state_behaviour is tested before create, so a state behaviour is described as one
        // whether or not it can be created.
        out << (c->base ? "Extends `" + c->base->name + "`. " : std::string())
            << (c->state_behaviour ? "An animation state's behaviour."
                : c->create        ? "A component."
                                   : "Abstract: only its subclasses are placed.")
            << '\n';
        if (!c->fields.empty()) {
            // An abstract class has no instance to read, so its Default cells stay empty.
            std::unique_ptr<Reflected> fresh = c->create ? c->make() : nullptr;
            out << "\n| Field | Type | Default | Meaning |\n|---|---|---|---|\n";
            for (const FieldInfo& f : c->fields)
                out << "| `" << f.name << "` | " << f.type() << " | " << (fresh ? cell(read_field(f, *fresh, game)) : "")
                    << " | " << escaped(f.meaning) << " |\n";
        }
        if (!c->values.empty()) {
            out << "\nClass-wide values (one per game, kept across scenes):\n\n| Value | Type | At start | Meaning |\n|---|---|---|---|\n";
            // No scene has been loaded and no frame run in this game, so these are the starting
            // values.
            for (const ClassValueInfo& v : c->values)
                out << "| `" << v.name << "` | " << v.type() << " | " << cell(read_value(v, game.class_values(), game))
                    << " | " << escaped(v.meaning) << " |\n";
        }
        if (!c->operations.empty()) {
            out << "\nOperations:";
            for (std::size_t i = 0; i < c->operations.size(); ++i)
                out << (i ? ", `" : " `") << operation_text(c->operations[i]) << '`';
            out << ".\n";
        }
    }
    return out.str();
}

int run_doc(const std::string& file, const Registry& registry, std::ostream& err) {
    std::ofstream out(file);
    out << component_reference(registry);
    // Buffered text may fail only when it reaches the disk, so the flush has to precede the test.
    // A file that could not be opened fails the same test.
    out.flush();
    if (out) return 0;
    err << "saga doc: cannot write " << file << '\n';
    return 1;
}

}  // namespace saga
