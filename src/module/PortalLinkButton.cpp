/*
 * Opens a publisher page when tapped. The link kind picks one of two handlers, and both end in
 * open(). The address is worked out at each tap from the context of the root the button stands
 * under, so nothing has to be handed to the button beforehand.
 */
#include "module/PortalLinkButton.h"

#include "module/GirlGameRoot.h"
#include "module/LinkAddress.h"
#include "module/ModuleContext.h"
#include "platform/ApplicationInfo.h"
#include "platform/Browser.h"
#include "runtime/Diagnostics.h"

namespace frame {

PortalLinkButton::PortalLinkButton(LinkKind kind) : m_kind(kind)
{
    addListener(runtime::events::Tap, runtime::HandlerKey{this, "link"}, [this](runtime::Event&) { onTap(); });
}

void PortalLinkButton::onCreated()
{
    setMouseEnabled(true);
    setHandCursor(linkShowsHandCursor(m_kind));
}

std::string PortalLinkButton::address()
{
    GirlGameRoot* root = GirlGameRoot::of(*this);
    ModuleContext* context = root ? root->context() : nullptr;
    if (!context)
        return {};
    return linkAddress(context->behaviour().link(m_kind), context->services().application.ownAddress());
}

void PortalLinkButton::onTap()
{
    if (linkIsTracked(m_kind))
        onLogo2Click();
    else
        goUrl();
}

// Both handlers run the same code; what sets tracked and plain links apart comes from the kind
// that address() passes on.
void PortalLinkButton::onLogo2Click() { open(); }

void PortalLinkButton::goUrl() { open(); }

void PortalLinkButton::open()
{
    GirlGameRoot* root = GirlGameRoot::of(*this);
    ModuleContext* context = root ? root->context() : nullptr;
    if (!context) {
        runtime::diagnostic(path() + ": a link button outside a started module opens nothing");
        return;
    }
    if (!context->services().browser.open(address()))
        runtime::diagnostic(path() + ": the browser did not open the link");
}

} // namespace frame
