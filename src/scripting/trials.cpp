/*
 * Writes one fixed log line per contact and ignores the collider.
 */
#include "scripting/trials.h"


#include "platform/game.h"
namespace saga {

void TriggerTeSSt::on_trigger_enter(Collider&) { game().log().write("Hi Trigger!"); }

}  // namespace saga
