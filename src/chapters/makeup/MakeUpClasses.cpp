/*
 * Registers a factory for the make-up screen under the class name "MakeUp".
 */
#include "chapters/makeup/MakeUpClasses.h"

#include "chapters/makeup/MakeUp.h"
#include "runtime/ClassRegistry.h"

namespace chapters {

void registerMakeUpClasses(runtime::ClassRegistry& classes)
{
    classes.add("MakeUp", runtime::makeFactory<MakeUp>());
}

} // namespace chapters
