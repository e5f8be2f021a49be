/*
 * Builds the hair screen, lets the player choose a style and colour for each hair part, and stores
 * the result when done is tapped. onCreated wires the buttons, restores stored hair and outfit,
 * and preselects a category. A category tap runs select, which shrinks the old style buttons,
 * switches the panel's look and grows the new ones, with m_canClickCatBut false until the last has
 * grown. Style taps then reach startChangeItem and colour taps changeItemColor, and the two share
 * the remembered colour. Leaving goes through showChapter on the game, after which this object
 * must not be touched.
 */
#include "chapters/hair/HairEngine.h"

#include "chapters/hair/HairButtonNames.h"
#include "module/FrameBehaviour.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/ModuleContext.h"
#include "module/SavedLookRoutines.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <string>
#include <vector>

namespace chapters {

namespace {

enum CategoryLook { Idle = 1, Selected = 2 };

// The scans of the set-up look at clips only: a button or a drawing with such a name is left alone.
bool isClipNamedWith(const runtime::DisplayObject& child, const char* piece)
{
    return child.isClip() && child.name().find(piece) != std::string::npos;
}

// The colour layer of a hair part: the first child of the look it shows, when that has looks.
runtime::Clip* colourLayer(runtime::Clip& part)
{
    // The result is not owned: `first` lets go at return, and the part itself keeps the clip
    // alive. Fetch it again after a look change, since the new look may bring another first child.
    runtime::DisplayObjectPtr first = part.childAt(0);
    if (!first || !first->isClip())
        return nullptr;
    return static_cast<runtime::Clip*>(first.get());
}

std::shared_ptr<runtime::Clip> clipChild(const runtime::Container& parent, const std::string& name)
{
    runtime::DisplayObjectPtr object = parent.requireChild(name);
    if (!object)
        return nullptr;
    // The check comes before the static cast below, which would be undefined on an object that is
    // not a Clip.
    if (!object->isClip()) {
        runtime::diagnostic(object->path() + ": expected a clip with looks; left alone");
        return nullptr;
    }
    return std::static_pointer_cast<runtime::Clip>(object);
}

} // namespace

// Null when there is no parent or it is not a GirlGame. Handlers ask afresh through this, so none
// of them keeps a pointer to a game that the screen has left.
frame::GirlGame* HairEngine::game() const { return dynamic_cast<frame::GirlGame*>(parent()); }

runtime::Scheduler* HairEngine::scheduler() const
{
    if (runtime::Scheduler* s = runtime::schedulerFor(*this))
        return s;
    runtime::diagnostic(path() + ": no stage to time the hair chapter's animations on");
    return nullptr;
}

void HairEngine::onCreated()
{
    frame::GirlGame* g = game();
    if (!g) {
        runtime::diagnostic(path() + ": a hair chapter outside a game stays as drawn");
        return;
    }
    // Comes first, since the layout read here decides whether a colour panel is wired, how many
    // style columns pop, and whether the home panel is used.
    readBehaviour(*g);

    m_body = std::dynamic_pointer_cast<runtime::Container>(requireChild("bodyMc"));
    m_catbuttons = clipChild(*this, "buttons");
    if (m_catbuttons)
        m_catbuttons->setVisible(false);

    if (runtime::DisplayObjectPtr next = requireChild("nextButton"))
        next->addListener(runtime::events::Tap, *this, "goNext", [this](runtime::Event&) { goNext(); });

    if (!m_styleGrid)
        wireColourPanel();

    // Every hair part starts at its start look, before any stored hair goes on.
    if (m_body) {
        const std::vector<runtime::DisplayObjectPtr> parts = m_body->children();
        for (const runtime::DisplayObjectPtr& child : parts)
            if (isClipNamedWith(*child, "cat"))
                static_cast<runtime::Clip&>(*child).gotoLook(1);
    }

    // Before the preselection: this puts the category buttons on Idle and would wipe the Selected
    // look that initButt gives.
    wireCategoryButtons();

    // hairPlayed is set by goNext, so a first visit keeps the start looks and a later one puts the
    // stored hair over them.
    if (m_body && g->data().hairPlayed)
        frame::applySavedHair(*g, *m_body, frame::hairChapterHairParts);

    // Preselects category 2 as if untapped. On a stage, category taps are then ignored for about
    // 0.9 s while its styles grow in.
    initButt(firstCategory);

    // Door 2 opens only once the outfit is stored, so it is applied without asking.
    if (m_body)
        frame::applySavedOutfit(*g, *m_body);

    zoomOntoHead();
    wirePanels();
}

void HairEngine::readBehaviour(frame::GirlGame& g)
{
    frame::FrameBehaviour::Hair hair;
    if (frame::GirlGameRoot* root = frame::GirlGameRoot::of(g); root && root->context())
        hair = root->context()->behaviour().hair;
    m_styleGrid = hair.styleGrid;
    m_homeAsksFirst = hair.homeAsksFirst;
    m_pop = StyleButtonPop(m_styleGrid ? 5 : 1);
}

void HairEngine::wireColourPanel()
{
    m_colorP = requireChild("colorPannel");
    const runtime::Container* panel = runtime::asContainer(m_colorP.get());
    if (!panel)
        return;
    m_colorP->setVisible(false);
    // Buttons c_1 to c_7 share one handler, which reads the number from the tapped button's name:
    // c_4 gives 4, and c_7 is the close button.
    for (int k = 1; k <= RememberedHairColour::closeButton; ++k)
        if (runtime::DisplayObjectPtr button = panel->requireChild("c_" + std::to_string(k)))
            button->addListener(runtime::events::Tap, *this, "changeItemColor", [this](runtime::Event& e) {
                if (std::optional<int> number = e.currentTarget ? numberAfterUnderscore(e.currentTarget->name()) : std::nullopt)
                    changeItemColor(*number);
            });
}

void HairEngine::wireCategoryButtons()
{
    const std::vector<runtime::DisplayObjectPtr> children = this->children();
    for (const runtime::DisplayObjectPtr& child : children) {
        if (!isClipNamedWith(*child, "but_"))
            continue;
        static_cast<runtime::Clip&>(*child).gotoLook(Idle);
        std::optional<int> category = numberAfterUnderscore(child->name());
        if (!category) {
            runtime::diagnostic(child->path() + ": no category number after \"_\"; the button does nothing");
            continue;
        }
        child->addListener(runtime::events::Tap, *this, "showSubCats", [this, n = *category](runtime::Event&) { showSubCats(n); });
    }
}

void HairEngine::wirePanels()
{
    m_infoP = requireChild("infoPannel");
    if (m_infoP) {
        m_infoP->setAlpha(0);
        if (const runtime::Container* panel = runtime::asContainer(m_infoP.get()))
            if (runtime::DisplayObjectPtr close = panel->requireChild("xb"))
                close->addListener(runtime::events::Tap, *this, "hideInfoPannel", [this](runtime::Event&) { hideInfoPannel(); });
        m_infoP->setVisible(false);
    }
    if (runtime::DisplayObjectPtr info = requireChild("infoButton"))
        info->addListener(runtime::events::Tap, *this, "showInfoPannel", [this](runtime::Event&) { showInfoPannel(); });

    if (runtime::DisplayObjectPtr home = requireChild("homeButton"))
        home->addListener(runtime::events::Tap, *this, "goHome", [this](runtime::Event&) { goHome(); });

    // When home leaves at once, goHome has no use for the panel, so it is not looked up, hidden or
    // wired here.
    if (!m_homeAsksFirst)
        return;
    m_homeP = requireChild("homePannel");
    const runtime::Container* panel = runtime::asContainer(m_homeP.get());
    if (!panel)
        return;
    m_homeP->setVisible(false);
    if (runtime::DisplayObjectPtr yes = panel->requireChild("yes"))
        yes->addListener(runtime::events::Tap, *this, "clickYes", [this](runtime::Event&) { clickYes(); });
    if (runtime::DisplayObjectPtr no = panel->requireChild("no"))
        no->addListener(runtime::events::Tap, *this, "clickNo", [this](runtime::Event&) { clickNo(); });
}

void HairEngine::zoomOntoHead()
{
    runtime::Scheduler* s = scheduler();
    if (!m_body || !s)
        return;
    runtime::TweenTo to;
    to.x = zoomX;
    to.y = zoomY;
    to.scaleX = zoomScale;
    to.scaleY = zoomScale;
    s->tween(m_body, zoomSeconds, to);
}

std::shared_ptr<runtime::Clip> HairEngine::hairPart(int category) const
{
    return m_body ? clipChild(*m_body, "cat_" + std::to_string(category)) : nullptr;
}

// Selecting a category ----------------------------------------------------------------------

void HairEngine::showSubCats(int category) { select(category, true); }

void HairEngine::select(int category, bool tapped)
{
    // Taps during the pop animation end here, before the colour is forgotten, so an ignored tap
    // leaves the screen's state alone.
    if (!m_canClickCatBut)
        return;
    if (tapped) {
        if (m_colorP)
            m_colorP->setVisible(false);
        m_colorNr.forget();
    }
    // The three buttons go idle first, so that at most the chosen one is left on Selected.
    for (int n = firstCategory; n <= lastCategory; ++n)
        if (auto button = std::dynamic_pointer_cast<runtime::Clip>(child("but_" + std::to_string(n))))
            button->gotoLook(Idle);
    if (auto button = std::dynamic_pointer_cast<runtime::Clip>(child("but_" + std::to_string(category))))
        button->gotoLook(Selected);
    if (!m_catbuttons)
        return;
    m_catbuttons->setVisible(true);
    // Locked before the animation starts; resetBool unlocks when the last button has grown. The
    // first pop-in takes 0.9 s, a change of category, out and in, about 1.8 s.
    m_canClickCatBut = false;
    // Set before the animation, as continueShowSub reads it later to choose the panel's look.
    m_catNr = category;

    runtime::Scheduler* s = scheduler();
    if (!s) {
        // Nothing could ever end the animation; show the new styles and stay usable.
        m_catbuttons->gotoLook(m_catNr);
        m_canClickCatBut = true;
        return;
    }
    // The old buttons can be shrunk only while their look is still shown, since popOut finds them
    // by name on it. The look therefore changes in continueShowSub, once they are gone. At the
    // first selection there is nothing to shrink.
    if (m_subActive)
        m_pop.popOut(*s, *m_catbuttons, [this] { continueShowSub(); }, life());
    else {
        m_catbuttons->gotoLook(m_catNr);
        addSubButListeners();
    }
}

void HairEngine::continueShowSub()
{
    if (!game() || !m_catbuttons)
        return;
    m_catbuttons->gotoLook(m_catNr);
    addSubButListeners();
}

void HairEngine::addSubButListeners()
{
    runtime::Scheduler* s = scheduler();
    if (!s || !m_catbuttons)
        return;
    m_pop.popIn(
        *s, *m_catbuttons,
        [this](runtime::DisplayObject& button) {
            // Registered again on every pop-in; a tap still runs it once.
            button.addListener(runtime::events::Tap, *this, "startChangeItem", [this](runtime::Event& e) {
                if (e.currentTarget)
                    startChangeItem(*e.currentTarget);
            });
        },
        [this] { resetBool(); }, life());
    m_subActive = true;
}

void HairEngine::resetBool()
{
    if (game())
        m_canClickCatBut = true;
}

// Choosing style and colour -----------------------------------------------------------------

void HairEngine::startChangeItem(const runtime::DisplayObject& styleButton)
{
    // A button b3_1 gives row 3 and column 1: the part goes to look 4, because look 1 is the start
    // look. In the grid, b2_4 gives look 3 and colour 3.
    std::optional<StyleButtonPlace> place = styleButtonPlace(styleButton.name());
    if (!place) {
        runtime::diagnostic(styleButton.path() + ": not a style button name \"b<row>_<column>\"");
        return;
    }
    std::shared_ptr<runtime::Clip> part = hairPart(m_catNr);
    if (!part)
        return;
    m_currentCat = part;
    // The style first, so that the colour lands on the colour layer of the new style.
    part->gotoLook(place->row + 1);
    // styleTap both remembers and returns the colour. A 0 leaves the layer as the style brings it;
    // with colour 3 remembered, a tap in column 1 gives 3 again.
    const int colour = m_colorNr.styleTap(place->column);
    if (runtime::Clip* layer = colourLayer(*part))
        layer->gotoLook(colour);
    if (m_styleGrid)
        return;
    // Kept for the colour panel, whose buttons recolour this part until another style is tapped.
    m_selectedhair = part;
    if (m_colorP)
        m_colorP->setVisible(true);
}

void HairEngine::changeItemColor(int number)
{
    // Called for the close button too: that sets the remembered colour to 1, and the return below
    // then leaves the hair untouched.
    const int colour = m_colorNr.colourButton(number);
    if (number == RememberedHairColour::closeButton) {
        if (m_colorP)
            m_colorP->setVisible(false);
        return;
    }
    if (std::shared_ptr<runtime::Clip> part = m_selectedhair.lock())
        if (runtime::Clip* layer = colourLayer(*part))
            layer->gotoLook(colour);
}

// Done, return and home ---------------------------------------------------------------------

void HairEngine::goNext()
{
    frame::GirlGame* g = game();
    if (!g)
        return;
    g->data().hairPlayed = true;
    frame::SavedLook& saved = g->savedLook();
    // Slots 0, 1 and 2 take cat_2, cat_3 and cat_4. The looks are read from the figure itself, so
    // restored hair that was not touched is stored again as it stands.
    for (int i = 0; i < 3; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        std::shared_ptr<runtime::Clip> part = hairPart(firstCategory + i);
        runtime::Clip* layer = part ? colourLayer(*part) : nullptr;
        if (part && !layer)
            runtime::diagnostic(part->path() + ": its look " + std::to_string(part->currentLook()) +
                                " has no colour layer; no colour stored");
        // A part the art lacks stores 0, which leaves the other figures' hair as drawn.
        saved.frameHairNr[slot] = part ? part->currentLook() : 0;
        saved.frameHairColorNr[slot] = layer ? layer->currentLook() : 0;
    }
    g->progressArray()[3] = 1;
    g->startTrans(*this, [this] { goChapter(); });
}

void HairEngine::goChapter()
{
    if (frame::GirlGame* g = game())
        g->showChapter(); // this screen goes now; nothing may follow
}

void HairEngine::goHome()
{
    if (!m_homeAsksFirst) {
        clickYes();
        return;
    }
    if (m_homeP)
        m_homeP->setVisible(true);
}

void HairEngine::clickYes()
{
    // Nothing is stored on this way out: styles chosen since the screen was built are dropped
    // unless done was tapped.
    if (frame::GirlGame* g = game())
        g->showChapter(); // this screen goes now; nothing may follow
}

void HairEngine::clickNo()
{
    if (m_homeP)
        m_homeP->setVisible(false);
}

runtime::PanelFade* HairEngine::infoFade()
{
    // Made at the first tap, when the screen is sure to stand on a stage.
    if (!m_infoFade && m_infoP)
        if (runtime::Scheduler* s = scheduler())
            m_infoFade.emplace(*s, m_infoP, life());
    return m_infoFade ? &*m_infoFade : nullptr;
}

void HairEngine::showInfoPannel()
{
    if (runtime::PanelFade* fade = infoFade())
        fade->show();
}

void HairEngine::hideInfoPannel()
{
    if (runtime::PanelFade* fade = infoFade())
        fade->hide();
}

} // namespace chapters
