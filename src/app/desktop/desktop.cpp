/*
 * Runs the game in an SDL window. run_desktop settles the options and the display, then
 * DesktopApp::run opens the window, builds the game and loops: handle the waiting events, update
 * the axes, advance the game, draw, present. Keys pass through KeyHolds; pointers go to an advert,
 * the on-screen controls or the object under them. Game frames and presses go through the recorder
 * when there is one. Hit tests use the camera_ of the last draw, so a press meets what the player
 * saw.
 */
#include "app/desktop/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>

#include "app/desktop/controls.h"
#include "app/desktop/controls_menu.h"
#include "app/desktop/house_adverts.h"
#include "app/desktop/system_browser.h"
#include "app/desktop/input_map.h"
#include "app/desktop/picture.h"
#include "app/desktop/renderer.h"
#include "app/desktop/scene_query.h"
#include "app/desktop/settings.h"
#include "app/desktop/sound.h"
#include "app/game_setup.h"
#include "app/paths.h"
#include "app/reload.h"
#include "app/replay.h"
#include "app/register_all.h"
#include "common/keys.h"
#include "common/tags.h"
#include "platform/game.h"
#include "platform/picking.h"
#include "platform/preferences.h"
#include "platform/registry.h"
#include "platform/ui.h"
#include "progress/player_settings.h"

namespace saga {

namespace {

namespace fs = std::filesystem;
using namespace desktop;

struct Options {
    std::string scene = menu_scene;
    std::optional<Vec2> spawn;
    bool new_game = false;
    int screenshot_frames = -1;
    std::string screenshot_file;
    std::string record;  // a replay file to write at the end; empty: none
    std::string error;
};

// Parsing goes on after an error and a later one replaces the message, so the caller has to look
// at `error` before it uses any other field.
Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--scene" && i + 1 < argc) {
            o.scene = argv[++i];
        } else if (a == "--spawn" && i + 1 < argc) {
            // The ++i in the condition has already moved on, so argv[i] in the message is the
            // rejected value and not the option.
            if (!(o.spawn = parse_point(argv[++i]))) o.error = std::string("--spawn: not a point X,Y: ") + argv[i];
        } else if (a == "--new-game") {
            o.new_game = true;
        } else if (a == "--record" && i + 1 < argc) {
            o.record = argv[++i];
        } else if (a == "--screenshot" && i + 2 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[i + 1], &end, 10);
            // strtol leaves `end` at the first character it did not use, so "10x" is refused
            // there, and an empty text gives 0 and fails the range. The upper limit also keeps the
            // cast to int exact.
            if (*end || n < 1 || n > 1000000) o.error = std::string("--screenshot: not a frame count: ") + argv[i + 1];
            o.screenshot_frames = static_cast<int>(n);
            o.screenshot_file = argv[i + 2];
            i += 2;
        } else {
            // An option whose value is missing lands here too, since the branches above ask for
            // enough arguments.
            o.error = "unknown option: " + a;
        }
    }
    return o;
}

int print_pixel(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: saga --pixel FILE.png X Y\n");
        return 2;
    }
    auto pic = read_png(argv[2]);
    if (!pic) {
        std::fprintf(stderr, "%s: not a PNG picture\n", argv[2]);
        return 1;
    }
    char* end_x = nullptr;
    char* end_y = nullptr;
    long x = std::strtol(argv[3], &end_x, 10), y = std::strtol(argv[4], &end_y, 10);
    // The bounds are tested on the long values, before the casts to int below could cut them down.
    if (*end_x || *end_y || x < 0 || y < 0 || x >= pic->width || y >= pic->height) {
        std::fprintf(stderr, "%s %s: not a pixel of the %d x %d picture\n", argv[3], argv[4], pic->width, pic->height);
        return 1;
    }
    std::unordered_set<std::uint32_t> colours;
    // Packs each pixel into one number, so red 214, green 168, blue 64 becomes 0xD6A840. The count
    // printed last is of distinct colours in the whole picture: 1 means it is a single flat
    // colour.
    for (std::size_t i = 0; i + 2 < pic->rgb.size(); i += 3)
        colours.insert((std::uint32_t{pic->rgb[i]} << 16) | (std::uint32_t{pic->rgb[i + 1]} << 8) | pic->rgb[i + 2]);
    const std::uint8_t* p = pic->at(static_cast<int>(x), static_cast<int>(y));
    std::printf("%d %d %d %zu\n", p[0], p[1], p[2], colours.size());
    return 0;
}

