#include "artgen/ReviewSheets.h"

#include "artgen/GirlParams.h"
#include "artgen/ReviewRenderer.h"
#include "artgen/TransitionArt.h"
#include "runtime/ArtLoader.h"
#include "runtime/Diagnostics.h"

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace artgen {

namespace {

using Library = std::shared_ptr<const runtime::ArtLibrary>;

Library load(const std::string& file)
{
    auto loaded = runtime::loadArtFile(file);
    if (!loaded) {
        runtime::diagnostic("review: " + (loaded.error ? loaded.error->toString() : file + ": not loaded"));
        return nullptr;
    }
    return loaded.value;
}

bool picture(const std::string& file, int width, int height, const std::function<void(cairo_t*)>& draw)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.22); // what lies beyond the art shows as dark grey
    cairo_paint(cr);
    draw(cr);
    cairo_destroy(cr);
    bool ok = writePng(surface, file);
    cairo_surface_destroy(surface);
    if (!ok)
        runtime::diagnostic("review: cannot write " + file);
    return ok;
}

struct DoorState {
    const char* name;
    int doors[3];
    const char* panel; // "" or the panel shown
};

const DoorState kDoorStates[] = {
    {"fresh", {1, 2, 2}, ""},                 // only door 1 open, the others locked
    {"door1-chosen", {3, 2, 2}, ""},          // door 1 tapped
    {"after-dressing", {1, 1, 2}, ""},        // door 2 open, the figure previewed
    {"door2-chosen", {1, 3, 2}, ""},
    {"all-open", {1, 1, 1}, ""},
    {"door3-chosen", {1, 1, 3}, ""},
    {"help-panel", {1, 2, 2}, "infoPannel"},
    {"locked-panel", {1, 2, 2}, "doorPannel"},
};

} // namespace

bool writeReviewSheets(const std::string& artDir, const std::string& outDir)
{
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    Library host = load(artDir + "/host.cbor");
    if (!host)
        return false;
    bool ok = true;
    ReviewRenderer hostRenderer(*host);

    ok &= picture(outDir + "/title.png", 800, 600, [&](cairo_t* cr) { hostRenderer.drawScreen(cr, "TitleScreen", 800, 600); });
    ok &= picture(outDir + "/title-wide.png", 1280, 600, [&](cairo_t* cr) { hostRenderer.drawScreen(cr, "TitleScreen", 1280, 600); });
    ReviewState pressed;
    pressed.looks["startButton"] = 2;
    ok &= picture(outDir + "/title-pressed.png", 800, 600,
                  [&](cairo_t* cr) { hostRenderer.drawScreen(cr, "TitleScreen", 800, 600, pressed); });
    ok &= picture(outDir + "/lineup.png", 800, 600, [&](cairo_t* cr) { hostRenderer.drawScreen(cr, "LineUpScreen", 800, 600); });
    ok &= picture(outDir + "/lineup-tall.png", 600, 800, [&](cairo_t* cr) { hostRenderer.drawScreen(cr, "LineUpScreen", 600, 800); });
    ok &= picture(outDir + "/share-panel.png", 800, 600, [&](cairo_t* cr) {
        hostRenderer.drawScreen(cr, "LineUpScreen", 800, 600);
        hostRenderer.drawScreen(cr, "FacebookPanel", 800, 600);
    });
    // The whole strip, every girl in both looks.
    ok &= picture(outDir + "/lineup-strip.png", 2400, 1200, [&](cairo_t* cr) {
        for (int look = 1; look <= 2; ++look) {
            ReviewState s;
            for (const std::string& key : moduleKeys())
                s.looks[key] = look;
            cairo_save(cr);
            cairo_translate(cr, 0, (look - 1) * 600);
            cairo_rectangle(cr, 0, 0, 2400, 600);
            cairo_set_source_rgb(cr, 0.42, 0.18, 0.55);
            cairo_fill(cr);
            hostRenderer.drawSymbol(cr, "lineup/girls", 1, s);
            cairo_restore(cr);
        }
    });
    // The twelve girls side by side at full figure size.
    ok &= picture(outDir + "/girls.png", 2400, 640, [&](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0.97, 0.96, 0.98);
        cairo_paint(cr);
        int i = 0;
        for (const std::string& key : moduleKeys()) {
            cairo_save(cr);
            cairo_translate(cr, 100 + 200 * i++, 110);
            hostRenderer.drawSymbol(cr, key + "/portrait/calm", 1);
            cairo_restore(cr);
        }
    });

    // Faces at the size the hair and make-up zooms show them.
    ok &= picture(outDir + "/faces.png", 1800, 640, [&](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0.97, 0.96, 0.98);
        cairo_paint(cr);
        int i = 0;
        for (const std::string& key : moduleKeys()) {
            cairo_save(cr);
            cairo_rectangle(cr, 300 * (i % 6), 320 * (i / 6), 300, 320);
            cairo_clip(cr);
            cairo_translate(cr, 150 + 300 * (i % 6), 185 + 320 * (i / 6));
            cairo_scale(cr, 2.0, 2.0);
            hostRenderer.drawSymbol(cr, key + "/portrait/calm", 1);
            cairo_restore(cr);
            ++i;
        }
    });

    for (const std::string key : {"imbrel", "zorath", "varnel"}) {
        Library module = load(artDir + "/" + key + ".cbor");
        if (!module)
            return false;
        ReviewRenderer r(*module);
        for (const DoorState& st : kDoorStates) {
            if (std::string(st.panel) == "doorPannel" && (std::string(key) == "imbrel" || std::string(key) == "zorath"))
                continue;
            ReviewState s;
            for (int n = 0; n < 3; ++n)
                s.looks["door_" + std::to_string(n + 1)] = st.doors[n];
            bool preview = st.doors[1] != 2 || st.doors[2] != 2;
            s.visible["bodyMc"] = preview;
            s.visible["initialBody"] = !preview;
            if (*st.panel) {
                s.visible[st.panel] = true;
                s.alpha[st.panel] = 1;
            }
            ok &= picture(outDir + "/" + key + "-chapter-" + st.name + ".png", 800, 600,
                          [&](cairo_t* cr) { r.drawScreen(cr, "ChapterScreen", 800, 600, s); });
        }
        for (int step : {1, 15, kCoveringStep}) {
            ReviewState s;
            s.looks["game"] = 2;
            s.looks["game/transition"] = step;
            ok &= picture(outDir + "/" + key + "-transition-" + std::to_string(step) + ".png", 800, 600,
                          [&](cairo_t* cr) { r.drawScreen(cr, "GirlGameRoot", 800, 600, s); });
        }
        ReviewState covered;
        covered.looks["game"] = 2;
        covered.looks["game/transition"] = kCoveringStep;
        ok &= picture(outDir + "/" + key + "-transition-29-wide.png", 1600, 600,
                      [&](cairo_t* cr) { r.drawScreen(cr, "GirlGameRoot", 1600, 600, covered); });
        ok &= picture(outDir + "/" + key + "-transition-29-tall.png", 450, 800,
                      [&](cairo_t* cr) { r.drawScreen(cr, "GirlGameRoot", 450, 800, covered); });
    }
    return ok;
}

} // namespace artgen
