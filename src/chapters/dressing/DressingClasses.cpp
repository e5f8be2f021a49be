#include "chapters/dressing/DressingClasses.h"

#include "runtime/ClassRegistry.h"

namespace chapters {

void registerDressingClasses(runtime::ClassRegistry& /*classes*/)
{
}

} // namespace chapters
