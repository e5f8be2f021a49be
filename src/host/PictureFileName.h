#pragma once

#include "platform/Clock.h"

#include <string>

namespace host {

// A saved picture's name: the prefix, then the local year, the month counted from 0, the day of
// the week counted from 0 (Sunday 0), the hour, the minute, the second and the millisecond, in
// decimal with nothing between them and no leading zeros, then ".png". Different moments can
// give one name (1:12:05 and 11:02:05 read alike), which is why saving never replaces a file.
std::string pictureFileName(const std::string& prefix, const platform::LocalTime& time);

// The name with a counter before ".png" ("...-2.png"); counter 0 is the name itself.
std::string numberedPictureFileName(const std::string& name, int counter);

} // namespace host
