#include "chapters/makeup/MakeUpClasses.h"

#include "runtime/ClassRegistry.h"

namespace chapters {

void registerMakeUpClasses(runtime::ClassRegistry& /*classes*/)
{
}

} // namespace chapters
