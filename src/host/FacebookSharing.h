#pragma once

#include "render/Picture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Alerts;
class SharingClient;
} // namespace platform
namespace runtime {
class Container;
class DisplayObject;
} // namespace runtime

namespace host {

class FacebookPanel;
class GAnalytics;

// What sharing uses of the game.
struct SharingContext {
    runtime::Container& game; // the panel goes on top of its children
    std::function<std::shared_ptr<FacebookPanel>()> makePanel; // from the host's art
    platform::SharingClient& client;
    platform::Alerts& alerts;
    std::string facebookAppId; // build setting; never written to the diagnostics
    GAnalytics& analytics;
    std::function<std::optional<render::Picture>()> capture; // the game's getImage
};

// Sharing a picture of the end screen: the share panel, the login, the photo post, the player's
// alerts and the one analytics event per successful post. Every answer of the client acts only
// on the panel that asked for it: a late answer for a panel the player has closed may still show
// its alert, but never closes, posts from or waits on a newer panel.
class FacebookSharing {
public:
    static inline const std::vector<std::string> loginPermissions = {"public_profile"};

    explicit FacebookSharing(SharingContext context);
    ~FacebookSharing();
    FacebookSharing(const FacebookSharing&) = delete;
    FacebookSharing& operator=(const FacebookSharing&) = delete;

    const std::shared_ptr<FacebookPanel>& facebookPanel() const { return m_panel; }

    void shareOnFacebookButtonClicked();
    void postButtonClicked(const std::shared_ptr<FacebookPanel>& panel);
    void facebookCloseButtonClicked(const std::shared_ptr<FacebookPanel>& panel);
    void onFacebookLoginSuccess();
    void onFacebookLogoutSuccess() {}
    void onFacebookLoginCanceled();
    void onFacebookLoginFailed();
    void postToFacebook(const std::shared_ptr<FacebookPanel>& panel);
    // Closes the open panel, if any.
    void removeFacebookPanel();

private:
    void listenToClient();
    // The open panel, when it is the one waiting for a login; its wait ends.
    std::shared_ptr<FacebookPanel> panelWaitingForLogin();
    void removeIfOpen(const FacebookPanel* panel);

    SharingContext m_context;
    std::shared_ptr<FacebookPanel> m_panel;
    // A post's answer may come after the game is gone; it then does nothing.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace host
