/*
 * Runs the shade panel as a chain of timed steps. An accepted category locks further choices, then
 * either brings its buttons in at once or first slides the shown ones out, changes the look and
 * slides the new ones in. The end of the last slide-in unlocks the choices again. Without a
 * scheduler the same steps run straight through, with no movement.
 */
#include "chapters/makeup/OptionPanel.h"

#include "chapters/makeup/NameNumber.h"
#include "runtime/Clip.h"
#include "runtime/Diagnostics.h"
#include "runtime/Scheduler.h"
#include "runtime/Stage.h"

#include <string>

namespace chapters {

namespace {

std::string optionName(int i) { return "b" + std::to_string(i); }

} // namespace

OptionPanel::OptionPanel(runtime::DisplayObject& screen, std::shared_ptr<runtime::Clip> panel,
                         std::function<void(int shade)> onOption)
    : m_screen(screen), m_panel(std::move(panel)), m_onOption(std::move(onOption))
{
}

void OptionPanel::open(int category)
{
    std::shared_ptr<runtime::Clip> panel = m_panel.lock();
    // The open category starts at 0, so category 0 is never accepted, and a second tap on the open
    // category changes nothing.
    if (!panel || !accepts(category))
        return;
    panel->setVisible(true);
    // Locked until resetBool runs after the slide-in; a switch made halfway would change the look
    // under buttons that are still moving.
    m_canClickCatBut = false;
    m_catNr = category;
    // With buttons showing, the look must wait for the slide-out, since changing it now would
    // replace them before they had left.
    if (m_subActive) {
        slideOut();
    } else {
        panel->gotoLook(m_catNr);
        addSubButListeners();
    }
}

void OptionPanel::close()
{
    if (std::shared_ptr<runtime::Clip> panel = m_panel.lock())
        panel->setVisible(false);
    // The next opening then skips the slide-out and uses the opening stagger.
    m_subActive = false;
}

void OptionPanel::slideOut()
{
    std::shared_ptr<runtime::Clip> panel = m_panel.lock();
    if (!panel)
        return;
    runtime::Scheduler* scheduler = runtime::schedulerFor(m_screen);
    bool sixthTweened = false;
    for (int i = 1; i <= optionCount; ++i) {
        runtime::DisplayObjectPtr button = panel->child(optionName(i));
        if (!button || !scheduler)
            continue;
        // Button 1 starts after 0.1 s and button 6 after 0.6 s, so the last slide ends at 0.9 s.
        // That makes the sixth button's completion the end of the whole slide-out.
        runtime::TweenOptions options{.delay = i * slideOutStagger};
        if (i == optionCount) {
            options.onComplete = [this] { continueShowSub(); };
            // The completion captures this panel, so it is tied to the life of the screen that
            // owns it.
            options.life = m_screen.weak_from_this();
            sixthTweened = true;
        }
        scheduler->tween(button, slideSeconds, {.x = button->x() + slideDistance}, options);
    }
    whenSlidesEnd(sixthTweened, optionCount * slideOutStagger + slideSeconds, &OptionPanel::continueShowSub);
}

void OptionPanel::continueShowSub()
{
    if (std::shared_ptr<runtime::Clip> panel = m_panel.lock())
        panel->gotoLook(m_catNr);
    addSubButListeners();
}

void OptionPanel::addSubButListeners()
{
    std::shared_ptr<runtime::Clip> panel = m_panel.lock();
    if (!panel)
        return;
    runtime::Scheduler* scheduler = runtime::schedulerFor(m_screen);
    // Read before m_subActive is set below, while it still tells a switch from a first opening.
    // The last slide-in ends at 6 * 0.2 + 0.3 = 1.5 s after a switch, and at 0.9 s otherwise.
    const double stagger = m_subActive ? switchStagger : openingStagger;
    bool sixthTweened = false;
    for (int i = 1; i <= optionCount; ++i) {
        runtime::DisplayObjectPtr button = panel->child(optionName(i));
        if (!button) {
            runtime::diagnostic(panel->path() + ": look " + std::to_string(panel->currentLook()) + " has no option button \"" +
                                optionName(i) + "\"");
            continue;
        }
        // Out of sight before the screen is drawn again, then back to where the art rests it.
        const double rest = button->x();
        button->setX(rest + slideDistance);
        if (scheduler) {
            runtime::TweenOptions options{.delay = i * stagger};
            if (i == optionCount) {
                options.onComplete = [this] { resetBool(); };
                options.life = m_screen.weak_from_this();
                sixthTweened = true;
            }
            scheduler->tween(button, slideSeconds, {.x = rest}, options);
        } else {
            button->setX(rest);
        }
        // The shade comes from the tapped button's name, so "b4" reports shade 4, and a name
        // without a number reports nothing.
        button->addListener(runtime::events::Tap, m_screen, "startChangeItem", [this](runtime::Event& e) {
            if (!e.currentTarget)
                return;
            if (std::optional<int> shade = numberAfter(e.currentTarget->name(), "b"))
                m_onOption(*shade);
        });
    }
    m_subActive = true;
    whenSlidesEnd(sixthTweened, optionCount * stagger + slideSeconds, &OptionPanel::resetBool);
}

// Takes the step as a member pointer so that both slide directions share the fallback; `seconds`
// must equal the last button's delay plus its slide time.
void OptionPanel::whenSlidesEnd(bool sixthTweened, double seconds, void (OptionPanel::*then)())
{
    // The sixth button's completion already runs the step; going on would run it twice.
    if (sixthTweened)
        return;
    runtime::Scheduler* scheduler = runtime::schedulerFor(m_screen);
    if (!scheduler) {
        (this->*then)();
        return;
    }
    scheduler->delayedCall(seconds, [this, then] { (this->*then)(); }, m_screen.weak_from_this());
}

} // namespace chapters
