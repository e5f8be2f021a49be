#pragma once

#include <string>

namespace platform {

// What the application knows of itself.
class ApplicationInfo {
public:
    virtual ~ApplicationInfo() = default;
    // The address of the application's own main file, in the form scheme://host/path.
    virtual std::string ownAddress() const = 0;
};

} // namespace platform
