/*
 * Checks what lies under a point, first among canvas widgets in virtual pixels and then among
 * colliders in world units, and which view the game is seen through. The widget tests build small
 * canvases and change one thing at a time, such as order, parent, scale or alpha, then ask again
 * at a point whose answer should change. The camera test starts without a camera and adds one
 * later.
 */
#include "app/desktop/scene_query.h"

#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/collider.h"
#include "platform/game.h"
#include "platform/image.h"
#include "platform/picking.h"
#include "platform/register.h"
#include "support/game_fixture.h"

namespace saga::desktop {
namespace {

struct SceneQuery : ::testing::Test, GameFixture {
    SceneQuery() : GameFixture(register_platform) {}
    Object* canvas(int order) {
        Object* o = game->create_object("Canvas" + std::to_string(order));
        add<Canvas>(o)->order = order;
        return o;
    }
    Object* button(Object* parent, Vec2 at, Vec2 size) {
        Object* o = game->create_object("Button", parent);
        o->set_local_position(at);
        add<Button>(o)->size = size;
        return o;
    }
};

TEST_F(SceneQuery, PointerHitsTheTopmostWidgetUnderIt) {
    Object* back = canvas(0);
    Object* front = canvas(5);
    Object* low = button(back, {640, 360}, {200, 100});
    Object* high = button(front, {700, 360}, {100, 100});
    // The lower button spans x 540 .. 740 and the front one 650 .. 750, so only the lower is here;
    // at x 700 they overlap.
    EXPECT_EQ(pick_on_screen(*game, {600, 360}), low);
    EXPECT_EQ(pick_on_screen(*game, {700, 400}), high) << "the canvas drawn last is on top";
    EXPECT_EQ(pick_on_screen(*game, {640, 500}), nullptr);

    Object* child = button(low, {0, 0}, {20, 20});
    // Placed by its absolute position, 40 pixels left of its parent's centre and clear of the
    // front button.
    child->set_position({600, 360});
    EXPECT_EQ(pick_on_screen(*game, {600, 360}), child) << "children draw over their parent";

    front->get<Canvas>()->enabled = false;
    EXPECT_EQ(pick_on_screen(*game, {700, 400}), low);
    low->get<Button>()->interactable = false;
    child->set_active(false);
    EXPECT_EQ(pick_on_screen(*game, {600, 360}), nullptr);
}

TEST_F(SceneQuery, ScaleSizesWidgetsAndSeeThroughImagesLetPointersPass) {
    Object* c = canvas(0);
    Object* b = button(c, {100, 100}, {10, 10});
    b->set_local_scale({12, 12, 1});
    // Scaled, the button is 120 wide and reaches x 160; unscaled it would end at 105 and miss this
    // point.
    EXPECT_EQ(pick_on_screen(*game, {155, 100}), b);
    Object* veil = game->create_object("Veil", c);
    veil->set_position({640, 360});
    auto* img = add<Image>(veil);
    img->size = {1280, 720};
    img->color = {0, 0, 0, 0};
    EXPECT_EQ(pick_on_screen(*game, {400, 400}), nullptr);
    img->color.a = 0.8f;
    EXPECT_EQ(pick_on_screen(*game, {400, 400}), veil) << "a panel keeps the pointer from the world behind it";
}

TEST_F(SceneQuery, TheCameraDecidesTheViewAndWithoutOneTheHeroIsTheCentre) {
    Object* hero = game->create_object("Ivor");
    hero->tag = "Player";
    hero->set_position({3, 4});
    CameraView v = camera_view(*game);
    EXPECT_FLOAT_EQ(v.view.centre.x, 3);
    EXPECT_FLOAT_EQ(v.view.centre.y, 4);
    // With no camera the height falls back to 12 units.
    EXPECT_FLOAT_EQ(v.view.view_height, 12);

    Object* cam = game->create_object("Camera");
    cam->set_position({-5, 2});
    auto* camera = add<Camera>(cam);
    camera->view_height = 20;
    v = camera_view(*game);
    EXPECT_FLOAT_EQ(v.view.centre.x, -5);
    EXPECT_FLOAT_EQ(v.view.view_height, 20);
    EXPECT_EQ(v.background, camera->background);
}

TEST_F(SceneQuery, WorldObjectsAreFoundByTheirColliders) {
    Object* crate = game->create_object("Crate");
    crate->set_position({2, 1});
    add<BoxCollider>(crate)->set_size({1, 1});
    game->frame(0.02f);
    // The crate covers x 1.5 .. 2.5 and y 0.5 .. 1.5, so this point is off its centre but inside.
    EXPECT_EQ(pick(*game, {2.3f, 1.2f}), crate);
    EXPECT_EQ(pick(*game, {4, 1}), nullptr);
}

}  // namespace
}  // namespace saga::desktop
