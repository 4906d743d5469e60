#pragma once

#include "platform/browser.h"

namespace saga {

// Hands the address to the desktop's own browser through xdg-open, as one argument and never
// through a shell. The browser build opens it in a new tab instead (app/web/system_browser.cpp).
class SystemBrowser : public Browser {
public:
    bool open(const std::string& url) override;
};

}  // namespace saga
