/*
 * Joins file, field and message into one line, leaving out an empty field.
 */
#include "module/SettingsError.h"

namespace frame {

std::string SettingsError::toString() const
{
    if (field.empty())
        return file + ": " + message;
    return file + ": field '" + field + "': " + message;
}

} // namespace frame
