#include "app/web/main_loop.h"

#include <emscripten.h>

#include <utility>

namespace saga::web {

namespace {

std::function<bool()> frame_;
std::function<std::string()> state_;
std::string last_state_;

void tick() {
    if (frame_()) return;
    emscripten_cancel_main_loop();
    frame_ = nullptr;
    EM_ASM({ if (Module.sagaEnded) Module.sagaEnded(); });
}

}  // namespace

void run_main_loop(std::function<bool()> frame, std::function<std::string()> state) {
    frame_ = std::move(frame);
    state_ = std::move(state);
    // 0 frames a second: the browser's own pace (requestAnimationFrame); nothing waits here.
    emscripten_set_main_loop(tick, 0, false);
}

}  // namespace saga::web

// The page's test hook reads this; the text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* saga_page_state() {
    using namespace saga::web;
    last_state_ = state_ ? state_() : std::string("null");
    return last_state_.c_str();
}
