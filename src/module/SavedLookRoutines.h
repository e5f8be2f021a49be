#pragma once

#include <string>

namespace runtime {
class Container;
class DisplayObject;
} // namespace runtime

namespace frame {

class GirlGame;

// The names of a figure's front, middle and back hair parts.
struct HairPartNames {
    std::string front, middle, back;
};
// On the chapter screen's, the dressing chapter's and the make-up chapter's figures.
inline const HairPartNames figureHairParts{"front", "mid", "back"};
// On the hair chapter's figure.
inline const HairPartNames hairChapterHairParts{"cat_2", "cat_3", "cat_4"};

// Whether a step runs on every call or only while its chapter flag is set.
enum class Guard { Always, WhilePlayed };

// The routines that put a screen's figure into the saved look the game keeps. They read the
// saved look and the chapter flags and never write them; a stored 0 leaves its layer as it is.
// Layers are found by name among the direct children of the container given. A missing layer,
// or a stored number beyond a layer's looks, gives a diagnostic line and is skipped or clamped.

// Pattern overlays, garment holders, their masks and the colour tints of garment slots 0 to 2.
void applySavedOutfit(const GirlGame& game, runtime::Container& figure);
// The outfit in two halves, for a caller that puts other layers in between: overlays and
// holders (steps 1 to 3), then masks and tints (steps 4 and 5).
void applyOutfitLayers(const GirlGame& game, runtime::Container& figure);
void applyOutfitMasksAndTints(const GirlGame& game, runtime::Container& figure);

// Style, then colour of the style now shown, of the front, middle and back hair parts.
void applySavedHair(const GirlGame& game, runtime::Container& figure, const HairPartNames& parts);

// Every make-up layer of the face to its no-make-up look, then the stored shades while
// makeUpPlayed is set.
void applySavedMakeUp(const GirlGame& game, runtime::Container& face);
void clearMakeUp(runtime::Container& face);
void applyStoredShades(const GirlGame& game, runtime::Container& face);

// The three on one figure: make-up when a face is given, then hair and outfit, each under its
// guard (dressingPlayed for the outfit, hairPlayed for the hair).
void applySavedLook(const GirlGame& game, runtime::Container& figure, const HairPartNames& parts,
                    runtime::Container* face, Guard outfit, Guard hair);

// A direct child of a garment that takes its slot's colour: a clip whose name, cut at the first
// "_", reads exactly "c".
bool isColourablePart(const runtime::DisplayObject& child);
// A make-up layer of a face: a clip whose name holds "cat" anywhere (case-sensitive).
bool isMakeUpLayer(const runtime::DisplayObject& child);

} // namespace frame
