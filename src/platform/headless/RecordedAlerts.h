#pragma once

#include "platform/Alerts.h"

#include <vector>

namespace platform {

// Alerts kept in the order they were shown, so a test can read what the player was told.
class RecordedAlerts : public Alerts {
public:
    struct Alert {
        std::string title;
        std::string message;
        std::string button;
        friend bool operator==(const Alert&, const Alert&) = default;
    };

    void show(const std::string& title, const std::string& message, const std::string& button) override
    {
        m_shown.push_back({title, message, button});
    }

    const std::vector<Alert>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    std::vector<Alert> m_shown;
};

} // namespace platform
