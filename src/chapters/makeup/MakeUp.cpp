/*
 * Runs the make-up screen from dressing the figure to the end picture. A category tap opens the
 * shade panel, a shade tap changes the cursor and shows the figure's tap zone, and a zone tap puts
 * the shade on its layer and steps the layer's opacity. m_currentCat and m_currentCatFrame carry
 * the choice from startChangeItem to activateZone. goEnd draws the picture, switches to the end
 * screen and poses the figure. Differences between layouts come from m_variant, which build sets
 * before the steps that ask it.
 */
#include "chapters/makeup/MakeUp.h"

#include "chapters/makeup/EndPicture.h"
#include "chapters/makeup/NameNumber.h"
#include "module/GirlGame.h"
#include "module/ModuleEvents.h"
#include "module/SavedLookRoutines.h"
#include "runtime/Clip.h"
#include "runtime/Diagnostics.h"
#include "runtime/Scheduler.h"
#include "runtime/Stage.h"

namespace chapters {

namespace {

// Categories 2 to 7 name the layers cat_2 to cat_7 and fill slots 0 to 5 of makeUpArray in
// activateZone.
constexpr int firstCategory = 2, lastCategory = 7;
constexpr int firstShade = 1, lastShade = 6;

bool nameHolds(const runtime::DisplayObject& o, const char* word) { return o.name().find(word) != std::string::npos; }

// The screen's category buttons: buttons, not clips, whose names hold "but_".
bool isCategoryButton(const runtime::DisplayObject& o) { return o.isButton() && nameHolds(o, "but_"); }

} // namespace

frame::GirlGame* MakeUp::game() const { return dynamic_cast<frame::GirlGame*>(parent()); }

void MakeUp::onCreated()
{
    frame::GirlGame* g = game();
    if (!g) {
        runtime::diagnostic(path() + ": a make-up chapter outside a game stays as drawn");
        return;
    }
    build(*g);
}

void MakeUp::onRemovedFromStage()
{
    // Every way out puts the tool away first; this covers the screen going any other way.
    if (m_cursor)
        m_cursor->screenLeft();
}

void MakeUp::wire(const std::string& child, const char* handler, void (MakeUp::*run)())
{
    if (runtime::DisplayObjectPtr o = requireChild(child))
        o->addListener(runtime::events::Tap, *this, handler, [this, run](runtime::Event&) { (this->*run)(); });
}

void MakeUp::showChild(const std::string& child, bool visible)
{
    if (runtime::DisplayObjectPtr o = requireChild(child))
        o->setVisible(visible);
}

void MakeUp::build(frame::GirlGame& g)
{
    // Read first: the wiring, the zoom height, the end screen and the home panel below depend on
    // it.
    m_variant = makeUpVariantOf(*this);
    m_body = std::dynamic_pointer_cast<runtime::Container>(requireChild("bodyMc"));

    auto panel = std::dynamic_pointer_cast<runtime::Clip>(requireChild("buttons"));
    // Built even when the cast above gave null. Shades chosen on the panel come back through
    // startChangeItem.
    m_panel.emplace(*this, panel, [this](int shade) { startChangeItem(shade); });
    if (panel) {
        panel->setVisible(false);
        if (runtime::DisplayObjectPtr close = panel->requireChild("xb"))
            close->addListener(runtime::events::Tap, *this, "closeSubPannel", [this](runtime::Event&) { closeSubPannel(); });
    }

    if (m_variant.wiresHomeButton2())
        wire("homeButton2", "goChapterScreen", &MakeUp::goChapterScreen);

    auto cursor = std::dynamic_pointer_cast<runtime::Clip>(requireChild("mouseCursor"));
    m_cursor.emplace(*this, cursor);
    if (cursor)
        cursor->gotoLook(1);

    scanFigure();
    wireCategoryButtons();

    showChild("doneButton", true);
    wire("doneButton", "goEnd", &MakeUp::goEnd);
    endScreen(false);

    restoreSavedLook(g);
    zoomIn();

    wire("moreButton", "goMore", &MakeUp::goMore);
    wire("saveButton", "saveButtonEvent", &MakeUp::saveButtonEvent);
    wire("replayButton", "onReplay", &MakeUp::onReplay);

    if (auto info = std::dynamic_pointer_cast<runtime::Container>(requireChild("infoPannel"))) {
        info->setAlpha(0);
        if (runtime::DisplayObjectPtr close = info->requireChild("xb"))
            close->addListener(runtime::events::Tap, *this, "hideInfoPannel", [this](runtime::Event&) { hideInfoPannel(); });
        info->setVisible(false);
    }
    wire("infoButton", "showInfoPannel", &MakeUp::showInfoPannel);
    wire("homeButton", "goHome", &MakeUp::goHome);

    if (m_variant.hasHomePanel()) {
        if (auto home = std::dynamic_pointer_cast<runtime::Container>(requireChild("homePannel"))) {
            home->setVisible(false);
            if (runtime::DisplayObjectPtr yes = home->requireChild("yes"))
                yes->addListener(runtime::events::Tap, *this, "clickYes", [this](runtime::Event&) { clickYes(); });
            if (runtime::DisplayObjectPtr no = home->requireChild("no"))
                no->addListener(runtime::events::Tap, *this, "clickNo", [this](runtime::Event&) { clickNo(); });
        }
    }
    showChild("printButton", false);
}

void MakeUp::scanFigure()
{
    if (!m_body)
        return;
    // Only the figure's own clips: the make-up layers go to their last look, no make-up, and the
    // tap zone hides until a shade is chosen. The two tests are independent of each other.
    const std::vector<runtime::DisplayObjectPtr> children = m_body->children();
    for (const runtime::DisplayObjectPtr& child : children) {
        if (!child->isClip())
            continue;
        if (nameHolds(*child, "cat")) {
            auto& layer = static_cast<runtime::Clip&>(*child);
            // Looks count from 1, so the count is also the last look's number: a layer of 7 looks
            // goes to look 7.
            layer.gotoLook(layer.lookCount());
        }
        if (nameHolds(*child, "zone")) {
            child->setVisible(false);
            child->addListener(runtime::events::Tap, *this, "activateZone", [this](runtime::Event&) { activateZone(); });
        }
    }
}

void MakeUp::wireCategoryButtons()
{
    for (const runtime::DisplayObjectPtr& child : children()) {
        if (!isCategoryButton(*child))
            continue;
        child->addListener(runtime::events::Tap, *this, "showSubCats", [this](runtime::Event& e) {
            if (!e.currentTarget)
                return;
            // but_5 opens category 5; a name with no number after the underscore does nothing.
            if (std::optional<int> k = numberAfter(e.currentTarget->name(), "_"))
                showSubCats(*k);
        });
    }
}

void MakeUp::restoreSavedLook(frame::GirlGame& g)
{
    if (!m_body)
        return;
    // Outfit and hair are always stored by the time door 3 opens, so no flag guards them; the
    // scan has already cleared the make-up, and the stored shades show only once done was tapped.
    frame::applyOutfitLayers(g, *m_body);
    frame::applySavedHair(g, *m_body, frame::figureHairParts);
    frame::applyStoredShades(g, *m_body);
    frame::applyOutfitMasksAndTints(g, *m_body);
}

void MakeUp::zoomIn()
{
    if (!m_body)
        return;
    // x and y are filled in here, so the fallback below can dereference them without a check.
    const runtime::TweenTo to{.x = zoomX, .y = m_variant.zoomY(), .scaleX = zoomScale, .scaleY = zoomScale};
    if (runtime::Scheduler* scheduler = runtime::schedulerFor(*this)) {
        scheduler->tween(m_body, zoomSeconds, to);
        return;
    }
    // Nothing to time it on: the face is shown at once.
    m_body->setPosition(*to.x, *to.y);
    m_body->setScale(zoomScale);
}

void MakeUp::hideZone()
{
    if (m_body)
        if (runtime::DisplayObjectPtr zone = m_body->child("zone"))
            zone->setVisible(false);
}

void MakeUp::showSubCats(int category)
{
    // The number comes from a button's name, so it is checked here; 2 to 7 pass.
    if (category < firstCategory || category > lastCategory) {
        runtime::diagnostic(path() + ": no make-up category " + std::to_string(category));
        return;
    }
    // A refused category returns before the zone and the cursor change, so the shade in hand stays
    // usable.
    if (!m_panel || !m_panel->accepts(category))
        return;
    // The shade in hand belongs to the earlier choice, so the zone and the tool go until a shade
    // of the new category is chosen.
    hideZone();
    setDefaultMouse();
    m_panel->open(category);
}

void MakeUp::startChangeItem(int shade)
{
    // The category is checked as well as the shade: outside 2 to 7 there is no layer to name and
    // no slot to fill.
    const int category = catNr();
    if (shade < firstShade || shade > lastShade || category < firstCategory || category > lastCategory)
        return;
    setCustomMouse(shade);
    // Looked up at each choice and held weakly. If the figure lacks the layer, the zone still
    // appears, but activateZone then finds nothing to lock and changes nothing.
    m_currentCat = m_body ? m_body->childAs<runtime::Clip>("cat_" + std::to_string(category)) : nullptr;
    if (m_currentCat.expired())
        runtime::diagnostic(path() + ": the figure has no make-up layer \"cat_" + std::to_string(category) + "\"");
    m_currentCatFrame = shade;
    if (m_body)
        if (runtime::DisplayObjectPtr zone = m_body->requireChild("zone"))
            zone->setVisible(true);
}

void MakeUp::activateZone()
{
    std::shared_ptr<runtime::Clip> layer = m_currentCat.lock();
    frame::GirlGame* g = game();
    const int category = catNr();
    if (!layer || !g || category < firstCategory || category > lastCategory)
        return;
    layer->gotoLook(m_currentCatFrame);
    // Category 5 writes slot 3; the range test above keeps the index within 0 to 5. The shade is
    // stored at once, without waiting for done.
    g->savedLook().makeUpArray[static_cast<std::size_t>(category - firstCategory)] = m_currentCatFrame;
    // A layer at full opacity starts again from nothing. The small allowance keeps five steps of
    // 0.2 from 0 at full opacity whatever the rounding of the sums.
    const double alpha = layer->alpha();
    // A layer at 0.4 goes to 0.6, one at 1 to 0. The step goes on from the layer's present opacity
    // even when the shade has just changed.
    layer->setAlpha(alpha >= 1 - 1e-9 ? 0 : alpha + opacityStep);
}

void MakeUp::closeSubPannel()
{
    hideZone();
    setDefaultMouse();
    if (m_panel)
        m_panel->close();
}

void MakeUp::setCustomMouse(int shade)
{
    if (m_cursor)
        m_cursor->take(catNr(), shade);
}

void MakeUp::setDefaultMouse()
{
    if (m_cursor)
        m_cursor->putAway();
}

void MakeUp::goEnd()
{
    frame::GirlGame* g = game();
    if (!g)
        return;
    g->data().makeUpPlayed = true;
    // Before the drawing below, so the tap zone is hidden when the figure is pictured and no shade
    // stays in hand on the end screen.
    hideZone();
    setDefaultMouse();
    showChild("buttons", false);
    for (const runtime::DisplayObjectPtr& child : children())
        if (isCategoryButton(*child))
            child->setVisible(false);
    showChild("frame", false);

    if (m_body) {
        auto end2 = std::dynamic_pointer_cast<runtime::Container>(requireChild("end2"));
        auto toDraw = end2 ? std::dynamic_pointer_cast<runtime::Container>(end2->requireChild("toDraw")) : nullptr;
        // A false result needs no handling: draw has then shown the placeholder again, and the end
        // screen comes either way.
        if (toDraw)
            (void)EndPicture::draw(*m_body, *toDraw, m_variant.endPicture);
    }
    endScreen(true);
    // After draw, which leaves the figure at the picture's scale. This also halts the opening zoom
    // if done was tapped before it ended.
    if (m_body)
        EndPicture::pose(*m_body, runtime::schedulerFor(*this), m_variant.endPicture.poseX);
    m_ended = true;
}

void MakeUp::endScreen(bool end)
{
    // The variant's list is shown or hidden as a whole: build passes false, goEnd true.
    for (const std::string& name : m_variant.endScreenChildren())
        showChild(name, end);
    if (end) {
        showChild("doneButton", false);
        showChild("infoButton", false);
        if (m_variant.switchesHomeButton())
            wire("homeButton", "goHome", &MakeUp::goHome);
        if (m_variant.hasHomePanel()) {
            if (auto home = std::dynamic_pointer_cast<runtime::Container>(requireChild("homePannel"))) {
                if (runtime::DisplayObjectPtr yes = home->requireChild("yes"))
                    yes->addListener(runtime::events::Tap, *this, "clickYes", [this](runtime::Event&) { clickYes(); });
                if (runtime::DisplayObjectPtr no = home->requireChild("no"))
                    no->addListener(runtime::events::Tap, *this, "clickNo", [this](runtime::Event&) { clickNo(); });
                // Closed again in case the question was open when done was tapped.
                home->setVisible(false);
            }
        }
        if (m_variant.hidesHomeButtonOnEnd())
            showChild("homeButton", false);
        return;
    }
    showChild("doneButton", true);
    showChild("infoButton", true);
    // Variants that do not switch the button keep its visibility as it stands; build wires goHome
    // for them too, after this call.
    if (m_variant.switchesHomeButton()) {
        showChild("homeButton", true);
        wire("homeButton", "goHome", &MakeUp::goHome);
    }
}

void MakeUp::goMore()
{
    // The tap is only passed on as an event raised on the root; this screen changes nothing
    // itself, and saveButtonEvent works the same way.
    if (frame::GirlGame* g = game())
        g->raiseOnRoot(frame::moduleEvents::ShareButtonClicked);
}

void MakeUp::saveButtonEvent()
{
    if (frame::GirlGame* g = game())
        g->raiseOnRoot(frame::moduleEvents::SaveButtonClicked);
}

void MakeUp::onReplay()
{
    frame::GirlGame* g = game();
    if (!g)
        return;
    // The game's data and the saved look are cleared together, and before restart, since no member
    // may be used after it.
    if (m_variant.clearsBeforeReplay()) {
        g->data().clear();
        g->savedLook().clear();
    }
    g->restart(); // this screen goes now; nothing may follow
}

void MakeUp::goChapterScreen()
{
    frame::GirlGame* g = game();
    if (!g)
        return;
    // Put away while the screen still exists; showChapter below ends it.
    setDefaultMouse();
    // The chapter counts as played here without the end screen having been shown.
    g->data().makeUpPlayed = true;
    g->showChapter(); // this screen goes now; nothing may follow
}

void MakeUp::goHome()
{
    // The question is skipped in this case, and home acts as if yes had been tapped.
    if (m_variant.homeLeadsStraightBack()) {
        clickYes();
        return;
    }
    showChild("homePannel", true);
}

void MakeUp::clickYes()
{
    frame::GirlGame* g = game();
    if (!g)
        return;
    // makeUpPlayed is left as it is, unlike in goChapterScreen, though shades already put on stay
    // in the saved look.
    setDefaultMouse();
    g->showChapter(); // this screen goes now; nothing may follow
}

void MakeUp::clickNo() { showChild("homePannel", false); }

void MakeUp::showInfoPannel()
{
    // The fade is made once, at the first tap that finds both panel and scheduler. If either is
    // lacking, nothing is kept and the next tap tries again.
    if (!m_infoFade) {
        runtime::DisplayObjectPtr panel = requireChild("infoPannel");
        runtime::Scheduler* scheduler = runtime::schedulerFor(*this);
        if (!panel || !scheduler)
            return;
        m_infoFade.emplace(*scheduler, panel, weak_from_this());
    }
    m_infoFade->show();
}

void MakeUp::hideInfoPannel()
{
    // Without a fade the panel has not been shown by showInfoPannel, so there is nothing to hide.
    if (m_infoFade)
        m_infoFade->hide();
}

} // namespace chapters
