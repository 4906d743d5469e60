#pragma once

#include <memory>

#include "platform/store.h"

namespace saga::web {

// The page keeps the save and settings folders in the browser's IndexedDB, which holds only what
// is copied to it. keep_files() copies what changed; the page coalesces calls made while a copy
// is under way, and says once, on the page and in the console, when the browser refuses it (the
// game runs on, its saves kept until the page closes).
void keep_files();

// `store` as it is, but each write it makes is copied to the browser's storage when it returns.
std::unique_ptr<SaveStore> kept_in_browser(std::unique_ptr<SaveStore> store);

}  // namespace saga::web
