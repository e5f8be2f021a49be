#pragma once

#include "platform/Notifier.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// How a photo post was answered: the network's response to the request (the post is up), or any
// other answer, which means it failed.
enum class PostAnswer { Response, Failure };

// The device's client of the social network, for the one network the application shares to.
// Its answers come later, on the application's one thread, between taps and display steps.
class SharingClient {
public:
    virtual ~SharingClient() = default;

    virtual bool isSupported() const = 0;      // the device has a client at all
    virtual bool supportsFacebook() const = 0; // and it reaches that network

    virtual void setUp(const std::string& applicationId, const std::string& urlSuffix) = 0;
    virtual bool isLoggedIn() const = 0;
    // Asks the player to log in, granting the permissions; the outcome is one of the notifications
    // logged in, login cancelled or login failed.
    virtual void logIn(const std::vector<std::string>& permissions) = 0;

    // Posts a PNG picture as a photo with a message. The answer to this one request arrives later
    // through onAnswer, exactly once.
    virtual void postPhoto(const std::string& message, std::vector<std::uint8_t> png,
                           std::function<void(PostAnswer)> onAnswer) = 0;

    Notifier<>& loggedIn() { return m_loggedIn; }
    Notifier<>& loggedOut() { return m_loggedOut; }
    Notifier<>& loginCancelled() { return m_loginCancelled; }
    Notifier<>& loginFailed() { return m_loginFailed; }

private:
    Notifier<> m_loggedIn;
    Notifier<> m_loggedOut;
    Notifier<> m_loginCancelled;
    Notifier<> m_loginFailed;
};

} // namespace platform
