#pragma once

#include "platform/SharingClient.h"

namespace platform {

// The sharing client of a device that has none. It says so; should it be asked to post all the
// same, the post fails, answered at the next deliverPending() as a real client would answer.
class UnsupportedSharingClient : public SharingClient {
public:
    bool isSupported() const override { return false; }
    bool supportsFacebook() const override { return false; }
    void setUp(const std::string&, const std::string&) override {}
    bool isLoggedIn() const override { return false; }
    void logIn(const std::vector<std::string>& permissions) override;
    void postPhoto(const std::string& message, std::vector<std::uint8_t> png,
                   std::function<void(PostAnswer)> onAnswer) override;

    // Delivers the answers owed since the last call; the backend's event pump calls it.
    void deliverPending();

private:
    std::vector<std::function<void(PostAnswer)>> m_pendingAnswers;
    int m_pendingLoginFailures = 0;
};

} // namespace platform
