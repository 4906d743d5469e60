#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace saga {

// A temporary folder for one fuzz target's files, removed when the target ends, so the input can
// reach the code through a file as the game's own files do.
class FuzzFolder {
public:
    explicit FuzzFolder(const std::string& target)
        : path_(std::filesystem::temp_directory_path() / ("saga_fuzz_" + target + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes the bytes as the file `name` inside the folder; returns its path.
    std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                      static_cast<std::streamsize>(size));
        return file.string();
    }

private:
    std::filesystem::path path_;
};

}  // namespace saga
