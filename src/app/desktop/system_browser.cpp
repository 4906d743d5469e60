#include "app/desktop/system_browser.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace saga {

bool SystemBrowser::open(const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
    // xdg-open hands the address to the browser and exits; reap it so no zombie is left.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace saga
