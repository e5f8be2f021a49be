#pragma once

#include <string_view>

namespace platform {

// True for an http or https address with a host and no spaces or control characters: the only
// kind of address the application hands to the system browser.
bool isWebAddress(std::string_view address);

} // namespace platform
