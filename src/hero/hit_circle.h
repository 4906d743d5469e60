#pragma once

#include <algorithm>
#include <vector>

#include "platform/collider.h"
#include "platform/game.h"
#include "platform/physics.h"

namespace saga {

// What an attack circle strikes: the `Target` of every object with a collider inside the circle
// around `centre` (x and y) on the layers of `mask`, in the order the query finds them. An object
// caught by several of its colliders is struck once; objects without a `Target` are left out.
template <class Target>
std::vector<Target*> struck_in_circle(Game& game, Vec3 centre, float radius, LayerMask mask) {
    std::vector<Target*> struck;
    for (Collider* c : game.physics().overlap_circle_all(centre.xy(), radius, mask)) {
        Target* t = c->object().get<Target>();
        if (t && std::find(struck.begin(), struck.end(), t) == struck.end()) struck.push_back(t);
    }
    return struck;
}

}  // namespace saga
