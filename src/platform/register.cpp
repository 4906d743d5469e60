/*
 * Enters the engine's component classes in a registry, where the scene reader finds them by name.
 * Registry::add puts a declared base in before the class itself and returns at once for a class
 * already there, so a repeated call is harmless.
 */
#include "platform/register.h"

#include "platform/animator.h"
#include "platform/auto_hide.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/collider.h"
#include "platform/dark_area.h"
#include "platform/image.h"
#include "platform/lifetime.h"
#include "platform/light.h"
#include "platform/particles.h"
#include "platform/registry.h"
#include "platform/rigid_body.h"
#include "platform/slider.h"
#include "platform/sound_source.h"
#include "platform/sprite.h"
#include "platform/start_marker.h"
#include "platform/text.h"

namespace saga {

void register_platform(Registry& registry) {
    registry.add<RigidBody>();
    registry.add<Collider>();
    registry.add<BoxCollider>();
    registry.add<CircleCollider>();
    // Flagged as a state behaviour itself, since a class counts as its own base in that test; the
    // scene reader therefore refuses it as a component.
    registry.add<StateBehaviour>();
    registry.add<Animator>();
    registry.add<Sprite>();
    registry.add<Camera>();
    registry.add<Light>();
    registry.add<DarkArea>();
    registry.add<ParticleEmitter>();
    registry.add<Canvas>();
    registry.add<Image>();
    registry.add<Slider>();
    registry.add<Text>();
    registry.add<Button>();
    registry.add<SoundSource>();
    registry.add<Lifetime>();
    registry.add<AutoHide>();
    registry.add<StartMarker>();
}

}  // namespace saga
