#pragma once

#include <iosfwd>
#include <string>

#include "app/cli.h"

namespace saga {
class Registry;
}

namespace saga::desktop {

// `saga map SCENE FILE.png [--scale S]`: draws the whole scene as it stands once loaded, S pixels
// to a world unit (by default as many as keep the picture within 16384 pixels a side, at most
// 32): every object's look, colliders (green) and triggers (orange) outlined, and the names of
// mechanisms and exits on tabs. Needs no display. Returns the exit status: 0 written, 1 the scene
// or the file failed.
int run_map(const MapOptions& map, const Registry& registry, const std::string& assets, std::ostream& out, std::ostream& err);

}  // namespace saga::desktop
