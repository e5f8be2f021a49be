/*
 * Applies isWebAddress() before recording, so a refused address returns false and leaves the list
 * unchanged.
 */
#include "platform/headless/RecordedBrowser.h"

#include "platform/WebAddress.h"

namespace platform {

bool RecordedBrowser::open(const std::string& address)
{
    if (!isWebAddress(address))
        return false;
    m_opened.push_back(address);
    return true;
}

} // namespace platform
