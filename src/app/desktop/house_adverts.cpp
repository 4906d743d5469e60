/*
 * Runs one advert at a time as a countdown: show starts it, advance or close ends it, and both
 * endings go through finish, which hands the result to the stored callback.
 */
#include "app/desktop/house_adverts.h"

namespace saga::desktop {

void HouseAdverts::initialize(const std::string& game_id, bool) { initialized_ = game_id == game_identifier(); }

bool HouseAdverts::ready(const std::string&) const { return initialized_ && !showing_; }

void HouseAdverts::show(const std::string&, std::function<void(AdvertResult)> done) {
    if (!ready()) {
        if (done) done(AdvertResult::Failed);
        return;
    }
    showing_ = true;
    left_ = length;
    done_ = std::move(done);
}

void HouseAdverts::advance(float seconds) {
    if (!showing_) return;
    left_ -= seconds;
    if (left_ <= 0) finish(AdvertResult::Finished);
}

void HouseAdverts::close() {
    if (showing_) finish(AdvertResult::Skipped);
}

void HouseAdverts::finish(AdvertResult result) {
    showing_ = false;
    left_ = 0;
    // The callback may ask for the next advert at once.
    auto done = std::move(done_);
    // Emptied before the call, since clearing it afterwards would wipe a callback stored by a show
    // made inside this one.
    done_ = nullptr;
    if (done) done(result);
}

}  // namespace saga::desktop
