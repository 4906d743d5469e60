#include "app/desktop/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_set>

#include "app/cli.h"
#include "app/desktop/controls.h"
#include "app/desktop/controls_menu.h"
#include "app/desktop/desktop_input.h"
#include "app/desktop/house_adverts.h"
#include "app/desktop/picture.h"
#include "app/desktop/recording.h"
#include "app/desktop/renderer.h"
#include "app/desktop/settings_keys.h"
#include "app/desktop/sound.h"
#include "app/desktop/stillness.h"
#include "app/desktop/system_browser.h"
#include "app/desktop/window.h"
#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/paths.h"
#include "app/register_all.h"
#include "app/reload.h"
#include "common/tags.h"
#include "hero/gauges.h"
#include "platform/canvas.h"
#include "platform/canvas_space.h"
#include "platform/game.h"
#include "platform/image.h"
#include "platform/sprite.h"
#include "progress/settings_menu.h"
#ifdef __EMSCRIPTEN__
#include "app/web/main_loop.h"
#include "app/web/page_state.h"
#include "app/web/store_sync.h"
#include "platform/registry.h"
#endif

namespace saga {

namespace {

using namespace desktop;

// The game in its window: the frame loop and what each frame draws. The window, the input, the
// recording and the settings are each a part of their own.
#ifndef __EMSCRIPTEN__  // a browser calls each frame itself
// How long a still screen waits for input before the game's next frame looks again.
constexpr Uint32 still_wait_ms = 100;
#endif

class DesktopApp {
public:
    explicit DesktopApp(const Invocation& invocation) : invocation_(invocation) {}
    ~DesktopApp();
    int run();  // start, then frames until the run is over
    bool start();  // the window and the game; false: the run cannot start (said on stderr)
    // One frame: events, the game's step, drawing. False when the run is over.
    bool frame();
#ifdef __EMSCRIPTEN__
    std::string page_state() { return web::page_state(game(), camera_, controls_, window_.screen_box()); }
#endif

private:
    void handle(const SDL_Event& e);
    bool own_key(SDL_Keycode code);  // the settings keys, the debug overlay and the reload
    // What the next frame would show, as a number: equal numbers, the same picture.
    std::uint64_t picture();
    // The touch pad, the pause button and the action buttons show while the hero plays after a
    // touch (or always, by the setting), never under a menu or a panel.
    void show_controls();
    void draw(float fps);
    // The hero's health and armour together fell since the last frame: the screen's edge flashes.
    void notice_hurt();
    float hurt() const;  // the flash's strength now, 0 .. 1
    void draw_focus();
    bool take_screenshot();
    void reload();  // the current scene again from its file
    Game& game() const { return setup_->game; }

