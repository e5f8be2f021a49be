#pragma once

#include "runtime/Container.h"

#include <memory>

namespace frame {

class GirlGame;
class ModuleContext;

// The top of a loaded module: it holds the game object `game`, fits the module's 800 by 600
// design area to the screen, and is where the module raises its events for the host.
class GirlGameRoot : public runtime::Container {
public:
    static constexpr double designWidth = 800;
    static constexpr double designHeight = 600;

    GirlGameRoot();

    // Hands the module its context and runs the game's start step, once, before it is shown.
    void start(std::shared_ptr<ModuleContext> context);
    ModuleContext* context() const { return m_context.get(); }
    const std::shared_ptr<ModuleContext>& sharedContext() const { return m_context; }

    std::shared_ptr<GirlGame> game() const;

    // The show-all fit below a strip of hgt pixels at the top; nothing while off the screen.
    void adjustLayout(int hgt = 0);

    // The root of the module `object` belongs to, or null.
    static GirlGameRoot* of(runtime::DisplayObject& object);

    void onAddedToStage() override;

private:
    std::shared_ptr<ModuleContext> m_context;
};

} // namespace frame
