/*
 * Assembles the art library of one girl's game: a root symbol holding `GirlGame`, whose five looks
 * are the title picture, the chapter screen, and the dressing, hair and make-up screens.
 * ModuleBuilder owns one LibraryBuilder, and its helpers and the screen functions write into it.
 * Most of its methods add a symbol and return its name, which the caller then places as an
 * instance. Within a symbol, children added later stand in front. The girl's variant decides which
 * links and panels exist, and her palette and theme give the colours and motifs.
 */
#include "artgen/ModuleArt.h"

#include "artgen/DoorArt.h"
#include "artgen/DressingScreenArt.h"
#include "artgen/HairScreenArt.h"
#include "artgen/MakeUpScreenArt.h"
#include "artgen/FaceArt.h"
#include "artgen/FigureArt.h"
#include "artgen/LibraryBuilder.h"
#include "artgen/ModuleVariant.h"
#include "artgen/Motifs.h"
#include "artgen/PathBuilder.h"
#include "artgen/RoomArt.h"
#include "artgen/TransitionArt.h"
#include "artgen/Widgets.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

using runtime::Rect;

// Height of the floor line handed to the room drawings. The rug, spanning y 526 to 586, lies below
// it.
const double kFloorY = 452;

runtime::Path roundedPath(const Rect& r, double radius)
{
    PathBuilder b;
    b.roundedRect(r, radius);
    return b.take();
}

// Used for a single build: the symbol names are fixed, so a second run would add them again. It
// keeps a reference to the girl's parameters, which must outlive it.
class ModuleBuilder {
public:
    ModuleBuilder(const GirlParams& g, const TextOutliner& text)
        : m_g(g), m_variant(moduleVariant(g.key)), m_lib(g.key), m_w(m_lib, text), m_figure(g, m_variant.hairColorCount()),
          m_wardrobe(m_lib, g), m_hair(m_lib, m_figure), m_forms(m_lib, m_figure, m_wardrobe, m_hair), m_panels(m_lib, m_w, g),
          m_screens(screenVariant(g.key))
    {
    }

    // The screens differ by look, while the save area, the sound button and the transition are
    // added without a span and so stay on looks 1 to 5. The transition comes last because it has
    // to cover everything else, the sound button included.
    runtime::ArtLibrary build()
    {
        std::string chapter = chapterScreen();
        SymbolDef& game = m_lib.addSymbol("GirlGame", SymbolDef::Kind::Clip, 5, "GirlGame");
        // Gives look 2 a name; it must stay the look on which the chapter screen is placed below.
        game.places["chapter"] = 2;
        LibraryBuilder::add(game, onLooks(symbolInstance(titlePicture(), "TitleScreenMc"), 1, 1)).mouseEnabled = false;
        LibraryBuilder::add(game, onLooks(symbolInstance(chapter), 2, 2));
        LibraryBuilder::add(game, onLooks(symbolInstance(dressingScreen(m_lib, m_w, m_panels, m_g, m_screens, m_wardrobe, m_forms, room(1))), 3, 3));
        LibraryBuilder::add(game, onLooks(symbolInstance(hairScreen(m_lib, m_w, m_panels, m_g, m_screens, m_hair, m_forms, room(2))), 4, 4));
        LibraryBuilder::add(game, onLooks(symbolInstance(makeUpScreen(m_lib, m_w, m_panels, m_g, m_screens, m_figure, m_forms, room(3)), "makeup"), 5, 5));
        InstanceDef& save = LibraryBuilder::add(game, symbolInstance(saveArea(), "saveTemplate"));
        save.mouseEnabled = false;
        save.mouseChildren = false;
        LibraryBuilder::add(game, symbolInstance(musicButton(), "soundButton", 752, 46));
        LibraryBuilder::add(game, symbolInstance(transitionSymbol(m_lib, m_w, m_g), "transition"));

        SymbolDef& root = m_lib.addSymbol("GirlGameRoot", SymbolDef::Kind::Container, 1, "GirlGameRoot");
        LibraryBuilder::add(root, symbolInstance("GirlGame", "game"));
        return m_lib.build();
    }

private:
    // Makes one room per tint, kept under its number: 0 for the chapter screen and 1 to 3 for the
    // dressing, hair and make-up screens. A repeated request returns the symbol already there.
    std::string room(int tint)
    {
        std::string name = "module/room" + std::to_string(tint);
        if (!m_lib.hasSymbol(name)) {
            RoomDrawings room = roomDrawings(m_g, tint, kFloorY);
            SymbolDef& def = m_lib.addSymbol(name, SymbolDef::Kind::Container);
            LibraryBuilder::add(def, shapeInstance(m_lib.addShape(name + "/wall", room.wall)));
            std::string tile = m_lib.addShape(name + "/tile", room.tile);
            // One tile shape is stored and placed many times. The last row and column may run past
            // the wallpaper: a width of 800 with tiles 60 wide takes 14 columns, the last from 780
            // to 840. Both tile sizes must be above zero, or the loops would not end.
            for (double y = room.wallpaper.y; y < room.wallpaper.bottom(); y += room.tileHeight)
                for (double x = room.wallpaper.x; x < room.wallpaper.right(); x += room.tileWidth)
                    LibraryBuilder::add(def, shapeInstance(tile, x, y));
            // A reference to the room's own drawing, so the rug becomes part of the lower shape,
            // painted over the floor and in front of the tiles.
            Drawing& d = room.lower;
            if (tint == 0) {
                // A rug where she stands.
                PathBuilder rug;
                rug.ellipse({166, 556}, 128, 30);
                d.fillStroke(rug.take(), solidFill(mix(m_g.palette.accent, m_g.palette.light, 0.35)),
                             outlineTone(m_g.palette.accent), 2);
                PathBuilder inner;
                inner.ellipse({166, 556}, 108, 22);
                d.stroke(inner.take(), lighter(m_g.palette.accent, 0.5), 3);
            }
            LibraryBuilder::add(def, shapeInstance(m_lib.addShape(name + "/lower", d)));
        }
        return name;
    }

