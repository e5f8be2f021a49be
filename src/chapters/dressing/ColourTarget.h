#pragma once

#include "runtime/Color.h"

#include <memory>
#include <optional>

namespace runtime {
class Clip;
class Container;
} // namespace runtime

namespace chapters {

class DressingEngine;

// Which part of a worn garment the colour picker recolours, and the pattern panel that gives the
// garment slot of that part one of six patterns. A garment put on, or tapped, has each of its
// colourable parts tried with the row test; the last one that passes becomes the colour target.
class ColourTarget {
public:
    explicit ColourTarget(DressingEngine& screen) : m_screen(screen) {}

    // The set-up's part: the pattern buttons answer taps.
    void wirePatternButtons();

    // A garment button has just put a garment on in `holder`: its passing parts take the
    // colour its slot carries on this visit.
    void scanAfterWearing(runtime::Clip& holder);
    // Handlers, by the names the taps reach them.
    void changeItemColor(runtime::Clip& holder); // a tap on a worn garment
    void changeColor();                           // a tap on a part that passed
    void changeOverlay(int pattern);

    // The colour target, as long as it still exists (it may be stale).
    std::shared_ptr<runtime::Clip> toColor() const { return m_toColor.lock(); }
    // The colour target's holder while the target belongs to the garment its holder shows;
    // null when there is no target or it is stale.
    runtime::Clip* liveHolder() const;

private:
    void parseColors(runtime::Container& garment, const std::optional<runtime::ColorTint>& slotColour);

    DressingEngine& m_screen;
    std::weak_ptr<runtime::Clip> m_toColor;
};

} // namespace chapters
