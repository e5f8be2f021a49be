#pragma once

#include <string>

namespace pack {

// Loads the host art and every module file of an install folder and runs the art validator on
// each; prints every failure and returns whether all passed. `everySection` also runs the
// checks of the chapter screens and wardrobe whose art has not landed everywhere yet.
[[nodiscard]] bool validateInstall(const std::string& installFolder, bool everySection);

} // namespace pack
