/*
 * Drives an SdlPlatform through SDL's own event queue and checks what comes out the other side:
 * calls on an input sink, activity and size signals, the alert queue, pixels read back from the
 * renderer, and music handles. Pushed events wait in the queue until pump() hands them to the
 * platform, so a test pushes a batch, pumps, and then compares what was recorded. The fixture
 * makes a new 400 by 300 platform for each test, and the expected touch positions and pixels
 * depend on that size.
 */
#include "platform/OggTestSound.h"
#include "platform/sdl/AlertCard.h"
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using platform::SdlPlatform;

// Turns each call into one line of text, so that comparing a single vector checks kind, order and
// position, and also that nothing extra arrived.
struct RecordingInput : platform::InputSink {
    std::vector<std::string> log;
    void pointerDown(double x, double y) override { log.push_back("down " + at(x, y)); }
    void pointerMove(double x, double y) override { log.push_back("move " + at(x, y)); }
    void pointerUp(double x, double y) override { log.push_back("up " + at(x, y)); }
    void pointerCancel() override { log.push_back("cancel"); }
    void textInput(const std::string& utf8) override { log.push_back("text " + utf8); }
    void keyBackspace() override { log.push_back("backspace"); }
    void keyEnter() override { log.push_back("enter"); }
    // The casts cut off the fraction, so 10.7 is logged as 10 and the log compares whole units
    // only.
    static std::string at(double x, double y)
    {
        return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }
};

// Every test runs on SDL's dummy video and audio drivers: no display or sound card is needed,
// and events are injected the way the system would send them.
class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SDL reads these variables when its subsystems start, so they must be set before
        // create(). The final 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::SdlPlatformOptions options;
        options.width = 400;
        options.height = 300;
        options.installFolder = "install";
        options.documentsFolder = "documents";
        options.applicationAddress = "https://games.example.com/a/main";
        options.diagnostics = [this](const std::string& line) { diagnostics.push_back(line); };
        sdl = SdlPlatform::create(options);
        // A fatal failure here keeps GoogleTest from running the test body, which is why the tests
        // use sdl without checking it for null.
        ASSERT_TRUE(sdl) << (diagnostics.empty() ? "" : diagnostics.back());
    }

    // SDL copies the event into its queue, so passing a local is fine. SDL_PushEvent returns 1
    // when queued, 0 when filtered out and a negative number on error. A failed ASSERT leaves only
    // this helper, not the calling test.
    void push(SDL_Event event)
    {
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void pushWindow(SDL_WindowEventID id, int data1 = 0, int data2 = 0)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        // The event carries the id of the platform's own window, as a real window event would.
        e.window.windowID = sdl->window().id();
        e.window.event = static_cast<Uint8>(id);
        e.window.data1 = data1;
        e.window.data2 = data2;
        push(e);
    }
    void pushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
    {
        SDL_Event e{};
        e.type = type;
        // Motion and button data are different members of the SDL_Event union, so the type decides
        // which one may be filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        push(e);
    }
    void click(int x, int y)
    {
        pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        pushMouse(SDL_MOUSEBUTTONUP, x, y);
    }
    // Finger positions are fractions of the window, not pixels as for the mouse.
    void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    void pushKey(SDL_Keycode key)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        push(e);
    }
    void pushText(const char* text)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Copies at most the event's fixed text buffer and always ends it with a zero; longer text
        // would be cut.
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        push(e);
    }
    bool pump() { return sdl->pumpEvents(input); }

    std::uint32_t presentedPixel(int x, int y)
    {
        SDL_Rect r{x, y, 1, 1};
        std::uint32_t pixel = 0;
        // The last argument is the row length in bytes, 4 for a single ARGB pixel. A failed read
        // is reported as a test failure, and the caller gets whatever the pixel then holds, 0 if
        // it was not written.
        EXPECT_EQ(SDL_RenderReadPixels(sdl->window().renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0)
            << SDL_GetError();
        return pixel;
    }

    // Declared before sdl because members are destroyed in reverse order: a line reported while
    // the platform shuts down still finds this vector alive.
    std::vector<std::string> diagnostics;
    std::unique_ptr<SdlPlatform> sdl;
    RecordingInput input;
};

