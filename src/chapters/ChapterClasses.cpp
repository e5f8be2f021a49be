/*
 * Registers the dressing, hair and make-up classes in the one registry it is given, through each
 * chapter's own function.
 */
#include "chapters/ChapterClasses.h"

#include "chapters/dressing/DressingClasses.h"
#include "chapters/hair/HairClasses.h"
#include "chapters/makeup/MakeUpClasses.h"

namespace chapters {

void registerClasses(runtime::ClassRegistry& classes)
{
    registerDressingClasses(classes);
    registerHairClasses(classes);
    registerMakeUpClasses(classes);
}

} // namespace chapters
