#pragma once

#include "runtime/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace frame {

// The parts of the art a check belongs to. The chapter screens' checks can be switched on screen
// by screen as their art lands (see ArtValidationOptions).
enum class ArtSection { Host, Frame, ChapterScreen, Dressing, Hair, MakeUp, Wardrobe };
const char* artSectionName(ArtSection section);

// What code can tell apart: a button, a clip, or anything else (a container symbol, a shape, a
// text). NotButton and Container narrow "anything else" where the code needs children.
enum class ArtKind { Any, Button, Clip, Container, NotButton, EditableText };

// One check of the art, addressed by a path from a symbol of the library through instance names:
//   "GirlGameRoot/game/transition"   named instances, step by step
//   "game/<ChapterScreen>"           the child whose symbol is bound to class ChapterScreen
//   "cat_buttons/bodice_1@1"         the child as it lives on look 1 of its parent
//   "buttons/b1_1@2-4"               ... on each of the parent's looks 2 to 4 (each must have it)
// A path may match several instances (one per look, say); every one of them is checked.
struct ArtRule {
    ArtSection section = ArtSection::Frame;
    std::optional<ArtSection> alsoNeeds; // a second section that must be on for the check to run
    std::string path;
    bool required = true;          // false: the child must not exist
    ArtKind kind = ArtKind::Any;
    int exactLooks = 0;            // 0: any count
    int minLooks = 0;
    std::string className;         // the class the symbol must be bound to
    std::map<std::string, int> places;
    std::optional<std::pair<int, int>> span; // the exact span of the parent's looks
    std::optional<bool> visible;   // placed visibility
    std::optional<int> look;       // placed look of a clip
    std::optional<double> x, y;    // placed position
    bool tappable = false;         // takes pointer input, and nothing above it shuts its children off
    bool noPointer = false;        // neither it nor its children take pointer input
    bool first = false;            // the back-most child of its parent
    std::optional<int> childCount; // exactly this many instances in all

    // On every look of the symbol, its back-most child is of this kind with at least this many looks.
    std::optional<std::pair<ArtKind, int>> firstChildOnEveryLook;
    std::optional<int> emptyOnLook;      // nothing lives on this look
    std::optional<std::pair<int, runtime::Rect>> reachesOnLook; // what lives on the look spans the rectangle
    std::optional<double> originCentred; // bounds centred on the origin, within this share of the size
    std::vector<std::string> aboveClasses; // stacked in front of every sibling bound to these classes
    // Direct children whose names hold the substring, other than the allowed names, are faults.
    std::vector<std::pair<std::string, std::vector<std::string>>> reservedSubstrings;
    bool garmentHolder = false;          // looks 1..n-1 hold a garment clip first, the last look nothing
    std::optional<std::pair<double, double>> alphaBetween; // placed opacity strictly between the two
    std::optional<double> alphaAtLeast;  // placed opacity at least this
    // The figure the end screen draws into a picture of F^2 times its size and then poses at
    // (poseX, 97), scale 0.73: every look of every child must lie at its own x, y >= 0, the picture
    // must be one the drawing layer can make, and the pose must stay on the screen.
    struct EndPicture {
        double scaleFactor = 2;
        double poseX = 330;
    };
    std::optional<EndPicture> endPicture;

    explicit ArtRule(std::string p, ArtSection s) : section(s), path(std::move(p)) {}

    ArtRule& absent() { required = false; return *this; }
    ArtRule& present(bool yes) { required = yes; return *this; }
    ArtRule& is(ArtKind k) { kind = k; return *this; }
    ArtRule& button() { kind = ArtKind::Button; tappable = true; return *this; }
    ArtRule& clip(int looks = 0) { kind = ArtKind::Clip; exactLooks = looks; return *this; }
    ArtRule& atLeastLooks(int n) { minLooks = n; return *this; }
    ArtRule& boundTo(std::string c) { className = std::move(c); return *this; }
    ArtRule& place(std::string label, int lookNumber) { places[std::move(label)] = lookNumber; return *this; }
    ArtRule& onlyOnLooks(int firstLook, int lastLook) { span = {firstLook, lastLook}; return *this; }
    ArtRule& placedVisible(bool v) { visible = v; return *this; }
    ArtRule& placedLook(int l) { look = l; return *this; }
    ArtRule& placedAt(double px, double py) { x = px; y = py; return *this; }
    ArtRule& placedAtY(double py) { y = py; return *this; }
    ArtRule& onlyWith(ArtSection other) { alsoNeeds = other; return *this; }
    ArtRule& takesTaps() { tappable = true; return *this; }
    ArtRule& ignoresPointer() { noPointer = true; return *this; }
    ArtRule& backMost() { first = true; return *this; }
    ArtRule& children(int n) { childCount = n; return *this; }
    ArtRule& firstChildIs(ArtKind k, int looks) { firstChildOnEveryLook = {k, looks}; return *this; }
    ArtRule& emptyOn(int l) { emptyOnLook = l; return *this; }
    ArtRule& reachesOn(int l, runtime::Rect r) { reachesOnLook = {l, r}; return *this; }
    ArtRule& centredOrigin(double share) { originCentred = share; return *this; }
    ArtRule& above(std::vector<std::string> classes) { aboveClasses = std::move(classes); return *this; }
    ArtRule& reserve(std::string substring, std::vector<std::string> allowed)
    {
        reservedSubstrings.emplace_back(std::move(substring), std::move(allowed));
        return *this;
    }
    ArtRule& holdsGarments() { garmentHolder = true; return *this; }
    ArtRule& startsBetween(double low, double high) { alphaBetween = std::make_pair(low, high); return *this; }
    ArtRule& showsAtLeast(double alpha) { alphaAtLeast = alpha; return *this; }
    ArtRule& drawnForEndPicture(double scaleFactor, double poseX)
    {
        endPicture = EndPicture{scaleFactor, poseX};
        return *this;
    }
};

} // namespace frame
