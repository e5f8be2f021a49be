/*
 * Turns a link target into the text of the address to open, adding the tracking query only for
 * tracked targets.
 */
#include "module/LinkAddress.h"

#include "module/FrameBehaviour.h"

namespace frame {

std::string trackingSource(const std::string& ownAddress)
{
    std::size_t start = 0;
    for (int piece = 0; piece < 2; ++piece) {
        std::size_t slash = ownAddress.find('/', start);
        if (slash == std::string::npos)
            return {};
        start = slash + 1;
    }
    std::size_t end = ownAddress.find('/', start);
    return ownAddress.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string linkAddress(const LinkTarget& target, const std::string& ownAddress)
{
    if (!target.tracked)
        return target.page;
    return target.page + "?utm_source=" + trackingSource(ownAddress) + "&utm_medium=games&utm_term=" + target.term +
           "&utm_campaign=" + target.campaign;
}

} // namespace frame