TEST_F(SdlPlatformTest, TheWindowHiddenOrMinimisedIsTheBackground)
{
    platform::Platform p = sdl->platform();
    std::vector<std::string> heard;
    // Only the address matters, as the key under which both handlers are added.
    int owner = 0;
    p.activity.deactivated().add(&owner, [&] { heard.push_back("background"); });
    p.activity.activated().add(&owner, [&] { heard.push_back("foreground"); });

    pushWindow(SDL_WINDOWEVENT_MAXIMIZED); // not from the background: nothing
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_HIDDEN);    // still the same background
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(pump());
    EXPECT_FALSE(p.activity.isActive());
    // The first of these ends the background; the second finds the platform already active and
    // must add nothing to the list.
    pushWindow(SDL_WINDOWEVENT_SHOWN);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    // One event is reused for three pushes, since push() takes it by value. The two background
    // events together may give only one "background".
    SDL_Event phone{};
    phone.type = SDL_APP_WILLENTERBACKGROUND;
    push(phone);
    phone.type = SDL_APP_DIDENTERBACKGROUND;
    push(phone);
    phone.type = SDL_APP_DIDENTERFOREGROUND;
    push(phone);
    ASSERT_TRUE(pump());
    EXPECT_EQ(heard, (std::vector<std::string>{"background", "foreground", "background", "foreground"}));
}

TEST_F(SdlPlatformTest, SizeChangesReachTheScreen)
{
    platform::Platform p = sdl->platform();
    EXPECT_EQ(p.screen.width(), 400);
    EXPECT_EQ(p.screen.height(), 300);
    std::vector<std::pair<int, int>> sizes;
    int owner = 0;
    p.screen.sizeChanged().add(&owner, [&](int w, int h) { sizes.emplace_back(w, h); });
    // Presenting an empty frame clears the pending state first, so the needsPresent() at the end
    // can only be true because of the size change.
    ASSERT_TRUE(sdl->present({}));
    EXPECT_FALSE(sdl->needsPresent());
    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 960, 540);
    // Repeating the same size must not signal again: one entry is expected for two events.
    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 960, 540);
    ASSERT_TRUE(pump());
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{960, 540}}));
    EXPECT_TRUE(sdl->needsPresent());
}

TEST_F(SdlPlatformTest, MouseAndOneTouchAreThePointer)
{
    pushMouse(SDL_MOUSEMOTION, 5, 6);
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    pushMouse(SDL_MOUSEMOTION, 11, 21);
    pushMouse(SDL_MOUSEBUTTONUP, 12, 22);
    pushMouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);             // not a tap
    pushMouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID); // the system's copy of a touch
    // With a 400 by 300 window, 0.5 and 0.5 become 200,150; the later move to 0.25 gives x = 100.
    pushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    pushFinger(SDL_FINGERDOWN, 8, 0.1f, 0.1f); // a second finger does not move the pointer
    pushFinger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    pushFinger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
    // Finger 8 lifts while finger 7 is still down. No "up" may follow from it, because finger 7
    // holds the pointer until its own release.
    pushFinger(SDL_FINGERUP, 8, 0.2f, 0.2f);
    pushFinger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    ASSERT_TRUE(pump());
    EXPECT_EQ(input.log, (std::vector<std::string>{"move 5,6", "down 10,20", "move 11,21", "up 12,22", "down 200,150",
                                                   "move 100,150", "up 100,150"}));
}

