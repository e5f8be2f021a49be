/*
 * Starts SDL, opens the window and the music, and routes SDL events to the stage's InputSink, the
 * alerts or the activity state. Mouse and touch both end in pointerDown(), pointerMove() and
 * pointerUp(), which remember whether the stage or an alert took the press, so that its release
 * goes to the same side. The owner calls pumpEvents() in a loop and present() when the stage or
 * needsPresent() asks for it.
 */
#include "platform/sdl/SdlPlatform.h"

#include "platform/sdl/XdgDocumentsFolder.h"

#include <SDL.h>

#include <iostream>

namespace platform {

namespace {

DiagnosticSink orStandardError(DiagnosticSink sink)
{
    if (sink)
        return sink;
    return [](const std::string& line) { std::cerr << line << '\n'; };
}

std::filesystem::path programFolder()
{
    // The returned string belongs to the caller, so it is copied into the path and then freed with
    // SDL_free().
    char* base = SDL_GetBasePath();
    if (!base)
        return std::filesystem::current_path();
    std::filesystem::path folder = base;
    SDL_free(base);
    return folder;
}

} // namespace

// The hints are set before SDL_Init() so that they hold from the first event on.
SdlPlatform::SdlSession::SdlSession()
{
    // A click on a window that is not in front counts at once, as a tap does on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Touches arrive as touches; the pump makes them the pointer itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

SdlPlatform::SdlSession::~SdlSession()
{
    SDL_Quit();
}

// The constructor reports a failed start by leaving m_session.ok false or m_window null. Such an
// object is destroyed here, so callers get either a working platform or null.
std::unique_ptr<SdlPlatform> SdlPlatform::create(SdlPlatformOptions options)
{
    options.diagnostics = orStandardError(std::move(options.diagnostics));
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform(std::move(options)));
    if (!platform->m_session.ok || !platform->m_window)
        return nullptr;
    return platform;
}

// m_session is declared first, so SDL is started before the other members are built and
// programFolder() runs. The diagnostics are copied, not moved, because two members take them.
SdlPlatform::SdlPlatform(SdlPlatformOptions options)
    : m_diagnostics(options.diagnostics),
      m_files(options.installFolder.empty() ? programFolder() : options.installFolder,
              options.documentsFolder.empty() ? xdg::currentDocumentsFolder() : options.documentsFolder),
      m_browser(options.diagnostics),
      // The desktop keeps every saved picture, in the documents folder, whatever it calls itself.
      m_device(options.manufacturer.empty() ? std::string(SDL_GetPlatform()) : options.manufacturer,
               PictureKeeping::Always),
      m_application(options.applicationAddress)
{
    if (!m_session.ok) {
        m_diagnostics(std::string("cannot start SDL: ") + SDL_GetError());
        return;
    }
    m_window = SdlWindow::create(options.title, options.width, options.height, m_diagnostics);
    if (!m_window)
        return;
    // The size comes from the window, which may differ from the one asked for in the options.
    m_screen.resize(m_window->width(), m_window->height());
    m_music = std::make_unique<SdlMusic>(m_diagnostics);
    SDL_StartTextInput();
    // Making the renderer may hide and show the new window once; that is no trip to the
    // background.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
}

// Music and window must go while SDL still runs; m_session, destroyed last as the first member,
// then calls SDL_Quit().
SdlPlatform::~SdlPlatform()
{
    m_music.reset();
    m_window.reset();
}

Platform SdlPlatform::platform()
{
    // m_music can be dereferenced because create() hands out just those objects whose window
    // opened, and the constructor makes the music after the window.
    return {m_clock, m_screen, *m_music, m_activity, m_files, m_alerts, m_browser, m_device, m_application, m_sharing, m_analytics};
}

bool SdlPlatform::pumpEvents(InputSink& input)
{
    SDL_Event event;
    // A quit does not end the loop: events queued behind it are still handled before false is
    // returned.
    while (SDL_PollEvent(&event))
        handleEvent(event, input);
    m_sharing.deliverPending();
    return !m_quit;
}

void SdlPlatform::waitForEvent(int milliseconds)
{
    // Zero or less returns at once; SDL would take -1 as a wait without limit.
    if (milliseconds > 0)
        SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SdlPlatform::handleEvent(const SDL_Event& event, InputSink& input)
{
    switch (event.type) {
    case SDL_QUIT:
        m_quit = true;
        break;
    case SDL_WINDOWEVENT:
        // Window events carry the id of their window, and those of another one are ignored.
        if (event.window.windowID == m_window->id())
            windowEvent(event);
        break;
    // Phones tell of the background themselves.
    case SDL_APP_WILLENTERBACKGROUND:
    // One switch brings both the "will" and the "did" event, so m_activity can get the same call
    // twice in a row.
    case SDL_APP_DIDENTERBACKGROUND:
        m_activity.enterBackground();
        break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        m_activity.enterForeground();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Mouse events that SDL makes out of touches are skipped, otherwise one touch would count
        // as two presses.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            pointerDown(event.button.x, event.button.y, input);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            pointerMove(event.motion.x, event.motion.y, input);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            pointerUp(event.button.x, event.button.y, input);
        break;
    case SDL_FINGERDOWN:
        // The first finger down becomes the pointer; further fingers are ignored until it lifts.
        if (!m_fingerDown) {
            m_fingerDown = true;
            m_finger = event.tfinger.fingerId;
            // Finger positions run from 0 to 1 across the window: x 0.25 in a window 800 wide is
            // pixel 200.
            pointerDown(event.tfinger.x * m_screen.width(), event.tfinger.y * m_screen.height(), input);
        }
        break;
    case SDL_FINGERMOTION:
        if (m_fingerDown && event.tfinger.fingerId == m_finger)
            pointerMove(event.tfinger.x * m_screen.width(), event.tfinger.y * m_screen.height(), input);
        break;
    case SDL_FINGERUP:
        if (m_fingerDown && event.tfinger.fingerId == m_finger) {
            m_fingerDown = false;
            pointerUp(event.tfinger.x * m_screen.width(), event.tfinger.y * m_screen.height(), input);
        }
        break;
    case SDL_TEXTINPUT:
        // Text typed while an alert is up is dropped, not kept for later.
        if (!m_alerts.isShowing())
            input.textInput(event.text.text);
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
            if (m_alerts.isShowing()) {
                // Holding Enter down closes one alert, not the whole queue behind it.
                if (!event.key.repeat)
                    m_alerts.closeCurrent();
            } else {
                input.keyEnter();
            }
        } else if (event.key.keysym.sym == SDLK_BACKSPACE && !m_alerts.isShowing()) {
            input.keyBackspace();
        }
        break;
    default:
        break;
    }
}

void SdlPlatform::windowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // data1 and data2 are the new width and height. Pointer scaling and alert layout use
        // m_screen, so it has to follow the window.
        m_screen.resize(event.window.data1, event.window.data2);
        m_needsPresent = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        m_needsPresent = true;
        break;
    // On the desktop the application is in the background while nobody can see its window.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        m_activity.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        m_activity.enterForeground();
        m_needsPresent = true;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        m_quit = true;
        break;
    default:
        break;
    }
}

