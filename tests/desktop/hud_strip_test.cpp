#include <gtest/gtest.h>

#include <cstdlib>

#include "app/desktop/renderer.h"
#include "app/desktop/scene_query.h"
#include "app/game_setup.h"
#include "app/new_game.h"
#include "app/register_all.h"
#include "desktop/software_screen.h"
#include "support/game_fixture.h"
#include "platform/animator.h"
#include "platform/game.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/canvas_space.h"
#include "platform/picking.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "progress/settings_menu.h"
#include "economy/mead.h"
#include "platform/adverts.h"
#include "platform/browser.h"
#include "platform/store.h"

namespace saga::desktop {
namespace {

// The strip at the top of the screen where the gauges, the gold and the tips sit shows the level's
// backdrop alone: in the seeress's cave the gate's bars, raised into the ceiling, stay behind the
// rock above it and never reach up under the tips.
TEST(HudStrip, TheSeeressCavesRaisedGateStaysBehindTheRockAboveTheCeiling) {
    GameFixture s(register_all);
    GameSetup setup{s.registry, open_memory_store(s.log), s.log, s.adverts, s.browser, SAGA_SOURCE_DIR "/assets"};
    Game& game = setup.game;
    ASSERT_FALSE(start_game(game, false, "VolvaCave", setup.scenes, Vec2{-1445, -199.2f}));
    Object* gate = game.find_path("CaveGate");
    ASSERT_NE(gate, nullptr);
    gate->get<Animator>()->set_trigger("OpenGate");
    for (int i = 0; i < 120; ++i) game.frame(1 / 60.f);

    SoftwareScreen screen{s.log};
    CameraView camera = camera_view(game);
    screen.renderer->draw_world(game, camera);
    screen.renderer->end_frame();
    const int bars = static_cast<int>(camera.view.to_screen({-1441, 0}).x);
    ASSERT_GT(bars, 40);
    ASSERT_LT(bars, 1240);
    // The gauges' strip: each pixel over the gate as the rock beside it in the same row.
    for (int y = 0; y < 90; y += 3)
        for (int dx = -30; dx <= 30; dx += 6) {
            SDL_Color at = screen.pixel(bars + dx, y), beside = screen.pixel(bars + 200, y);
            int diff = std::abs(at.r - beside.r) + std::abs(at.g - beside.g) + std::abs(at.b - beside.b);
            EXPECT_LE(diff, 12) << "at (" << bars + dx << ", " << y << ")";
        }
}

// While the hero plays, every label of the screen's overlays (the gauges, the gold, the tips, the
// cave key, the satchel, the mead, the book, the boss's bar) stands clear of every other label and
// of every button but its own, in every level: nothing covers a word of another.
TEST(HudStrip, NoLabelOfTheScreenOverlapsAnotherOrAButtonNotItsOwn) {
    GameFixture s(register_all);
    SoftwareScreen screen{s.log};
    struct Box {
        const Object* object;
        float x0, y0, x1, y1;
        bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    for (const char* level : {"Valley", "TrainingYard", "VolvaCave", "VolvaCave2", "Mirkwood", "ElvenCity", "JotunHall", "DeepLevel"}) {
        SCOPED_TRACE(level);
        GameSetup setup{s.registry, open_memory_store(s.log), s.log, s.adverts, s.browser, SAGA_SOURCE_DIR "/assets"};
        Game& game = setup.game;
        ASSERT_FALSE(start_game(game, false, level, setup.scenes));
        game.values<Mjodur>().potions = 3;  // the mead row shows
        for (int i = 0; i < 5; ++i) game.frame(1 / 60.f);
        if (Object* boss = game.find_path("BossGauge")) boss->set_active(true);
        std::vector<Box> labels, buttons;
        for (Canvas* canvas : screen_canvases(game)) {
            if (canvas->object().get<OnScreenButtons>()) continue;  // the touch controls, hidden
            std::vector<const Object*> todo{&canvas->object()};
            while (!todo.empty()) {
                const Object* o = todo.back();
                todo.pop_back();
                if (!o->active()) continue;
                for (const Object* c : o->children())
                    if (!c->get<Canvas>()) todo.push_back(c);  // a canvas within is walked as its own
                auto add = [&](std::vector<Box>& to, Vec2 size) {
                    WidgetBox b = widget_box(*canvas, *o, size);
                    to.push_back({o, b.centre.x - b.size.x / 2, b.centre.y - b.size.y / 2, b.centre.x + b.size.x / 2,
                                  b.centre.y + b.size.y / 2});
                };
                if (const Text* t = o->get<Text>(); t && !t->text.empty()) {
                    Vec2 size = screen.renderer->text_size(t->text, t->size);
                    if (t->width > 0 && size.x > t->width) size = {t->width, size.y * 2};
                    add(labels, size);
                }
                if (const Button* b = o->get<Button>()) add(buttons, b->size);
            }
        }
        ASSERT_GT(labels.size(), 5u);
        auto within = [](const Object* o, const Object* ancestor) {
            for (; o; o = o->parent())
                if (o == ancestor) return true;
            return false;
        };
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(labels[i].overlaps(labels[j])) << labels[i].object->path() << " over " << labels[j].object->path();
            for (const Box& b : buttons) {
                if (within(labels[i].object, b.object)) continue;
                EXPECT_FALSE(labels[i].overlaps(b)) << labels[i].object->path() << " over the button " << b.object->path();
            }
        }
    }
}

}  // namespace
}  // namespace saga::desktop
