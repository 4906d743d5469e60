#include <iostream>
#include <string>

#include "app/cli.h"
#include "app/desktop/desktop.h"
#include "app/desktop/map.h"
#include "app/paths.h"
#include "app/register_all.h"
#include "platform/registry.h"

int main(int argc, char** argv) try {
    saga::Invocation invocation = saga::parse_arguments({argv + 1, argv + argc});
    using Mode = saga::Invocation::Mode;
    if (invocation.mode == Mode::Pixel) return saga::print_pixel(invocation.pixel);
    if (invocation.mode == Mode::Compare) return saga::compare_pictures(invocation.files[0], invocation.files[1]);
    if (invocation.mode == Mode::Desktop) {
        int status = saga::run_desktop(invocation);
        if (status != saga::desktop_no_display) return status;
    }
    saga::Registry registry;
    saga::register_all(registry);
    // The map draws with the desktop's renderer, which the runner's library does not have.
    if (invocation.mode == Mode::Map)
        return saga::desktop::run_map(invocation.map, registry, saga::assets_folder(), std::cout, std::cerr);
    return saga::run_invocation(invocation, registry, std::cout, std::cerr);
} catch (const saga::RegistryError& e) {
    // A class description the program cannot start with: a fault of the build, said in one line.
    std::cerr << "saga: " << e.what() << "\n";
    return 1;
}
