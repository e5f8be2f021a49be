#pragma once

#include <functional>
#include <memory>

namespace runtime {
class Clip;
class DisplayObject;
} // namespace runtime

namespace chapters {

// The make-up chapter's shade panel: its look k holds the six option buttons `b1` to `b6` of
// category k. Opening a category slides its buttons in from the right one after another; a
// switch first slides the shown ones out. Category choices are refused while buttons move.
class OptionPanel {
public:
    static constexpr int optionCount = 6;
    static constexpr double slideDistance = 330;
    static constexpr double slideSeconds = 0.3;
    static constexpr double slideOutStagger = 0.1;
    static constexpr double openingStagger = 0.1; // a slide-in with nothing to slide out first
    static constexpr double switchStagger = 0.2;  // a slide-in after a slide-out

    // `screen` owns the panel: the option buttons' tap handlers and the slides' completions live
    // no longer than it. `onOption` gets the shade of a tapped option button.
    OptionPanel(runtime::DisplayObject& screen, std::shared_ptr<runtime::Clip> panel, std::function<void(int shade)> onOption);

    // Whether a tap on category k's button is taken: not while buttons move, not the open one.
    bool accepts(int category) const { return m_canClickCatBut && category != m_catNr; }
    // Shows the panel and brings category k's buttons in, after the shown ones went out.
    void open(int category);
    // Hides the panel; slides under way run on unseen, and the open category stays.
    void close();

    int catNr() const { return m_catNr; }
    bool canClickCatBut() const { return m_canClickCatBut; }
    bool subActive() const { return m_subActive; }

private:
    void slideOut();
    void continueShowSub();
    void addSubButListeners();
    void resetBool() { m_canClickCatBut = true; }
    // Runs `then` when the last slide ends, `seconds` from now: as the sixth button's completion,
    // or, should the look lack it, on its own, so the panel never stays refusing.
    void whenSlidesEnd(bool sixthTweened, double seconds, void (OptionPanel::*then)());

    runtime::DisplayObject& m_screen;
    std::weak_ptr<runtime::Clip> m_panel;
    std::function<void(int)> m_onOption;
    int m_catNr = 0;
    bool m_canClickCatBut = true;
    bool m_subActive = false;
};

} // namespace chapters