TEST_F(SdlPlatformTest, KeysAndQuit)
{
    pushText("é");
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_RETURN);
    pushKey(SDLK_KP_ENTER);
    pushKey(SDLK_a); // letters arrive as text
    ASSERT_TRUE(pump());
    EXPECT_EQ(input.log, (std::vector<std::string>{"text é", "backspace", "enter", "enter"}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // Quitting is told through the return value of the pump and not through the input sink.
    EXPECT_FALSE(pump());
}

TEST_F(SdlPlatformTest, AnAlertTakesEveryTapUntilItsButtonOrEnterClosesIt)
{
    platform::Platform p = sdl->platform();
    p.alerts.show("Failed !", "Cannot share on facebook.", "OK");
    // A second alert queues behind the first instead of replacing it, so the title shown stays
    // that of the first.
    p.alerts.show("Success !", "This screen has been saved at below location \n/home/x/brelix1.png", "OK");
    EXPECT_TRUE(sdl->needsPresent());
    ASSERT_TRUE(sdl->alerts().isShowing());
    EXPECT_EQ(sdl->alerts().current()->title, "Failed !");

    // The button is found with the same layout function and window size, so the taps below follow
    // the card if its design changes.
    auto button = platform::AlertCard::layout(*sdl->alerts().current(), 400, 300).button;
    click(5, 5); // beside the card
    pushMouse(SDL_MOUSEMOTION, 30, 30);
    pushText("x");
    pushKey(SDLK_BACKSPACE);
    pushMouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(button.x + 3), static_cast<int>(button.y + 3));
    pushMouse(SDL_MOUSEBUTTONUP, 5, 5); // released away from the button: no tap
    ASSERT_TRUE(pump());
    EXPECT_TRUE(input.log.empty());
    // The count includes the alert being shown: 2 here, then 1 once the first has been closed.
    EXPECT_EQ(sdl->alerts().waiting(), 2u);

    click(static_cast<int>(button.x + button.width / 2), static_cast<int>(button.y + button.height / 2));
    ASSERT_TRUE(pump());
    ASSERT_EQ(sdl->alerts().waiting(), 1u);
    EXPECT_EQ(sdl->alerts().current()->title, "Success !");

    // Enter closes the last alert and is used up by that, so it is not in the log. The text and
    // click behind it in the same batch must already reach the stage.
    pushKey(SDLK_RETURN);
    pushText("y");
    click(5, 5);
    ASSERT_TRUE(pump());
    EXPECT_FALSE(sdl->alerts().isShowing());
    EXPECT_EQ(input.log, (std::vector<std::string>{"text y", "down 5,5", "up 5,5"}));
}

TEST_F(SdlPlatformTest, APressOnTheStageThatAnAlertInterruptsIsCancelled)
{
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    ASSERT_TRUE(pump());
    sdl->platform().alerts.show("Failed !", "Cannot capture this screen.", "OK");
    // The stage saw the press but an alert now covers it. It must get a cancel in place of the
    // release, so that it neither stays pressed nor takes a tap.
    pushMouse(SDL_MOUSEBUTTONUP, 10, 10);
    ASSERT_TRUE(pump());
    EXPECT_EQ(input.log, (std::vector<std::string>{"down 10,10", "cancel"}));
}

TEST_F(SdlPlatformTest, FramesAreShownPixelForPixelWithTheAlertOverThem)
{
    // A frame smaller than the window, as while the window grows: the rest is black.
    std::vector<std::uint32_t> frame(300 * 300, 0xff336699u);
    // The last number is the row length in bytes, here 300 pixels of 4 bytes, or 1200.
    ASSERT_TRUE(sdl->present({frame.data(), 300, 300, 300 * 4}));
    EXPECT_EQ(presentedPixel(0, 0), 0xff336699u);
    EXPECT_EQ(presentedPixel(299, 299), 0xff336699u);
    EXPECT_EQ(presentedPixel(350, 10), 0xff000000u);

    frame.assign(400 * 300, 0xffff0000u);
    ASSERT_TRUE(sdl->present({frame.data(), 400, 300, 400 * 4}));
    EXPECT_EQ(presentedPixel(399, 0), 0xffff0000u);

    // Only the areas named as changed travel to the window.
    std::fill(frame.begin(), frame.end(), 0xff00ff00u);
    // Each area is x, y, width and height. The first covers x 10 to 14 and y 20 to 24, so (12, 22)
    // turns green while (16, 22) stays red. The second runs past the window and has to be clipped,
    // with (399, 299) as its last visible pixel.
    platform::FrameArea changed[] = {{10, 20, 5, 5}, {390, 290, 30, 30}};
    ASSERT_TRUE(sdl->present({frame.data(), 400, 300, 400 * 4, changed}));
    EXPECT_EQ(presentedPixel(12, 22), 0xff00ff00u);
    EXPECT_EQ(presentedPixel(399, 299), 0xff00ff00u);
    EXPECT_EQ(presentedPixel(16, 22), 0xffff0000u);
    EXPECT_EQ(presentedPixel(200, 150), 0xffff0000u);

    sdl->platform().alerts.show("Failed !", "Cannot share on facebook.", "OK");
    frame.assign(400 * 300, 0xffff0000u);
    ASSERT_TRUE(sdl->present({frame.data(), 400, 300, 400 * 4, changed}));
    auto layout = platform::AlertCard::layout(*sdl->alerts().current(), 400, 300);
    // This pixel lies outside both changed areas, so dimming it shows that an alert's arrival
    // repaints the whole window.
    std::uint32_t corner = presentedPixel(1, 1);
    // Bits 16 to 23 hold red. Full red is 255, and under the dimming it must land between 64 and
    // 192.
    EXPECT_LT((corner >> 16) & 0xff, 0xc0u) << "the stage is dimmed";
    EXPECT_GT((corner >> 16) & 0xff, 0x40u) << "but still seen";
    EXPECT_EQ(presentedPixel(static_cast<int>(layout.card.x + layout.card.width - 6), static_cast<int>(layout.card.y + 30)),
              0xffffffffu);
    EXPECT_EQ(frame[0], 0xffff0000u) << "the caller's frame is left alone";

    // After the alert the whole frame is shown again, whatever the caller says changed.
    sdl->alerts().closeCurrent();
    ASSERT_TRUE(sdl->present({frame.data(), 400, 300, 400 * 4, changed}));
    EXPECT_EQ(presentedPixel(1, 1), 0xffff0000u);
}