// A key can be held by several sources at once (the keyboard and a pad's button); the game sees
// it go down with the first and up with the last.
class KeyHolds {
public:
    explicit KeyHolds(Input& input) : input_(input) {}
    void hold(const std::string& source, const std::string& key) {
        auto& s = holders_[key];
        // A source that already holds the key changes nothing. The stick relies on this, as it
        // calls hold again for each motion event past the threshold.
        if (!s.insert(source).second) return;
        if (s.size() == 1) input_.key_down(key);
    }
    void release(const std::string& source, const std::string& key) {
        auto it = holders_.find(key);
        // Releasing a key that this source does not hold is allowed and does nothing, so callers
        // need not remember whether their press ever reached the game.
        if (it == holders_.end() || !it->second.erase(source)) return;
        if (it->second.empty()) {
            // held() only asks whether the key has an entry, so an empty set must not stay behind.
            holders_.erase(it);
            input_.key_up(key);
        }
    }
    void release_source_prefix(const std::string& prefix) {
        // The matches are copied out first, because release erases from holders_ and would upset
        // the loop over it.
        std::vector<std::pair<std::string, std::string>> gone;
        for (auto& [key, sources] : holders_)
            for (auto& s : sources)
                if (s.rfind(prefix, 0) == 0) gone.emplace_back(s, key);
        for (auto& [s, key] : gone) release(s, key);
    }
    bool held(const std::string& key) const { return holders_.count(key) != 0; }

private:
    Input& input_;
    std::map<std::string, std::set<std::string>> holders_;
};

struct Pad {
    SDL_GameController* controller = nullptr;
    float stick_x = 0;
    bool left = false, right = false;
};

class DesktopApp {
public:
    DesktopApp(const Options& options) : options_(options) {}
    ~DesktopApp();
    int run();

private:
    bool open_window();
    void handle(const SDL_Event& e);
    void key(const SDL_KeyboardEvent& k, bool down);
    void pointer_down(long long id, float wx, float wy);
    void pointer_move(long long id, float wx, float wy);
    void pointer_up(long long id, float wx, float wy);
    Vec2 to_virtual(float wx, float wy) const;
    Object* hit(Vec2 v) const;
    void update_axes();
    void draw(float fps);
    // The settings screen or a settings key changed the settings (already saved).
    void settings_changed(const Settings& before);
    void apply_settings();
    void change(const Settings& changed, const std::string& notice);
    void notify(const std::string& text, double seconds);
    void reload();  // the current scene again from its file
    // Menus by keyboard and pad; each returns true when it took the press.
    bool menu_move(int dx, int dy);
    bool menu_choose();
    void click(Object* o);  // a press and its release at once, as a quick click
    void escape(bool down);
    void stick_menu(float x, float y);
    void draw_focus();
    bool take_screenshot();
    void wait_for_refresh(Uint64 frame_start);
    void open_pad(int index);
    // The game's frame and pointer presses, through the recorder when recording.
    void run_frame(float dt);
    void press(Object* o, int pointer);
    void release(Object* o, int pointer);
    bool write_recording();  // true when not recording
    Game& game() const { return setup_->game; }

    Options options_;
    Log log_;
    Registry registry_;
    HouseAdverts adverts_;
    SystemBrowser browser_;
    std::unique_ptr<GameSetup> setup_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<SdlSound> sound_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<KeyHolds> keys_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    SDL_Texture* screen_ = nullptr;
    std::unique_ptr<SettingsSaver> saver_;
    Settings settings_;
    OnScreenControls controls_;
    bool pause_button_down_ = false;
    MenuFocus focus_;  // the menu button the keyboard or pad highlights
    int stick_dx_ = 0, stick_dy_ = 0;  // the stick's menu direction, to move once per push
    float stick_y_ = 0;
    std::map<SDL_JoystickID, Pad> pads_;
    CameraView camera_;
    std::map<long long, int> game_pointers_;  // pointers pressing a game object: the game's number for each
    std::map<int, ObjectRef> held_;            // by the game's pointer number: what it presses
    // Counts up for pointer presses and for clicks made by a key or a pad alike, so a click never
    // takes the number of a press that is still held.
    int next_pointer_ = 0;
    bool focused_ = true;
    bool debug_ = false;
    std::optional<Vec2> mouse_;  // where the mouse is, for the debug overlay
    bool running_ = true;
    std::string notice_;
    double notice_until_ = 0;
    double now_ = 0;
};

