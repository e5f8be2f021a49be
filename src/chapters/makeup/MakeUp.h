#pragma once

#include "chapters/makeup/MakeUpVariant.h"
#include "chapters/makeup/OptionPanel.h"
#include "chapters/makeup/ToolCursor.h"
#include "runtime/Container.h"
#include "runtime/PanelFade.h"

#include <memory>
#include <optional>
#include <string>

namespace frame {
class GirlGame;
}
namespace runtime {
class Clip;
}

namespace chapters {

// The make-up chapter, the game's child `makeup` at place 5: the girl in her stored outfit and
// hair, zoomed onto her face; six categories whose shades go on with a tool cursor and taps on
// her face, each tap storing the shade at once; and done, which turns the same screen into the
// end screen with her end picture and the save, share, replay and back-to-chapters buttons.
// Built anew each time the place is shown, it reads the saved look only while it is built.
class MakeUp : public runtime::Container {
public:
    static constexpr double zoomScale = 3.2;
    static constexpr double zoomX = -650;
    static constexpr double zoomSeconds = 0.5;
    static constexpr double opacityStep = 0.2;

    void onCreated() override;
    void onRemovedFromStage() override;

    // Handlers, by the names the taps reach them.
    void showSubCats(int category);
    void startChangeItem(int shade);
    void activateZone();
    void closeSubPannel();
    void setCustomMouse(int shade);
    void setDefaultMouse();
    void goEnd();
    void endScreen(bool end);
    void goMore();
    void saveButtonEvent();
    void onReplay();
    void goChapterScreen();
    void goHome();
    void clickYes();
    void clickNo();
    void showInfoPannel();
    void hideInfoPannel();

    // What the player's taps have chosen so far.
    int catNr() const { return m_panel ? m_panel->catNr() : 0; }
    bool canClickCatBut() const { return !m_panel || m_panel->canClickCatBut(); }
    bool subActive() const { return m_panel && m_panel->subActive(); }
    int currentCatFrame() const { return m_currentCatFrame; }
    bool showsEndScreen() const { return m_ended; }

private:
    frame::GirlGame* game() const;
    void build(frame::GirlGame& game);
    void scanFigure();
    void wireCategoryButtons();
    void restoreSavedLook(frame::GirlGame& game);
    void zoomIn();
    void wire(const std::string& child, const char* handler, void (MakeUp::*run)());
    void showChild(const std::string& child, bool visible);
    void hideZone();

    MakeUpVariant m_variant;
    std::shared_ptr<runtime::Container> m_body;
    std::optional<OptionPanel> m_panel;
    std::optional<ToolCursor> m_cursor;
    std::optional<runtime::PanelFade> m_infoFade;
    std::weak_ptr<runtime::Clip> m_currentCat;
    int m_currentCatFrame = 0;
    bool m_ended = false;
};

} // namespace chapters
