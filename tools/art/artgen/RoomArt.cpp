/*
 * Builds the scenery behind a module screen from the girl's palette, her theme emblem and the
 * floor height. The tint first settles two wall colours, and the later tones of wallpaper,
 * panelling and skirting are mixed from those, so a change there carries through the whole room.
 * Only one wallpaper tile is drawn; its size and the area to cover are returned for the caller to
 * repeat it.
 */
#include "artgen/RoomArt.h"

#include "artgen/Motifs.h"
#include "artgen/PathBuilder.h"

namespace artgen {

namespace {

runtime::Path rectPath(const Rect& r)
{
    PathBuilder b;
    b.rect(r);
    return b.take();
}

} // namespace

RoomDrawings roomDrawings(const GirlParams& g, int tint, double floorY)
{
    const Palette& p = g.palette;
    const double left = -800, top = -600, width = 2400, bottom = 1200;
    Rgb wallTop, wallBottom;
    switch (tint) {
    case 1: wallTop = mix(p.light, p.base, 0.16); wallBottom = mix(p.light, p.base, 0.32); break;
    case 2: wallTop = mix(p.light, p.accent, 0.14); wallBottom = mix(p.light, p.accent, 0.3); break;
    case 3: wallTop = mix(p.light, mix(p.base, p.accent, 0.5), 0.14); wallBottom = mix(p.light, p.base, 0.26); break;
    default: wallTop = p.light; wallBottom = mix(p.light, p.base, 0.22); break;
    }
    RoomDrawings room;
    room.wall.fill(rectPath(Rect{left, top, width, floorY - top, false}),
                   linearFill({0, top}, {0, floorY}, {{0, wallTop}, {200, mix(wallTop, wallBottom, 0.8)}, {255, wallBottom}}));

    // Wallpaper of her theme's emblem in staggered rows, a shade off the wall.
    const double spacing = 96, row = spacing * 0.866;
    // Three columns by four rows: the row count must stay even, since odd rows shift by half a
    // spacing and the stagger has to carry on into the tile below. Turns run from -0.7 to 0.7.
    room.tileWidth = spacing * 3;
    room.tileHeight = row * 4;
    PathBuilder tile;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            addMotifPath(tile, g.theme, {spacing / 2 + c * spacing + (r % 2) * spacing / 2, row / 2 + r * row}, 13,
                         0.35 * ((r * 7 + c * 3) % 5 - 2));
    room.tile.fill(tile.take(), mix(mix(wallTop, wallBottom, 0.5), p.base, 0.16));
    double rail = floorY - 92;
    room.wallpaper = Rect{left, top, width, rail - top, false};

    // Wainscoting: a rail and panels along the lower wall.
    Drawing& d = room.lower;
    Rgb panel = mix(wallBottom, p.accent, 0.16);
    d.fill(rectPath(Rect{left, rail, width, floorY - rail, false}), panel);
    PathBuilder panels;
    for (double x = left + 30; x < left + width; x += 120)
        panels.roundedRect(Rect{x, rail + 18, 92, floorY - rail - 34, false}, 6);
    d.fillStroke(panels.take(), solidFill(lighter(panel, 0.12)), shadowTone(panel), 1.5);
    d.fillStroke(rectPath(Rect{left, rail - 6, width, 12, false}), solidFill(Rgb{255, 255, 255}), shadowTone(panel), 1.5);
    // A floor of boards in a warm wood nudged toward her palette.
    Rgb wood = mix(Rgb{0xd9, 0xaa, 0x7a}, p.base, 0.14);
    d.fill(rectPath(Rect{left, floorY, width, bottom - floorY, false}),
           linearFill({0, floorY}, {0, bottom}, {{0, lighter(wood, 0.1)}, {90, wood}, {255, darker(wood, 0.25)}}));
    PathBuilder boards;
    // The squared step widens the boards toward the viewer: lines lie 14, 21.5, 44 and so on below
    // floorY, the last at 621.5, so floorY must stay under about 577 to keep them above bottom.
    for (int i = 0; i < 10; ++i)
        boards.rect(Rect{left, floorY + 14 + i * i * 7.5, width, 1.6, false});
    d.fill(boards.take(), shadowTone(wood));
    d.fill(rectPath(Rect{left, floorY - 2, width, 8, false}), darker(panel, 0.2));
    return room;
}

} // namespace artgen