    std::string titlePicture()
    {
        Drawing d;
        const Palette& p = m_g.palette;
        d.fill(roundedPath(Rect{100, 150, 600, 300, false}, 30),
               linearFill({0, 150}, {0, 450}, {{0, p.light}, {255, mix(p.light, p.base, 0.4)}}));
        drawMotifPattern(d, m_g.theme, Rect{130, 180, 540, 240, false}, 60, 12, mix(p.light, p.accent, 0.35));
        TextStyle ts;
        ts.font = "Lobster Two Bold";
        ts.size = 90;
        d.append(m_w.label(m_g.name, ts, {400, 300}, Rgb{255, 255, 255}, outlineTone(p.base), 5));
        SymbolDef& def = m_lib.addSymbol("module/titlePicture", SymbolDef::Kind::Container);
        LibraryBuilder::add(def, shapeInstance(m_lib.addShape("module/titlePicture", d)));
        return "module/titlePicture";
    }

    // The area a saved picture covers; it never takes a tap.
    std::string saveArea()
    {
        Drawing d;
        PathBuilder b;
        b.rect(Rect{0, 0, 800, 600, false});
        // Opacity 0 keeps the rectangle invisible, yet it still gives the symbol an extent of 800
        // by 600.
        d.fill(b.take(), Rgb{255, 255, 255}, 0);
        SymbolDef& def = m_lib.addSymbol("module/saveArea", SymbolDef::Kind::Container);
        LibraryBuilder::add(def, shapeInstance(m_lib.addShape("module/saveArea", d)));
        return "module/saveArea";
    }

    // `playit` shows while the music is stopped, `pauseit` while it plays: each icon shows the
    // state it stands for (a silent speaker, a sounding one).
    std::string musicButton()
    {
        Rgb on = m_g.palette.base, off = mix(m_g.palette.base, Rgb{0xa0, 0x9a, 0xb0}, 0.6);
        std::string stopped = m_w.roundButton("module/music/stopped", Icon::SoundOff, off, 26);
        std::string playing = m_w.roundButton("module/music/playing", Icon::SoundOn, on, 26);
        SymbolDef& def = m_lib.addSymbol("module/soundButton", SymbolDef::Kind::Container, 1, "playPauseButton");
        LibraryBuilder::add(def, symbolInstance(stopped, "playit"));
        InstanceDef& p = LibraryBuilder::add(def, symbolInstance(playing, "pauseit"));
        // Both icons sit at the same place, so one of them has to be hidden; the button starts in
        // the stopped state.
        p.visible = false;
        return "module/soundButton";
    }

