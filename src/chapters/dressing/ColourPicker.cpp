#include "chapters/dressing/ColourPicker.h"

#include "chapters/dressing/ColourField.h"
#include "chapters/dressing/ColourTarget.h"
#include "chapters/dressing/DressingEngine.h"
#include "chapters/dressing/DressingLayout.h"
#include "chapters/dressing/GarmentSlots.h"
#include "render/Picture.h"
#include "runtime/Clip.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

#include <cmath>

namespace chapters {

namespace {

bool isWithin(const runtime::DisplayObject* object, const runtime::DisplayObject& ancestor)
{
    for (; object; object = object->parent())
        if (object == &ancestor)
            return true;
    return false;
}

} // namespace

std::shared_ptr<runtime::Container> ColourPicker::area() const
{
    auto picker = std::dynamic_pointer_cast<runtime::Container>(m_screen.requireChild("pickerMc"));
    return picker ? std::dynamic_pointer_cast<runtime::Container>(picker->requireChild("cp")) : nullptr;
}

void ColourPicker::wireClose()
{
    auto picker = std::dynamic_pointer_cast<runtime::Container>(m_screen.requireChild("pickerMc"));
    if (!picker)
        return;
    if (runtime::DisplayObjectPtr close = picker->requireChild("closeP"))
        close->addListener(runtime::events::Tap, m_screen, "deactivatePicker", [this](runtime::Event&) { deactivatePicker(); });
}

void ColourPicker::createPicker()
{
    std::shared_ptr<runtime::Container> cp = area();
    if (!cp)
        return;
    cp->addChild(ColourField::make()); // at the area's origin, in front of its own art
    std::weak_ptr<runtime::Container> weakArea = cp;
    cp->addListener(runtime::events::PointerMove, m_screen, "changeObject", [this, weakArea](runtime::Event& e) {
        // Moves come from anywhere on the screen; only those over the area, or over anything
        // in it that the pointer reaches, pick a colour.
        std::shared_ptr<runtime::Container> area = weakArea.lock();
        runtime::Stage* stage = area ? area->stage() : nullptr;
        if (stage && isWithin(stage->objectUnderPointer().get(), *area))
            changeObject(e.stagePoint);
    });
    cp->addListener(runtime::events::Tap, m_screen, "deactivatePicker", [this](runtime::Event&) { deactivatePicker(); });
}

std::optional<runtime::ColorTint> ColourPicker::sample(const runtime::Container& cp, runtime::Point stagePoint) const
{
    // The colour is that of one pixel of a picture as large as the area measures in the picker,
    // with the area's content drawn into it in the area's own units.
    const double w = cp.width(), h = cp.height();
    if (!(w >= 1) || !(h >= 1))
        return std::nullopt;
    std::optional<runtime::Point> local = cp.globalToLocal(stagePoint);
    if (!local || !std::isfinite(local->x) || !std::isfinite(local->y))
        return std::nullopt;
    const double px = std::trunc(local->x), py = std::trunc(local->y);
    // What that picture does not hold (the fraction cut from its size, content left of or above
    // the area's origin) has no colour of its own to give: the garment keeps the one it has.
    if (px < 0 || py < 0 || px >= std::floor(w) || py >= std::floor(h))
        return std::nullopt;
    // Only the pixel read is drawn: the content moved by whole units lands on it exactly as it
    // would in the whole picture, at a small part of the cost of every move.
    render::PictureResult made = render::Picture::create(1, 1, render::PictureFill::OpaqueWhite);
    if (!made.picture || !made.picture->drawObject(cp, {.offsetX = -px, .offsetY = -py}))
        return std::nullopt;
    return made.picture->pixel(0, 0);
}

void ColourPicker::changeObject(runtime::Point stagePoint)
{
    // Without a live colour target nothing is stored and nothing changes, so the picture is
    // not even made.
    runtime::Clip* holder = m_screen.target().liveHolder();
    std::shared_ptr<runtime::Clip> part = m_screen.target().toColor();
    std::shared_ptr<runtime::Container> cp = area();
    if (!holder || !part || !cp)
        return;
    std::optional<runtime::ColorTint> colour = sample(*cp, stagePoint);
    if (!colour)
        return;
    const int slot = *garmentSlots::slotOfHolder(holder->name());
    m_screen.itemsTempColor()[static_cast<std::size_t>(slot)] = *colour;
    if (auto* shape = dynamic_cast<runtime::Shape*>(part->childAt(0).get()))
        shape->setTint(*colour);
}

void ColourPicker::activatePicker()
{
    runtime::DisplayObjectPtr picker = m_screen.requireChild("pickerMc");
    if (picker) {
        picker->setVisible(true);
        m_screen.slide(picker, dressing::pickerSlideSeconds, {.x = dressing::pickerShownX, .y = dressing::pickerY});
    }
    m_screen.slide(m_screen.requireChild("overlay_Mc"), dressing::pickerSlideSeconds, {.y = dressing::patternPanelInY});
}

void ColourPicker::hidePicker()
{
    m_screen.slide(m_screen.requireChild("pickerMc"), dressing::pickerSlideSeconds,
                   {.x = dressing::pickerHiddenX, .y = dressing::pickerY});
}

void ColourPicker::deactivatePicker()
{
    if (m_screen.behaviour().pickerCloseHides)
        hidePicker();
}

} // namespace chapters
