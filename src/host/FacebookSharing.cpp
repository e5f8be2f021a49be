/*
 * Carries a share from the button tap to the posted picture. The tap opens a panel; its post
 * button either posts at once or starts a login, whose answer comes back through the client's
 * signals and continues with the panel that asked. m_panel is the one open panel, and late answers
 * are checked against it so that they cannot act on a newer one. Login and post answers may arrive
 * long after the tap.
 */
#include "host/FacebookSharing.h"

#include "host/AlertTexts.h"
#include "host/FacebookPanel.h"
#include "host/GAnalytics.h"
#include "platform/Alerts.h"
#include "platform/SharingClient.h"
#include "runtime/Diagnostics.h"

namespace host {

FacebookSharing::FacebookSharing(SharingContext context) : m_context(std::move(context)) {}

FacebookSharing::~FacebookSharing()
{
    // The signal handlers capture this object, so they must be gone before it is; the client is
    // only referenced here and may live on.
    platform::SharingClient& client = m_context.client;
    client.loggedIn().remove(this);
    client.loggedOut().remove(this);
    client.loginCancelled().remove(this);
    client.loginFailed().remove(this);
}

void FacebookSharing::shareOnFacebookButtonClicked()
{
    platform::SharingClient& client = m_context.client;
    if (!client.isSupported() || !client.supportsFacebook()) {
        m_context.alerts.show(alerts::failed, alerts::cannotShare, alerts::ok);
        return;
    }
    client.setUp(m_context.facebookAppId, "");
    // Listening starts before a panel exists, so the handlers must cope with having no panel open.
    listenToClient();

    // The new panel is made before the old one is removed, so a failure here leaves an open panel
    // as it was.
    std::shared_ptr<FacebookPanel> panel = m_context.makePanel ? m_context.makePanel() : nullptr;
    if (!panel) {
        runtime::diagnostic("sharing: the host art has no share panel");
        return;
    }
    // At most one panel is open.
    removeFacebookPanel();
    panel->setName("sharePanel");
    m_panel = panel;
    // The handlers hold the panel weakly: a strong pointer stored in the panel's own buttons would
    // form a cycle and keep it alive.
    std::weak_ptr<FacebookPanel> weakPanel = panel;
    if (runtime::DisplayObjectPtr post = panel->requireChild("postButton"))
        post->addListener(runtime::events::Tap, *panel, "postButtonClicked", [this, weakPanel](runtime::Event&) {
            if (auto p = weakPanel.lock())
                postButtonClicked(p);
        });
    if (runtime::DisplayObjectPtr close = panel->requireChild("closeButton"))
        close->addListener(runtime::events::Tap, *panel, "facebookCloseButtonClicked", [this, weakPanel](runtime::Event&) {
            if (auto p = weakPanel.lock())
                facebookCloseButtonClicked(p);
        });
    m_context.game.addChild(panel);
}

void FacebookSharing::listenToClient()
{
    platform::SharingClient& client = m_context.client;
    // Adding for an owner that already listens adds nothing.
    client.loggedIn().add(this, [this] { onFacebookLoginSuccess(); });
    client.loggedOut().add(this, [this] { onFacebookLogoutSuccess(); });
    client.loginCancelled().add(this, [this] { onFacebookLoginCanceled(); });
    client.loginFailed().add(this, [this] { onFacebookLoginFailed(); });
}

void FacebookSharing::postButtonClicked(const std::shared_ptr<FacebookPanel>& panel)
{
    // Ignores a tap from a panel that has already been replaced or closed.
    if (!panel || panel != m_panel)
        return;
    // Each panel posts at most once.
    if (runtime::DisplayObjectPtr post = panel->child("postButton"))
        post->removeListener(runtime::events::Tap, *panel, "postButtonClicked");
    if (!m_context.client.isLoggedIn()) {
        // Marked before the login starts, so that an answer given during the call already finds
        // the panel waiting.
        panel->setWaitingForLogin(true);
        m_context.client.logIn(loginPermissions);
        return;
    }
    postToFacebook(panel);
}

void FacebookSharing::facebookCloseButtonClicked(const std::shared_ptr<FacebookPanel>& panel) { removeIfOpen(panel.get()); }

// Hands out the waiting panel once: the flag is cleared on the way, so a second login signal finds
// none and cannot post again.
std::shared_ptr<FacebookPanel> FacebookSharing::panelWaitingForLogin()
{
    if (!m_panel || !m_panel->waitingForLogin())
        return nullptr;
    m_panel->setWaitingForLogin(false);
    return m_panel;
}

void FacebookSharing::onFacebookLoginSuccess()
{
    // A login this open panel's post tap did not ask for (a session the client restored, or the
    // answer to a panel already closed) posts nothing.
    if (std::shared_ptr<FacebookPanel> panel = panelWaitingForLogin())
        postToFacebook(panel);
}

void FacebookSharing::onFacebookLoginCanceled()
{
    // The alert appears for every cancelled login signal, but the panel closes only if its own
    // post tap was waiting.
    m_context.alerts.show(alerts::failed, alerts::shareCancelled, alerts::ok);
    if (std::shared_ptr<FacebookPanel> panel = panelWaitingForLogin())
        removeIfOpen(panel.get());
}

void FacebookSharing::onFacebookLoginFailed()
{
    m_context.alerts.show(alerts::failed, alerts::cannotShare, alerts::ok);
    // Closing the waiting panel means another try starts from the share button with a fresh panel.
    if (std::shared_ptr<FacebookPanel> panel = panelWaitingForLogin())
        removeIfOpen(panel.get());
}

// Captures the screen, encodes it as PNG and hands it to the client with the message typed so far.
// The panel stays open until the answer arrives, and both outcomes then close it.
void FacebookSharing::postToFacebook(const std::shared_ptr<FacebookPanel>& panel)
{
    if (!panel || panel != m_panel)
        return;
    // The capture leaves the open panel out of the picture. Without a picture the panel stays
    // open, deaf to post; its close button still closes it.
    std::optional<render::Picture> picture = m_context.capture ? m_context.capture() : std::nullopt;
    if (!picture)
        return;
    std::optional<std::vector<std::uint8_t>> png = picture->encodePng();
    if (!png) {
        runtime::diagnostic("sharing: the captured screen cannot be encoded as PNG");
        m_context.alerts.show(alerts::failed, alerts::cannotCapture, alerts::ok);
        return;
    }
    // The answer may come after the panel was closed, or after this object is gone. The weak panel
    // pointer covers the first case and the weak life token the second.
    std::weak_ptr<FacebookPanel> asker = panel;
    std::weak_ptr<int> life = m_life;
    m_context.client.postPhoto(panel->message(), std::move(*png), [this, asker, life](platform::PostAnswer answer) {
        // Must stay the first check, since everything below it reads members through the captured
        // pointer.
        if (life.expired())
            return;
        // Null once the panel is gone; removeIfOpen ignores null, and the alert still tells the
        // player how the post ended.
        std::shared_ptr<FacebookPanel> panel = asker.lock();
        if (answer == platform::PostAnswer::Response) {
            m_context.alerts.show(alerts::success, alerts::shared, alerts::ok);
            removeIfOpen(panel.get());
            // The post is up whether or not its panel is still open.
            m_context.analytics.trackFacebookSharing();
        } else {
            m_context.alerts.show(alerts::failed, alerts::cannotShare, alerts::ok);
            removeIfOpen(panel.get());
        }
    });
}

void FacebookSharing::removeFacebookPanel()
{
    if (!m_panel)
        return;
    // Kept for this call: a tap on its own close button removes it.
    std::shared_ptr<FacebookPanel> panel = std::move(m_panel);
    // Cleared before the panel leaves its parent, so code run by the removal already sees that no
    // panel is open.
    m_panel.reset();
    panel->setVisible(false);
    if (runtime::Container* parent = panel->parent())
        parent->removeChild(panel.get());
}

// Compares by identity. If panel A is closed and panel B opened while A's post is under way, A's
// answer leaves B open.
void FacebookSharing::removeIfOpen(const FacebookPanel* panel)
{
    if (panel && panel == m_panel.get())
        removeFacebookPanel();
}

} // namespace host
