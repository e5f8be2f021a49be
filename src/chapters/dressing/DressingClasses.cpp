/*
 * Adds the dressing screen's factory to the registry under the name "DressingEngine".
 */
#include "chapters/dressing/DressingClasses.h"

#include "chapters/dressing/DressingEngine.h"
#include "runtime/ClassRegistry.h"

namespace chapters {

void registerDressingClasses(runtime::ClassRegistry& classes)
{
    classes.add("DressingEngine", runtime::makeFactory<DressingEngine>());
}

} // namespace chapters
