#pragma once

namespace runtime {
class DisplayObject;
class Scheduler;
} // namespace runtime

namespace chapters {

// The scheduler of the stage that shows `object`, or of the program's stage while it is not
// shown yet; null when there is no stage at all.
runtime::Scheduler* schedulerOf(const runtime::DisplayObject& object);

} // namespace chapters
