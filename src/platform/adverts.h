#pragma once

#include <functional>
#include <string>

namespace saga {

enum class AdvertResult { Finished, Skipped, Failed };

// The advertising service.
class Adverts {
public:
    virtual ~Adverts() = default;
    virtual bool supported() const = 0;
    virtual void initialize(const std::string& game_id, bool test_mode) = 0;
    virtual bool ready(const std::string& placement = "") const = 0;
    // Returns at once; `done`, when given, is called once the advert has closed.
    virtual void show(const std::string& placement = "",
                      std::function<void(AdvertResult)> done = nullptr) = 0;
};

// The scripted stand-in for tests and headless runs: supported, ready once initialised (unless
// told otherwise), and every show finishes at once with the scripted result.
class FakeAdverts : public Adverts {
public:
    bool supported() const override { return supported_; }
    void initialize(const std::string& game_id, bool test_mode) override {
        game_id_ = game_id;
        test_mode_ = test_mode;
        initialized_ = true;
    }
    bool ready(const std::string&) const override { return initialized_ && ready_; }
    void show(const std::string& placement, std::function<void(AdvertResult)> done) override {
        ++shows_;
        last_placement_ = placement;
        if (done) done(result_);
    }

    bool supported_ = true;
    bool ready_ = true;
    bool initialized_ = false;
    bool test_mode_ = false;
    AdvertResult result_ = AdvertResult::Finished;
    std::string game_id_;
    std::string last_placement_;
    int shows_ = 0;
};

// The game's identifier given to the advertising service (a build setting).
const char* game_identifier();

}  // namespace saga
