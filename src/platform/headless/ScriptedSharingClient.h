#pragma once

#include "platform/SharingClient.h"

#include <optional>

namespace platform {

// A sharing client the test plays: it records every request and answers only when the test
// delivers an answer, so that every order of answers can be tried.
class ScriptedSharingClient : public SharingClient {
public:
    struct Post {
        std::string message;
        std::vector<std::uint8_t> png;
        bool answered = false;
    };
    struct SetUp {
        std::string applicationId;
        std::string urlSuffix;
        friend bool operator==(const SetUp&, const SetUp&) = default;
    };

    bool isSupported() const override { return m_supported; }
    bool supportsFacebook() const override { return m_supported && m_facebook; }
    void setUp(const std::string& applicationId, const std::string& urlSuffix) override;
    bool isLoggedIn() const override { return m_loggedIn; }
    void logIn(const std::vector<std::string>& permissions) override;
    void postPhoto(const std::string& message, std::vector<std::uint8_t> png,
                   std::function<void(PostAnswer)> onAnswer) override;

    // The device's side.
    void setSupported(bool supported) { m_supported = supported; }
    void setFacebookSupported(bool supported) { m_facebook = supported; }
    void setLoggedIn(bool loggedIn) { m_loggedIn = loggedIn; } // without a notification

    // Answers, each delivered now, on the caller's thread.
    void deliverLoggedIn();
    void deliverLoggedOut();
    void deliverLoginCancelled();
    void deliverLoginFailed();
    // Answers the oldest unanswered post, or the post with the given index; false when that post
    // does not exist or has had its answer.
    bool deliverPostAnswer(PostAnswer answer, std::optional<std::size_t> postIndex = std::nullopt);

    const std::vector<SetUp>& setUps() const { return m_setUps; }
    const std::vector<std::vector<std::string>>& loginRequests() const { return m_logins; }
    const std::vector<Post>& posts() const { return m_posts; }
    std::size_t unansweredPosts() const;

private:
    bool m_supported = true;
    bool m_facebook = true;
    bool m_loggedIn = false;
    std::vector<SetUp> m_setUps;
    std::vector<std::vector<std::string>> m_logins;
    std::vector<Post> m_posts;
    std::vector<std::function<void(PostAnswer)>> m_answerHandlers; // by post index
};

} // namespace platform
