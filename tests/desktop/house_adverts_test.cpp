/*
 * Takes a house advert through its life by hand: initialize, show with a callback, then advance or
 * close, with the outcome arriving in the callback. The tests pass the time themselves through
 * advance, so a full advert needs no real waiting.
 */
#include "app/desktop/house_adverts.h"

#include <gtest/gtest.h>

#include <vector>

namespace saga::desktop {
namespace {

TEST(HouseAdverts, ReadyOnlyOnceInitialisedWithTheGamesIdentifier) {
    HouseAdverts a;
    EXPECT_TRUE(a.supported());
    EXPECT_FALSE(a.ready());
    a.initialize("0000000", false);
    // A wrong identifier leaves the adverts unready but does not block a later call with the right
    // one.
    EXPECT_FALSE(a.ready());
    a.initialize(game_identifier(), false);
    EXPECT_TRUE(a.ready());
}

TEST(HouseAdverts, WatchedToTheEndFinishesAndClosedEarlySkips) {
    HouseAdverts a;
    a.initialize(game_identifier(), true);
    std::vector<AdvertResult> results;
    a.show("", [&](AdvertResult r) { results.push_back(r); });
    EXPECT_TRUE(a.showing());
    EXPECT_TRUE(results.empty()) << "show returns at once";
    EXPECT_FALSE(a.ready());
    // Stops half a second short of the end; the next step overshoots it by half a second and must
    // still report just one result.
    a.advance(HouseAdverts::length - 0.5f);
    EXPECT_TRUE(results.empty());
    a.advance(1);
    EXPECT_EQ(results, std::vector{AdvertResult::Finished});
    EXPECT_FALSE(a.showing());

    a.show("", [&](AdvertResult r) { results.push_back(r); });
    a.advance(1);
    a.close();
    // With nothing showing, a second close and further time must not report again, so the list
    // ends with a single Skipped.
    a.close();
    a.advance(10);
    EXPECT_EQ(results, (std::vector{AdvertResult::Finished, AdvertResult::Skipped}));
}

TEST(HouseAdverts, RequestsItCannotServeFailAtOnce) {
    HouseAdverts a;
    std::vector<AdvertResult> results;
    auto note = [&](AdvertResult r) { results.push_back(r); };
    a.show("", note);  // not initialised
    a.initialize(game_identifier(), false);
    a.show("", note);
    a.show("", note);  // while one shows
    // A refused request without a callback has nobody to tell, so the list stays at two failures
    // and the running advert goes on.
    a.show("", nullptr);
    EXPECT_EQ(results, (std::vector{AdvertResult::Failed, AdvertResult::Failed}));
    EXPECT_TRUE(a.showing());
    a.close();
    EXPECT_EQ(results.back(), AdvertResult::Skipped);
}

TEST(HouseAdverts, TheCallbackMayAskForTheNextAdvert) {
    HouseAdverts a;
    a.initialize(game_identifier(), false);
    int shown = 0;
    std::function<void(AdvertResult)> again = [&](AdvertResult) {
        // Each close reports to this callback, which starts the next advert before close returns.
        // The first two calls count 1 and 2 and ask again; the third counts 3 and stops.
        if (++shown < 3) a.show("", again);
    };
    a.show("", again);
    a.close();
    a.close();
    EXPECT_TRUE(a.showing());
    a.close();
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(a.showing());
}

}  // namespace
}  // namespace saga::desktop
