#pragma once

#include "runtime/Container.h"
#include "runtime/TextField.h"

#include <string>

namespace host {

// The share panel (art class "FacebookPanel"): the message field `msg`, `postButton` and
// `closeButton` over the module's end screen. The game wires its buttons; the panel keeps the
// design area fitted to the screen while it is shown, and remembers whether its own post tap is
// waiting for a login, so that a login nobody asked for here never posts from it.
class FacebookPanel : public runtime::Container {
public:
    FacebookPanel() = default;

    std::shared_ptr<runtime::TextField> msg() const { return childAs<runtime::TextField>("msg"); }
    std::string message() const; // the text `msg` holds now; empty when the art has no field

    bool waitingForLogin() const { return m_waitingForLogin; }
    void setWaitingForLogin(bool waiting) { m_waitingForLogin = waiting; }

    void handleResize();

    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    bool m_waitingForLogin = false;
};

} // namespace host
