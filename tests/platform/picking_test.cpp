#include "platform/picking.h"

#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/canvas_space.h"
#include "platform/collider.h"
#include "platform/game.h"
#include "platform/register.h"
#include "platform/sprite.h"
#include "support/game_fixture.h"

namespace saga {
namespace {

struct Picking : ::testing::Test, GameFixture {
    Picking() : GameFixture(register_platform) {}
    // A 1 x 1 solid object at `at`, drawn on `layer` at `order`; with a button when `button`.
    Object* thing(const std::string& name, Vec2 at, const std::string& layer, int order, bool button = false) {
        Object* o = game->create_object(name);
        o->set_position({at.x, at.y, 0});
        add<BoxCollider>(o);
        auto* s = add<Sprite>(o);
        s->sorting_layer = layer;
        s->order = order;
        if (button) add<Button>(o);
        return o;
    }
    // A world canvas on a child of `parent`, `height` units above it, with a button `offset` canvas
    // pixels beside the canvas object.
    Object* floating_button(Object* parent, float height, Vec2 offset, Vec2 size) {
        Object* bar = game->create_object("Bar", parent);
        bar->set_local_position({0, height, 0});
        auto* canvas = add<Canvas>(bar);
        canvas->world = true;
        canvas->pixels_per_unit = 100;
        Object* b = game->create_object("Heal", bar);
        b->set_local_position({offset.x, offset.y, 0});
        add<Button>(b)->size = size;
        return b;
    }
    Object* pick_at(Vec2 p) {
        game->frame(0.02f);  // colliders reach the physics world
        return pick(*game, p);
    }
};

void expect_near(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST_F(Picking, AWorldCanvasFollowsItsMovingMirroredParentWithoutFlippingItsWidgets) {
    Object* enemy = game->create_object("Enemy");
    enemy->set_position({5, 0, 0});
    Object* heal = floating_button(enemy, 1.5f, {30, 0}, {100, 20});
    const Canvas& canvas = *canvas_of(*heal);

    WidgetBox b = widget_box(canvas, *heal, {100, 20});
    expect_near(b.centre, {5.3f, 1.5f});
    expect_near(b.size, {1, 0.2f});

    enemy->set_position({7, 2, 0});
    enemy->set_local_scale({-2, 1, 1});  // turned to face left, and grown
    b = widget_box(canvas, *heal, {100, 20});
    expect_near(b.centre, {6.4f, 3.5f});  // the offset turns with the parent, and grows
    expect_near(b.size, {2, 0.2f});       // never negative: the widget is not mirrored

    // A screen canvas keeps virtual pixels.
    Object* hud = game->create_object("HUD");
    add<Canvas>(hud);
    Object* icon = game->create_object("Icon", hud);
    icon->set_position({100, 600, 0});
    b = widget_box(*hud->get<Canvas>(), *icon, {50, 50});
    expect_near(b.centre, {100, 600});
    expect_near(b.size, {50, 50});
}

TEST_F(Picking, APressOnAWorldCanvasGoesToItsWidgetWhereverItsParentStands) {
    Object* enemy = game->create_object("Enemy");
    enemy->set_local_scale({-1, 1, 1});
    Object* heal = floating_button(enemy, 1.5f, {30, 0}, {100, 20});
    EXPECT_EQ(pick_at({-0.3f, 1.5f}), heal);
    EXPECT_EQ(pick_at({0.3f, 1.5f}), nullptr) << "the mirrored parent moved the widget to its left";
    enemy->set_position({10, 0, 0});
    EXPECT_EQ(pick_at({9.7f, 1.5f}), heal);
    heal->get<Button>()->interactable = false;
    EXPECT_EQ(pick_at({9.7f, 1.5f}), nullptr);
}

TEST_F(Picking, ACoverDrawnOverAButtonTakesItsPress) {
    Object* lever = thing("Lever", {0, 0}, "Objects", 0, true);
    Object* cover = thing("Cover", {0, 0}, "Effects", 0);
    EXPECT_EQ(pick_at({0.1f, 0.1f}), cover);
    cover->set_active(false);
    EXPECT_EQ(pick_at({0.1f, 0.1f}), lever);
}

TEST_F(Picking, TheTopmostByLayerThenOrderThenDrawingOrderTakesThePress) {
    struct Case {
        const char* first_layer;
        int first_order;
        const char* second_layer;
        int second_order;
        bool first_on_top;
    };
    const Case cases[] = {
        {"Hero", 0, "Objects", 0, true},       // by layer, made first
        {"Ground", 0, "Enemies", 0, false},    // by layer, made last
        {"Objects", 3, "Objects", 1, true},    // by order within the layer
        {"Objects", -1, "Objects", 0, false},  // by order within the layer
        {"Ground", 9, "Scenery", 0, true},     // the layer counts before the order
        {"Objects", 0, "Objects", 0, false},   // the one drawn last
        {"Objects", 0, "Misspelt", 0, false},  // a layer not listed draws as "Objects"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first_layer) + " " + std::to_string(c.first_order) + " / " + c.second_layer + " " +
                     std::to_string(c.second_order));
        game->reset();
        Object* first = thing("First", {0, 0}, c.first_layer, c.first_order, true);
        Object* second = thing("Second", {0, 0}, c.second_layer, c.second_order, true);
        EXPECT_EQ(pick_at({0, 0}), c.first_on_top ? first : second);
    }
}

TEST_F(Picking, InvisibleZonesLetThePressThroughAndWorldCanvasesStandAmongTheSprites) {
    Object* lever = thing("Lever", {0, 0}, "Objects", 0, true);
    Object* zone = game->create_object("Zone");
    auto* box = add<BoxCollider>(zone);
    box->set_size({10, 10});
    box->set_trigger(true);
    EXPECT_EQ(pick_at({0, 0}), lever) << "a trigger that ignores the pointer does not block";

    Object* heal = floating_button(zone, 0, {0, 0}, {50, 50});
    heal->parent()->get<Canvas>()->sorting_layer = "Objects";
    EXPECT_EQ(pick_at({0, 0}), heal) << "same layer and order: the canvas was made later";
    heal->parent()->get<Canvas>()->order = -1;
    EXPECT_EQ(pick_at({0, 0}), lever);
    heal->parent()->get<Canvas>()->world = false;  // now a screen canvas at pixel (0, 0)
    EXPECT_EQ(pick_at({0, 0}), lever);
    EXPECT_EQ(pick_at({5, 5}), nullptr);
}

}  // namespace
}  // namespace saga
