/*
 * Adds the story components to the registry, one line per class, by way of a single function that
 * the program's setup can call.
 */
#include "story/register.h"

#include "platform/registry.h"
#include "story/comics.h"
#include "story/dialogs.h"
#include "story/druid_quests.h"
#include "story/hints.h"
#include "story/main_quest.h"
#include "story/scene_dressing.h"

namespace saga {

// A new component in the included headers needs its own line here; the compiler does not report
// one that was left out.
void register_story(Registry& registry) {
    registry.add<Quest_1>();
    registry.add<QUest_1_hide>();
    registry.add<Quest_handler2>();
    registry.add<Vova_Handler>();
    registry.add<quest_3>();
    registry.add<Quest_finish_1>();
    registry.add<Druid_Quest>();
    registry.add<Druid_Quest_2>();
    registry.add<DworfDialog>();
    registry.add<Dialogs_UI>();
    registry.add<DialogScrollOpen>();
    registry.add<Monologs>();
    registry.add<HintManager>();
    registry.add<ComicsBeh>();
    registry.add<PickComics>();
    registry.add<IntroElvenCity>();
    registry.add<LongHouse>();
    registry.add<SwartDwarf>();
}

}  // namespace saga
