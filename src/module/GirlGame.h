#pragma once

#include "module/Data.h"
#include "module/SavedLook.h"
#include "runtime/Clip.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace frame {

class CoveringTransition;
class ModuleContext;
class PlayPauseButton;

// The game object: its looks are the game's places (1 the start step, 2 "chapter", 3 to 5 the
// three chapters), each place's screen a child that lives on that look only, so showing a place
// builds its screen anew and removes the one before. It keeps the saved look and the door record
// and restarts the game. `transition` and `soundButton` live on every look, one object each for
// the module's whole life.
class GirlGame : public runtime::Clip {
public:
    GirlGame();

    // Once the module has its context: the chapter flags and the music button's set-up.
    void setUp(const std::shared_ptr<ModuleContext>& context);

    // The start step: the shown screen goes, everything stored is cleared, only door 1 opens and
    // a new chapter screen is built. The transition and the music go on untouched.
    void restart();
    // Clears the chapter flags and the saved look; the door record stays.
    void reset();

    // Shows a place by number: the chapter screen's (chapterPlace()) or a chapter's, 3 to 5.
    // Showing the place that is shown changes nothing.
    void showPlace(int place);
    void showChapter() { showPlace(chapterPlace()); }
    int chapterPlace() const;
    int currentPlace() const { return currentLook(); }

    SavedLook& savedLook() { return m_savedLook; }
    const SavedLook& savedLook() const { return m_savedLook; }
    // Entry n (1 to 3) is 1 while door n is open; entry 0 is not read.
    std::array<int, 4>& progressArray() { return m_progress; }
    const std::array<int, 4>& progressArray() const { return m_progress; }
    Data& data() { return *m_flags; }
    const Data& data() const { return *m_flags; }

    std::shared_ptr<CoveringTransition> transition() const;
    std::shared_ptr<PlayPauseButton> soundButton() const;

    // Leaves `screen` under cover: waits for "continue" on the transition, then calls onCovered
    // once, and starts the transition from its second step. A second call before "continue"
    // restarts the transition and still calls onCovered once. Once the screen has left the game
    // (another place shown, a restart) its wait does nothing, and a call it makes then starts
    // nothing.
    void startTrans(runtime::DisplayObject& screen, std::function<void()> onCovered);

    // Raises a module event on the module's root, where the host listens.
    void raiseOnRoot(const std::string& type);

    void onCreated() override;

private:
    SavedLook m_savedLook;
    std::array<int, 4> m_progress{0, 1, 0, 0};
    std::shared_ptr<Data> m_flags;
};

} // namespace frame