    // Draws card, title, text and icon row into one shape and adds just the close button as an
    // instance, named `xb`, so that it can react by itself. With an iconCount of 0 the icons
    // pointer is not read and may be null.
    std::string panel(const std::string& name, const std::string& title, const std::string& text, const Rect& card,
                      Chapter* icons, int iconCount)
    {
        const Palette& p = m_g.palette;
        Drawing d = Widgets::card(card, p.base, mix(p.light, Rgb{255, 255, 255}, 0.5), 22, 60);
        TextStyle head;
        head.font = "Lobster Two Bold";
        head.size = 36;
        d.append(m_w.label(title, head, {card.x + card.width / 2, card.y + 31}, Rgb{255, 255, 255}, outlineTone(p.base), 2.5));
        TextStyle body;
        body.font = "Quicksand Bold";
        body.size = 21;
        // Leaves 30 units free on either side of the text.
        body.wrapWidth = card.width - 60;
        body.lineSpacing = 4;
        // Centres the text between the title strip, 60 high, and the card's bottom, less 70 for a
        // row of icons. The info panel (y 120, height 360, with icons) gets 180 + 230 / 2 = 295;
        // the door panel (y 190, height 220, without) gets 250 + 160 / 2 = 330.
        double textY = card.y + 60 + (card.height - 60 - (iconCount > 0 ? 70 : 0)) / 2;
        d.append(m_w.label(text, body, {card.x + card.width / 2, textY}, darker(p.base, 0.45), Rgb{0, 0, 0}, 0));
        for (int i = 0; i < iconCount; ++i) {
            // Spreads the icons evenly about the card's middle. Three icons on the info panel's
            // card, centred on x 400, land at 310, 400 and 490.
            Point c{card.x + card.width / 2 + (i - (iconCount - 1) / 2.0) * 90, card.bottom() - 46};
            Rgb col = i == 0 ? p.base : i == 1 ? p.accent : hueBetween(p.base, p.accent);
            PathBuilder disc;
            disc.circle(c, 28);
            d.fillStroke(disc.take(), solidFill(col), outlineTone(col), 2);
            drawChapterIcon(d, icons[i], c, 36, Rgb{255, 255, 255}, outlineTone(col));
            // An arrow goes halfway to the next icon, 45 of 90 units, and so not after the last
            // one.
            if (i + 1 < iconCount)
                Widgets::drawIcon(d, Icon::Right, c + Point{45, 0}, 18, lighter(p.accent, 0.2), outlineTone(p.accent));
        }
        SymbolDef& def = m_lib.addSymbol(name, SymbolDef::Kind::Clip, 1);
        LibraryBuilder::add(def, shapeInstance(m_lib.addShape(name, d)));
        std::string close = m_w.roundButton("module/closeButton", Icon::Close, p.accent, 22);
        LibraryBuilder::add(def, symbolInstance(close, "xb", card.right() - 8, card.y + 8));
        return name;
    }

    // Shared by linkWidth and linkButton: the width must be measured with the same font and size
    // that the label is later drawn in.
    static TextStyle linkTextStyle(Icon icon)
    {
        TextStyle ts;
        ts.font = icon == Icon::Star ? "Lobster Two Bold" : "Quicksand Bold";
        ts.size = icon == Icon::Star ? 23 : 14;
        return ts;
    }

    // Wide enough that the label clears the icon disc and the rounded end.
    double linkWidth(const std::string& text, Icon icon, double minWidth) const
    {
        double ink = m_w.text().outline(text, linkTextStyle(icon), {0, 0}).ink.width;
        // The disc ends 33 units from the left edge, so 36 leaves it a gap of 3, and 14 stay free
        // on the right. A label 80.3 wide needs 130.3, rounded up to 131; a shorter one falls back
        // to minWidth.
        return std::max(minWidth, std::ceil(36 + ink + 14));
    }

