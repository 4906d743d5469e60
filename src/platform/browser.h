#pragma once

#include <string>
#include <vector>

namespace saga {

// Opens a web address outside the game. The game checks the address before it gets here; the
// executable provides the real one.
class Browser {
public:
    virtual ~Browser() = default;
    // Whether the address was handed on.
    virtual bool open(const std::string& url) = 0;
};

// The stand-in for tests and headless runs: keeps the addresses instead of opening them.
class FakeBrowser : public Browser {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

    std::vector<std::string> opened;
};

}  // namespace saga
