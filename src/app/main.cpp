#include <iostream>

#include "app/cli.h"
#include "app/desktop/desktop.h"
#include "app/register_all.h"
#include "platform/registry.h"

int main(int argc, char** argv) try {
    saga::Invocation invocation = saga::parse_arguments({argv + 1, argv + argc});
    if (invocation.mode == saga::Invocation::Mode::Desktop) {
        int status = saga::run_desktop(argc, argv);
        if (status != saga::desktop_no_display) return status;
    }
    saga::Registry registry;
    saga::register_all(registry);
    return saga::run_invocation(invocation, registry, std::cout, std::cerr);
} catch (const saga::RegistryError& e) {
    // A class description the program cannot start with: a fault of the build, said in one line.
    std::cerr << "saga: " << e.what() << "\n";
    return 1;
}