    // Drawn around its own centre, so whoever places it must give the middle of the button and not
    // its left edge.
    std::string linkButton(const std::string& symbol, const std::string& className, const std::string& text, Rgb color,
                           Icon icon, double width)
    {
        Drawing d;
        Rect r{-width / 2, -20, width, 40, false};
        PathBuilder shadow;
        shadow.roundedRect(Rect{r.x, r.y + 4, r.width, r.height, false}, 20);
        d.fill(shadow.take(), Rgb{0x3a, 0x20, 0x48}, 0.2);
        d.fillStroke(roundedPath(r, 20), linearFill({0, -20}, {0, 20}, {{0, lighter(color, 0.25)}, {255, color}}),
                     outlineTone(color), 2);
        PathBuilder disc;
        disc.circle({r.x + 19, 0}, 14);
        d.fill(disc.take(), Rgb{255, 255, 255});
        Widgets::drawIcon(d, icon, {r.x + 19, 0}, 18, color, outlineTone(color));
        // Centres the label in the space right of the disc. The half widths cancel out, so this is
        // x 13 for every width.
        d.append(m_w.label(text, linkTextStyle(icon), {(r.x + 36 + r.right() - 10) / 2, 0}, Rgb{255, 255, 255}, outlineTone(color), 2));
        SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Container, 1, className);
        LibraryBuilder::add(def, shapeInstance(m_lib.addShape(symbol, d)));
        return symbol;
    }

    void linkButtons(SymbolDef& screen)
    {
        const Palette& p = m_g.palette;
        struct Link {
            bool present;
            const char* symbol;
            const char* className;
            const char* instance;
            const char* text;
            Rgb color;
            Icon icon;
            double width;
        };
        // The order is the placing order, from right to left. The tracked and the plain entry of a
        // pair share symbol and instance names and differ in class, so they are alternatives: just
        // one of the two may be present in a variant.
        const Link links[] = {
            {m_variant.socialLink, "module/link/social", kSocialLinkClass, "socialLink", "Follow us", p.accent, Icon::Heart, 118},
            {m_variant.secondTrackedHomeLink, "module/link/home2", kSecondTrackedHomeLinkClass, "homeLink2", "New games", p.base, Icon::Right, 124},
            {m_variant.trackedFamilyLink, "module/link/family", kTrackedFamilyLinkClass, "familyLink", "More games", p.accent, Icon::Heart, 128},
            {m_variant.plainFamilyLink, "module/link/family", kPlainFamilyLinkClass, "familyLink", "More games", p.accent, Icon::Heart, 128},
            {m_variant.trackedHomeLink, "module/link/home", kTrackedHomeLinkClass, "homeLink", "brelix", p.base, Icon::Star, 104},
            {m_variant.plainHomeLink, "module/link/home", kPlainHomeLinkClass, "homeLink", "brelix", p.base, Icon::Star, 104},
        };
        // The right edge still free. A first button 118 wide is centred on 790 - 59 = 731, and the
        // next one ends at 790 - 124 = 666. Links that are not present leave no gap.
        double right = 790;
        for (const Link& l : links) {
            if (!l.present)
                continue;
            double width = linkWidth(l.text, l.icon, l.width);
            std::string sym = linkButton(l.symbol, l.className, l.text, l.color, l.icon, width);
            LibraryBuilder::add(screen, symbolInstance(sym, l.instance, right - width / 2, 570));
            right -= width + 6;
        }
    }

    // A ribbon over the doors with her name.
    Drawing nameBanner()
    {
        const Palette& p = m_g.palette;
        Drawing d;
        const double cx = 536, cy = 86, w = 250, h = 50;
        // The sign s mirrors one set of points into the two tails. They are drawn before the band,
        // which hides their inner 20 units and makes them seem to come from behind it.
        for (double s : {-1.0, 1.0}) {
            PathBuilder tail;
            tail.polygon({{cx + s * (w / 2 - 20), cy - h / 2 + 12}, {cx + s * (w / 2 + 34), cy - h / 2 + 12},
                          {cx + s * (w / 2 + 18), cy + 6}, {cx + s * (w / 2 + 34), cy + h / 2 + 4}, {cx + s * (w / 2 - 20), cy + h / 2 + 4}});
            d.fillStroke(tail.take(), solidFill(darker(p.accent, 0.12)), outlineTone(p.accent), 2);
        }
        PathBuilder band;
        band.moveTo({cx - w / 2, cy - h / 2});
        // Control points 8 units higher lift the middle of the edge by 6, three quarters of that.
        // The lower edge bends the same way, so the band keeps its height, and the name below is
        // raised by 3 to match.
        band.cubicTo({cx - w / 6, cy - h / 2 - 8}, {cx + w / 6, cy - h / 2 - 8}, {cx + w / 2, cy - h / 2});
        band.lineTo({cx + w / 2, cy + h / 2});
        band.cubicTo({cx + w / 6, cy + h / 2 - 8}, {cx - w / 6, cy + h / 2 - 8}, {cx - w / 2, cy + h / 2});
        band.close();
        d.fillStroke(band.take(), linearFill({0, cy - h / 2}, {0, cy + h / 2}, {{0, lighter(p.base, 0.2)}, {255, p.base}}),
                     outlineTone(p.base), 2);
        TextStyle ts;
        ts.font = "Lobster Two Bold";
        ts.size = 36;
        d.append(m_w.label(m_g.name, ts, {cx, cy - 3}, Rgb{255, 255, 255}, outlineTone(p.base), 2.5));
        return d;
    }

    std::string chapterScreen()
    {
        SymbolDef& screen = m_lib.addSymbol("ChapterScreen", SymbolDef::Kind::Container, 1, "ChapterScreen");
        LibraryBuilder::add(screen, symbolInstance(room(0), "bg")).cacheAsBitmap = true;
        const Chapter chapters[] = {Chapter::Dressing, Chapter::Hair, Chapter::MakeUp};
        for (int n = 1; n <= 3; ++n) {
            std::string door = doorSymbol(m_lib, m_w, m_g, chapters[n - 1]);
            InstanceDef& i = LibraryBuilder::add(screen, symbolInstance(door, "door_" + std::to_string(n), 146.0 + 160 * n, 150));
            // Door 1 starts on look 1 and the other two on look 2, so the first chapter stands out
            // as the one to begin with.
            i.look = n == 1 ? 1 : 2;
        }
        LibraryBuilder::add(screen, shapeInstance(m_lib.addShape("chapter/banner", nameBanner()), 0, 0, "banner")).mouseEnabled = false;
        ChapterFigurePlace place = chapterFigurePlace(m_g.key);
        // `initialBody` and `bodyMc` get the same place and scale, so showing one instead of the
        // other does not make her jump. The second starts hidden.
        InstanceDef& initial = LibraryBuilder::add(screen, symbolInstance(m_figure.initialBody(m_lib), "initialBody", place.x, place.y));
        initial.scaleX = initial.scaleY = place.scale;
        initial.mouseEnabled = false;
        InstanceDef& body = LibraryBuilder::add(screen, symbolInstance(m_forms.chapterFigure(), "bodyMc", place.x, place.y));
        body.scaleX = body.scaleY = place.scale;
        body.visible = false;
        body.mouseEnabled = false;
        linkButtons(screen);
        const Palette& p = m_g.palette;
        LibraryBuilder::add(screen, symbolInstance(m_w.roundButton("module/homeButton", Icon::Home, p.base, 26), "homeButton", 46, 46));
        LibraryBuilder::add(screen, symbolInstance(m_w.roundButton("module/infoButton", Icon::Info, p.accent, 26), "infoButton", 108, 46));
        // Without this variant flag there is no `doorPannel` instance at all, so code that opens
        // it has to check first.
        if (m_variant.lockedDoorPanel) {
            InstanceDef& dp = LibraryBuilder::add(
                screen, symbolInstance(panel("chapter/doorPanel", "Not yet!",
                                             "This door is still locked. Finish the chapter before it, and it opens.",
                                             Rect{210, 190, 380, 220, false}, nullptr, 0),
                                       "doorPannel"));
            dp.visible = false;
            // Hidden in two ways: to show the panel, both visible and alpha have to be changed.
            dp.alpha = 0;
        }
        // A copy of the list above without const, because panel() takes a plain pointer.
        Chapter all[] = {Chapter::Dressing, Chapter::Hair, Chapter::MakeUp};
        InstanceDef& ip = LibraryBuilder::add(
            screen, symbolInstance(panel("chapter/infoPanel", "How to play",
                                         "Tap an open door to play. First pick her outfit, then style her hair, then do "
                                         "her make-up: each chapter you finish opens the next door.",
                                         Rect{170, 120, 460, 360, false}, all, 3),
                                   "infoPannel"));
        ip.visible = false;
        ip.alpha = 0;
        return "ChapterScreen";
    }

    const GirlParams& m_g;
    // Members are built in the order they are declared here, and later ones use earlier ones: the
    // variant gives the figure its number of hair colours, the library goes to the widgets,
    // wardrobe, hair, forms and panels, and the forms need figure, wardrobe and hair. Keep this
    // order when adding a member.
    ModuleVariant m_variant;
    LibraryBuilder m_lib;
    Widgets m_w;
    FigureArt m_figure;
    WardrobeArt m_wardrobe;
    HairStyleArt m_hair;
    FigureForms m_forms;
    PanelArt m_panels;
    ScreenVariant m_screens;
};

} // namespace

ChapterFigurePlace chapterFigurePlace(const std::string& key)
{
    // Her feet stand on the rug whatever the height of her head in her own units.
    ChapterFigurePlace place;
    // Keeps place.y + headY * scale at the same value for every girl. With a default headY of 100,
    // hers at 90 and a scale of 0.5, the figure moves 5 units down.
    place.y += (FigureFrame{}.headY - figureFrame(key).headY) * place.scale;
    return place;
}

runtime::ArtLibrary buildModuleArt(const GirlParams& girl, const TextOutliner& text)
{
    // The builder is gone after this statement; the library lives on because it shares ownership
    // of its shapes and symbols.
    return ModuleBuilder(girl, text).build();
}

} // namespace artgen
