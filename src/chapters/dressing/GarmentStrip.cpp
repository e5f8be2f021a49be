/*
 * Runs the category tabs, the paged strip of garment buttons and the putting on and taking off of
 * garments. The selected category word ties them together: a tab sets it, and both the button
 * names and the holder and mask to change are built from it. The page number m_tweenNr must agree
 * with where the strip and marker stand or are sliding to, because a tab change works out the way
 * back from it. A garment change goes on to the colour target or the picker, and then decides
 * whether Next shows.
 */
#include "chapters/dressing/GarmentStrip.h"

#include "chapters/dressing/ColourPicker.h"
#include "chapters/dressing/ColourTarget.h"
#include "chapters/dressing/DressingEngine.h"
#include "chapters/dressing/DressingLayout.h"
#include "chapters/dressing/GarmentSlots.h"
#include "runtime/Clip.h"
#include "runtime/Diagnostics.h"

namespace chapters {

namespace {

// Looks are numbered from 1, and tabs use these two.
enum TabLook { Normal = 1, Selected = 2 };

} // namespace

void GarmentStrip::setUpCategories()
{
    for (int tab = 1; tab <= static_cast<int>(garmentSlots::catArray.size()); ++tab) {
        const std::string category = garmentSlots::categoryOfTab(tab);
        if (std::shared_ptr<runtime::Clip> holder = m_screen.layer(garmentSlots::holderName(category))) {
            // The last look is the one without a garment; changeHoldersFrame goes back to it to
            // take one off, and checkNextState compares against it.
            holder->gotoLook(holder->lookCount());
            holder->setHandCursor(true);
        }
        if (std::shared_ptr<runtime::Clip> mask = m_screen.layer(garmentSlots::maskName(category)))
            mask->gotoLook(mask->lookCount());
        std::shared_ptr<runtime::Clip> tabClip = m_screen.layer(garmentSlots::tabName(tab));
        if (!tabClip)
            continue;
        tabClip->setHandCursor(true);
        tabClip->gotoLook(tab == 1 ? Selected : Normal);
        tabClip->addListener(runtime::events::Tap, m_screen, "changeSubButtons",
                             [this, tab](runtime::Event&) { changeSubButtons(tab); });
    }
    // Must be set before addButtonsListeners runs, which builds its button names from this word.
    m_selectedString = garmentSlots::categoryOfTab(1);
    if (std::shared_ptr<runtime::Clip> strip = m_screen.layer("cat_buttons"))
        strip->gotoLook(1);
}

// Puts the picker and pattern panel away, marks the new tab, and brings the strip back to its
// first page showing the new category. The strip's look number is the tab number.
void GarmentStrip::changeSubButtons(int tab)
{
    m_screen.picker().hidePicker();
    m_screen.slide(m_screen.child("overlay_Mc"), dressing::patternPanelOutSeconds, {.y = dressing::patternPanelOutY});

    for (int j = 1; j <= static_cast<int>(garmentSlots::catArray.size()); ++j) {
        std::shared_ptr<runtime::Clip> tabClip = m_screen.layer(garmentSlots::tabName(j));
        if (j == tab)
            m_selectedString = garmentSlots::categoryOfTab(j);
        if (tabClip)
            tabClip->gotoLook(j == tab ? Selected : Normal);
    }
    std::shared_ptr<runtime::Clip> strip = m_screen.layer("cat_buttons");
    runtime::DisplayObjectPtr marker = m_screen.requireChild("scrollButton");
    if (strip)
        strip->gotoLook(tab);

    // A page slide still running ends first, so that the move back to the first page starts
    // from where the slide was going; its completion gives the arrows back.
    if (strip)
        m_screen.finishSlides(*strip);
    if (marker)
        m_screen.finishSlides(*marker);
    // Undoes all page steps in one move: on page 2 the strip goes 400 to the right and the marker
    // 225 to the left. This is right only because the finished slides stand where m_tweenNr says
    // they do.
    if (strip)
        strip->setX(strip->x() + dressing::pageStep * m_tweenNr);
    if (marker)
        marker->setX(marker->x() - dressing::markerStep * m_tweenNr);
    m_tweenNr = 0;
    // Comes after the strip's change of look and of m_selectedString, so that the new category's
    // buttons are the ones looked up.
    addButtonsListeners();
}

// Pages count from 0, so with three pages the last step is from 1 to 2.
void GarmentStrip::tweenNext()
{
    if (m_tweenNr < dressing::pageCount - 1)
        slidePage(+1);
}

void GarmentStrip::tweenPrev()
{
    if (m_tweenNr > 0)
        slidePage(-1);
}

void GarmentStrip::slidePage(int direction)
{
    runtime::DisplayObjectPtr strip = m_screen.requireChild("cat_buttons");
    if (!strip)
        return; // without the strip no slide would give the arrows back
    runtime::DisplayObjectPtr marker = m_screen.requireChild("scrollButton");
    // The page number changes as the slide starts, not when it ends, so a tab tapped halfway
    // already counts the new page.
    m_tweenNr += direction;
    // The arrows go quiet before the slide, because a second tap would take its target from a
    // strip in mid-move. The order is also needed without a clock: slide then completes at once,
    // and removing the listeners afterwards would leave the arrows dead.
    removeArrowListeners();
    // Next moves the strip 200 to the left, while the marker moves 112.5 to the right. Only the
    // strip's slide carries the completion, so a missing marker cannot keep the arrows from coming
    // back.
    m_screen.slide(strip, dressing::pageSlideSeconds, {.x = strip->x() - direction * dressing::pageStep},
                   [this] { addListeners(); });
    if (marker)
        m_screen.slide(marker, dressing::pageSlideSeconds, {.x = marker->x() + direction * dressing::markerStep});
}

void GarmentStrip::addListeners()
{
    if (runtime::DisplayObjectPtr next = m_screen.requireChild("nextB"))
        next->addListener(runtime::events::Tap, m_screen, "tweenNext", [this](runtime::Event&) { tweenNext(); });
    if (runtime::DisplayObjectPtr prev = m_screen.requireChild("prevB"))
        prev->addListener(runtime::events::Tap, m_screen, "tweenPrev", [this](runtime::Event&) { tweenPrev(); });
}

void GarmentStrip::removeArrowListeners()
{
    for (const char* arrow : {"nextB", "prevB"})
        if (runtime::DisplayObjectPtr button = m_screen.child(arrow)) {
            // Listeners are taken off by handler name, so these strings must match the ones in
            // addListeners.
            button->removeListener(runtime::events::Tap, m_screen, "tweenNext");
            button->removeListener(runtime::events::Tap, m_screen, "tweenPrev");
        }
}

void GarmentStrip::addButtonsListeners()
{
    // Garment buttons are looked up in the strip only: the strip's "bodice_1" is not the tab.
    auto strip = std::dynamic_pointer_cast<runtime::Container>(m_screen.requireChild("cat_buttons"));
    if (!strip)
        return;
    // Each category has eight buttons, for example "sleeves_1" to "sleeves_8". The handler reads
    // the garment number from the tapped button's name.
    for (int n = 1; n <= 8; ++n)
        if (runtime::DisplayObjectPtr button = strip->requireChild(m_selectedString + "_" + std::to_string(n)))
            button->addListener(runtime::events::Tap, m_screen, "changeHoldersFrame", [this](runtime::Event& e) {
                if (auto garment = garmentSlots::numberAfterUnderscore(e.currentTarget->name()))
                    changeHoldersFrame(*garment);
            });
}

// Tapping the garment she wears takes it off: with look 3 showing, garment 3 sends the holder to
// its last look, while garment 5 sends it to look 5. The mask gets the same look number as the
// holder, so the two must have their looks in the same order.
void GarmentStrip::changeHoldersFrame(int garment)
{
    std::shared_ptr<runtime::Clip> holder = m_screen.layer(garmentSlots::holderName(m_selectedString));
    if (!holder)
        return;
    std::shared_ptr<runtime::Clip> mask = m_screen.layer(garmentSlots::maskName(m_selectedString));
    // Has to be read before gotoLook, which changes the current look.
    const bool takeOff = holder->currentLook() == garment;
    const int look = takeOff ? holder->lookCount() : garment;
    holder->gotoLook(look);
    if (mask)
        mask->gotoLook(look);
    holder->addListener(runtime::events::Tap, m_screen, "changeItemColor", [this](runtime::Event& e) {
        if (e.currentTarget && e.currentTarget->isClip())
            m_screen.target().changeItemColor(static_cast<runtime::Clip&>(*e.currentTarget));
    });
    // Runs after gotoLook because the scan reads the garment the holder now shows. Taking off
    // leaves nothing to colour, so the picker is hidden instead.
    if (takeOff)
        m_screen.picker().hidePicker();
    else
        m_screen.target().scanAfterWearing(*holder);
    checkNextState();
}

void GarmentStrip::checkNextState()
{
    std::shared_ptr<runtime::Clip> bodice = m_screen.layer(garmentSlots::holderName("bodice"));
    runtime::DisplayObjectPtr next = m_screen.requireChild("nextButton");
    // Next is visible for every bodice look but the last, the empty one. If either object is
    // missing, its visibility is left alone.
    if (bodice && next)
        next->setVisible(bodice->currentLook() != bodice->lookCount());
}

} // namespace chapters
