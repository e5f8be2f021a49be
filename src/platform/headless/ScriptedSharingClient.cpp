/*
 * Stores requests as they come and lets the test answer them through the deliver functions. Each
 * post has its handler at the same index in a second list, so the two must grow together and never
 * lose entries.
 */
#include "platform/headless/ScriptedSharingClient.h"

#include <algorithm>

namespace platform {

void ScriptedSharingClient::setUp(const std::string& applicationId, const std::string& urlSuffix)
{
    m_setUps.push_back({applicationId, urlSuffix});
}

void ScriptedSharingClient::logIn(const std::vector<std::string>& permissions)
{
    // Only records the request; the login state changes when deliverLoggedIn() is called or the
    // test sets it.
    m_logins.push_back(permissions);
}

void ScriptedSharingClient::postPhoto(const std::string& message, std::vector<std::uint8_t> png,
                                      std::function<void(PostAnswer)> onAnswer)
{
    m_posts.push_back({message, std::move(png), false});
    m_answerHandlers.push_back(std::move(onAnswer));
}

void ScriptedSharingClient::deliverLoggedIn()
{
    // Set before notifying, so that handlers already find isLoggedIn() true.
    m_loggedIn = true;
    loggedIn().notify();
}

void ScriptedSharingClient::deliverLoggedOut()
{
    m_loggedIn = false;
    loggedOut().notify();
}

void ScriptedSharingClient::deliverLoginCancelled()
{
    // Leaves the login state as it was, as does a failed login.
    loginCancelled().notify();
}

void ScriptedSharingClient::deliverLoginFailed()
{
    loginFailed().notify();
}

bool ScriptedSharingClient::deliverPostAnswer(PostAnswer answer, std::optional<std::size_t> postIndex)
{
    std::size_t index = 0;
    if (postIndex) {
        index = *postIndex;
    } else {
        auto open = std::find_if(m_posts.begin(), m_posts.end(), [](const Post& p) { return !p.answered; });
        // With post 0 answered and 1 and 2 open this gives 1; with none open it gives the list's
        // size, which the check below refuses.
        index = static_cast<std::size_t>(open - m_posts.begin());
    }
    if (index >= m_posts.size() || m_posts[index].answered)
        return false;
    // Marked before the handler runs, so a delivery made from inside it goes on to the next open
    // post.
    m_posts[index].answered = true;
    // Taken out first: the handler may post again, which grows the lists.
    std::function<void(PostAnswer)> handler = std::move(m_answerHandlers[index]);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    m_answerHandlers[index] = nullptr;
    if (handler)
        handler(answer);
    return true;
}

std::size_t ScriptedSharingClient::unansweredPosts() const
{
    return static_cast<std::size_t>(std::count_if(m_posts.begin(), m_posts.end(), [](const Post& p) { return !p.answered; }));
}

} // namespace platform
