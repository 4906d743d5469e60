/*
 * Fills a registry with the game's classes by calling each module's own registration function in a
 * fixed order.
 */
#include "app/register_all.h"

#include "bosses/register.h"
#include "common/register.h"
#include "economy/register.h"
#include "enemies/register.h"
#include "hero/register.h"
#include "platform/register.h"
#include "platform/registry.h"
#include "progress/register.h"
#include "scenery/register.h"
#include "scripting/register.h"
#include "story/register.h"
#include "world/register.h"

namespace saga {

void register_all(Registry& registry) {
    // The order matters: the class reference lists classes as they are registered, bases first, so
    // a module follows those whose classes it extends.
    register_platform(registry);
    register_common(registry);
    register_progress(registry);
    register_hero(registry);
    register_economy(registry);
    register_enemies(registry);
    register_bosses(registry);
    register_world(registry);
    register_story(registry);
    register_scenery(registry);
    register_scripting(registry);
}

}  // namespace saga
