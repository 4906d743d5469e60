/*
 * Runs button bindings and sound sources through a real registry and game, and checks the traces
 * they leave. A binding starts as JSON text, is decoded against the registered classes and the
 * game's objects, and sits in one of a button's lists until a press, release or click runs it.
 * Door writes down the operations it receives and Speaker the calls a sound output gets, so the
 * tests compare strings. The fixture builds door and button first, because the binding texts name
 * the door by its path.
 */
#include "platform/binding.h"
#include "platform/button.h"
#include "platform/sound_output.h"
#include "platform/sound_source.h"

#include <gtest/gtest.h>

#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/operations.h"
#include "platform/register.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

// The target of button bindings.
class Door : public Component {
    SAGA_CLASS(Door, Component)
public:
    // The four operations differ in what they take: nothing, an integer, a float and a string.
    // That lets the tests try a fitting and a wrong argument. The quoted names are what a
    // binding's operation key is matched against.
    static void bind(ClassBuilder<Door>& c) { c.op("Open", &Door::Open).op("Lift", &Door::Lift).op("Speed", &Door::Speed).op("Say", &Door::Say); }
    std::vector<std::string> calls;
    void Open() { calls.push_back("Open"); }
    void Lift(int n) { calls.push_back("Lift " + std::to_string(n)); }
    void Speed(float f) { calls.push_back("Speed " + format_number(f)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
};

// Keeps what each voice does: the starts, with their volume, and the stops.
struct Speaker : SoundOutput {
    std::vector<std::string> played;
    std::vector<std::string> calls;  // "start VOICE SOUND [loop]" and "stop VOICE", in order
    // One call lands in both lists. A looped He on voice 4 at volume 0.5 adds "He 0.5" to played
    // and "start 4 He loop" to calls, so a test can look at the volume without knowing which voice
    // was picked.
    void start(unsigned voice, const std::string& sound, float volume, bool loop) override {
        played.push_back(sound + " " + format_number(volume));
        calls.push_back("start " + std::to_string(voice) + " " + sound + (loop ? " loop" : ""));
    }
    void stop(unsigned voice) override { calls.push_back("stop " + std::to_string(voice)); }
};

// Door stands below Gate, which makes its path @Gate/Door, and the button is on Lever, the name
// that shows up in its log lines. Door is registered here because a binding has to name a
// registered class.
struct UiTest : ::testing::Test, GameFixture {
    UiTest() : GameFixture(register_platform) {
        registry.add<Door>();
        door = add<Door>(game->create_object("Door", game->create_object("Gate")));
        button = add<Button>(game->create_object("Lever"));
    }

    // Gives nullopt when the text was taken and the error text otherwise. The game is passed along
    // because an @path has to be resolved to an object in it, so that object must exist before the
    // call.
    std::optional<std::string> bind(std::vector<Binding>& list, const char* text) {
        return decode_value(json::parse(text), list, *game);
    }

    Door* door = nullptr;
    Button* button = nullptr;
};

TEST_F(UiTest, ButtonBindingsInvokeOperationsWithTheirArguments) {
    ASSERT_EQ(bind(button->on_press, R"([{"object": "@Gate/Door", "component": "Door", "operation": "Lift", "argument": 2}])"), std::nullopt);
    ASSERT_EQ(bind(button->on_release, R"([{"object": "@Gate/Door", "component": "Door", "operation": "Speed", "argument": 1.5}])"),
              std::nullopt);
    ASSERT_EQ(bind(button->on_click, R"([{"object": "@Gate/Door", "component": "Door", "operation": "Say", "argument": "open"},
                                         {"object": "@Gate/Door", "component": "Door", "operation": "Open"}])"),
              std::nullopt);
    press_button(*button, *game);
    release_button(*button, *game, false);
    EXPECT_EQ(door->calls, (std::vector<std::string>{"Lift 2", "Speed 1.5"}));
    door->calls.clear();
    press_button(*button, *game);
    // With false, as above, a release runs on_release alone. With true the click bindings follow
    // it, in the order they have in the list: Say open, then Open.
    release_button(*button, *game, true);
    EXPECT_EQ(door->calls, (std::vector<std::string>{"Lift 2", "Speed 1.5", "Say open", "Open"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(UiTest, AButtonWiredToPlayASoundIsKnownForIt) {
    add<SoundSource>(&door->object());
    EXPECT_FALSE(plays_sound(*button));
    ASSERT_EQ(bind(button->on_click, R"([{"object": "@Gate/Door", "component": "Door", "operation": "Open"}])"), std::nullopt);
    EXPECT_FALSE(plays_sound(*button));
    // One binding to SoundSource.Play is enough, also when it comes after a binding to something
    // else.
    ASSERT_EQ(bind(button->on_click, R"([{"object": "@Gate/Door", "component": "Door", "operation": "Open"},
                                         {"object": "@Gate/Door", "component": "SoundSource", "operation": "Play"}])"),
              std::nullopt);
    EXPECT_TRUE(plays_sound(*button));
}

TEST_F(UiTest, ThePointerRunsTheBindingsOfTheButtonItWentDownOn) {
    ASSERT_EQ(bind(button->on_click, R"([{"object": "@Gate/Door", "component": "Door", "operation": "Open"}])"), std::nullopt);
    game->pointer_down(&button->object());
    game->pointer_up(&button->object());
    // The second press is let go over no object, so of the two presses the first alone leaves an
    // Open.
    game->pointer_down(&button->object());
    game->pointer_up(nullptr);  // released elsewhere: no click
    EXPECT_EQ(door->calls, std::vector<std::string>{"Open"});
}

TEST_F(UiTest, AButtonThatIsNotInteractableDoesNothing) {
    ASSERT_EQ(bind(button->on_press, R"([{"object": "@Gate/Door", "component": "Door", "operation": "Open"}])"), std::nullopt);
    // All three lists get the same binding, so a run of whichever list would leave an Open in the
    // door's calls.
    button->on_click = button->on_release = button->on_press;
    button->interactable = false;
    press_button(*button, *game);
    release_button(*button, *game, true);
    EXPECT_TRUE(door->calls.empty());
}

TEST_F(UiTest, ABindingWhoseObjectIsGoneWritesOneLineAndTheOthersRun) {
    Door* other = add<Door>(game->create_object("Trapdoor"));
    ASSERT_EQ(bind(button->on_click, R"([{"object": "@Trapdoor", "component": "Door", "operation": "Open"},
                                         {"object": "@Gate/Door", "component": "Door", "operation": "Open"}])"),
              std::nullopt);
    // The binding was decoded while Trapdoor existed. After the destroy and one frame its target
    // refers to nothing, which is found out when the binding runs.
    game->destroy(&other->object());
    game->frame(0.02f);
    // The lost binding is first in the list, so the Open that arrives shows that the run went on
    // past it.
    release_button(*button, *game, true);
    EXPECT_EQ(door->calls, std::vector<std::string>{"Open"});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().back(), "Button on Lever: the on_click binding to Door.Open has no object");
}

TEST_F(UiTest, BindingsAreCheckedAgainstTheRegistry) {
    struct Case {
        const char* text;
        const char* error;  // the start of the error
    };
    // Each text breaks a single rule, and the error opens with the key at fault. The first is no
    // JSON object at all, so it has no key to name. Arguments are not converted to fit: 1.5 for
    // Lift is refused, not cut to 1.
    const Case cases[] = {
        {R"(3)", "expected binding {object, component, operation, argument}, found"},
        {R"({"object": "@Gate/Door", "component": "Door", "operation": "Open", "arg": 1})", "arg: expected one of the keys"},
        {R"({"component": "Door", "operation": "Open"})", "object: expected object \"@path\", found nothing"},
        {R"({"object": "@Gate/Door", "operation": "Open"})", "component: expected a name, found nothing"},
        {R"({"object": "@Gate/Door", "component": "Dor", "operation": "Open"})", "component: expected a registered component class"},
        {R"({"object": "@Gate/Door", "component": "Door", "operation": "Close"})", "operation: expected an operation of Door"},
        {R"({"object": "@Gate/Door", "component": "Door", "operation": "Lift", "argument": 1.5})",
         "argument: expected an integer argument for Door.Lift, found"},
        {R"({"object": "@Gate/Door", "component": "Door", "operation": "Say"})", "argument: expected a string argument for Door.Say, found none"},
        {R"({"object": "@Gate/Door", "component": "Door", "operation": "Open", "argument": true})", "argument: expected no argument for Door.Open"},
    };
    for (const Case& c : cases) {
        Binding b;
        auto error = decode_value(json::parse(c.text), b, *game);
        ASSERT_TRUE(error) << c.text;
        // rfind from position 0 can match at the very start or nowhere, so the result is 0 when
        // the error begins with the wanted text and npos otherwise.
        EXPECT_EQ(error->rfind(c.error, 0), 0u) << "got: " << *error << "\nwanted: " << c.error;
    }
}

TEST_F(UiTest, ABindingWritesBackAsItWasRead) {
    const json text = json::parse(R"({"object": "@Gate/Door", "component": "Door", "operation": "Lift", "argument": 2})");
    Binding b;
    ASSERT_EQ(decode_value(text, b, *game), std::nullopt);
    Binding again;
    ASSERT_EQ(decode_value(encode_value(b, *game), again, *game), std::nullopt);
    EXPECT_EQ(again.target.get(), &door->object());
    EXPECT_EQ(again.argument, json(2));
}

TEST_F(UiTest, ASoundSourceCountsItsPlaysAndSendsThemToTheOutput) {
    auto* source = add<SoundSource>(game->create_object("Horn"));
    source->sound = "Ha";
    source->volume = 0.5f;
    source->play();
    EXPECT_EQ(source->plays(), 1);  // no output set: still counted
    Speaker speaker;
    game->set_sound_output(&speaker);
    EXPECT_TRUE(invoke(*game, &source->object(), "SoundSource", "Play", nullptr));
    EXPECT_TRUE(source->playing());
    EXPECT_TRUE(invoke(*game, &source->object(), "SoundSource", "Stop", nullptr));
    EXPECT_FALSE(source->playing());
    EXPECT_EQ(source->plays(), 2);
    // Two plays were counted but one reached the speaker, as the first had no output to go to.
    EXPECT_EQ(speaker.played, std::vector<std::string>{"Ha 0.5"});
}

TEST_F(UiTest, PlayOnStartPlaysOnceWhenTheObjectFirstBecomesActive) {
    Object* o = game->create_object("Bell");
    // The object is off before the source is added, so the first frame passes without its start.
    o->set_active(false);
    auto* quiet = add<SoundSource>(game->create_object("Quiet"));
    auto* source = add<SoundSource>(o);
    source->play_on_start = true;
    game->frame(0.02f);
    EXPECT_EQ(source->plays(), 0);
    o->set_active(true);
    game->frame(0.02f);
    // Switching off and on again is a second activation; the count stays at 1 because
    // play_on_start is spent on the first.
    o->set_active(false);
    o->set_active(true);
    game->frame(0.02f);
    EXPECT_EQ(source->plays(), 1);
    EXPECT_EQ(quiet->plays(), 0);
}

struct SoundTest : UiTest {
    SoundTest() { game->set_sound_output(&speaker); }
    SoundSource* source(const char* name, const char* sound) {
        auto* s = add<SoundSource>(game->create_object(name));
        s->sound = sound;
        return s;
    }
    // The stop of the voice a "start VOICE SOUND" call started.
    static std::string stop_of(const std::string& start) {
        // For "start 12 Ha" the number begins at 6, behind the first space, and ends at the space
        // at 8, which gives "stop 12". A trailing loop does not matter.
        std::size_t voice = start.find(' ') + 1;
        return "stop " + start.substr(voice, start.find(' ', voice) - voice);
    }
    Speaker speaker;
};

TEST_F(SoundTest, PlayingAgainRestartsItsOwnVoiceAndStopStopsIt) {
    // Both sources use the same sound, so the voice number is the one thing that can make their
    // start calls differ.
    SoundSource* horn = source("Horn", "Ha");
    SoundSource* bell = source("Bell", "Ha");
    for (int step = 0; step < 2; ++step) {
        horn->play();
        game->frame(0.02f);
    }
    bell->play();
    ASSERT_EQ(speaker.calls.size(), 3u);
    EXPECT_EQ(speaker.calls[0], speaker.calls[1]) << "the same voice, started over";
    EXPECT_NE(speaker.calls[1], speaker.calls[2]) << "another source, another voice";
    horn->stop();
    horn->stop();
    ASSERT_EQ(speaker.calls.size(), 4u) << "a stopped sound is not stopped again";
    EXPECT_EQ(speaker.calls[3], stop_of(speaker.calls[0]));
    EXPECT_FALSE(horn->playing());
    EXPECT_TRUE(bell->playing());
}

TEST_F(SoundTest, ALoopedSoundPlaysUntilItsObjectIsDeactivatedOrDestroyed) {
    SoundSource* hum = source("Hum", "He");
    hum->loop = true;
    game->frame(0.02f);
    hum->play();
    ASSERT_EQ(speaker.calls.size(), 1u);
    EXPECT_TRUE(speaker.calls[0].ends_with(" He loop"));
    std::string stop = stop_of(speaker.calls[0]);

    hum->object().set_active(false);
    EXPECT_EQ(speaker.calls.back(), stop);
    EXPECT_FALSE(hum->playing());
    hum->object().set_active(true);
    game->frame(0.02f);
    EXPECT_EQ(speaker.calls.size(), 2u) << "not played again: it only plays on enable when asked to";

    // The third call is this start and the fourth the stop that comes with the destroy. That stop
    // equals the earlier one, so the source has kept its voice.
    hum->play();
    game->destroy(&hum->object());
    game->frame(0.02f);
    EXPECT_EQ(speaker.calls.back(), stop);
    EXPECT_EQ(speaker.calls.size(), 4u);
}

TEST_F(SoundTest, PlayOnEnablePlaysEachTimeItsObjectBecomesActive) {
    SoundSource* each = source("Each", "Hu");
    each->play_on_enable = true;
    SoundSource* both = source("Both", "Hu");
    both->play_on_enable = both->play_on_start = true;
    // The first activation gives one play and three rounds of off and on give three more, so each
    // ends at 4. The other source is left on and stays at 1 although both its flags ask for a
    // play.
    for (int shown = 0; shown < 3; ++shown) {
        game->frame(0.02f);
        each->object().set_active(false);
        each->object().set_active(true);
    }
    game->frame(0.02f);
    EXPECT_EQ(each->plays(), 4);
    EXPECT_EQ(both->plays(), 1) << "its first activation plays it once";
}

TEST_F(UiTest, BuiltInsAreRegisteredWithTheirFieldsInOrder) {
    // The field lists are compared in order, so moving a field fails just like dropping or
    // renaming one.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Sprite", {"look", "sorting_layer", "order", "parallax", "pulse", "top_band"}},
        {"Camera", {"view_height", "background"}},
        {"Canvas", {"enabled", "order", "world", "pixels_per_unit", "sorting_layer"}},
        {"Image", {"size", "color", "fill", "fill_direction", "shape"}},
        {"Slider", {"size", "min", "max", "value", "color"}},
        {"Text", {"text", "size", "color", "align", "width"}},
        {"Button", {"size", "interactable", "first_choice", "on_press", "on_release", "on_click", "back"}},
        {"SoundSource", {"sound", "volume", "play_on_start", "loop", "play_on_enable"}},
        {"Animator", {"controller"}},
    };
    for (auto& [name, fields] : cases) {
        const ClassInfo* info = registry.find(name);
        ASSERT_TRUE(info) << name;
        std::vector<std::string> got;
        for (auto& f : info->fields) got.push_back(f.name);
        EXPECT_EQ(got, fields) << name;
    }
    EXPECT_TRUE(registry.find("SoundSource")->operation("Play"));
    EXPECT_TRUE(registry.find("SoundSource")->operation("Stop"));
}

}  // namespace
}  // namespace saga
