#pragma once

#include "chapters/hair/RememberedHairColour.h"
#include "chapters/hair/StyleButtonPop.h"
#include "runtime/Clip.h"
#include "runtime/PanelFade.h"

#include <memory>
#include <optional>

namespace frame {
class GirlGame;
}

namespace chapters {

// The hair chapter at the game's place 4: the girl's figure zoomed onto her head, three category
// buttons for her front, middle and back hair, a style panel whose buttons pop in per category,
// a colour panel (or a grid of styles by colours), done, help and home. It is built anew on every
// visit and reads the saved look only while it is built; only done writes the game's state.
class HairEngine : public runtime::Clip {
public:
    static constexpr double zoomScale = 2.7;
    static constexpr double zoomX = -475;
    static constexpr double zoomY = 0;
    static constexpr double zoomSeconds = 0.5;
    static constexpr int firstCategory = 2; // cat_2, the front hair
    static constexpr int lastCategory = 4;  // cat_4, the back hair

    HairEngine() = default;

    void onCreated() override;

    // What the player cannot see directly but the next tap depends on.
    int catNr() const { return m_catNr; }
    int rememberedColour() const { return m_colorNr.value(); }
    bool canClickCatBut() const { return m_canClickCatBut; }
    bool styleGrid() const { return m_styleGrid; }

    // Handlers, by the names the taps and signals reach them.
    void goNext();
    void goChapter();
    void goHome();
    void clickYes();
    void clickNo();
    void showInfoPannel();
    void hideInfoPannel();
    void showSubCats(int category);
    void startChangeItem(const runtime::DisplayObject& styleButton);
    void changeItemColor(int number);

private:
    frame::GirlGame* game() const;
    runtime::Scheduler* scheduler() const;
    std::weak_ptr<const void> life() const { return weak_from_this(); }
    void readBehaviour(frame::GirlGame& game);
    void wireCategoryButtons();
    void wireColourPanel();
    void wirePanels();
    void zoomOntoHead();
    runtime::PanelFade* infoFade();
    std::shared_ptr<runtime::Clip> hairPart(int category) const; // cat_<category> of the figure

    // The selection of a category: the preselection while the screen is built leaves the
    // remembered colour and the colour panel alone; a tap forgets the one and hides the other.
    void select(int category, bool tapped);
    void initButt(int category) { select(category, false); }
    void continueShowSub();
    void addSubButListeners();
    void resetBool();

    std::shared_ptr<runtime::Container> m_body;  // bodyMc, the figure
    std::shared_ptr<runtime::Clip> m_catbuttons; // the style panel `buttons`
    std::shared_ptr<runtime::DisplayObject> m_infoP, m_homeP, m_colorP;
    std::optional<runtime::PanelFade> m_infoFade;

    bool m_styleGrid = false;
    bool m_homeAsksFirst = true;
    StyleButtonPop m_pop{1};

    bool m_canClickCatBut = true;
    bool m_subActive = false;
    int m_catNr = 0;
    std::weak_ptr<runtime::Clip> m_currentCat;
    RememberedHairColour m_colorNr;
    std::weak_ptr<runtime::Clip> m_selectedhair;
};

} // namespace chapters