// The order matters. The keeper and the sound output are unhooked first, as they point at objects
// that end here; the recorder goes before the game it was built on, and renderer_ before the SDL
// renderer it draws with. SDL_Quit comes last and pairs with the SDL_Init in run_desktop. The null
// tests allow for a window that only opened halfway.
DesktopApp::~DesktopApp() {
    set_settings_keeper(nullptr);
    set_sound_output(nullptr);
    recorder_.reset();
    setup_.reset();
    sound_.reset();
    renderer_.reset();
    for (auto& [id, p] : pads_) SDL_GameControllerClose(p.controller);
    if (screen_) SDL_DestroyTexture(screen_);
    if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

namespace {
// The window's icon, drawn here: a gold round shield with a dark boss on the night blue of the
// levels' skies.
void set_icon(SDL_Window* window) {
    constexpr int size = 64;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    auto* pixels = static_cast<Uint32*>(icon->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half moves the measure to the pixel's middle: columns 31 and 32 lie at -0.5 and
            // 0.5, so the circles are centred in the even-sized icon.
            float dx = static_cast<float>(x) - size / 2.0f + 0.5f, dy = static_cast<float>(y) - size / 2.0f + 0.5f;
            float r = std::sqrt(dx * dx + dy * dy);
            Uint8 red = 24, green = 32, blue = 58, alpha = 255;  // night sky
            // Each later test paints over the earlier ones, from the outside in: at r = 22.5 a
            // pixel first turns gold and then takes the rim's colour.
            if (r < 28) red = 214, green = 168, blue = 64;      // the shield
            if (r < 24 && r > 21) red = 150, green = 106, blue = 40;  // its rim
            if (r < 8) red = 60, green = 48, blue = 40;         // the boss
            // The pitch is in bytes and may exceed the width, so the row start comes from it,
            // divided by the 4 bytes of a pixel.
            pixels[y * (icon->pitch / 4) + x] = SDL_MapRGBA(icon->format, red, green, blue, alpha);
        }
    SDL_SetWindowIcon(window, icon);
    // SDL has made its own copy of the icon by now, so the surface can go.
    SDL_FreeSurface(icon);
}
}  // namespace

bool DesktopApp::open_window() {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Saga", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, virtual_width, virtual_height, flags);
    if (!window_) return false;
    set_icon(window_);
    SDL_SetWindowMinimumSize(window_, virtual_width / 4, virtual_height / 4);
    // Tries an accelerated renderer with vsync, then a software one. Both must be able to draw
    // into a texture, because the whole game is drawn into screen_; without vsync wait_for_refresh
    // does the pacing.
    sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_renderer_) sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_renderer_) return false;
    // The game draws into a screen of its own size; the window shows it scaled, with bars.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL reads the scale quality when a texture is created, so the hint has to be set before this
    // line.
    screen_ = SDL_CreateTexture(sdl_renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, virtual_width, virtual_height);
    return screen_ != nullptr;
}

