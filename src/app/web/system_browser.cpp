#include "app/desktop/system_browser.h"

#include <emscripten.h>

namespace {

// In a browser the address opens in a new tab, which keeps the game's page as it is; the new tab
// gets no hold on the game's. A tab that a pop-up blocker refused counts as not handed on.
EM_JS(int, open_tab, (const char* url), {
    const tab = window.open(UTF8ToString(url), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});

}  // namespace

namespace saga {

bool SystemBrowser::open(const std::string& url) { return open_tab(url.c_str()) != 0; }

}  // namespace saga
