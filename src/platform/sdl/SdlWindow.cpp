/*
 * Copies frames into one streaming texture of the renderer's output size and shows that texture
 * unscaled. present() picks one of three uploads: just the changed areas, the whole frame, or a
 * staging picture in which the frame lies on black with the alert over it. m_textureHoldsFrame
 * links one call to the next, since changed areas are enough only if the texture already holds the
 * previous frame.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/sdl/SdlAlerts.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {

std::unique_ptr<SdlWindow> SdlWindow::create(const std::string& title, int width, int height, DiagnosticSink diagnostics)
{
    // SDL gets a size of at least 1 by 1, even if the options say zero or less.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, width), std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        diagnostics(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // With no flags SDL picks a renderer, preferring accelerated ones; the software renderer is
    // the second try.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        diagnostics(std::string("cannot draw into the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // From here the SdlWindow owns both handles and frees them; until then a failure had to
    // destroy the window by hand.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, std::move(diagnostics)));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, DiagnosticSink diagnostics)
    : m_window(window), m_renderer(renderer), m_diagnostics(std::move(diagnostics))
{
    m_arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    m_hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

// The texture belongs to the renderer and the renderer to the window, so they are destroyed in
// that order. m_texture is null if no frame was shown.
SdlWindow::~SdlWindow()
{
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    if (m_hand)
        SDL_FreeCursor(m_hand);
    if (m_arrow)
        SDL_FreeCursor(m_arrow);
}

std::uint32_t SdlWindow::id() const
{
    return SDL_GetWindowID(m_window);
}

int SdlWindow::width() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return w;
}

int SdlWindow::height() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return h;
}

bool SdlWindow::ensureTexture(int width, int height)
{
    if (m_texture && width == m_textureWidth && height == m_textureHeight)
        return true;
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    // ARGB8888 is a packed 32-bit format: the same words cairo writes, no conversion.
    m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!m_texture) {
        m_diagnostics(std::string("cannot make the window's picture: ") + SDL_GetError());
        // m_texture is null now, so the next present() tries again.
        m_textureWidth = m_textureHeight = 0;
        m_textureHoldsFrame = false;
        return false;
    }
    // The picture replaces what lies under it; its premultiplied pixels must not be blended a
    // second time.
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
    // A new texture has undefined content, so the next upload has to cover all of it.
    m_textureHoldsFrame = false;
    m_textureWidth = width;
    m_textureHeight = height;
    return true;
}

bool SdlWindow::present(const FrameView& frame, const SdlAlerts& alerts)
{
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return false;
    if (!ensureTexture(w, h))
        return false;

    // Null pixels copy nothing, which leads to the staging branch and a black window. A frame
    // larger than the window is cut at the right and bottom.
    const int copyWidth = frame.pixels ? std::min(w, frame.width) : 0;
    const int copyHeight = frame.pixels ? std::min(h, frame.height) : 0;
    const bool direct = !alerts.isShowing() && copyWidth == w && copyHeight == h;
    int status = 0;
    if (direct && m_textureHoldsFrame && !frame.changed.empty()) {
        // Only what changed travels: the rest of the texture already shows it.
        for (const FrameArea& a : frame.changed) {
            // The area is clipped to the window: x -10 with width 30 becomes x 0 with width 20,
            // and in a window 800 wide x 790 with width 50 keeps 10. An area wholly outside ends
            // with no size and is skipped.
            SDL_Rect area{std::max(0, a.x), std::max(0, a.y), 0, 0};
            area.w = std::min(w, a.x + a.width) - area.x;
            area.h = std::min(h, a.y + a.height) - area.y;
            if (area.w <= 0 || area.h <= 0)
                continue;
            // The stride counts bytes, hence the byte pointer: with stride 3200, the area at x 10,
            // y 2 starts at 2 * 3200 + 10 * 4 = 6440.
            const auto* start = reinterpret_cast<const std::uint8_t*>(frame.pixels) +
                                static_cast<std::size_t>(area.y) * frame.stride + static_cast<std::size_t>(area.x) * 4;
            status = SDL_UpdateTexture(m_texture, &area, start, frame.stride);
            if (status != 0)
                break;
        }
    } else if (direct) {
        SDL_Rect area{0, 0, w, h};
        status = SDL_UpdateTexture(m_texture, &area, frame.pixels, frame.stride);
    } else {
        // The frame does not fill the window (it is being resized) or an alert goes over it.
        const int stride = w * 4;
        // Filled with opaque black first, which remains wherever the frame does not reach.
        m_staging.assign(static_cast<std::size_t>(w) * h, 0xff000000u);
        for (int y = 0; y < copyHeight; ++y) {
            const auto* row = reinterpret_cast<const std::uint8_t*>(frame.pixels) + static_cast<std::size_t>(y) * frame.stride;
            std::memcpy(&m_staging[static_cast<std::size_t>(y) * w], row, static_cast<std::size_t>(copyWidth) * 4);
        }
        alerts.draw(m_staging.data(), w, h, stride);
        status = SDL_UpdateTexture(m_texture, nullptr, m_staging.data(), stride);
        // While an alert is up the next frame needs this buffer again; otherwise its memory is
        // given back.
        if (!alerts.isShowing())
            m_staging = {};
    }
    // After a staged or failed upload the texture no longer matches the frame, so the next one
    // travels whole even if it names changed areas.
    m_textureHoldsFrame = direct && status == 0;
    if (status != 0) {
        m_diagnostics(std::string("cannot show the frame: ") + SDL_GetError());
        return false;
    }
    // SDL does not keep the back buffer after a present, so the full texture is drawn even when
    // one small area changed.
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
    return true;
}

void SdlWindow::setCursor(bool hand, bool hidden)
{
    int show = hidden ? SDL_DISABLE : SDL_ENABLE;
    // m_pointerShown starts at -1, which matches neither state, so the first call reaches SDL.
    // Later calls do so only on a change, as present() leads here for each frame.
    if (show != m_pointerShown) {
        SDL_ShowCursor(show);
        m_pointerShown = show;
    }
    if (hand != m_handShown) {
        SDL_Cursor* cursor = hand ? m_hand : m_arrow;
        if (cursor)
            SDL_SetCursor(cursor);
        m_handShown = hand;
    }
}

} // namespace platform
