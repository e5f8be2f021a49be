/*
 * Opens one symbol, puts it on a stage and either draws it once into a PNG file or runs it in a
 * window. Both ways fit the viewer before drawing: the PNG to the size in the options, the window
 * to the size its screen reports, and again at each change. A failure prints one line to standard
 * error and gives exit status 1.
 */
#include "app/ViewerProgram.h"

#include "app/ArtViewer.h"
#include "app/DesktopLoop.h"
#include "platform/ReplacingFile.h"
#include "platform/sdl/SdlPlatform.h"
#include "render/Picture.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <iostream>

namespace app {

namespace {

int fail(const std::string& message)
{
    std::cerr << "girlgames: " << message << '\n';
    return 1;
}

int drawPng(const ProgramOptions& options, runtime::Stage& stage, ArtViewer& viewer)
{
    stage.setScreenSize(options.width, options.height);
    viewer.fit(options.width, options.height);
    auto made = render::Picture::create(options.width, options.height, render::PictureFill::OpaqueWhite);
    if (!made)
        return fail("cannot make a picture of " + std::to_string(options.width) + "x" + std::to_string(options.height));
    if (!made.picture->drawScreen(*stage.root()))
        return fail("cannot draw symbol '" + options.symbol + "'");
    auto png = made.picture->encodePng();
    if (!png)
        return fail("cannot encode the picture as PNG");
    // Opened after the picture is drawn and encoded, so a failure in those steps never gets as far
    // as the output file.
    auto file = platform::ReplacingFile::open(options.pngFile);
    if (!file)
        return fail("cannot write '" + options.pngFile + "'");
    bool written = file->write(*png);
    // close() stands first in the condition so that it runs even after a failed write; success
    // needs both.
    if (!file->close() || !written)
        return fail("cannot write '" + options.pngFile + "'");
    return 0;
}

int showWindow(const ProgramOptions& options, runtime::Stage& stage, ArtViewer& viewer)
{
    platform::SdlPlatformOptions sdlOptions;
    sdlOptions.title = options.symbol + " - " + options.artFile;
    sdlOptions.width = options.width;
    sdlOptions.height = options.height;
    sdlOptions.manufacturer = options.manufacturer;
    sdlOptions.diagnostics = runtime::diagnostic;
    auto sdl = platform::SdlPlatform::create(std::move(sdlOptions));
    if (!sdl)
        return fail("cannot open a window");

    platform::Screen& screen = sdl->platform().screen;
    viewer.fit(screen.width(), screen.height());
    // Separate from the listener DesktopLoop adds for the stage's size: this one refits the
    // symbol. The viewer's address is the key that removes it after the loop.
    screen.sizeChanged().add(&viewer, [&viewer](int width, int height) { viewer.fit(width, height); });
    DesktopLoop loop(*sdl, stage);
    bool good = loop.run();
    screen.sizeChanged().remove(&viewer);
    return good ? 0 : fail("frames could not be drawn");
}

} // namespace

int runArtViewer(const ProgramOptions& options)
{
    runtime::Stage stage;
    auto opened = ArtViewer::open(options.artFile, options.symbol, options.look);
    if (!opened.viewer)
        return fail(opened.error);
    // Refers into opened, which outlives the calls below.
    ArtViewer& viewer = *opened.viewer;
    stage.root()->addChild(viewer.holder());
    return options.pngFile.empty() ? showWindow(options, stage, viewer) : drawPng(options, stage, viewer);
}

} // namespace app
