/*
 * Finds the part of a worn garment that the picker works on and routes pattern choices to the
 * overlay of that garment's slot. Putting a garment on and tapping one both end in parseColors,
 * which goes through the garment's parts and keeps the last passing one as a weak target. Because
 * the strip can change the holder's look at any time, the pattern path asks liveHolder first
 * whether that target still sits in the garment on show.
 */
#include "chapters/dressing/ColourTarget.h"

#include "chapters/dressing/ColourPicker.h"
#include "chapters/dressing/DressingEngine.h"
#include "chapters/dressing/DressingLayout.h"
#include "chapters/dressing/GarmentSlots.h"
#include "module/ColourTargetRow.h"
#include "module/SavedLookRoutines.h"
#include "runtime/Clip.h"
#include "runtime/Shape.h"

#include <vector>

namespace chapters {

void ColourTarget::wirePatternButtons()
{
    // One handler serves all the buttons: it reads the number from the tapped button's own name,
    // so "b4" asks for pattern 4.
    auto panel = std::dynamic_pointer_cast<runtime::Container>(m_screen.requireChild("overlay_Mc"));
    if (!panel)
        return;
    for (int n = 1; n <= dressing::lastPattern; ++n)
        if (runtime::DisplayObjectPtr button = panel->requireChild("b" + std::to_string(n)))
            button->addListener(runtime::events::Tap, m_screen, "changeOverlay", [this](runtime::Event& e) {
                if (auto pattern = garmentSlots::patternNumber(e.currentTarget->name()))
                    changeOverlay(*pattern);
            });
}

// The holder must already show the new garment, since child 0 is what gets scanned. A holder name
// that matches no slot still gets its scan, only without a tint.
void ColourTarget::scanAfterWearing(runtime::Clip& holder)
{
    auto* garment = runtime::asContainer(holder.childAt(0).get());
    if (!garment)
        return;
    std::optional<runtime::ColorTint> slotColour;
    if (std::optional<int> slot = garmentSlots::slotOfHolder(holder.name()))
        slotColour = m_screen.itemsTempColor()[static_cast<std::size_t>(*slot)];
    parseColors(*garment, slotColour);
}

// Passing no slot colour leaves the tints on the garment as they are; the tap only chooses the
// target anew.
void ColourTarget::changeItemColor(runtime::Clip& holder)
{
    holder.setMouseEnabled(true);
    holder.setMouseChildren(true);
    if (auto* garment = runtime::asContainer(holder.childAt(0).get()))
        parseColors(*garment, std::nullopt);
}

// Each passing part overwrites m_toColor, so if the first and third parts pass, both take the slot
// colour but the third ends as the target. When none passes, the earlier target stays, which is
// why liveHolder has to check it.
void ColourTarget::parseColors(runtime::Container& garment, const std::optional<runtime::ColorTint>& slotColour)
{
    // A snapshot: the garment keeps its children, but the scan must not depend on that.
    const std::vector<runtime::DisplayObjectPtr> parts = garment.children();
    for (const runtime::DisplayObjectPtr& part : parts) {
        if (part->kind() != runtime::ObjectKind::Clip)
            continue; // only parts with looks are tried or changed
        if (!frame::isColourablePart(*part)) {
            part->setMouseEnabled(false);
            part->setMouseChildren(false);
            continue;
        }
        // A part too small to be pictured fails, and the scan goes on with the next one.
        if (frame::passesColourTargetRow(*part).value_or(false)) {
            part->addListener(runtime::events::Tap, m_screen, "changeColor", [this](runtime::Event&) { changeColor(); });
            // The kind check at the top of the loop makes this cast valid.
            m_toColor = std::static_pointer_cast<runtime::Clip>(part);
            // The tint goes on the part's first child, and only if that is a Shape; otherwise the
            // part keeps its colour.
            if (slotColour)
                if (auto* shape = dynamic_cast<runtime::Shape*>(static_cast<runtime::Clip&>(*part).childAt(0).get()))
                    shape->setTint(*slotColour);
            m_screen.picker().activatePicker();
        }
        m_screen.picker().activatePicker();
    }
}

void ColourTarget::changeColor() { m_screen.picker().activatePicker(); }

// Climbs from part to garment to holder to screen, and gives null as soon as one link no longer
// fits.
runtime::Clip* ColourTarget::liveHolder() const
{
    std::shared_ptr<runtime::Clip> part = m_toColor.lock();
    if (!part)
        return nullptr;
    runtime::Container* garment = part->parent();
    runtime::Container* holder = garment ? garment->parent() : nullptr;
    // A garment that something else keeps alive after the holder has moved on fails the child 0
    // comparison. The isClip test is what allows the cast at the end.
    if (!holder || holder->parent() != &m_screen || !holder->isClip() || holder->childAt(0).get() != garment)
        return nullptr;
    if (!garmentSlots::slotOfHolder(holder->name()))
        return nullptr;
    return static_cast<runtime::Clip*>(holder);
}

void ColourTarget::changeOverlay(int pattern)
{
    runtime::Clip* holder = liveHolder();
    if (!holder)
        return; // no colour target, or a stale one: nothing to pattern
    // The optional can be read without a test because liveHolder returns only holders whose name
    // gives a slot.
    const int slot = *garmentSlots::slotOfHolder(holder->name());
    // For a target in "sleeves_holder" the slot is 2, so "overlay3" takes the pattern.
    if (std::shared_ptr<runtime::Clip> overlay = m_screen.layer(garmentSlots::overlayOfSlot(slot)))
        overlay->gotoLook(pattern);
    if (pattern == dressing::lastPattern)
        m_screen.slide(m_screen.child("overlay_Mc"), dressing::patternPanelOutSeconds, {.y = dressing::patternPanelOutY});
}

} // namespace chapters
