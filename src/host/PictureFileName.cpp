/*
 * Builds the file names of saved pictures and their numbered variants; both use one extension, so
 * the counter can be put in front of it.
 */
#include "host/PictureFileName.h"

namespace host {

namespace {
constexpr const char* extension = ".png";
}

std::string pictureFileName(const std::string& prefix, const platform::LocalTime& t)
{
    std::string name = prefix;
    for (int part : {t.year, t.month, t.dayOfWeek, t.hour, t.minute, t.second, t.millisecond})
        name += std::to_string(part);
    return name + extension;
}

std::string numberedPictureFileName(const std::string& name, int counter)
{
    if (counter <= 0)
        return name;
    const std::string ext = extension;
    // The size is compared first because the subtraction would wrap around for a name shorter than
    // the extension. A name without the extension gains it: "a" with counter 2 gives "a-2.png".
    const bool hasExtension = name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
    const std::string stem = hasExtension ? name.substr(0, name.size() - ext.size()) : name;
    return stem + "-" + std::to_string(counter) + ext;
}

} // namespace host
