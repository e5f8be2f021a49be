/*
 * Finds a scheduler by asking the object's own stage first and the program's current stage second.
 */
#include "chapters/makeup/SchedulerOf.h"

#include "runtime/Stage.h"

namespace chapters {

runtime::Scheduler* schedulerOf(const runtime::DisplayObject& object)
{
    if (runtime::Stage* s = object.stage())
        return &s->scheduler();
    if (runtime::Stage* s = runtime::Stage::current())
        return &s->scheduler();
    return nullptr;
}

} // namespace chapters
