#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace saga {

class Registry;

// Checks every scene, template and animation file under an asset folder (or one scene file)
// without running anything. One line per faulty file.
std::vector<std::string> check_assets(const std::string& path, const Registry& registry);

// `saga check [PATH]`: prints one line per error; 0 only when everything is clean.
int run_check(const std::string& path, const Registry& registry, std::ostream& out);

}  // namespace saga
