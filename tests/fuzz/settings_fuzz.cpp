// The settings reader on any bytes: the input is the settings file. Whatever it holds, the
// settings read are in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/desktop/settings.h"
#include "fuzz_folder.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static saga::FuzzFolder folder("settings");
    const std::string file = folder.write("settings.json", data, size);
    saga::Log log;
    saga::desktop::Settings s = saga::desktop::load_settings(file, log);
    if (!(s.volume >= 0 && s.volume <= 1) || !(s.control_size >= 0.5f && s.control_size <= 2)) std::abort();
    return 0;
}
