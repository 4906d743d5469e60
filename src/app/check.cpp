#include "app/check.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "platform/log.h"
#include "platform/scene_file.h"

namespace saga {

namespace fs = std::filesystem;

std::vector<std::string> check_assets(const std::string& path, const Registry& registry) {
    std::vector<std::string> errors;
    auto add = [&errors](const std::optional<std::string>& e) {
        if (e) errors.push_back(*e);
    };
    Log log;
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        SceneFiles files(registry, log);
        add(files.check_scene(path));
        return errors;
    }
    if (!fs::is_directory(path, ec)) return {path + ": no such file or folder"};

    std::string dir = path;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    auto files_in = [&dir, &errors](const char* folder) {
        std::vector<std::string> found;
        std::error_code err;
        for (auto& e : fs::directory_iterator(dir + "/" + folder, err)) {
            if (e.path().extension() != ".json") continue;
            std::error_code unreadable;  // a loop of links, for one
            if (e.is_regular_file(unreadable)) found.push_back(e.path().filename().string());
            else if (unreadable) errors.push_back(e.path().string() + ": cannot be read (" + unreadable.message() + ")");
        }
        std::sort(found.begin(), found.end());
        return found;
    };

    SceneFiles files(registry, log, dir);
    std::vector<std::string> scenes = files_in("scenes");
    std::erase(scenes, "index.json");
    // A folder with no scenes needs no scene list.
    bool has_index = fs::exists(dir + "/scenes/index.json", ec);
    if (!files.list_error().empty() && (has_index || !scenes.empty())) errors.push_back(files.list_error());
    for (std::size_t i = 0; i < files.scene_list().size(); ++i) {
        const std::string& name = files.scene_list()[i];
        if (!plain_name(name) || !fs::is_regular_file(dir + "/scenes/" + name + ".json", ec))
            errors.push_back(dir + "/scenes/index.json: /" + std::to_string(i) + ": no scene file \"" + name + ".json\"");
    }
    std::vector<std::string> templates = files_in("templates"), animations = files_in("animations");
    // Else a mistyped folder would pass as clean.
    if (scenes.empty() && templates.empty() && animations.empty() && !has_index)
        return {dir + ": no scene, template or animation to check (looked in scenes/, templates/ and animations/)"};
    for (auto& s : scenes) add(files.check_scene(dir + "/scenes/" + s));
    for (auto& t : templates) add(files.check_template(t.substr(0, t.size() - 5)));
    for (auto& a : animations) add(files.check_animation(a.substr(0, a.size() - 5)));
    return errors;
}

int run_check(const std::string& path, const Registry& registry, std::ostream& out) {
    std::vector<std::string> errors = check_assets(path, registry);
    for (auto& e : errors) out << e << '\n';
    if (errors.empty()) out << path << ": no errors\n";
    return errors.empty() ? 0 : 1;
}

}  // namespace saga
