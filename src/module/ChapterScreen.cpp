/*
 * Runs a screen of three doors that open with the player's progress and lead on to other places.
 * build sets the doors, figure and panels once, when the screen is created inside a game, and
 * wires the taps. A tap on an open door goes through goPlay, a delay, startTrans and goNexT, which
 * asks the game to show the chosen place. m_nr carries that choice along and, while it is not
 * zero, blocks further choices. The game is looked up again at each step, because the screen may
 * have left it in the meantime.
 */
#include "module/ChapterScreen.h"

#include "module/FrameBehaviour.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/ModuleContext.h"
#include "module/ModuleEvents.h"
#include "module/SavedLookRoutines.h"
#include "runtime/Clip.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

namespace frame {

namespace {

// These are look numbers handed to gotoLook, so they must match the order of looks in the door
// art.
enum DoorLook { Open = 1, Locked = 2, Chosen = 3 };

} // namespace

// Null when the screen has no parent or the parent is not a GirlGame, so callers test the result.
GirlGame* ChapterScreen::game() const { return dynamic_cast<GirlGame*>(parent()); }

bool ChapterScreen::isShown() const { return game() != nullptr; }

void ChapterScreen::onCreated()
{
    GirlGame* g = game();
    if (!g) {
        runtime::diagnostic(path() + ": a chapter screen outside a game stays as drawn");
        return;
    }
    build(*g);
}

void ChapterScreen::build(GirlGame& g)
{
    m_nr = 0;
    runtime::DisplayObjectPtr body = requireChild("bodyMc");
    runtime::DisplayObjectPtr initial = requireChild("initialBody");
    if (body)
        body->setVisible(false);

    GirlGameRoot* root = GirlGameRoot::of(g);
    // Without a root or context, the default of a fresh FrameBehaviour decides.
    const bool lockedDoorPanel =
        root && root->context() ? root->context()->behaviour().lockedDoorPanel : FrameBehaviour{}.lockedDoorPanel;
    for (int door = 1; door <= 3; ++door) {
        const bool open = g.progressArray()[static_cast<std::size_t>(door)] == 1;
        // Door 1 alone does not swap the figures; an open door 2 or 3 shows bodyMc in place of
        // initialBody.
        if (open && door >= 2) {
            if (body)
                body->setVisible(true);
            if (initial)
                initial->setVisible(false);
        }
        buildDoor(g, door, lockedDoorPanel);
    }

    const Data& flags = g.data();
    // Must follow the loop, as it overrules it: while none of the three parts has been played,
    // initialBody shows even if door 2 or 3 is open.
    if (!flags.dressingPlayed && !flags.hairPlayed && !flags.makeUpPlayed) {
        if (body)
            body->setVisible(false);
        if (initial)
            initial->setVisible(true);
    }

    // The figure takes the saved look whether it shows or not.
    if (auto figure = std::dynamic_pointer_cast<runtime::Container>(body)) {
        auto face = std::dynamic_pointer_cast<runtime::Container>(figure->requireChild("faceMc"));
        applySavedLook(g, *figure, figureHairParts, face.get(), Guard::WhilePlayed, Guard::WhilePlayed);
    }

    // The panel is asked for only when the behaviour uses it, so art without it raises no
    // complaint otherwise.
    if (lockedDoorPanel)
        buildPanel("doorPannel", "hideDoorPannel", &ChapterScreen::hideDoorPannel);
    buildPanel("infoPannel", "hideInfoPannel", &ChapterScreen::hideInfoPannel);

    if (runtime::DisplayObjectPtr info = requireChild("infoButton"))
        info->addListener(runtime::events::Tap, *this, "showInfoPannel", [this](runtime::Event&) { showInfoPannel(); });
    if (runtime::DisplayObjectPtr home = requireChild("homeButton"))
        home->addListener(runtime::events::Tap, *this, "goHome", [this](runtime::Event&) { goHome(); });
}

void ChapterScreen::buildDoor(GirlGame& g, int door, bool lockedDoorPanel)
{
    const std::string name = "door_" + std::to_string(door);
    auto clip = std::dynamic_pointer_cast<runtime::Clip>(requireChild(name));
    if (!clip)
        return;
    const bool open = g.progressArray()[static_cast<std::size_t>(door)] == 1;
    clip->gotoLook(open ? Open : Locked);
    clip->setHandCursor(open);
    // A locked door without the panel option gets no listener, so tapping it does nothing.
    if (open)
        clip->addListener(runtime::events::Tap, *this, "goPlay", [this, door](runtime::Event&) { goPlay(door); });
    else if (lockedDoorPanel)
        clip->addListener(runtime::events::Tap, *this, "showBadPannel", [this](runtime::Event&) { showBadPannel(); });
}

// Both panels share this code, with the hide method passed as a member pointer. The panel ends up
// transparent and hidden even if it has no close button.
void ChapterScreen::buildPanel(const std::string& name, const char* hideHandler, void (ChapterScreen::*hide)())
{
    auto panel = std::dynamic_pointer_cast<runtime::Container>(requireChild(name));
    if (!panel)
        return;
    panel->setAlpha(0);
    if (runtime::DisplayObjectPtr close = panel->requireChild("xb"))
        close->addListener(runtime::events::Tap, *this, hideHandler, [this, hide](runtime::Event&) { (this->*hide)(); });
    panel->setVisible(false);
}

void ChapterScreen::goPlay(int door)
{
    GirlGame* g = game();
    if (!g || m_nr != 0)
        return;
    // Set before the delay starts, so a second tap on any door meets a value that is not zero and
    // is dropped. Door 2 at current place 1 gives 3.
    m_nr = door + g->currentPlace();
    if (auto clip = std::dynamic_pointer_cast<runtime::Clip>(child("door_" + std::to_string(door))))
        clip->gotoLook(Chosen);
    runtime::Scheduler* scheduler = runtime::schedulerFor(*this);
    if (!scheduler) {
        runtime::diagnostic(path() + ": no stage to time the door's delay on");
        return;
    }
    // A weak pointer, so the waiting call does not keep the screen alive.
    std::weak_ptr<runtime::DisplayObject> self = weak_from_this();
    scheduler->delayedCall(
        doorDelaySeconds,
        [this, self] {
            // The life guard drops the call once the screen is freed; a screen that is merely
            // off its game is gone all the same.
            if (auto keep = self.lock(); keep && isShown())
                startTrans();
        },
        self);
}

void ChapterScreen::startTrans()
{
    // goNexT is handed over as a callback, so the game decides when the place changes.
    if (GirlGame* g = game())
        g->startTrans(*this, [this] { goNexT(); });
}

void ChapterScreen::goNexT()
{
    if (GirlGame* g = game())
        g->showPlace(m_nr); // this screen goes now; nothing may follow
}

void ChapterScreen::fade(std::optional<runtime::PanelFade>& fader, const char* panelName, bool show)
{
    // The fader is made on first use, when a stage is needed, and then serves both show and hide.
    // If the panel or scheduler is missing it stays unset, and the next call tries again.
    if (!fader) {
        runtime::DisplayObjectPtr panel = requireChild(panelName);
        runtime::Scheduler* scheduler = runtime::schedulerFor(*this);
        if (!panel || !scheduler)
            return;
        fader.emplace(*scheduler, panel, weak_from_this());
    }
    if (show)
        fader->show();
    else
        fader->hide();
}

// Each panel has its own fader, so fading one leaves the other as it is.
void ChapterScreen::showBadPannel() { fade(m_doorFade, "doorPannel", true); }
void ChapterScreen::hideDoorPannel() { fade(m_doorFade, "doorPannel", false); }
void ChapterScreen::showInfoPannel() { fade(m_infoFade, "infoPannel", true); }
void ChapterScreen::hideInfoPannel() { fade(m_infoFade, "infoPannel", false); }

void ChapterScreen::goHome()
{
    if (GirlGame* g = game())
        g->raiseOnRoot(moduleEvents::HomeButtonClicked);
}

} // namespace frame
