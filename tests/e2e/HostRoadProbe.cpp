// Plays the road the end-to-end test takes through the real program, on the headless platform
// with the same install folder, and writes what the screen must show at each step: for each
// step a line "name x y" (where the test taps next, in window pixels; "- -" for no tap) and the
// picture <out>/<name>.png of the screen once that step has settled. Each tap is one tap, the
// first on a screen that has just come: one that the real program loses leaves its window on
// the old screen, which the test sees.

#include "app/InstallFiles.h"
#include "host/Game.h"
#include "host/LineUpScreen.h"
#include "host/ModuleFileSource.h"
#include "host/ModuleHolder.h"
#include "module/GirlGameRoot.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/Picture.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

runtime::DisplayObjectPtr findShown(const runtime::DisplayObjectPtr& from, const std::string& name)
{
    const runtime::Container* container = runtime::asContainer(from.get());
    if (!container || !from->visible())
        return nullptr;
    for (const runtime::DisplayObjectPtr& child : container->children()) {
        if (child->name() == name && child->visible())
            return child;
        if (runtime::DisplayObjectPtr found = findShown(child, name))
            return found;
    }
    return nullptr;
}

struct Road {
    platform::HeadlessPlatform device;
    runtime::Stage stage{60};
    std::filesystem::path out;

    void settle(double seconds)
    {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            stage.runStep();
    }
    bool picture(const std::string& name)
    {
        render::PictureResult made = render::Picture::create(stage.screenWidth(), stage.screenHeight(), render::PictureFill::OpaqueWhite);
        if (!made || !made.picture->drawScreen(*stage.root()))
            return false;
        auto png = made.picture->encodePng();
        if (!png)
            return false;
        std::ofstream(out / (name + ".png"), std::ios::binary).write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
        return true;
    }
    // Announces the tap and makes it as the test's pointer does: over the spot, a tenth of a
    // second of display steps, then the press and the release.
    bool tap(const std::string& step, const runtime::DisplayObjectPtr& object)
    {
        if (!object) {
            std::cerr << "host-road-probe: nothing to tap after " << step << '\n';
            return false;
        }
        runtime::Rect b = object->boundsIn(nullptr);
        const int x = static_cast<int>(b.x + b.width / 2), y = static_cast<int>(b.y + b.height / 2);
        std::cout << step << ' ' << x << ' ' << y << '\n';
        stage.pointerMove({double(x), double(y)});
        settle(0.1);
        stage.pointerDown({double(x), double(y)});
        stage.pointerUp({double(x), double(y)});
        return true;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: host-road-probe INSTALL_FOLDER WIDTH HEIGHT OUT_FOLDER\n";
        return 2;
    }
    runtime::setDiagnosticSink([](const std::string&) {});
    Road road;
    road.out = argv[4];
    const int width = std::stoi(argv[2]), height = std::stoi(argv[3]);
    road.device.screen.resize(width, height);
    road.stage.setScreenSize(width, height);
    std::string error;
    std::optional<app::InstallFiles> install = app::InstallFiles::read(argv[1], &error);
    if (!install) {
        std::cerr << "host-road-probe: " << error << '\n';
        return 1;
    }
    auto classes = app::gameClasses();
    host::ModuleFileSource modules(install->gamesFolder(), road.device.platform(), install->settings, classes);
    auto game = host::Game::create(host::HostServices{road.stage, road.device.platform(), install->settings, install->hostArt,
                                                      classes, install->lineUpMusic, modules});
    road.stage.root()->addChild(game);
    road.settle(0.5);

    // The title, the line-up, a girl's chapter screen and at once its first door, a top worn and
    // Next back to the chapter screen, her music switched off there, home, and the same girl
    // again.
    bool good = road.picture("1-title") && road.tap("1-title", game->find("titleScreen/startButton"));
    road.settle(1.5);
    auto girl = [&game]() -> runtime::DisplayObjectPtr {
        if (game->screen())
            for (const runtime::ClipPtr& entry : game->screen()->girlsArray())
                if (entry && entry->name() == "brasko")
                    return entry;
        return nullptr;
    };
    good = good && road.picture("2-lineup") && road.tap("2-lineup", girl());
    road.settle(3);
    std::shared_ptr<frame::GirlGameRoot> root = game->girlLoader() ? game->girlLoader()->root() : nullptr;
    good = good && root && road.picture("3-chapter") && road.tap("3-chapter", findShown(root, "door_1"));
    road.settle(3);
    // The strip's first top; the tab of the same name is not a garment.
    runtime::DisplayObjectPtr strip = root ? findShown(root, "cat_buttons") : nullptr;
    good = good && strip && road.picture("4-dressing") && road.tap("4-dressing", findShown(strip, "bodice_1"));
    road.settle(1);
    good = good && road.picture("5-top") && road.tap("5-top", findShown(root, "nextButton"));
    road.settle(3);
    good = good && road.picture("6-chapter") && road.tap("6-chapter", findShown(root, "soundButton"));
    road.settle(1);
    good = good && road.picture("7-music") && road.tap("7-music", findShown(root, "homeButton"));
    road.settle(1.5);
    good = good && road.picture("8-home") && road.tap("8-home", girl());
    road.settle(3);
    good = good && game->moduleShown() && road.picture("9-again");
    std::cout << "9-again - -\n";
    road.stage.root()->removeAllChildren();
    runtime::setDiagnosticSink({});
    return good ? 0 : 1;
}
