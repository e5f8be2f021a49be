#pragma once

#include "runtime/Scheduler.h"

#include <memory>
#include <vector>

namespace runtime {

class DisplayObject;

// A panel that fades in when shown and fades out, then hides, when closed. Showing it again
// while a fade-out runs keeps it shown: every fade-out still running stops (none of them hides
// the panel any more, however often it was closed) and the fade-in runs from the opacity reached. A fade-in still running when the panel is closed
// is left to the usual overlap of tweens, so the fade-out, which ends last, wins.
class PanelFade {
public:
    static constexpr double seconds = 0.3;

    // `life` guards the hiding at the end of a fade-out (the screen that owns the panel).
    PanelFade(Scheduler& scheduler, const std::shared_ptr<DisplayObject>& panel, std::weak_ptr<const void> life = {});

    void show();
    void hide();
    bool isFadingOut() const;

private:
    Scheduler& m_scheduler;
    std::weak_ptr<DisplayObject> m_panel;
    std::weak_ptr<const void> m_life;
    // Every fade-out still running: a close tapped twice starts two, and a show stops them all.
    std::vector<TweenId> m_fadeOuts;
};

} // namespace runtime