// The press is given to one owner, the alert or the stage, and the flag set here decides where its
// release goes.
void SdlPlatform::pointerDown(double x, double y, InputSink& input)
{
    if (m_alerts.isShowing()) {
        m_alertPressed = true;
        m_alerts.pointerDown(x, y, m_screen.width(), m_screen.height());
        return;
    }
    m_inputPressed = true;
    input.pointerDown(x, y);
}

void SdlPlatform::pointerMove(double x, double y, InputSink& input)
{
    // m_alertPressed still holds after Enter closed the alert under a held button, so the rest of
    // that drag does not reach the stage.
    if (m_alerts.isShowing() || m_alertPressed)
        return;
    input.pointerMove(x, y);
}

void SdlPlatform::pointerUp(double x, double y, InputSink& input)
{
    if (m_alertPressed) {
        // Released where the alert took the press, even if Enter closed it meanwhile.
        m_alertPressed = false;
        // If Enter closed the alert meanwhile, closeCurrent() has cleared the pressed button, so
        // this release cannot close the next alert in the queue.
        m_alerts.pointerUp(x, y, m_screen.width(), m_screen.height());
        return;
    }
    if (m_alerts.isShowing()) {
        // The press began on the stage before the alert came: the stage must not count it.
        if (m_inputPressed)
            input.pointerCancel();
        m_inputPressed = false;
        return;
    }
    // A release without a press that the stage saw is dropped, so the sink gets pointerUp() only
    // after a pointerDown().
    if (m_inputPressed) {
        m_inputPressed = false;
        input.pointerUp(x, y);
    }
}

bool SdlPlatform::present(const FrameView& frame)
{
    m_needsPresent = false;
    m_alerts.clearChanged();
    // An alert may have come or gone since the stage last chose its pointer, so that choice is
    // applied again.
    setCursor(m_handWanted, m_hiddenWanted);
    return m_window->present(frame, m_alerts);
}

void SdlPlatform::setCursor(bool hand, bool hidden)
{
    // The wish is stored even while an alert hides it, so present() can bring it back once the
    // alert is gone.
    m_handWanted = hand;
    m_hiddenWanted = hidden;
    if (m_alerts.isShowing())
        m_window->setCursor(false, false);
    else
        m_window->setCursor(hand, hidden);
}

} // namespace platform
