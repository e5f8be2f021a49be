#pragma once

#include "runtime/Container.h"
#include "runtime/PanelFade.h"

#include <memory>
#include <optional>
#include <string>

namespace runtime {
class Clip;
}

namespace frame {

class GirlGame;

// The chapter screen, the game's hub at the place "chapter": three doors opened one after the
// other by the door record, a preview of the girl in the saved look, a help panel, a locked-door
// panel where the module has one, and the home button. It is built anew each time the place is
// shown and reads the game's state only while it is built.
class ChapterScreen : public runtime::Container {
public:
    static constexpr double doorDelaySeconds = 1.0;

    int targetPlace() const { return m_nr; } // 0 until a door is chosen

    void onCreated() override;

    // Handlers, by the names the taps reach them.
    void goPlay(int door);
    void startTrans();
    void goNexT();
    void showBadPannel();
    void hideDoorPannel();
    void showInfoPannel();
    void hideInfoPannel();
    void goHome();

private:
    GirlGame* game() const;
    bool isShown() const; // still the screen of its game's place
    void build(GirlGame& game);
    void buildDoor(GirlGame& game, int door, bool lockedDoorPanel);
    void buildPanel(const std::string& name, const char* hideHandler, void (ChapterScreen::*hide)());
    // Panel fades are made at the first tap, when the screen is sure to stand on a stage.
    void fade(std::optional<runtime::PanelFade>& fader, const char* panel, bool show);

    int m_nr = 0;
    std::optional<runtime::PanelFade> m_doorFade;
    std::optional<runtime::PanelFade> m_infoFade;
};

} // namespace frame
