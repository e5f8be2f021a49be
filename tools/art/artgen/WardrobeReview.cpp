/*
 * Poses figures and whole screens from the module art libraries and draws them to PNG files. The
 * entry point at the end loads one library at a time and passes it to girlSheets, and for some
 * keys to screenSheets. Both make new instances and set them up by slash-separated paths, which
 * look, show and tint resolve with find. girlSheets gathers many figures on a Sheet; screenSheets
 * renders 800 by 600 screens. A path that leads nowhere is reported and passed over, so the bool
 * results tell only of loading and writing.
 */
#include "artgen/WardrobeReview.h"

#include "artgen/FigureArt.h"
#include "artgen/GirlParams.h"
#include "artgen/ReviewPicture.h"
#include "artgen/ScreenVariant.h"
#include "render/Picture.h"
#include "runtime/ArtLoader.h"
#include "runtime/Clip.h"
#include "runtime/Container.h"
#include "runtime/Diagnostics.h"
#include "runtime/Shape.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace artgen {

namespace {

using Library = std::shared_ptr<const runtime::ArtLibrary>;
using runtime::DisplayObjectPtr;

// Walks down one name at a time: "back/colour" takes the child "back" of root, then its child
// "colour". A missing name, a step through an object that is no container, or a null root gives
// null and a diagnostic with the full path.
DisplayObjectPtr find(const DisplayObjectPtr& root, const std::string& path)
{
    DisplayObjectPtr at = root;
    std::size_t start = 0;
    while (at) {
        std::size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const runtime::Container* c = runtime::asContainer(at.get());
        at = c ? c->child(name) : nullptr;
        // This must leave the loop after the last name: npos + 1 wraps to 0, so the next round
        // would read the path again from its start, below the object just found.
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    if (!at)
        runtime::diagnostic("review: no " + path);
    return at;
}

void look(const DisplayObjectPtr& root, const std::string& path, int n)
{
    if (auto clip = std::dynamic_pointer_cast<runtime::Clip>(find(root, path)))
        clip->gotoLook(n);
}

void show(const DisplayObjectPtr& root, const std::string& path, bool visible)
{
    if (auto o = find(root, path))
        o->setVisible(visible);
}

// The colour the picker gives a garment: on the first child of its cloth part.
void tint(const DisplayObjectPtr& figure, const std::string& holder, runtime::Rgb colour)
{
    auto part = find(figure, holder + "/garment/c");
    const runtime::Container* c = part ? runtime::asContainer(part.get()) : nullptr;
    if (c && c->childAt(0))
        c->childAt(0)->setTint(colour);
}

// A sheet of cells, each a window onto one drawing: `region` of the drawing's own units fills
// the cell.
class Sheet {
public:
    Sheet(int columns, int rows, double cellW, double cellH)
        : m_columns(columns), m_cellW(cellW), m_cellH(cellH), m_root(runtime::Container::create())
    {
        m_root->addChild(reviewBackdrop(columns * cellW, rows * cellH, {0xf4, 0xf1, 0xf8}));
        m_width = static_cast<int>(columns * cellW);
        m_height = static_cast<int>(rows * cellH);
    }
    // Cells are numbered from 0, row by row: with 8 columns, index 10 is column 2 of row 1. A null
    // drawing leaves its cell bare. The drawing's position, scale and mask are overwritten, so
    // each cell needs an instance of its own.
    void put(int index, const DisplayObjectPtr& drawing, const runtime::Rect& region)
    {
        if (!drawing)
            return;
        auto cell = runtime::Container::create();
        cell->setPosition((index % m_columns) * m_cellW, (index / m_columns) * m_cellH);
        // The mask has the size and place of the white card under the drawing, 2 units inside the
        // cell on every side, so nothing spills into the neighbouring cells.
        auto window = reviewBackdrop(m_cellW - 4, m_cellH - 4, {0, 0, 0});
        window->setPosition(2, 2);
        cell->addChild(reviewBackdrop(m_cellW - 4, m_cellH - 4, {0xff, 0xff, 0xff}));
        cell->childAt(0)->setPosition(2, 2);
        cell->addChild(window);
        // The smaller ratio fits the whole region without distortion. For kWhole in a 150 x 330
        // cell that is min(146 / 270, 326 / 600) = 0.541, so the width decides.
        double s = std::min((m_cellW - 4) / region.width, (m_cellH - 4) / region.height);
        drawing->setScale(s);
        // Moves the region's top-left corner onto the card's corner at (2, 2); any spare room is
        // at the right or the bottom and shows what the drawing has beyond the region.
        drawing->setPosition(2 - region.x * s, 2 - region.y * s);
        drawing->setMask(window);
        cell->addChild(drawing);
        m_root->addChild(cell);
    }
    bool write(const std::string& file) const { return writeReviewPicture(file, m_width, m_height, *m_root); }

private:
    int m_columns;
    double m_cellW, m_cellH;
    int m_width = 0, m_height = 0;
    std::shared_ptr<runtime::Container> m_root;
};

// The same index pairs a slot with its overlay, and the garment, colour and pattern arrays used
// with it follow this order too: entry 0 is the bottom with overlay1.
const char* const kSlots[] = {"bottom", "bodice", "sleeves"};
const char* const kOverlays[] = {"overlay1", "overlay2", "overlay3"};

// Her own units: the whole girl, the hair zoom's window, the make-up zoom's window.
const runtime::Rect kWhole{190, 10, 270, 600, false};
const runtime::Rect kHairWindow{176, 0, 296, 222, false};

bool girlSheets(const Library& lib, const std::string& key, const std::string& out)
{
    bool ok = true;
    const std::string chapter = key + "/figure/chapterForm";
    ScreenVariant v = screenVariant(key);
    // Every garment alone on her, in its own colour: tops, bottoms, sleeves.
    {
        Sheet sheet(8, 3, 150, 330);
        const char* rows[] = {"bodice", "bottom", "sleeves"};
        for (int r = 0; r < 3; ++r)
            for (int n = 1; n <= 8; ++n) {
                auto figure = runtime::instantiate(lib, chapter);
                look(figure, std::string(rows[r]) + "_holder", n);
                look(figure, std::string(rows[r]) + "_mask", n);
                sheet.put(r * 8 + n - 1, figure, kWhole);
            }
        // The &= still calls write after an earlier failure, where && would skip it, so one bad
        // file does not hold back the rest.
        ok &= sheet.write(out + "/" + key + "-garments.png");
    }
    // The six patterns on a light and on a dark outfit, and a whole outfit in picked colours.
    {
        Sheet sheet(6, 2, 180, 330);
        for (int dark = 0; dark < 2; ++dark)
            for (int p = 1; p <= 6; ++p) {
                auto figure = runtime::instantiate(lib, chapter);
                // Base numbers in kSlots order. Adding p % 3 varies the outfit with the pattern: p
                // = 1 gives bottom 3, bodice 2, sleeves 3, and p = 3 gives 2, 1, 2. The largest
                // number is 4, within the eight garments.
                int garments[] = {2, 1, 2};
                for (int s = 0; s < 3; ++s) {
                    look(figure, std::string(kSlots[s]) + "_holder", garments[s] + p % 3);
                    look(figure, std::string(kSlots[s]) + "_mask", garments[s] + p % 3);
                    look(figure, kOverlays[s], p);
                    tint(figure, std::string(kSlots[s]) + "_holder",
                         dark ? runtime::Rgb{0x3a, 0x28, 0x6a} : runtime::Rgb{0xf2, 0xb8, 0xc8});
                }
                sheet.put(dark * 6 + p - 1, figure, kWhole);
            }
        ok &= sheet.write(out + "/" + key + "-patterns.png");
    }
    // Hair: each style whole (front, middle and back alike), then every colour, then mixed parts.
    {
        const int colours = v.hairColors;
        Sheet sheet(7, 3, 296, 222);
        for (int s = 1; s <= 7; ++s) {
            auto figure = runtime::instantiate(lib, chapter);
            for (const char* part : {"front", "mid", "back"})
                look(figure, part, s);
            sheet.put(s - 1, figure, kHairWindow);
        }
        // Colour c is shown on style 1 + c, so up to six colours stay within the seven styles.
        // They start at cell 7, the second row; a count above seven would run on into the mixed
        // row.
        for (int c = 1; c <= colours; ++c) {
            auto figure = runtime::instantiate(lib, chapter);
            for (const char* part : {"front", "mid", "back"}) {
                look(figure, part, 1 + c);
                look(figure, std::string(part) + "/colour", c);
            }
            sheet.put(7 + c - 1, figure, kHairWindow);
        }
        // The offsets 0, 3 and 5 differ modulo 7, so no figure has one style on two parts: i = 4
        // gives front 5, mid 1, back 3. The count of colours must not be 0 here, as it is a
        // divisor.
        for (int i = 0; i < 7; ++i) {
            auto figure = runtime::instantiate(lib, chapter);
            look(figure, "front", 1 + i);
            look(figure, "mid", 1 + (i + 3) % 7);
            look(figure, "back", 1 + (i + 5) % 7);
            look(figure, "back/colour", 1 + i % colours);
            sheet.put(14 + i, figure, kHairWindow);
        }
        ok &= sheet.write(out + "/" + key + "-hair.png");
    }
    // Make-up: each category's six shades alone, at the first tap's opacity.
    {
        const std::string makeUp = key + "/figure/makeUpForm";
        Sheet sheet(6, 6, 250, 188);
        for (int k = 2; k <= 7; ++k)
            for (int j = 1; j <= 6; ++j) {
                auto figure = runtime::instantiate(lib, makeUp);
                // Look 7 lies past the six shades and clears a category. All are cleared first,
                // then category k alone gets shade j.
                for (int other = 2; other <= 7; ++other)
                    look(figure, "cat_" + std::to_string(other), 7);
                look(figure, "cat_" + std::to_string(k), j);
                if (auto layer = find(figure, "cat_" + std::to_string(k)))
                    layer->setAlpha(0.6);
                FigureFrame head = figureFrame(key);
                sheet.put((k - 2) * 6 + j - 1, figure, {head.headX - 66, head.headY - 42, 132, 99, false});
            }
        ok &= sheet.write(out + "/" + key + "-shades.png");
    }
    return ok;
}

DisplayObjectPtr screenOf(const Library& lib, int place)
{
    auto root = runtime::instantiate(lib, "GirlGameRoot");
    look(root, "game", place);
    return root;
}

// Finds the screen by what it holds, not by a name: the first child of "game" with the marker as a
// direct child. Place 4 also accepts but_2, so a hair screen without colorPannel is still found.
// On null the callers skip the posing and return or write the root as it is.
DisplayObjectPtr screenObject(const DisplayObjectPtr& root, int place)
{
    auto game = find(root, "game");
    const runtime::Container* g = game ? runtime::asContainer(game.get()) : nullptr;
    if (!g)
        return nullptr;
    const char* marker = place == 3 ? "pickerMc" : place == 4 ? "colorPannel" : "doneButton";
    for (const DisplayObjectPtr& c : g->children())
        if (const runtime::Container* s = runtime::asContainer(c.get()))
            if (s->child(marker) || (place == 4 && s->child("but_2")))
                return c;
    return nullptr;
}

bool screenSheets(const Library& lib, const std::string& key, const std::string& out)
{
    bool ok = true;
    ScreenVariant v = screenVariant(key);
    // Dressing: three garments on, each coloured and patterned; picker and pattern panel in.
    {
        auto root = screenOf(lib, 3);
        if (auto s = screenObject(root, 3)) {
            const int garments[] = {3, 4, 1};
            const runtime::Rgb colours[] = {{0x2e, 0x4a, 0x9a}, {0xf4, 0xc0, 0xd0}, {0xff, 0xe0, 0x70}};
            const int patterns[] = {3, 4, 1};
            for (int i = 0; i < 3; ++i) {
                look(s, std::string(kSlots[i]) + "_holder", garments[i]);
                look(s, std::string(kSlots[i]) + "_mask", garments[i]);
                look(s, kOverlays[i], patterns[i]);
                tint(s, std::string(kSlots[i]) + "_holder", colours[i]);
            }
            look(s, "bodice_1", 1);
            look(s, "bottom_2", 2);
            look(s, "cat_buttons", 2);
            if (auto picker = find(s, "pickerMc"))
                picker->setPosition(-4, 396.25);
            if (auto panel = find(s, "overlay_Mc"))
                panel->setY(491);
            show(s, "nextButton", true);
        }
        ok &= writeReviewPicture(out + "/" + key + "-dressing.png", 800, 600, *root);
    }
    // Hair: zoomed onto her head, a style and a colour chosen for the front and the back.
    {
        auto root = screenOf(lib, 4);
        if (auto s = screenObject(root, 4)) {
            if (auto body = find(s, "bodyMc")) {
                // Shows the same part of her as kHairWindow: 475 / 2.7 = 176 is the left edge, and
                // 800 x 600 covers 296 x 222 of her units.
                body->setScale(2.7);
                body->setPosition(-475, 0);
            }
            look(s, "bodyMc/cat_2", 3);
            look(s, "bodyMc/cat_2/colour", 2);
            look(s, "bodyMc/cat_4", 5);
            look(s, "bodyMc/cat_4/colour", 2);
            show(s, "buttons", true);
            look(s, "buttons", 2);
            look(s, "but_2", 2);
            if (!v.gridHair)
                show(s, "colorPannel", true);
        }
        ok &= writeReviewPicture(out + "/" + key + "-hair-screen.png", 800, 600, *root);
    }
    // Make-up: zoomed onto her face with three shades on, the shade panel open, a tool in hand.
    auto makeUpRoot = [&](bool end) {
        // Each call builds a new root, so the changes for one picture do not reach the other. With
        // end false it returns after the play set-up; with end true it goes on to the end screen.
        auto root = screenOf(lib, 5);
        auto s = screenObject(root, 5);
        if (!s)
            return root;
        for (int k = 2; k <= 7; ++k)
            look(s, "bodyMc/cat_" + std::to_string(k), 7);
        // Each row is category, shade and whether it is at full opacity: {4, 2, 0} puts shade 2 on
        // cat_4 at 0.8.
        const int shades[][3] = {{2, 3, 1}, {4, 2, 0}, {5, 1, 0}};
        for (const auto& sh : shades) {
            look(s, "bodyMc/cat_" + std::to_string(sh[0]), sh[1]);
            if (auto layer = find(s, "bodyMc/cat_" + std::to_string(sh[0])))
                layer->setAlpha(sh[2] ? 1.0 : 0.8);
        }
        if (!end) {
            if (auto body = find(s, "bodyMc")) {
                body->setScale(3.2);
                body->setPosition(-650, v.makeUpZoomY);
            }
            show(s, "buttons", true);
            look(s, "buttons", 5);
            look(s, "mouseCursor", 5);
            look(s, "mouseCursor/m", 2);
            show(s, "mouseCursor", true);
            if (auto cursor = find(s, "mouseCursor"))
                cursor->setPosition(420, 420);
            return root;
        }
        for (const char* hidden : {"buttons", "but_2", "but_3", "but_4", "but_5", "but_6", "but_7", "frame", "doneButton", "infoButton"})
            show(s, hidden, false);
        // With homeButtonOnEnd set, homeButton stays and homeButton2 is passed over; otherwise
        // homeButton is hidden and homeButton2 shown. The loop after this asks child() first, so a
        // control that a girl's screen lacks is skipped without a diagnostic from find.
        if (!v.homeButtonOnEnd)
            show(s, "homeButton", false);
        // Where the home button shows on the end screen, "Chapters" never does.
        for (const char* shown : {"end1", "end2", "end3", "moreButton", "saveButton", "replayButton", "homeButton2"})
            if (runtime::asContainer(s.get())->child(shown) && !(v.homeButtonOnEnd && std::string(shown) == "homeButton2"))
                show(s, shown, true);
        // The end picture as the code draws it: her figure at 0.6 F in `toDraw`, from (ox, oy).
        auto toDraw = std::dynamic_pointer_cast<runtime::Container>(find(s, "end2/toDraw"));
        if (toDraw && toDraw->childAt(0)) {
            toDraw->childAt(0)->setVisible(false);
            auto copy = runtime::instantiate(lib, key + "/figure/makeUpForm");
            // The same categories and shades as in the shades table above, here all at full
            // opacity. A change there belongs here too, or the picture and the figure beside it
            // differ.
            const int copyShades[][2] = {{2, 3}, {4, 2}, {5, 1}};
            for (int k = 2; k <= 7; ++k)
                look(copy, "cat_" + std::to_string(k), 7);
            for (const auto& sh : copyShades) {
                look(copy, "cat_" + std::to_string(sh[0]), sh[1]);
                if (auto layer = find(copy, "cat_" + std::to_string(sh[0])))
                    layer->setAlpha(1.0);
            }
            copy->setScale(0.6 * v.endScale);
            copy->setPosition(v.endOffsetX, v.endOffsetY);
            toDraw->addChild(copy);
        }
        if (auto body = find(s, "bodyMc")) {
            // At 0.73 the 600 units of kWhole become 438, from y = 104 to 542, so she fits on the
            // stage from head to foot.
            body->setScale(0.73);
            body->setPosition(v.endPoseX, 97);
        }
        return root;
    };
    ok &= writeReviewPicture(out + "/" + key + "-makeup-screen.png", 800, 600, *makeUpRoot(false));
    ok &= writeReviewPicture(out + "/" + key + "-end-screen.png", 800, 600, *makeUpRoot(true));
    return ok;
}

} // namespace

bool writeWardrobeReviewSheets(const std::string& artDir, const std::string& outDir)
{
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    bool ok = true;
    for (const std::string& key : moduleKeys()) {
        auto loaded = runtime::loadArtFile(artDir + "/" + key + ".cbor");
        // A library that does not load ends the run, and later keys get no pictures, while a
        // failed write only turns the result false.
        if (!loaded) {
            runtime::diagnostic("review: " + (loaded.error ? loaded.error->toString() : key + ": not loaded"));
            return false;
        }
        ok &= girlSheets(loaded.value, key, outDir);
        if (key == "imbrel" || key == "zorath" || key == "varnel" || key == "dostra")
            ok &= screenSheets(loaded.value, key, outDir);
    }
    return ok;
}

} // namespace artgen
