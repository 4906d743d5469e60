#include "progress/settings_menu.h"

#include <gtest/gtest.h>

#include "platform/operations.h"
#include "support/gameplay_fixture.h"

namespace saga {
namespace {

struct OnScreen : GameplayFixture {};

// Without a hero (a level still setting up, a test scene) the sword's buttons do nothing and say
// nothing; the size still follows the setting, about the corner.
TEST_F(OnScreen, SwordButtonsWithoutAHeroDoNothingAndTheSizeFollowsTheSetting) {
    Object* controls = object("Controls");
    auto* buttons = add<OnScreenButtons>(controls);
    frames(1);
    std::size_t lines = log.lines().size();
    for (const char* op : {"Swing", "Swing2", "Swing3"}) EXPECT_TRUE(invoke(*game, controls, "OnScreenButtons", op, nullptr));
    EXPECT_EQ(log.lines().size(), lines);

    PlayerSettings s;
    s.control_size = 1.5f;
    change_player_settings(*game, s);
    frames(1);
    EXPECT_FLOAT_EQ(controls->local_scale().x, 1.5f);
    Vec3 corner = controls->transform_point({buttons->anchor.x, buttons->anchor.y, 0});
    EXPECT_NEAR(corner.x, 1280, 0.01f) << "the corner stays where it is";
    EXPECT_NEAR(corner.y, 0, 0.01f);
}

// The column closes up around its centre over the buttons that are shown, top to bottom.
TEST_F(OnScreen, AMenuColumnLeavesNoGapForAHiddenButton) {
    Object* menu = object("Menu");
    auto* column = add<MenuColumn>(menu);
    column->centre = 0;
    column->spacing = 2;
    std::vector<Object*> b;
    for (const char* name : {"A", "B", "C"}) {
        b.push_back(object(name));
        b.back()->set_local_position({3, 99, 0});
        column->buttons.push_back(ObjectRef(b.back()));
    }
    b[1]->set_active(false);
    frames(1);
    EXPECT_EQ(b[0]->local_position(), (Vec3{3, 1, 0}));
    EXPECT_EQ(b[2]->local_position(), (Vec3{3, -1, 0}));
    b[1]->set_active(true);
    frames(1);
    EXPECT_EQ(b[0]->local_position(), (Vec3{3, 2, 0}));
    EXPECT_EQ(b[1]->local_position(), (Vec3{3, 0, 0}));
    EXPECT_EQ(b[2]->local_position(), (Vec3{3, -2, 0}));
}

}  // namespace
}  // namespace saga
