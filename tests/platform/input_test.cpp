/*
 * Feeds key and axis changes into an Input and checks that its listener hears each one, in order,
 * with its name and value.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace saga {
namespace {

TEST(InputListener, SeesEveryInjectionInOrderAndStaysThroughReset) {
    Input in;
    std::vector<InputEvent> seen;
    in.set_listener([&](const InputEvent& e) {
        // Told after the injection took effect.
        if (e.kind == InputEvent::Kind::KeyDown) {
            EXPECT_TRUE(in.held(e.name));
        }
        seen.push_back(e);
    });
    in.key_down("space");
    in.set_axis("Horizontal", 1);
    in.set_touch_axis("Pause", 0.5f);
    in.key_up("space");
    // Raises no event of its own and leaves the listener in place, so the next key is the fifth
    // event and not the sixth.
    in.reset();
    in.key_down("o");
    using K = InputEvent::Kind;
    ASSERT_EQ(seen.size(), 5u);
    const std::pair<K, const char*> expected[] = {
        {K::KeyDown, "space"}, {K::Axis, "Horizontal"}, {K::TouchAxis, "Pause"}, {K::KeyUp, "space"}, {K::KeyDown, "o"}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].kind, expected[i].first) << i;
        EXPECT_EQ(seen[i].name, expected[i].second) << i;
    }
    EXPECT_EQ(seen[1].value, 1);
    EXPECT_EQ(seen[2].value, 0.5f);

    // A null listener ends the reports; the key pressed afterwards must leave the count at five.
    in.set_listener(nullptr);
    in.key_down("p");
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
}  // namespace saga
