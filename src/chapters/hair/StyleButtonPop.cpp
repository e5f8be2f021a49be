/*
 * Starts one scale tween per style button and reports through a single completion when the last
 * has ended. popOut and popIn both run pop, differing in the target scale, 0 or 1, and in the
 * per-button callback. The caller must have the panel on the wanted look before the call, as the
 * buttons are looked up on the look then showing.
 */
#include "chapters/hair/StyleButtonPop.h"

#include "chapters/hair/HairButtonNames.h"
#include "runtime/Clip.h"
#include "runtime/Diagnostics.h"
#include "runtime/Scheduler.h"

namespace chapters {

void StyleButtonPop::popOut(runtime::Scheduler& scheduler, const runtime::Clip& panel, std::function<void()> done,
                            const std::weak_ptr<const void>& life) const
{
    pop(scheduler, panel, 0, {}, std::move(done), life);
}

void StyleButtonPop::popIn(runtime::Scheduler& scheduler, const runtime::Clip& panel,
                           const std::function<void(runtime::DisplayObject&)>& each, std::function<void()> done,
                           const std::weak_ptr<const void>& life) const
{
    pop(scheduler, panel, 1, each, std::move(done), life);
}

void StyleButtonPop::pop(runtime::Scheduler& scheduler, const runtime::Clip& panel, double toScale,
                         const std::function<void(runtime::DisplayObject&)>& each, std::function<void()> done,
                         const std::weak_ptr<const void>& life) const
{
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= m_columns; ++column) {
            runtime::DisplayObjectPtr button = panel.child(styleButtonName(row, column));
            // Rows run outermost, so this is the loop's final pass; that is why `done` can be
            // moved from without being needed again.
            const bool last = row == rows && column == m_columns;
            if (!button) {
                runtime::diagnostic(panel.path() + ": no style button \"" + styleButtonName(row, column) + "\" on look " +
                                    std::to_string(panel.currentLook()));
                // The screen waits for the last button's end; without it, it must still come.
                if (last && done)
                    scheduler.delayedCall(length, std::move(done), life);
                continue;
            }
            if (toScale > 0)
                button->setScale(0); // no button of the new look shows before its turn
            runtime::TweenOptions options;
            // Row 1 starts after 0.1 s and row 6 after 0.6 s, ending at 0.9 s; the columns of a
            // row move together.
            options.delay = row * stagger;
            if (last) {
                options.onComplete = std::move(done);
                options.life = life;
            }
            runtime::TweenTo to;
            to.scaleX = toScale;
            to.scaleY = toScale;
            scheduler.tween(button, seconds, to, std::move(options));
            // popOut passes an empty function, and calling that would throw. A filled one runs
            // now, within this loop, not after the row's delay.
            if (each)
                each(*button);
        }
}

} // namespace chapters
