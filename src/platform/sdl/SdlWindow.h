#pragma once

#include "platform/DiagnosticSink.h"
#include "platform/sdl/FrameView.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace platform {

class SdlAlerts;

// A resizable window that shows frames pixel for pixel: one window pixel is one stage unit,
// nothing is scaled. Alerts are drawn over the frame.
class SdlWindow {
public:
    static std::unique_ptr<SdlWindow> create(const std::string& title, int width, int height, DiagnosticSink diagnostics);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    std::uint32_t id() const;
    int width() const;
    int height() const;
    SDL_Window* handle() const { return m_window; }
    SDL_Renderer* renderer() const { return m_renderer; }

    // Shows the frame at the top-left corner; where it does not reach, the window is black.
    [[nodiscard]] bool present(const FrameView& frame, const SdlAlerts& alerts);

    // The pointer as the stage wants it shown.
    void setCursor(bool hand, bool hidden);

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, DiagnosticSink diagnostics);
    bool ensureTexture(int width, int height);

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    bool m_textureHoldsFrame = false; // the texture shows exactly the frame presented last
    SDL_Cursor* m_arrow = nullptr;
    SDL_Cursor* m_hand = nullptr;
    bool m_handShown = false;
    int m_pointerShown = -1;
    std::vector<std::uint32_t> m_staging; // frame and alert together, only while needed
    DiagnosticSink m_diagnostics;
};

} // namespace platform
