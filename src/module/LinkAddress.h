#pragma once

#include <string>

namespace frame {

struct LinkTarget;

// The tracking source: the third piece of the application's own address split at every "/",
// which for scheme://host/path is the host; empty when the address has fewer pieces.
std::string trackingSource(const std::string& ownAddress);

// The address a link button opens: its page, and for a tracked link the query with its keys in
// a fixed order. The values go in as they are: they come from the application's own address and
// from the build's settings, and the publisher's site expects them unchanged.
std::string linkAddress(const LinkTarget& target, const std::string& ownAddress);

} // namespace frame