    const Invocation invocation_;  // a copy: in a browser the app outlives main's
    Log log_;
    Registry registry_;
    HouseAdverts adverts_;
    SystemBrowser browser_;
    Window window_;
    Notice notice_;
    OnScreenControls controls_;
    std::unique_ptr<DesktopSettings> settings_;
    std::unique_ptr<GameSetup> setup_;
    std::unique_ptr<RecordedPlay> play_;
    std::unique_ptr<SdlSound> sound_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<DesktopInput> input_;
    CameraView camera_;
    const Canvas* hidden_controls_ = nullptr;  // the action buttons' canvas while not shown
    bool focused_ = true;
    bool redraw_ = true;          // the window asks for a frame (shown, resized, uncovered)
    std::uint64_t shown_ = 0;     // picture() of the frame on screen
    int still_frames_ = 0;
    float vitals_ = -1;     // the hero's health and armour at the last frame; -1: no hero
    bool standing_ = false;  // his health was 1 or more at the last frame
    Uint64 hurt_at_ = 0;    // SDL ticks of the last hurt; 0: none        // frames in a row not drawn, for they would show the same
    bool debug_ = false;
    bool running_ = true;
    int status_ = 0;
    Uint64 last_ = 0;  // when the last frame began (a performance counter)
    double fps_ = 60;
    int frames_ = 0;
};

DesktopApp::~DesktopApp() {
    input_.reset();
    play_.reset();
    setup_.reset();
    settings_.reset();
    sound_.reset();
    renderer_.reset();
}

bool DesktopApp::start() {
    log_to_file(log_);
    log_.set_echo(invocation_.headless.verbose);
    settings_ = std::make_unique<DesktopSettings>(log_, window_, controls_, notice_);
    if (!window_.open(settings_->settings().fullscreen)) {
        std::fprintf(stderr, "saga: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    register_all(registry_);
    const HeadlessOptions& options = invocation_.headless;
    std::string save = save_file_path();
    bool recording = !options.record.empty();
    auto store = save.empty() || recording ? open_memory_store(log_) : open_file_store(save, log_);
#ifdef __EMSCRIPTEN__
    store = web::kept_in_browser(std::move(store));
#endif
    setup_ = std::make_unique<GameSetup>(registry_, std::move(store), log_, adverts_, browser_, assets_folder());
    renderer_ = std::make_unique<Renderer>(window_.renderer(), log_);
    renderer_->set_lights(invocation_.desktop.lights);
    renderer_->set_particles(invocation_.desktop.particles);
    sound_ = std::make_unique<SdlSound>(log_);
    settings_->start(game(), *sound_);
    game().set_sound_output(sound_.get());

    ReplayStart start{invocation_.desktop.new_game, options.scene.empty() ? menu_scene : options.scene, options.spawn};
    auto why = recording ? start_recorded_run(game(), start, setup_->scenes)
                         : start_game(game(), start.new_game, start.scene, setup_->scenes, start.spawn);
    if (why) {
        std::fprintf(stderr, "saga: %s\n", why->c_str());
        return false;
    }
    play_ = std::make_unique<RecordedPlay>(game(), start, setup_->scenes, options.record);
    input_ = std::make_unique<DesktopInput>(game(), *play_, camera_.view, window_, controls_, adverts_, *sound_,
                                            [this](SDL_Keycode code) { return own_key(code); });
    last_ = SDL_GetPerformanceCounter();
    return true;
}

int DesktopApp::run() {
    if (!start()) return 1;
    while (frame()) {
    }
    return status_;
}

bool DesktopApp::frame() {
    int screenshot_frames = invocation_.desktop.screenshot_frames;
    bool screenshot = screenshot_frames > 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    Uint64 t = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(t - last_) / static_cast<double>(SDL_GetPerformanceFrequency()));
    last_ = t;
    if (dt > 0) fps_ = fps_ * 0.9 + 0.1 / dt;
    // A stall (a dragged window, a slow disk) must not fire a burst of physics steps.
    dt = std::clamp(dt, 0.0f, Game::max_window_frame);
    if (screenshot) dt = frame_time;  // the same picture on a fast or a slow machine

    bool background = settings_->settings().pause_on_focus_loss && !focused_ && !screenshot;
    sound_->set_quiet(background);
    input_->update_axes();
    if (adverts_.showing()) {
        if (!background) adverts_.advance(dt);
    } else if (!background) {
        play_->frame(dt);
    }
    sound_->set_scene(game().active_scene());
    if (game().quit_requested()) running_ = false;
    log_.flush();
    // A still menu, a paused game or an open panel is not drawn again until something on
    // the screen changes; the game waits for input meanwhile.
    camera_ = camera_view(game());
    notice_hurt();
    show_controls();
    std::uint64_t now = picture();
    bool still = !redraw_ && !debug_ && now == shown_;
    still_frames_ = still ? still_frames_ + 1 : 0;
    ++frames_;
    // The screenshot's frame is drawn still or not: a window's buffer keeps nothing once presented.
    bool shot = screenshot && frames_ >= screenshot_frames;
    if (!still || shot) {
        draw(static_cast<float>(fps_));
        shown_ = now;
        redraw_ = false;
    }
    if (shot) {
        status_ = take_screenshot() && play_->write() ? 0 : 1;
        return false;
    }
    if (!still) window_.present();
#ifndef __EMSCRIPTEN__  // in a browser the page's animation frames set the pace, and stop in a hidden tab
    if (background) SDL_Delay(50);  // a hidden window may not wait for vsync
    else if (still && !screenshot) SDL_WaitEventTimeout(nullptr, still_wait_ms);
    else if (!screenshot) window_.wait_for_refresh(t);
#endif
    if (running_) return true;
    status_ = play_->write() ? 0 : 1;
    return false;
}

void DesktopApp::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        running_ = false;
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        focused_ = false;
        input_->release_all();
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        focused_ = true;
        redraw_ = true;
    } else if (e.type == SDL_WINDOWEVENT) {
        redraw_ = true;
    } else {
        input_->handle(e);
    }
}

bool DesktopApp::own_key(SDL_Keycode code) {
    if (code == SDLK_F3) debug_ = !debug_;
    else if (code == SDLK_F4) reload();
    else return settings_->key(code);
    return true;
}

void DesktopApp::reload() {
    // A replay holds input only: a reload in the middle would make it play back differently.
    if (play_->recording()) return notice_.show("No reload while recording", 3);
    auto error = reload_scene(game(), setup_->scenes);
    input_->forget_presses();
    if (error) log_.write("Reload: " + *error);
    notice_.show(error ? *error : "Reloaded " + game().active_scene(), error ? 8 : 2);
}

void DesktopApp::show_controls() {
    bool playing = game().find_with_tag(tags::Player) != nullptr && !loading(game()) && !in_menu(game());
    bool shown = playing && (input_->touched() || settings_->settings().touch_controls_always);
    controls_.set_pad_shown(shown);
    controls_.set_pause_shown(shown);
    auto* buttons = shown ? nullptr : game().find_component<OnScreenButtons>();
    hidden_controls_ = buttons ? canvas_of(buttons->object()) : nullptr;
    input_->set_hidden(hidden_controls_);
}

constexpr Uint64 hurt_flash_ms = 350;

void DesktopApp::notice_hurt() {
    if (!game().find_with_tag(tags::Player)) {
        vitals_ = -1;
        return;
    }
    float health = game().values<Health>().health;
    float now = health + game().values<ArmorBar>().armor;
    // The blow that fells him flashes; blows on the fallen do not.
    if (vitals_ >= 0 && now < vitals_ - 0.01f && standing_) hurt_at_ = SDL_GetTicks64();
    vitals_ = now;
    standing_ = health >= 1;
}

float DesktopApp::hurt() const {
    Uint64 since = SDL_GetTicks64() - hurt_at_;
    if (!hurt_at_ || since >= hurt_flash_ms) return 0;
    return 1 - static_cast<float>(since) / hurt_flash_ms;
}

std::uint64_t DesktopApp::picture() {
    PictureHash hash;
    add_picture(hash, game(), camera_);
    if (const MenuChoice* c = input_->focused()) {
        hash.add(c->object);
        hash.add(c->centre.x);
        hash.add(c->centre.y);
    }
    for (auto& [pointer, o] : input_->held()) hash.add(o.get());
    if (renderer_->in_transition(game())) hash.add(game().time());
    hash.add(notice_.shown());
    hash.add(hurt());
    hash.add(adverts_.showing());
    hash.add(adverts_.seconds_left());
    hash.add(hidden_controls_);
    hash.add(controls_.pad_shown());
    hash.add(controls_.pause_shown());
    hash.add(controls_.pause());
    Vec2 knob = controls_.knob();
    hash.add(knob.x);
    hash.add(knob.y);
    return hash.value();
}

void DesktopApp::draw(float fps) {
    window_.begin_frame();
    renderer_->draw_world(game(), camera_);
    if (debug_) renderer_->draw_colliders(game(), camera_.view);
    // The half-transparent buttons light up while touched; the game keeps its own colours.
    std::vector<std::pair<Image*, Color>> lit;
    for (auto& [pointer, o] : input_->held())
        if (Image* img = o ? o->get<Image>() : nullptr) {
            lit.emplace_back(img, img->color);
            img->color.a = std::min(1.0f, img->color.a + 0.45f);
        }
    renderer_->draw_hurt(hurt());
    renderer_->draw_ui(game(), hidden_controls_);
    if (hidden_controls_) renderer_->draw_key_hints(hidden_controls_->object());
    renderer_->draw_transition(game());
    for (auto it = lit.rbegin(); it != lit.rend(); ++it) it->first->color = it->second;  // a button held twice: the first saved colour last
    draw_focus();
    if (debug_) renderer_->draw_debug_labels(game(), camera_.view, fps, input_->mouse());
    renderer_->draw_controls(controls_);
    renderer_->draw_advert(adverts_);
    if (const std::string& notice = notice_.shown(); !notice.empty()) renderer_->draw_notice(notice);
    renderer_->end_frame();
    window_.end_frame();
}

void DesktopApp::draw_focus() {
    const MenuChoice* c = input_->focused();
    if (!c) return;
    SDL_Renderer* sdl = window_.renderer();
    SDL_SetRenderDrawColor(sdl, 250, 210, 60, 255);
    for (float grow = 6; grow < 10; grow += 1) {
        SDL_FRect r{c->centre.x - c->size.x / 2 - grow, virtual_height - c->centre.y - c->size.y / 2 - grow,
                    c->size.x + 2 * grow, c->size.y + 2 * grow};
        SDL_RenderDrawRectF(sdl, &r);
    }
}

bool DesktopApp::take_screenshot() {
    const std::string& file = invocation_.desktop.screenshot_file;
    Picture pic;
    std::string error;
    if (!window_.read_screen(pic, error) || !write_png(file, pic, error)) {
        std::fprintf(stderr, "saga: cannot write the screenshot %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    Object* hero = game().find_with_tag(tags::Player);
    Sprite* sprite = hero ? hero->get_in_children<Sprite>() : nullptr;
    if (!sprite) {
        std::printf("screenshot %s: no hero; still for %d frames\n", file.c_str(), still_frames_);
        return true;
    }
    Vec2 at = camera_.view.to_screen(sprite->object().position().xy());
    Color c = sprite->look.color;
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    Color sky = camera_.background;
    std::printf("screenshot %s: hero at %d %d colour %d %d %d; background %d %d %d; still for %d frames\n", file.c_str(),
                static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), byte(c.r), byte(c.g), byte(c.b),
                byte(sky.r), byte(sky.g), byte(sky.b), still_frames_);
    return true;
}

}  // namespace

int print_pixel(const PixelOptions& options) {
    auto pic = read_png(options.file);
    if (!pic) {
        std::fprintf(stderr, "%s: not a PNG picture\n", options.file.c_str());
        return 1;
    }
    if (options.x + options.w > pic->width || options.y + options.h > pic->height) {
        std::fprintf(stderr, "%d %d (%d x %d): not within the %d x %d picture\n", options.x, options.y, options.w, options.h,
                     pic->width, pic->height);
        return 1;
    }
    std::unordered_set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 2 < pic->rgb.size(); i += 3)
        colours.insert((std::uint32_t{pic->rgb[i]} << 16) | (std::uint32_t{pic->rgb[i + 1]} << 8) | pic->rgb[i + 2]);
    long sum[3] = {0, 0, 0};
    for (int y = options.y; y < options.y + options.h; ++y)
        for (int x = options.x; x < options.x + options.w; ++x)
            for (int k = 0; k < 3; ++k) sum[k] += pic->at(x, y)[k];
    long n = static_cast<long>(options.w) * options.h;
    std::printf("%ld %ld %ld %zu\n", (sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n, colours.size());
    return 0;
}

int compare_pictures(const std::string& a, const std::string& b) {
    auto first = read_png(a), second = read_png(b);
    if (!first || !second) {
        std::fprintf(stderr, "%s: not a PNG picture\n", (first ? b : a).c_str());
        return 1;
    }
    if (first->width != second->width || first->height != second->height) {
        std::fprintf(stderr, "%s and %s: pictures of different sizes\n", a.c_str(), b.c_str());
        return 1;
    }
    long differ = 0;
    for (std::size_t i = 0; i + 2 < first->rgb.size(); i += 3)
        differ += first->rgb[i] != second->rgb[i] || first->rgb[i + 1] != second->rgb[i + 1] || first->rgb[i + 2] != second->rgb[i + 2];
    std::printf("%ld pixels differ\n", differ);
    return 0;
}

int run_desktop(const Invocation& invocation) {
    bool screenshot = invocation.desktop.screenshot_frames > 0;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");  // a test may name the dummy driver
    bool has_display = (display && *display) || (wayland && *wayland) || (driver && *driver);
#ifdef __EMSCRIPTEN__
    has_display = true;  // the page's canvas
#endif
    // Mouse and fingers are told apart by the game itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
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
#ifdef __EMSCRIPTEN__
    // The page runs the frames after main has returned to it: the loop owns the game.
    auto app = std::make_shared<DesktopApp>(invocation);
    if (!app->start()) return 1;
    web::run_main_loop([app] { return app->frame(); }, [app] { return app->page_state(); });
    return 0;
#else
    int status = DesktopApp(invocation).run();
    SDL_Quit();  // after the window and the pads are closed
    return status;
#endif
}

}  // namespace saga
