/*
 * Sets up the game without a window and lets a benchmark walk it from the start button to a shown
 * module and back. A caller checks ready first, then uses toLineUp, choose and home in that order.
 * Each of these calls the game or raises an event directly, then lets stage time pass with a frame
 * drawn after every step.
 */
#pragma once

// The host as the desktop program runs it, on the headless platform: the build's install folder
// (host art, module files), a manual clock and the render layer drawing frames.

#include "app/InstallFiles.h"
#include "host/Game.h"
#include "host/GameEvent.h"
#include "host/LineUpScreen.h"
#include "host/ModuleFileSource.h"
#include "host/ModuleHolder.h"
#include "module/GirlGameRoot.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/Renderer.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace host_bench {

inline const std::filesystem::path installFolder = std::filesystem::path(GG_BINARY_DIR) / "install";

struct HostProgram {
    platform::HeadlessPlatform device;
    runtime::Stage stage{60};
    std::optional<app::InstallFiles> install;
    std::shared_ptr<runtime::ClassRegistry> classes = app::gameClasses();
    std::unique_ptr<host::ModuleFileSource> modules;
    std::shared_ptr<host::Game> game;
    render::Renderer renderer;
    std::string error;

    HostProgram(int width, int height)
    {
        runtime::setDiagnosticSink([](const std::string&) {});
        device.screen.resize(width, height);
        stage.setScreenSize(width, height);
        // On failure the reason goes into error and game stays null, which is what ready tests and
        // reports.
        install = app::InstallFiles::read(installFolder, &error);
        if (!install)
            return;
        // Made before the game, which is handed a reference to it, and declared before it so that
        // it also outlives it.
        modules = std::make_unique<host::ModuleFileSource>(install->gamesFolder(), device.platform(), install->settings, classes);
        game = host::Game::create(host::HostServices{stage, device.platform(), install->settings, install->hostArt, classes,
                                                     install->lineUpMusic, *modules});
        stage.root()->addChild(game);
    }
    ~HostProgram()
    {
        // The stage holds the game too, so it must let go before reset can drop the program's own
        // reference.
        stage.root()->removeAllChildren();
        game.reset();
        runtime::setDiagnosticSink({});
    }
    bool ready(benchmark::State& state)
    {
        if (game)
            return true;
        state.SkipWithError(("no install folder to run: build the default preset first (" + error + ")").c_str());
        return false;
    }

    bool drawFrame()
    {
        render::FrameUpdate update = renderer.render(*stage.root(), stage.screenWidth(), stage.screenHeight());
        stage.clearRedraw();
        // An outcome other than Failed counts as success, even if nothing was drawn.
        return update.outcome != render::FrameUpdate::Outcome::Failed;
    }
    void advance(double seconds)
    {
        // Part steps round up: 0.04 seconds runs three steps, at t = 0, 1/60 and 2/60. Zero runs
        // none.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            stage.runStep();
            drawFrame();
        }
    }
    void toLineUp()
    {
        game->startButtonClicked();
        advance(1.1);
    }
    // The road of a choice, without a pointer: the event the line-up raises, then the load.
    bool choose(const std::string& key)
    {
        std::shared_ptr<host::LineUpScreen> lineUp = game->screen();
        if (!lineUp)
            return false;
        runtime::Event event(host::GameEvent::GIRL_SELECTED, false, key);
        lineUp->dispatchEvent(event);
        advance(0.1);
        return game->moduleShown();
    }
    void home()
    {
        // With no loader or no root yet, no event is sent and only the time passes.
        if (auto root = game->girlLoader() ? game->girlLoader()->root() : nullptr)
            root->dispatchEvent("HOME_BUTTON_CLICKED");
        advance(0.1);
    }
};

} // namespace host_bench
