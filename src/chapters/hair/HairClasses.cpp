#include "chapters/hair/HairClasses.h"

#include "runtime/ClassRegistry.h"

namespace chapters {

void registerHairClasses(runtime::ClassRegistry& /*classes*/)
{
}

} // namespace chapters
