/*
 * Fades a panel through a scheduler; hide() records the ids of the fade-outs it starts so that a
 * later show() can stop them.
 */
#include "runtime/PanelFade.h"

#include "runtime/DisplayObject.h"

#include <algorithm>

namespace runtime {

PanelFade::PanelFade(Scheduler& scheduler, const std::shared_ptr<DisplayObject>& panel, std::weak_ptr<const void> life)
    : m_scheduler(scheduler), m_panel(panel), m_life(std::move(life))
{
}

void PanelFade::show()
{
    auto panel = m_panel.lock();
    if (!panel)
        return;
    for (TweenId id : m_fadeOuts)
        m_scheduler.stopTween(id);
    m_fadeOuts.clear();
    // A finished fade-out leaves the panel invisible, so raising alpha alone would not bring it
    // back.
    panel->setVisible(true);
    m_scheduler.tween(panel, seconds, {.alpha = 1.0}, {.ease = Ease::BackOut});
}

void PanelFade::hide()
{
    auto panel = m_panel.lock();
    if (!panel)
        return;
    // The completion holds the panel weakly: it must neither keep a closed screen alive nor
    // reach this object, which dies with its screen.
    std::weak_ptr<DisplayObject> weakPanel = panel;
    // Ended ids are dropped here so repeated closing does not grow the list; running ones stay,
    // because show() must stop them too.
    std::erase_if(m_fadeOuts, [this](TweenId id) { return !m_scheduler.isRunning(id); });
    m_fadeOuts.push_back(m_scheduler.tween(panel, seconds, {.alpha = 0.0},
        {.ease = Ease::BackOut,
         .onComplete = [weakPanel] {
             if (auto p = weakPanel.lock())
                 p->setVisible(false);
         },
         .life = m_life}));
}

bool PanelFade::isFadingOut() const
{
    // Ids of ended fades linger until the next show() or hide(), so a non-empty list proves
    // nothing.
    return std::any_of(m_fadeOuts.begin(), m_fadeOuts.end(), [this](TweenId id) { return m_scheduler.isRunning(id); });
}

} // namespace runtime
