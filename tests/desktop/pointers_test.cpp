/*
 * Checks that a press belongs to the finger that made it, using two buttons held at once by
 * pointers 1 and 2. Each button's three event lists are filled from JSON bindings that call one
 * recording component. Its calls stay in the order they came, so a single list shows both what was
 * sent and when.
 */
#include <gtest/gtest.h>

#include "platform/binding.h"
#include "platform/button.h"
#include "platform/class_builder.h"
#include "platform/game.h"
#include "platform/register.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

// Notes what the buttons bound to it ask for.
class Panel : public Component {
    SAGA_CLASS(Panel, Component)
public:
    static void bind(ClassBuilder<Panel>& c) { c.op("Say", &Panel::Say); }
    std::vector<std::string> calls;
    void Say(const std::string& s) { calls.push_back(s); }
};

struct TwoFingers : ::testing::Test, GameFixture {
    TwoFingers() : GameFixture(register_platform) {
        registry.add<Panel>();
        panel = add<Panel>(game->create_object("Panel"));
    }
    Object* button(const std::string& name) {
        Object* o = game->create_object(name);
        auto* b = add<Button>(o);
        // The argument joins the button's name and the event, as in "strike click", so the shared
        // list tells the two buttons apart.
        for (auto [list, what] : {std::pair{&b->on_press, "down"}, {&b->on_release, "up"}, {&b->on_click, "click"}}) {
            json j = json::array({{{"object", "@Panel"}, {"component", "Panel"}, {"operation", "Say"}, {"argument", name + " " + what}}});
            EXPECT_EQ(decode_value(j, *list, *game), std::nullopt);
        }
        return o;
    }

    Panel* panel = nullptr;
};

TEST_F(TwoFingers, EachFingerHoldsItsOwnButtonUntilItLetsGo) {
    Object* block = button("block");
    Object* strike = button("strike");
    game->pointer_down(block, 1);
    game->pointer_down(strike, 2);
    game->pointer_up(strike, 2);
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"block down", "strike down", "strike up", "strike click"}));
    game->pointer_up(nullptr, 1);  // slid off before letting go: released, no click
    game->pointer_up(block, 1);    // that finger is already up
    // Four calls came before and finger 1's release adds the fifth; its second release adds none.
    EXPECT_EQ(panel->calls.size(), 5u);
    EXPECT_EQ(panel->calls.back(), "block up");
}

}  // namespace
}  // namespace saga
