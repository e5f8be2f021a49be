#pragma once

#include <functional>
#include <memory>

namespace runtime {
class Clip;
class DisplayObject;
class Scheduler;
} // namespace runtime

namespace chapters {

// The style buttons of the hair chapter shrinking away and growing in, row by row: each button
// scales over 0.3 s, row r after r x 0.1 s, so the sixth row ends 0.9 s after the start. Buttons
// are looked up by name ("b<row>_<column>") on the look the style panel shows at that moment,
// and only the last button's tween carries the completion.
class StyleButtonPop {
public:
    static constexpr int rows = 6;
    static constexpr double seconds = 0.3;
    static constexpr double stagger = 0.1;
    static constexpr double length = rows * stagger + seconds; // from the start to the last row's end

    // One column in the colour-panel layout, five in the grid.
    explicit StyleButtonPop(int columns) : m_columns(columns) {}
    int columns() const { return m_columns; }

    // Completions run only while `life` lives.
    void popOut(runtime::Scheduler& scheduler, const runtime::Clip& panel, std::function<void()> done,
                const std::weak_ptr<const void>& life) const;
    // Every button goes to scale 0 at once, then grows; `each` runs for every button found, as
    // it starts to grow.
    void popIn(runtime::Scheduler& scheduler, const runtime::Clip& panel,
               const std::function<void(runtime::DisplayObject&)>& each, std::function<void()> done,
               const std::weak_ptr<const void>& life) const;

private:
    void pop(runtime::Scheduler& scheduler, const runtime::Clip& panel, double toScale,
             const std::function<void(runtime::DisplayObject&)>& each, std::function<void()> done,
             const std::weak_ptr<const void>& life) const;

    int m_columns;
};

} // namespace chapters