int DesktopApp::run() {
    std::string state = user_folder("XDG_STATE_HOME", ".local/state");
    std::error_code ec;
    fs::create_directories(state, ec);
    log_.set_file(state + "/saga.log");
    saver_ = std::make_unique<SettingsSaver>(settings_path(), log_, [this](const Settings& before, const Settings& now) {
        // settings_ must hold the new values first: settings_changed compares it with `before`,
        // and apply_settings reads it.
        settings_ = now;
        settings_changed(before);
    });
    // Read before the window opens, since open_window takes the fullscreen choice from it.
    settings_ = saver_->settings();

    if (!open_window()) {
        std::fprintf(stderr, "saga: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    register_all(registry_);
    std::string save = save_file_path();
    bool recording = !options_.record.empty();
    // While recording, or when there is no save path, progress is kept in memory, so such a run
    // does not work on the player's save file.
    setup_ = std::make_unique<GameSetup>(registry_,
                                         save.empty() || recording ? open_memory_store(log_) : open_file_store(save, log_),
                                         log_, adverts_, browser_, assets_folder());
    keys_ = std::make_unique<KeyHolds>(game().input());
    renderer_ = std::make_unique<Renderer>(sdl_renderer_, log_);
    sound_ = std::make_unique<SdlSound>(log_);
    set_settings_keeper(saver_.get(), settings_);
    // Needs sound_ to exist, and comes before the sound output is connected so that the saved
    // volume and mute hold from the first sound on.
    apply_settings();
    set_sound_output(sound_.get());

    ReplayStart start{options_.new_game, options_.scene, options_.spawn};
    auto why = recording ? start_recorded_run(game(), start, setup_->scenes)
                         : start_game(game(), start.new_game, start.scene, setup_->scenes, start.spawn);
    if (why) {
        std::fprintf(stderr, "saga: %s\n", why->c_str());
        return 1;
    }
    // Made only once the start has worked. The way the run began is given to it as `start`, and
    // the hash of the assets goes with it.
    if (recording) recorder_ = std::make_unique<Recorder>(game(), start, assets_hash(assets_folder()));

    bool screenshot = options_.screenshot_frames > 0;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double fps = 60;
    int frames = 0;
    while (running_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        Uint64 t = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(t - last) / static_cast<double>(freq));
        last = t;
        // Real time, taken before the clamp below, so a notice lasts its seconds even when the
        // game is slowed down.
        now_ += dt;
        // A running average in which each frame weighs a tenth: from 60, a frame of 0.05 s gives
        // 54 + 2 = 56. A dt of 0 would divide by zero.
        if (dt > 0) fps = fps * 0.9 + 0.1 / dt;
        // A stall (a dragged window, a slow disk) must not fire a burst of physics steps.
        dt = std::clamp(dt, 0.0f, 0.1f);
        if (screenshot) dt = frame_time;  // the same picture on a fast or a slow machine

        bool background = settings_.pause_on_focus_loss && !focused_ && !screenshot;
        sound_->set_quiet(background);
        update_axes();
        // An advert stops the game's frames while it is up, and in the background neither of them
        // advances. Drawing goes on in all cases.
        if (adverts_.showing()) {
            if (!background) adverts_.advance(dt);
        } else if (!background) {
            run_frame(dt);
        }
        sound_->set_scene(game().active_scene());
        if (game().quit_requested()) running_ = false;
        log_.flush();
        draw(static_cast<float>(fps));
        ++frames;
        // Leaves before presenting, as the picture is read from screen_. The recording is written
        // only after the screenshot succeeded, and a failure of either makes the exit status 1.
        if (screenshot && frames >= options_.screenshot_frames) return take_screenshot() && write_recording() ? 0 : 1;
        SDL_RenderPresent(sdl_renderer_);
        if (background) SDL_Delay(50);  // a hidden window may not wait for vsync
        else if (!screenshot) wait_for_refresh(t);
    }
    return write_recording() ? 0 : 1;
}

void DesktopApp::run_frame(float dt) { recorder_ ? recorder_->frame(dt) : game().frame(dt); }

void DesktopApp::press(Object* o, int pointer) {
    // The app adds its click only for an interactable button that plays no sound of its own, so a
    // button does not sound twice.
    if (const Button* button = o ? o->get<Button>() : nullptr; button && button->interactable && !plays_sound(*button))
        sound_->click();
    held_[pointer] = ObjectRef(o);
    recorder_ ? recorder_->pointer_down(o, pointer) : game().pointer_down(o, pointer);
}

// `o` is what lies under the pointer now. It can differ from the object pressed, or be null; the
// pointer number is what ties the release to its press.
void DesktopApp::release(Object* o, int pointer) {
    held_.erase(pointer);
    recorder_ ? recorder_->pointer_up(o, pointer) : game().pointer_up(o, pointer);
}

bool DesktopApp::write_recording() {
    std::string error;
    if (!recorder_ || recorder_->write(options_.record, error)) return true;
    std::fprintf(stderr, "saga: %s\n", error.c_str());
    return false;
}

// Where presenting does not wait for the display (no vsync), a frame waits out the rest of the
// display's refresh itself, so the game never spins a core drawing frames nobody sees.
void DesktopApp::wait_for_refresh(Uint64 frame_start) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl_renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC)) return;
    SDL_DisplayMode mode;
    int hz = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0
                 ? mode.refresh_rate
                 : 60;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frame_start) / static_cast<double>(SDL_GetPerformanceFrequency());
    // At 60 Hz a refresh takes about 16.7 ms, so after 5 ms of work this sleeps 11 ms, the cast
    // dropping the fraction. A rest of 1 ms or less is not slept at all.
    double left = 1.0 / hz - spent;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

void DesktopApp::draw(float fps) {
    SDL_SetRenderTarget(sdl_renderer_, screen_);
    camera_ = camera_view(game());
    bool loading_screen = loading(game());
    // The pad and the pause button are there while the hero plays; a menu has nothing to pause.
    bool playing = game().find_with_tag(tags::Player) != nullptr && !loading_screen;
    // Hiding the controls stops new presses only; a finger already on the pad stays its owner
    // until it lifts.
    controls_.set_pad_shown(playing);
    controls_.set_pause_shown(playing);
    renderer_->draw_world(game(), camera_);
    if (debug_) renderer_->draw_colliders(game(), camera_.view);
    // The half-transparent buttons light up while touched; the game keeps its own colours.
    std::vector<std::pair<Image*, Color>> lit;
    for (auto& [pointer, o] : held_)
        if (Image* img = o ? o->get<Image>() : nullptr) {
            // With two fingers on a button of alpha 0.5, the first saves 0.5 and sets 0.95, the
            // second saves 0.95 and sets 1. Putting them back in reverse ends at 0.5.
            lit.emplace_back(img, img->color);
            img->color.a = std::min(1.0f, img->color.a + 0.45f);
        }
    renderer_->draw_ui(game());
    for (auto it = lit.rbegin(); it != lit.rend(); ++it) it->first->color = it->second;  // a button held twice: the first saved colour last
    // Later drawing covers earlier drawing: the highlight lies over the game's buttons, an advert
    // over the on-screen controls, and a notice over everything.
    draw_focus();
    if (debug_) renderer_->draw_debug_labels(game(), camera_.view, fps, mouse_);
    renderer_->draw_controls(controls_);
    renderer_->draw_advert(adverts_);
    if (now_ < notice_until_) renderer_->draw_notice(notice_);
    renderer_->end_frame();

    SDL_SetRenderTarget(sdl_renderer_, nullptr);
    // Clearing the window to black gives the bars their colour, since the copy below fills only
    // `dst`.
    SDL_SetRenderDrawColor(sdl_renderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_renderer_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_renderer_, &w, &h);
    Letterbox box = letterbox(w, h);
    SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_RenderCopy(sdl_renderer_, screen_, nullptr, &dst);
}

