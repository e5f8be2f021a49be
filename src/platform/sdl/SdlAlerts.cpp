/*
 * Keeps alerts in a first-in, first-out queue and lets a press and release on the front one's
 * button remove it. Hit tests lay the card out anew with the window size passed in, so they follow
 * a resize. m_changed gathers what needs a redraw until clearChanged().
 */
#include "platform/sdl/SdlAlerts.h"

namespace platform {

void SdlAlerts::show(const std::string& title, const std::string& message, const std::string& button)
{
    m_queue.push_back({title, message, button});
    m_changed = true;
}

void SdlAlerts::pointerDown(double x, double y, int windowWidth, int windowHeight)
{
    if (m_queue.empty())
        return;
    m_buttonPressed = AlertCard::layout(m_queue.front(), windowWidth, windowHeight).button.contains(x, y);
    m_changed = m_changed || m_buttonPressed;
}

void SdlAlerts::pointerUp(double x, double y, int windowWidth, int windowHeight)
{
    if (m_queue.empty())
        return;
    bool wasPressed = m_buttonPressed;
    m_buttonPressed = false;
    // The button loses its pressed look even when the release lies off it and the alert stays.
    m_changed = m_changed || wasPressed;
    // A tap is a press and a release on the button.
    if (wasPressed && AlertCard::layout(m_queue.front(), windowWidth, windowHeight).button.contains(x, y))
        closeCurrent();
}

void SdlAlerts::closeCurrent()
{
    if (m_queue.empty())
        return;
    m_queue.pop_front();
    // The next alert in the queue must not start with its button held down.
    m_buttonPressed = false;
    m_changed = true;
}

void SdlAlerts::draw(std::uint32_t* pixels, int width, int height, int stride) const
{
    if (!m_queue.empty())
        AlertCard::draw(m_queue.front(), m_buttonPressed, pixels, width, height, stride);
}

} // namespace platform
