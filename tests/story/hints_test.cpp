/*
 * Drives two kinds of hint by calling their trigger-enter handlers directly with the fixture's
 * hero or enemy collider, then running frames to let time pass. Both ignore the enemy, react to
 * the hero and remove an object after a delay. An ObjectRef taken beforehand tests false once that
 * object is gone.
 */
#include "story/hints.h"

#include "platform/animator.h"
#include "story/story_fixture.h"

namespace saga {
namespace {

using HintTest = StoryFixture;

TEST_F(HintTest, AMonologueShowsForTheHeroAndGoesAfterItsTime) {
    auto* m = add<Monologs>(object("Thought"));
    m->Hint = made("Bubble", false);
    m->DestroyThis = object("ThoughtTrigger");
    m->TimeToDestroy = 1;
    ObjectRef gone(m->DestroyThis);
    game->frame(0.1f);
    m->on_trigger_enter(*enemy);
    EXPECT_FALSE(m->Hint->active_self());
    m->on_trigger_enter(*hero);
    EXPECT_TRUE(m->Hint->active_self());
    // Half a second passes before the second contact and 0.6 s after it, so 1.1 s since the first.
    // A delay restarted by the second contact would end at 1.5 s and leave `gone` still set.
    frames(5, 0.1f);
    m->on_trigger_enter(*hero);  // again: shown still, and the first removal time stands
    frames(6, 0.1f);
    EXPECT_FALSE(gone);
}

TEST_F(HintTest, AnAnimatedHintPlaysItsTriggerForTheHeroThenGoes) {
    Object* o = object("Hint");
    auto* anim = add<Animator>(o);
    anim->controller = animation({{"parameters", {{{"name", "Show"}, {"type", "trigger"}}}},
                                  {"states", {{{"name", "Idle"}}, {{"name", "Shown"}}}},
                                  {"transitions", {{{"from", "Idle"}, {"to", "Shown"},
                                                    {"conditions", {{{"parameter", "Show"}, {"mode", "true"}}}}}}}});
    auto* h = add<HintManager>(o);
    h->AnimatorTrigger = "Show";
    h->timeToDestroy = 0.5f;
    ObjectRef hint(o);
    game->frame(0.1f);
    EXPECT_EQ(h->anim.get(), anim);
    h->on_trigger_enter(*enemy);
    game->frame(0.1f);
    EXPECT_EQ(anim->state(), "Idle");
    h->on_trigger_enter(*hero);
    game->frame(0.1f);
    EXPECT_EQ(anim->state(), "Shown");
    frames(5, 0.1f);
    EXPECT_FALSE(hint);
}

}  // namespace
}  // namespace saga