bool DesktopApp::take_screenshot() {
    Picture pic;
    pic.width = virtual_width;
    pic.height = virtual_height;
    pic.rgb.resize(static_cast<std::size_t>(virtual_width) * virtual_height * 3);
    SDL_SetRenderTarget(sdl_renderer_, screen_);
    // Reads screen_, so the picture has the virtual size whatever the window's size. The last
    // argument is the length of a row: three bytes a pixel, without padding, as pic.rgb is laid
    // out.
    int rc = SDL_RenderReadPixels(sdl_renderer_, nullptr, SDL_PIXELFORMAT_RGB24, pic.rgb.data(), virtual_width * 3);
    SDL_SetRenderTarget(sdl_renderer_, nullptr);
    // When reading failed the reason comes from SDL; otherwise `error` starts empty and write_png
    // fills it if it fails.
    std::string error = rc != 0 ? SDL_GetError() : "";
    if (rc != 0 || !write_png(options_.screenshot_file, pic, error)) {
        std::fprintf(stderr, "saga: cannot write the screenshot %s: %s\n", options_.screenshot_file.c_str(), error.c_str());
        return false;
    }
    Object* hero = game().find_with_tag(tags::Player);
    // The sprite may sit on a child of the hero. Having no hero is not a failure, because the
    // picture is already written by now.
    Sprite* sprite = hero ? hero->get_in_children<Sprite>() : nullptr;
    if (!sprite) {
        std::printf("screenshot %s: no hero\n", options_.screenshot_file.c_str());
        return true;
    }
    Vec2 at = camera_.view.to_screen(sprite->object().position().xy());
    Color c = sprite->look.color;
    // Clamping comes before scaling, so 1.2 prints as 255; 0.5 gives 127.5 and prints as 128.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    Color sky = camera_.background;
    std::printf("screenshot %s: hero at %d %d colour %d %d %d; background %d %d %d\n", options_.screenshot_file.c_str(),
                static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), byte(c.r), byte(c.g), byte(c.b),
                byte(sky.r), byte(sky.g), byte(sky.b));
    return true;
}

void DesktopApp::apply_settings() {
    set_camera_shake_enabled(settings_.camera_shake);
    controls_.set_size(settings_.control_size);
    sound_->set_volume(settings_.volume);
    sound_->set_muted(settings_.mute);
}

