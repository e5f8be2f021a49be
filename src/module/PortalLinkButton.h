#pragma once

#include "module/ModuleSettings.h"
#include "runtime/Container.h"

namespace frame {

// A publisher link button: a tap on it, or on anything drawn inside it, opens one of the
// publisher's pages in the system browser. Its kind (one art class per kind) decides the page,
// the tracking query and the hand cursor; the module's behaviour gives the addresses.
class PortalLinkButton : public runtime::Container {
public:
    explicit PortalLinkButton(LinkKind kind);

    LinkKind linkKind() const { return m_kind; }
    // The address a tap opens now; empty when the button stands in no module.
    std::string address();
    void onTap();        // a tap: onLogo2Click for the tracked kinds, goUrl for the others
    void onLogo2Click(); // opens the page with the tracking query
    void goUrl();        // opens the page as it is

    void onCreated() override;

private:
    void open();

    LinkKind m_kind;
};

} // namespace frame
