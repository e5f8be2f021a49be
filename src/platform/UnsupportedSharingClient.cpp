#include "platform/UnsupportedSharingClient.h"

namespace platform {

void UnsupportedSharingClient::logIn(const std::vector<std::string>&)
{
    ++m_pendingLoginFailures;
}

void UnsupportedSharingClient::postPhoto(const std::string&, std::vector<std::uint8_t>,
                                         std::function<void(PostAnswer)> onAnswer)
{
    m_pendingAnswers.push_back(std::move(onAnswer));
}

void UnsupportedSharingClient::deliverPending()
{
    // Taken out first: a handler may ask again, and that answer belongs to the next round.
    auto answers = std::move(m_pendingAnswers);
    m_pendingAnswers.clear();
    int failures = m_pendingLoginFailures;
    m_pendingLoginFailures = 0;
    for (int i = 0; i < failures; ++i)
        loginFailed().notify();
    for (auto& answer : answers) {
        if (answer)
            answer(PostAnswer::Failure);
    }
}

} // namespace platform