void DesktopApp::settings_changed(const Settings& before) {
    if (settings_.fullscreen != before.fullscreen)
        SDL_SetWindowFullscreen(window_, settings_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A new size moves the pad's centre under a resting finger, which would change its axis value
    // without any movement, so all holds are dropped.
    if (settings_.control_size != before.control_size) controls_.release_all();
    apply_settings();
}

void DesktopApp::change(const Settings& changed, const std::string& notice) {
    // settings_ is not assigned here: it follows through the callback that run gave to the saver.
    change_player_settings(changed);
    notify(notice, 2);
}

void DesktopApp::notify(const std::string& text, double seconds) {
    notice_ = text;
    notice_until_ = now_ + seconds;
}

void DesktopApp::reload() {
    // A replay holds input only: a reload in the middle would make it play back differently.
    if (recorder_) return notify("No reload while recording", 3);
    auto error = reload_scene(game(), setup_->scenes);
    // The load ended every press the scene had.
    game_pointers_.clear();
    if (error) log_.write("Reload: " + *error);
    notify(error ? *error : "Reloaded " + game().active_scene(), error ? 8 : 2);
}

void DesktopApp::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                focused_ = false;
                // Nothing stays pressed while the player is elsewhere.
                controls_.release_all();
                // Each press is released over no object. With the map emptied afterwards, the
                // pointer's real release finds no entry and is ignored.
                for (auto& [id, pointer] : game_pointers_) release(nullptr, pointer);
                game_pointers_.clear();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                focused_ = true;
            }
            break;
        case SDL_KEYDOWN: key(e.key, true); break;
        case SDL_KEYUP: key(e.key, false); break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes out of touches carry SDL_TOUCH_MOUSEID. Skipping them
            // keeps one finger from pressing twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer_down(-1, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                mouse_ = to_virtual(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                pointer_move(-1, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer_up(-1, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            // Finger positions are fractions of the window: 0.5 in a window 1280 wide is 640, in
            // the same units as the mouse events.
            float x = e.tfinger.x * static_cast<float>(w), y = e.tfinger.y * static_cast<float>(h);
            long long id = static_cast<long long>(e.tfinger.fingerId) & 0x7FFFFFFFFFFFFFFF;  // the mouse is -1
            if (e.type == SDL_FINGERDOWN) pointer_down(id, x, y);
            else if (e.type == SDL_FINGERMOTION) pointer_move(id, x, y);
            else pointer_up(id, x, y);
            break;
        }
        // In this event `which` is a device index; in the other controller events it is the
        // instance id, which is also the key of pads_.
        case SDL_CONTROLLERDEVICEADDED: open_pad(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = pads_.find(e.cdevice.which);
            if (it == pads_.end()) break;
            // The keys go up before the pad is forgotten, or they would stay down for good. The
            // colon in the prefix keeps "pad1:" from matching the holds of pad 10.
            keys_->release_source_prefix("pad" + std::to_string(e.cdevice.which) + ":");
            SDL_GameControllerClose(it->second.controller);
            pads_.erase(it);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto it = pads_.find(e.cbutton.which);
            if (it == pads_.end()) break;
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // Both directions are noted before any of the exits below, so one let go during an
            // advert or in a menu does not stay stuck on the axis.
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) it->second.left = down;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) it->second.right = down;
            const char* k = pad_button_key(e.cbutton.button);
            // An advert swallows presses only. Releases go on to the code below, so a key held
            // since before the advert still comes up.
            if (k && adverts_.showing() && down) {
                if (std::string(k) == "escape" || std::string(k) == keys::Block) adverts_.close();
                break;
            }
            if (down && in_menu(game())) {
                // A chooses and B goes back in a menu; neither reaches the paused hero.
                int b = e.cbutton.button;
                if (b == SDL_CONTROLLER_BUTTON_A && menu_choose()) break;
                if (b == SDL_CONTROLLER_BUTTON_B || b == SDL_CONTROLLER_BUTTON_BACK) {
                    escape(true);
                    // Press and release come together here. The button's own release event later
                    // takes the normal path, where releasing a key that is not held does nothing.
                    escape(false);
                    break;
                }
                if (b == SDL_CONTROLLER_BUTTON_DPAD_UP && menu_move(0, 1)) break;
                if (b == SDL_CONTROLLER_BUTTON_DPAD_DOWN && menu_move(0, -1)) break;
                if (b == SDL_CONTROLLER_BUTTON_DPAD_LEFT && menu_move(-1, 0)) break;
                if (b == SDL_CONTROLLER_BUTTON_DPAD_RIGHT && menu_move(1, 0)) break;
            }
            if (!k) break;
            if (std::string(k) == "escape") {
                escape(down);
                break;
            }
            // The button number is part of the source, so two buttons that stand for the same key
            // count as two holders.
            std::string source = "pad" + std::to_string(e.cbutton.which) + ":b" + std::to_string(e.cbutton.button);
            if (down) keys_->hold(source, k);
            else keys_->release(source, k);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto it = pads_.find(e.caxis.which);
            if (it == pads_.end()) break;
            float v = stick_value(e.caxis.value);
            std::string source = "pad" + std::to_string(e.caxis.which) + ":stick";
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                it->second.stick_x = v;
                if (in_menu(game())) stick_menu(v, stick_y_);
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                stick_y_ = v;
                if (in_menu(game())) stick_menu(it->second.stick_x, v);
                // Down is positive on a stick.
                if (v < -stick_climb_threshold) keys_->hold(source, "w");
                else keys_->release(source, "w");
                // The two keys are tested separately: between the thresholds both are released,
                // and a swing from up to down lets go of "w" and holds "s" in the same event.
                if (v > stick_climb_threshold) keys_->hold(source, "s");
                else keys_->release(source, "s");
            }
            break;
        }
        default: break;
    }
}

void DesktopApp::open_pad(int index) {
    if (!SDL_IsGameController(index)) return;
    SDL_GameController* c = SDL_GameControllerOpen(index);
    if (!c) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // A pad already in the map was opened once more by the call above. SDL counts the openings, so
    // the extra one is given back.
    if (pads_.count(id)) {
        SDL_GameControllerClose(c);
        return;
    }
    pads_[id].controller = c;
}

