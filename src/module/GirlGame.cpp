#include "module/GirlGame.h"

#include "module/CoveringTransition.h"
#include "module/ModuleContext.h"
#include "module/ModuleEvents.h"
#include "module/PlayPauseButton.h"
#include "runtime/Diagnostics.h"

namespace frame {

GirlGame::GirlGame() : m_flags(std::make_shared<Data>()) {}

void GirlGame::onCreated()
{
    if (lookCount() < places::MakeUp)
        runtime::diagnostic(path() + ": the game has " + std::to_string(lookCount()) + " places, expected " +
                            std::to_string(places::MakeUp));
}

void GirlGame::setUp(const std::shared_ptr<ModuleContext>& context)
{
    if (!context)
        return;
    m_flags = context->sharedFlags();
    if (std::shared_ptr<PlayPauseButton> button = soundButton())
        button->setUp(context);
    else
        runtime::diagnostic(path() + ": no music button \"soundButton\"");
}

void GirlGame::restart()
{
    // The screen that asked for the restart goes with it; keep this object for the whole step.
    const std::shared_ptr<runtime::DisplayObject> keep = weak_from_this().lock();
    gotoLook(places::Start);
    reset();
    m_progress = {0, 1, 0, 0};
    showChapter();
}

void GirlGame::reset()
{
    m_flags->clear();
    m_savedLook.clear();
}

void GirlGame::showPlace(int place)
{
    // The start step has no screen of its own: only restart passes through it.
    const bool isPlace = place == chapterPlace() || (place >= places::Dressing && place <= places::MakeUp);
    if (!isPlace || place > lookCount()) {
        runtime::diagnostic(path() + ": cannot show place " + std::to_string(place) + "; staying at place " +
                            std::to_string(currentPlace()));
        return;
    }
    gotoLook(place);
}

int GirlGame::chapterPlace() const { return placeLook(places::ChapterLabel).value_or(places::Chapter); }

std::shared_ptr<CoveringTransition> GirlGame::transition() const { return childAs<CoveringTransition>("transition"); }

std::shared_ptr<PlayPauseButton> GirlGame::soundButton() const { return childAs<PlayPauseButton>("soundButton"); }

void GirlGame::startTrans(runtime::DisplayObject& screen, std::function<void()> onCovered)
{
    // A screen whose place has gone (a late delayed call or tween completion of its own) leaves
    // no effect behind: it starts no transition and waits for nothing.
    if (screen.parent() != this) {
        if (screen.parent())
            runtime::diagnostic(screen.path() + ": only a screen of the game itself leaves under cover");
        return;
    }
    std::shared_ptr<CoveringTransition> cover = transition();
    if (!cover) {
        // Without its cover the game still has to move on, or the player would be stuck.
        runtime::diagnostic(path() + ": no covering transition \"transition\"; changing place without it");
        onCovered();
        return;
    }
    const runtime::HandlerKey key{&screen, "continue"};
    std::weak_ptr<runtime::DisplayObject> weakScreen = screen.weak_from_this();
    std::weak_ptr<runtime::DisplayObject> weakCover = cover;
    const GirlGame* game = this;
    cover->addListener(
        continueEvent, key,
        [weakScreen, weakCover, key, game, onCovered = std::move(onCovered)](runtime::Event&) {
            if (auto c = weakCover.lock())
                c->removeListener(continueEvent, key);
            // A screen kept alive elsewhere after its place went is gone all the same.
            std::shared_ptr<runtime::DisplayObject> s = weakScreen.lock();
            if (!s || s->parent() != game)
                return;
            onCovered();
        },
        weakScreen);
    cover->start();
}

void GirlGame::raiseOnRoot(const std::string& type)
{
    if (runtime::Container* root = parent()) {
        runtime::Event e(type);
        root->dispatchEvent(e);
    } else {
        runtime::diagnostic(path() + ": \"" + type + "\" raised by a game that is in no module");
    }
}

} // namespace frame
