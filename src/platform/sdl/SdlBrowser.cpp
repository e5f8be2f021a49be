#include "platform/sdl/SdlBrowser.h"

#include "platform/WebAddress.h"

#include <SDL.h>

namespace platform {

bool SdlBrowser::open(const std::string& address)
{
    // Only plain web addresses reach the system's opener, so no address can name a local file
    // or a program.
    if (!isWebAddress(address)) {
        m_diagnostics("browser: refused an address that is not an http or https address");
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        m_diagnostics(std::string("browser: cannot open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace platform