void DesktopApp::key(const SDL_KeyboardEvent& k, bool down) {
    // Ignoring auto-repeat makes one physical press toggle a setting or move the highlight once.
    if (k.repeat) return;
    SDL_Keycode code = k.keysym.sym;
    if (down) {
        Settings next = settings_;
        auto percent = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 100))) + "%"; };
        switch (code) {
            case SDLK_F11:
                next.fullscreen = !next.fullscreen;
                change(next, next.fullscreen ? "Fullscreen" : "Windowed");
                return;
            case SDLK_F3: debug_ = !debug_; return;
            case SDLK_F4: reload(); return;
            case SDLK_F5:
            case SDLK_F6:
                next.control_size += code == SDLK_F6 ? settings_step : -settings_step;
                // The step may carry the value past its range, so the notice passes it through
                // in_range to name the size within bounds.
                change(next, "Controls size " + percent(in_range(next).control_size));
                return;
            case SDLK_F7:
                next.camera_shake = !next.camera_shake;
                change(next, next.camera_shake ? "Camera shake on" : "Camera shake off");
                return;
            case SDLK_F8:
                next.mute = !next.mute;
                change(next, next.mute ? "Sound off" : "Sound on");
                return;
            case SDLK_F9:
            case SDLK_F10:
                next.volume += code == SDLK_F10 ? settings_step : -settings_step;
                // Changing the volume also ends a mute, so the new level can be heard.
                next.mute = false;
                change(next, "Volume " + percent(in_range(next).volume));
                return;
            case SDLK_F12:
                next.pause_on_focus_loss = !next.pause_on_focus_loss;
                change(next, next.pause_on_focus_loss ? "Pause in the background" : "Run in the background");
                return;
            default: break;
        }
        // The function keys above work during an advert as well. Releases take the other branch,
        // so a key held since before the advert still goes up.
        if (adverts_.showing()) {
            if (code == SDLK_ESCAPE) adverts_.close();
            return;  // the advert has the screen: the game gets no presses
        }
        if (code == SDLK_ESCAPE) return escape(true);
        // In play menu_move returns false, and the arrow falls through to the hero as an ordinary
        // key.
        if (code == SDLK_UP && menu_move(0, 1)) return;
        if (code == SDLK_DOWN && menu_move(0, -1)) return;
        if (code == SDLK_LEFT && menu_move(-1, 0)) return;
        if (code == SDLK_RIGHT && menu_move(1, 0)) return;
        if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && menu_choose()) return;
        keys_->hold("keyboard", key_name(code));
    } else {
        if (code == SDLK_ESCAPE) return escape(false);
        // When the press went to a menu, no hold was made and this does nothing.
        keys_->release("keyboard", key_name(code));
    }
}

bool DesktopApp::menu_move(int dx, int dy) { return focus_.move(game(), camera_.view, dx, dy); }

bool DesktopApp::menu_choose() {
    Object* chosen = nullptr;
    if (!focus_.choose(game(), camera_.view, chosen)) return false;
    if (chosen) click(chosen);
    return true;
}

void DesktopApp::click(Object* o) {
    int pointer = next_pointer_++;
    press(o, pointer);
    release(o, pointer);
}

// Escape goes back: the shown "Back" or "No" button when there is one; otherwise it stands for
// the pause key, which opens and closes the pause menu in a level and the quit question in the
// main menu.
void DesktopApp::escape(bool down) {
    if (down && in_menu(game())) {
        // Clicking the button ends the press here without holding the pause key; the escape(false)
        // that follows then has nothing to release.
        if (Object* back = back_choice(menu_choices(game(), camera_.view))) return click(back);
    }
    // "escape" is a source of its own, so when Escape and the pause key are down together, the
    // game sees the key go up only with the last of them.
    if (down) keys_->hold("escape", keys::Pause);
    else keys_->release("escape", keys::Pause);
}

// The stick moves the highlight once per push past the threshold, like a d-pad press.
void DesktopApp::stick_menu(float x, float y) {
    int dx = x > stick_climb_threshold ? 1 : x < -stick_climb_threshold ? -1 : 0;
    int dy = y > stick_climb_threshold ? -1 : y < -stick_climb_threshold ? 1 : 0;  // down is positive on a stick
    if ((dx || dy) && (dx != stick_dx_ || dy != stick_dy_)) menu_move(dx, dy);
    // Stored even when the stick is at rest, so after coming back to the middle the same direction
    // counts as a new push.
    stick_dx_ = dx;
    stick_dy_ = dy;
}

void DesktopApp::draw_focus() {
    const MenuChoice* c = focus_.shown(game(), camera_.view);
    if (!c) return;
    SDL_SetRenderDrawColor(sdl_renderer_, 250, 210, 60, 255);
    // Draws four outlines one pixel apart, 6 to 9 pixels outside the button, as a frame four
    // pixels thick: a button 100 wide gets rectangles 112 to 118 wide. SDL counts y downwards,
    // hence the flip.
    for (float grow = 6; grow < 10; grow += 1) {
        SDL_FRect r{c->centre.x - c->size.x / 2 - grow, virtual_height - c->centre.y - c->size.y / 2 - grow,
                    c->size.x + 2 * grow, c->size.y + 2 * grow};
        SDL_RenderDrawRectF(sdl_renderer_, &r);
    }
}

