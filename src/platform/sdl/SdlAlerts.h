#pragma once

#include "platform/Alerts.h"
#include "platform/sdl/AlertCard.h"

#include <cstdint>
#include <deque>

namespace platform {

// Alerts drawn in the window above the stage, one at a time in the order they were asked for.
// While one is up it takes every tap; a tap on its button, or Enter, closes it. It never holds
// up the caller or the display steps.
class SdlAlerts : public Alerts {
public:
    void show(const std::string& title, const std::string& message, const std::string& button) override;

    bool isShowing() const { return !m_queue.empty(); }
    const AlertText* current() const { return m_queue.empty() ? nullptr : &m_queue.front(); }
    std::size_t waiting() const { return m_queue.size(); }

    // Pointer input in window pixels, for a window of the given size.
    void pointerDown(double x, double y, int windowWidth, int windowHeight);
    void pointerUp(double x, double y, int windowWidth, int windowHeight);
    void closeCurrent();

    void draw(std::uint32_t* pixels, int width, int height, int stride) const;

    // Whether the window has to be shown again because an alert came, went or changed look.
    bool changed() const { return m_changed; }
    void clearChanged() { m_changed = false; }

private:
    std::deque<AlertText> m_queue;
    bool m_buttonPressed = false;
    bool m_changed = false;
};

} // namespace platform
