/*
 * Starts a module's game and keeps its design area centred and scaled to the screen. Layout runs
 * on arrival on the stage and on each resize after that; start works without a stage.
 */
#include "module/GirlGameRoot.h"

#include "module/GirlGame.h"
#include "module/ModuleContext.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <algorithm>

namespace frame {

GirlGameRoot::GirlGameRoot()
{
    // Resize events reach only objects on the stage, so this listener rests while the module is
    // off the screen; its next showing fits it again.
    addListener(runtime::events::Resize, runtime::HandlerKey{this, "resizeHandler"}, [this](runtime::Event&) { adjustLayout(0); });
}

void GirlGameRoot::start(std::shared_ptr<ModuleContext> context)
{
    m_context = std::move(context);
    if (m_context)
        setStepRate(m_context->behaviour().displayRate);
    std::shared_ptr<GirlGame> g = game();
    if (!g) {
        runtime::diagnostic(path() + ": the module has no game object \"game\"; nothing to start");
        return;
    }
    // setUp comes first because it swaps in the flags shared by loads of this module, and restart
    // then clears those rather than the game's initial private set.
    g->setUp(m_context);
    g->restart();
}

std::shared_ptr<GirlGame> GirlGameRoot::game() const { return childAs<GirlGame>("game"); }

void GirlGameRoot::adjustLayout(int hgt)
{
    runtime::Stage* s = stage();
    if (!s)
        return;
    const double w = s->screenWidth();
    const double h = s->screenHeight() - hgt;
    // The tighter direction decides: an 800 by 600 screen with hgt 60 leaves 540, so the scale is
    // 0.9 and the position (40, 60). A strip taller than the screen gives 0, not a negative scale.
    const double scale = std::max(0.0, std::min(w / designWidth, h / designHeight));
    setScale(scale);
    setPosition((w - designWidth * scale) / 2, (h - designHeight * scale) / 2 + hgt);
}

GirlGameRoot* GirlGameRoot::of(runtime::DisplayObject& object)
{
    for (runtime::DisplayObject* o = &object; o; o = o->parent())
        if (auto* root = dynamic_cast<GirlGameRoot*>(o))
            return root;
    return nullptr;
}

void GirlGameRoot::onAddedToStage() { adjustLayout(0); }

} // namespace frame
