/*
 * Builds the dressing screen, gives it back the look stored in the game and stores the new one
 * when the player goes on. Creation runs init once, which wires the strip, picker, target and
 * panels, and then lays the saved look over the emptied figure. The three helpers reach each other
 * and the screen's children through this object, and share its slot colours and its slide
 * functions. Leaving by Next writes to the game before the transition starts, while leaving by
 * home writes nothing.
 */
#include "chapters/dressing/DressingEngine.h"

#include "chapters/dressing/ColourPicker.h"
#include "chapters/dressing/ColourTarget.h"
#include "chapters/dressing/GarmentSlots.h"
#include "chapters/dressing/GarmentStrip.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/ModuleContext.h"
#include "module/SavedLookRoutines.h"
#include "runtime/Clip.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

namespace chapters {

// The strip and the target only keep the reference at this point; looking up children waits until
// onCreated.
DressingEngine::DressingEngine()
    : m_strip(std::make_unique<GarmentStrip>(*this)), m_target(std::make_unique<ColourTarget>(*this)),
      m_picker(std::make_unique<ColourPicker>(*this))
{
}

// Defined here because the header only forward-declares the three helper classes, and unique_ptr
// needs the complete types to delete them.
DressingEngine::~DressingEngine() = default;

// The cast gives null both for a screen without a parent and for a parent of another kind, so
// callers test the result each time.
frame::GirlGame* DressingEngine::game() const { return dynamic_cast<frame::GirlGame*>(parent()); }

std::shared_ptr<runtime::Clip> DressingEngine::layer(const std::string& name) const
{
    runtime::DisplayObjectPtr child = requireChild(name);
    // A missing child skips this test and comes out of the cast below as null, so callers have one
    // null case to handle.
    if (child && !child->isClip()) {
        runtime::diagnostic(child->path() + ": expected a layer with looks; left alone");
        return nullptr;
    }
    return std::static_pointer_cast<runtime::Clip>(child);
}

runtime::Scheduler* DressingEngine::scheduler() const
{
    return runtime::schedulerFor(*this);
}

void DressingEngine::slide(const runtime::DisplayObjectPtr& object, double seconds, runtime::TweenTo to,
                           std::function<void()> done)
{
    if (!object)
        return;
    // The weak pointer ties the tween to this screen, because completions such as the strip's
    // capture raw pointers.
    if (runtime::Scheduler* s = scheduler()) {
        s->tween(object, seconds, to, {.onComplete = std::move(done), .life = weak_from_this()});
        return;
    }
    // Only the values that were given are set: a call with just .y = 610 leaves x and alpha alone.
    if (to.x)
        object->setX(*to.x);
    if (to.y)
        object->setY(*to.y);
    if (to.alpha)
        object->setAlpha(*to.alpha);
    if (done)
        done();
}

void DressingEngine::finishSlides(const runtime::DisplayObject& object)
{
    // Without a scheduler there is nothing to finish, as slide has then already set the end
    // values.
    if (runtime::Scheduler* s = scheduler())
        s->finishTweensOf(object);
}

void DressingEngine::onCreated()
{
    frame::GirlGame* g = game();
    if (!g) {
        runtime::diagnostic(path() + ": a dressing screen outside a game stays as drawn");
        return;
    }
    init(*g);
}

void DressingEngine::wireButton(const std::string& name, const char* handler, void (DressingEngine::*run)())
{
    if (runtime::DisplayObjectPtr button = requireChild(name))
        button->addListener(runtime::events::Tap, *this, handler, [this, run](runtime::Event&) { (this->*run)(); });
}

// The order matters. The behaviour is read before setUpPanels asks it about the home question,
// setUpCategories chooses the category before addButtonsListeners builds button names from it, and
// the saved look comes last because the set-up sends holders and overlays to their last look.
void DressingEngine::init(frame::GirlGame& g)
{
    // Without a root or a context, m_behaviour keeps its default values.
    if (frame::GirlGameRoot* root = frame::GirlGameRoot::of(*this); root && root->context())
        m_behaviour = root->context()->behaviour().dressing;
    m_itemsTempColor = {};
    wireButton("nextButton", "goNextGame", &DressingEngine::goNextGame);
    m_strip->addListeners();
    if (runtime::DisplayObjectPtr light = requireChild("maskMc"))
        light->setBlendMode(runtime::BlendMode::Overlay);
    for (int slot = 0; slot < 3; ++slot)
        if (std::shared_ptr<runtime::Clip> overlay = layer(garmentSlots::overlayOfSlot(slot))) {
            // The last look serves as the empty one, the same convention the strip uses for
            // holders and masks.
            overlay->gotoLook(overlay->lookCount());
            overlay->setBlendMode(runtime::BlendMode::Overlay);
            // An overlay must not catch taps, or they would not reach the garment parts that
            // choose the colour target.
            overlay->setMouseEnabled(false);
            overlay->setMouseChildren(false);
        }
    m_picker->wireClose();
    m_picker->createPicker();
    m_strip->setUpCategories();
    m_strip->addButtonsListeners();
    m_target->wirePatternButtons();
    setUpPanels();
    applySavedLook(g);
}

void DressingEngine::setUpPanels()
{
    if (auto info = std::dynamic_pointer_cast<runtime::Container>(requireChild("infoPannel"))) {
        info->setAlpha(0);
        if (runtime::DisplayObjectPtr close = info->requireChild("xb"))
            close->addListener(runtime::events::Tap, *this, "hideInfoPannel", [this](runtime::Event&) { hideInfoPannel(); });
        info->setVisible(false);
    }
    wireButton("infoButton", "showInfoPannel", &DressingEngine::showInfoPannel);

    wireButton("homeButton", "goHome", &DressingEngine::goHome);
    // When home does not ask first, goHome never opens the panel, so its buttons are left unwired.
    if (!behaviour().homeAsksFirst)
        return;
    if (auto panel = std::dynamic_pointer_cast<runtime::Container>(requireChild("homePannel"))) {
        panel->setVisible(false);
        if (runtime::DisplayObjectPtr yes = panel->requireChild("yes"))
            yes->addListener(runtime::events::Tap, *this, "clickYes", [this](runtime::Event&) { clickYes(); });
        if (runtime::DisplayObjectPtr no = panel->requireChild("no"))
            no->addListener(runtime::events::Tap, *this, "clickNo", [this](runtime::Event&) { clickNo(); });
    }
}

void DressingEngine::applySavedLook(frame::GirlGame& g)
{
    // The outfit first, so that this visit's colours start from the stored ones and Next stores
    // again every colour the player leaves alone.
    if (g.data().dressingPlayed) {
        // On a first visit this block is skipped and each slot colour stays without a value.
        frame::applySavedOutfit(g, *this);
        m_itemsTempColor = g.savedLook().itemColor;
    }
    // Make-up and hair do not depend on dressingPlayed, so they are applied on a first visit too.
    if (auto face = std::dynamic_pointer_cast<runtime::Container>(requireChild("faceMc")))
        frame::applySavedMakeUp(g, *face);
    frame::applySavedHair(g, *this, frame::figureHairParts);
}

// Everything is stored before startTrans, since goChapter at the end of the transition only
// changes the screen and this object goes with it.
void DressingEngine::goNextGame()
{
    frame::GirlGame* g = game();
    if (!g)
        return;
    frame::SavedLook& look = g->savedLook();
    look.itemColor = m_itemsTempColor;
    // Slots run 0 to 2 in the saved look's order, not in tab order: slot 0 reads "overlay1" and
    // "bottom_holder". A missing layer leaves the stored number unchanged. A slot with nothing on
    // stores the holder's last look.
    for (int slot = 0; slot < 3; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (std::shared_ptr<runtime::Clip> overlay = layer(garmentSlots::overlayOfSlot(slot)))
            look.overlayNr[s] = overlay->currentLook();
        if (std::shared_ptr<runtime::Clip> holder = layer(garmentSlots::holderOfSlot(slot)))
            look.frameNr[s] = holder->currentLook();
    }
    g->data().dressingPlayed = true;
    g->progressArray()[2] = 1;
    g->startTrans(*this, [this] { goChapter(); });
}

void DressingEngine::goChapter()
{
    // The game is looked up again, not captured by the transition, because the screen may have
    // left it in the meantime.
    if (frame::GirlGame* g = game())
        g->showChapter(); // this screen goes now; nothing may follow
}

// Ends in one of two ways: the question panel is shown, or clickYes runs at once because no
// question is wanted or its panel is missing.
void DressingEngine::goHome()
{
    if (!behaviour().homeAsksFirst) {
        clickYes();
        return;
    }
    runtime::DisplayObjectPtr panel = child("homePannel");
    if (!panel) {
        // Without its question the button still has to take the player home.
        runtime::diagnostic(path() + ": no home panel \"homePannel\"; going to the chapter screen at once");
        clickYes();
        return;
    }
    panel->setVisible(true);
}

void DressingEngine::clickYes()
{
    if (frame::GirlGame* g = game())
        g->showChapter(); // nothing stored; this screen goes now
}

void DressingEngine::clickNo()
{
    if (runtime::DisplayObjectPtr panel = child("homePannel"))
        panel->setVisible(false);
}

// A null result is not remembered, so a later tap tries again. Once made, the fade stays in the
// optional, and the returned pointer is good for as long as the screen lives.
runtime::PanelFade* DressingEngine::infoFade()
{
    // Made at the first tap, when the screen is sure to stand on a stage.
    if (!m_infoFade) {
        runtime::DisplayObjectPtr panel = requireChild("infoPannel");
        runtime::Scheduler* s = scheduler();
        if (!panel || !s)
            return nullptr;
        m_infoFade.emplace(*s, panel, weak_from_this());
    }
    return &*m_infoFade;
}

void DressingEngine::showInfoPannel()
{
    if (runtime::PanelFade* fade = infoFade())
        fade->show();
}

void DressingEngine::hideInfoPannel()
{
    if (runtime::PanelFade* fade = infoFade())
        fade->hide();
}

} // namespace chapters
