#pragma once

#include <functional>
#include <string>

#include "platform/adverts.h"

namespace saga::desktop {

// The desktop's advertising service: the game's own house advert, which covers the screen for a
// few seconds and can be closed early. While it shows, the game does not advance.
class HouseAdverts : public Adverts {
public:
    static constexpr float length = 5;  // seconds

    bool supported() const override { return true; }
    // Ready once initialised with the game's own identifier.
    void initialize(const std::string& game_id, bool test_mode) override;
    bool ready(const std::string& placement = "") const override;
    // A request while an advert shows, or before initialising, fails at once.
    void show(const std::string& placement = "", std::function<void(AdvertResult)> done = nullptr) override;

    bool showing() const { return showing_; }
    float seconds_left() const { return left_; }
    void advance(float seconds);  // real time; ends the advert as watched at 0
    void close();                 // the player closed it early

private:
    void finish(AdvertResult result);
    bool initialized_ = false;
    bool showing_ = false;
    float left_ = 0;
    std::function<void(AdvertResult)> done_;
};

}  // namespace saga::desktop
