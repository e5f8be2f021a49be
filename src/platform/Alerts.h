#pragma once

#include <string>

namespace platform {

// The device's own message box with a title, a message and one button that closes it. show()
// returns at once: the application runs on while the box is up, as it does on a phone.
class Alerts {
public:
    virtual ~Alerts() = default;
    virtual void show(const std::string& title, const std::string& message, const std::string& button) = 0;
};

} // namespace platform
