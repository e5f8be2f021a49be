/*
 * Dresses a figure by moving its named child clips to the look numbers the game has saved. The
 * outfit takes two passes: overlays and holders first, then masks and tints, which depend on what
 * the holders show by then. Hair takes its style before its colour, and make-up is wiped before
 * the stored shades go on. applySavedLook runs all three, with guards that can tie hair and outfit
 * to their chapter flags.
 */
#include "module/SavedLookRoutines.h"

#include "module/GirlGame.h"
#include "runtime/Clip.h"
#include "runtime/Diagnostics.h"
#include "runtime/Shape.h"

#include <array>

namespace frame {

namespace {

struct GarmentSlot {
    const char* holder;
    const char* mask;
    const char* overlay;
};
// Slot s of the saved look's garment arrays.
constexpr std::array<GarmentSlot, 3> garmentSlots = {{
    {"bottom_holder", "bottom_mask", "overlay1"},
    {"bodice_holder", "bodice_mask", "overlay2"},
    {"sleeves_holder", "sleeves_mask", "overlay3"},
}};

// Each static_cast to Clip in this file rests on this test, made directly or through
// isColourablePart or isMakeUpLayer.
bool isPlainClip(const runtime::DisplayObject& o) { return o.kind() == runtime::ObjectKind::Clip; }

// The named layer as a clip; a diagnostic line when the art lacks it or it has no looks.
runtime::Clip* layer(runtime::Container& parent, const std::string& name)
{
    runtime::DisplayObjectPtr child = parent.requireChild(name);
    if (!child)
        return nullptr;
    if (!isPlainClip(*child)) {
        runtime::diagnostic(child->path() + ": expected a layer with looks; left alone");
        return nullptr;
    }
    return static_cast<runtime::Clip*>(child.get());
}

void tintGarment(runtime::Clip& holder, const runtime::ColorTint& tint)
{
    // A holder showing its empty look holds no garment, and a garment without parts takes
    // nothing; the colour stays stored all the same.
    auto* garment = dynamic_cast<runtime::Container*>(holder.childAt(0).get());
    if (!garment)
        return;
    for (const runtime::DisplayObjectPtr& part : garment->children()) {
        if (!isColourablePart(*part))
            continue;
        // The tint goes on the shape that is the part's first child, not on the part; a part that
        // starts with anything else is passed over.
        auto* shape = dynamic_cast<runtime::Shape*>(static_cast<runtime::Clip&>(*part).childAt(0).get());
        if (shape)
            shape->setTint(tint);
    }
}

} // namespace

bool isColourablePart(const runtime::DisplayObject& child)
{
    if (!isPlainClip(child))
        return false;
    const std::string& name = child.name();
    // Without an underscore, find gives npos and the whole name is compared. So "c" and "c_1"
    // match, while "cat_2" is cut to "cat" and does not.
    return name.substr(0, name.find('_')) == "c";
}

bool isMakeUpLayer(const runtime::DisplayObject& child)
{
    return isPlainClip(child) && child.name().find("cat") != std::string::npos;
}

void applyOutfitLayers(const GirlGame& game, runtime::Container& figure)
{
    const SavedLook& look = game.savedLook();
    for (std::size_t s = 0; s < garmentSlots.size(); ++s) {
        if (runtime::Clip* overlay = layer(figure, garmentSlots[s].overlay)) {
            // The last look is set first as the fallback. With 9 looks, a stored 0 leaves the
            // overlay at 9, and a stored 4 then moves it to 4.
            overlay->gotoLook(overlay->lookCount());
            overlay->setBlendMode(runtime::BlendMode::Overlay);
            overlay->setMouseEnabled(false);
            overlay->setMouseChildren(false);
            overlay->gotoLook(look.overlayNr[s]);
        }
    }
    // Holders get no such fallback, so a stored 0 keeps the garment the figure already shows.
    for (std::size_t s = 0; s < garmentSlots.size(); ++s)
        if (runtime::Clip* holder = layer(figure, garmentSlots[s].holder))
            holder->gotoLook(look.frameNr[s]);
}

void applyOutfitMasksAndTints(const GirlGame& game, runtime::Container& figure)
{
    const SavedLook& look = game.savedLook();
    for (const GarmentSlot& slot : garmentSlots) {
        runtime::Clip* holder = layer(figure, slot.holder);
        runtime::Clip* mask = layer(figure, slot.mask);
        // Copies the look the holder really shows, not the stored number, so the two agree even
        // when that number was 0 or was clamped.
        if (holder && mask)
            mask->gotoLook(holder->currentLook());
    }
    for (std::size_t s = 0; s < garmentSlots.size(); ++s) {
        if (!look.itemColor[s])
            continue;
        // Tints land on the garment shown at this moment, so the holders must have been moved
        // before. A missing holder was already reported by the loop above.
        if (auto holder = std::dynamic_pointer_cast<runtime::Clip>(figure.child(garmentSlots[s].holder)))
            tintGarment(*holder, *look.itemColor[s]);
    }
}

void applySavedOutfit(const GirlGame& game, runtime::Container& figure)
{
    applyOutfitLayers(game, figure);
    applyOutfitMasksAndTints(game, figure);
}

void applySavedHair(const GirlGame& game, runtime::Container& figure, const HairPartNames& parts)
{
    const SavedLook& look = game.savedLook();
    // This order must match the hair arrays' indices: 0 front, 1 middle, 2 back.
    const std::array<const std::string*, 3> names = {&parts.front, &parts.middle, &parts.back};
    for (std::size_t i = 0; i < names.size(); ++i) {
        runtime::Clip* part = layer(figure, *names[i]);
        if (!part)
            continue;
        part->gotoLook(look.frameHairNr[i]);
        // The colour layer of the style shown now, which may be a fresh one.
        runtime::DisplayObjectPtr colour = part->childAt(0);
        if (colour && isPlainClip(*colour))
            static_cast<runtime::Clip&>(*colour).gotoLook(look.frameHairColorNr[i]);
    }
}

void clearMakeUp(runtime::Container& face)
{
    // A snapshot: a look change may build or drop children of its own, never the face's.
    const std::vector<runtime::DisplayObjectPtr> children = face.children();
    for (const runtime::DisplayObjectPtr& child : children)
        if (isMakeUpLayer(*child)) {
            auto& clip = static_cast<runtime::Clip&>(*child);
            // The last look is the one without make-up, so a layer with 8 looks goes to look 8.
            clip.gotoLook(clip.lookCount());
        }
}

void applyStoredShades(const GirlGame& game, runtime::Container& face)
{
    // While the flag is unset, stored shades are ignored and the face stays as the caller left it.
    if (!game.data().makeUpPlayed)
        return;
    const SavedLook& look = game.savedLook();
    // Layer cat_2 takes entry 0 and cat_7 entry 5. A stored 0 keeps the bare look when clearMakeUp
    // ran before.
    for (int k = 2; k <= 7; ++k)
        if (runtime::Clip* shade = layer(face, "cat_" + std::to_string(k)))
            shade->gotoLook(look.makeUpArray[static_cast<std::size_t>(k - 2)]);
}

void applySavedMakeUp(const GirlGame& game, runtime::Container& face)
{
    clearMakeUp(face);
    applyStoredShades(game, face);
}

void applySavedLook(const GirlGame& game, runtime::Container& figure, const HairPartNames& parts,
                    runtime::Container* face, Guard outfit, Guard hair)
{
    const Data& flags = game.data();
    // Make-up has no guard: a given face is always wiped, and the flag decides only about the
    // shades.
    if (face)
        applySavedMakeUp(game, *face);
    // With WhilePlayed and the flag unset, the figure keeps the hair it came with.
    if (hair == Guard::Always || flags.hairPlayed)
        applySavedHair(game, figure, parts);
    if (outfit == Guard::Always || flags.dressingPlayed)
        applySavedOutfit(game, figure);
}

} // namespace frame
