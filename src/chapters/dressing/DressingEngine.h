#pragma once

#include "module/FrameBehaviour.h"
#include "runtime/Color.h"
#include "runtime/Container.h"
#include "runtime/PanelFade.h"
#include "runtime/Scheduler.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace runtime {
class Clip;
}
namespace frame {
class GirlGame;
}

namespace chapters {

class ColourPicker;
class ColourTarget;
class GarmentStrip;

// The dressing chapter's screen, the place door 1 leads to. The screen is also the girl's
// figure: her garment holders, their masks and pattern overlays, her hair and face are its own
// children. The player puts on garments from the strip, colours and patterns them, and Next
// stores the outfit in the game, opens door 2 and goes back to the chapter screen under the
// covering transition. Built anew on every visit; the game's state is read only while it is built.
class DressingEngine : public runtime::Container {
public:
    using Colours = std::array<std::optional<runtime::ColorTint>, 4>;

    DressingEngine();
    ~DressingEngine() override;

    void onCreated() override;

    // Handlers, by the names the taps and the transition reach them.
    void goNextGame();
    void goChapter();
    void goHome();
    void clickYes();
    void clickNo();
    void showInfoPannel();
    void hideInfoPannel();

    // The colour each garment slot carries on this visit (no value: none chosen).
    Colours& itemsTempColor() { return m_itemsTempColor; }
    const Colours& itemsTempColor() const { return m_itemsTempColor; }

    GarmentStrip& strip() { return *m_strip; }
    const GarmentStrip& strip() const { return *m_strip; }
    ColourTarget& target() { return *m_target; }
    const ColourTarget& target() const { return *m_target; }
    ColourPicker& picker() { return *m_picker; }

    // What the screen's parts share.
    frame::GirlGame* game() const; // null once the screen has left its game
    const frame::FrameBehaviour::Dressing& behaviour() const { return m_behaviour; }
    std::shared_ptr<runtime::Clip> layer(const std::string& name) const; // a child with looks, or null with a line
    // Moves an object with the default ease; without a clock it ends at once, completion
    // included, so that nothing waits for a slide that cannot run. The completion lives as
    // long as the screen.
    void slide(const runtime::DisplayObjectPtr& object, double seconds, runtime::TweenTo to,
               std::function<void()> done = {});
    // Ends an object's running slides at their end values, completions included.
    void finishSlides(const runtime::DisplayObject& object);

private:
    void init(frame::GirlGame& game);
    void wireButton(const std::string& name, const char* handler, void (DressingEngine::*run)());
    void setUpPanels();
    void applySavedLook(frame::GirlGame& game);
    runtime::Scheduler* scheduler() const;
    runtime::PanelFade* infoFade();

    frame::FrameBehaviour::Dressing m_behaviour;
    Colours m_itemsTempColor{};
    std::unique_ptr<GarmentStrip> m_strip;
    std::unique_ptr<ColourTarget> m_target;
    std::unique_ptr<ColourPicker> m_picker;
    std::optional<runtime::PanelFade> m_infoFade;
};

} // namespace chapters