TEST_F(SdlPlatformTest, DesktopServicesAndSettings)
{
    platform::Platform p = sdl->platform();
    EXPECT_EQ(p.device.manufacturer(), SDL_GetPlatform());
    EXPECT_EQ(p.application.ownAddress(), "https://games.example.com/a/main");
    EXPECT_EQ(p.files.installFolder(), "install");
    EXPECT_EQ(p.files.documentsFolder(), "documents");
    EXPECT_FALSE(p.browser.open("file:///etc/passwd"));
    EXPECT_FALSE(p.analytics.isSupported());
    EXPECT_EQ(p.analytics.tracker("UA-2"), nullptr);

    EXPECT_FALSE(p.sharing.isSupported());
    EXPECT_FALSE(p.sharing.supportsFacebook());
    std::vector<platform::PostAnswer> answers;
    // The handler holds answers by reference, so the pump that delivers the answer has to come
    // while this test still runs.
    p.sharing.postPhoto("hello", {}, [&](platform::PostAnswer a) { answers.push_back(a); });
    EXPECT_TRUE(answers.empty()) << "an answer never comes during the request";
    ASSERT_TRUE(pump());
    EXPECT_EQ(answers, (std::vector<platform::PostAnswer>{platform::PostAnswer::Failure}));
}

TEST_F(SdlPlatformTest, MusicPlaysOnePieceAndReportsWhatCannotPlay)
{
    platform::MusicPlayer& music = sdl->platform().music;
    ASSERT_TRUE(sdl->music().hasAudio()) << (diagnostics.empty() ? "" : diagnostics.back());
    EXPECT_FALSE(music.load("broken", {'n', 'o', 't', ' ', 'o', 'g', 'g'}));
    EXPECT_FALSE(music.load("empty", {}));
    // One line for each refused load, and none from creating the platform.
    EXPECT_EQ(diagnostics.size(), 2u);
    EXPECT_NE(diagnostics[0].find("broken"), std::string::npos);

    auto tone = platformtest::oggTone();
    ASSERT_FALSE(tone.empty());
    // Both assets are loaded from the same bytes, so a handle must tell them apart by asset and
    // not by content.
    auto a = music.load("a", tone);
    auto b = music.load("b", tone);
    ASSERT_TRUE(a && b);
    auto first = music.play(*a, 499);
    ASSERT_TRUE(first);
    EXPECT_TRUE(music.isPlaying(*first));
    auto second = music.play(*b, 499);
    ASSERT_TRUE(second);
    // Starting the second piece ended the first. Its handle is now stale, and stopping it below
    // must leave the second playing.
    EXPECT_FALSE(music.isPlaying(*first));
    music.stop(*first);
    EXPECT_TRUE(music.isPlaying(*second));
    // Unloading an asset also stops its playback, and the asset can't be played afterwards.
    music.unload(*b);
    EXPECT_FALSE(music.isPlaying(*second));
    EXPECT_FALSE(music.play(*b, 1)) << "an unloaded asset cannot start";
    auto again = music.play(*a, 0);
    ASSERT_TRUE(again);
    music.stop(*again);
    EXPECT_FALSE(music.isPlaying(*again));
}

} // namespace
