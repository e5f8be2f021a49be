#pragma once

#include "music/Instrument.h"

#include <memory>
#include <string_view>
#include <vector>

namespace music {

// The instruments a piece may name, each a tuned preset of one of the synthesis models.
// Null for a name it does not know.
std::unique_ptr<Instrument> makeInstrument(std::string_view name);

// Every name makeInstrument knows, "drums" last.
const std::vector<std::string_view>& instrumentNames();

} // namespace music
