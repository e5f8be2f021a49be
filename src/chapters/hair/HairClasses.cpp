/*
 * Adds the hair screen's factory to the registry under the name "HairEngine".
 */
#include "chapters/hair/HairClasses.h"

#include "chapters/hair/HairEngine.h"
#include "runtime/ClassRegistry.h"

namespace chapters {

void registerHairClasses(runtime::ClassRegistry& classes)
{
    classes.add("HairEngine", runtime::makeFactory<HairEngine>());
}

} // namespace chapters