void DesktopApp::update_axes() {
    Input& in = game().input();
    float axis = 0;
    // Left and right held together cancel out to 0.
    if (keys_->held("right") || keys_->held("d")) axis += 1;
    if (keys_->held("left") || keys_->held("a")) axis -= 1;
    for (auto& [id, p] : pads_) {
        float pad = p.right ? 1.0f : p.left ? -1.0f : p.stick_x;
        // The strongest input wins, whatever its sign: with no key down and pads at 0.4 and -0.7
        // the axis is -0.7. A key already gives a full 1, which no pad exceeds. On one pad the
        // d-pad overrides the stick.
        if (std::fabs(pad) > std::fabs(axis)) axis = pad;
    }
    in.set_axis("Horizontal", axis);
    in.set_touch_axis("Horizontal", controls_.horizontal());
    float pause = controls_.pause();
    in.set_touch_axis("Pause", pause);
    // The pause button also stands for the P key, so it pauses a level as well as the menus.
    bool down = pause > 0;
    // Acts only when the button's state changes. It reports to Input directly, not through
    // KeyHolds, so key_up is held back while a keyboard, pad or Escape still holds the pause key.
    if (down != pause_button_down_) {
        if (down) in.key_down(keys::Pause);
        else if (!keys_->held(keys::Pause)) in.key_up(keys::Pause);
        pause_button_down_ = down;
    }
    // Has to follow the reading of pause() above; cleared earlier, a click that began and ended
    // between two frames would be lost.
    controls_.frame_read();
}

Vec2 DesktopApp::to_virtual(float wx, float wy) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Mouse positions come in window units, so the letterbox is computed from the window's size
    // here, and not from the output size in pixels that draw uses.
    return window_to_virtual(letterbox(w, h), wx, wy);
}

Object* DesktopApp::hit(Vec2 v) const {
    // The interface lies over the world, so it is asked first. The menus' `reached` uses the same
    // order, which must stay the same for a highlight to offer what a press would hit.
    if (Object* o = ui_hit(game(), v)) return o;
    return pick(game(), camera_.view.to_world(v));
}

void DesktopApp::pointer_down(long long id, float wx, float wy) {
    Vec2 v = to_virtual(wx, wy);
    if (adverts_.showing()) {
        Vec2 c = Renderer::advert_close_centre();
        if (std::fabs(v.x - c.x) <= Renderer::advert_close_half && std::fabs(v.y - c.y) <= Renderer::advert_close_half)
            adverts_.close();
        // Returns even when the press missed the close button, so nothing behind the advert can be
        // pressed.
        return;
    }
    if (controls_.pointer_down(id, v)) return;
    Object* o = hit(v);
    // A press on nothing gets no number, and its release is then ignored. A second press under an
    // id still held is dropped, since a new number would replace the old one and leave that press
    // without its release.
    if (!o || game_pointers_.count(id)) return;
    int pointer = next_pointer_++;
    game_pointers_[id] = pointer;
    press(o, pointer);
}

// Moves matter only to the on-screen controls, which ignore a pointer they do not own; a press on
// a game object is tested again only at its release.
void DesktopApp::pointer_move(long long id, float wx, float wy) { controls_.pointer_move(id, to_virtual(wx, wy)); }

void DesktopApp::pointer_up(long long id, float wx, float wy) {
    if (controls_.pointer_up(id)) return;
    auto it = game_pointers_.find(id);
    if (it == game_pointers_.end()) return;
    int pointer = it->second;
    game_pointers_.erase(it);
    // The object is looked up where the pointer is now, so sliding off a button before letting go
    // releases over something else or over nothing.
    release(hit(to_virtual(wx, wy)), pointer);
}

}  // namespace

int run_desktop(int argc, char** argv) {
    // Needs neither a window nor SDL to be started, so it comes before the search for a display.
    if (argc >= 2 && std::string(argv[1]) == "--pixel") return print_pixel(argc, argv);
    Options options = parse(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "saga: %s\n", options.error.c_str());
        return 2;
    }
    bool screenshot = options.screenshot_frames > 0;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");  // a test may name the dummy driver
    bool has_display = (display && *display) || (wayland && *wayland) || (driver && *driver);
    // Mouse and fingers are told apart by the game itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without a display the || skips SDL_Init, which is why the exits below call SDL_Quit only
    // when has_display is true. A screenshot cannot be made headless, so it fails with 1 instead
    // of falling back.
    if (!has_display || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        if (screenshot) {
            std::fprintf(stderr, "saga: no display for --screenshot (%s)\n", has_display ? SDL_GetError() : "DISPLAY is not set");
            if (has_display) SDL_Quit();
            return 1;
        }
        std::printf("No display (%s): running headless\n", has_display ? SDL_GetError() : "DISPLAY is not set");
        if (has_display) SDL_Quit();
        return desktop_no_display;
    }
    DesktopApp app(options);
    return app.run();
}

}  // namespace saga
