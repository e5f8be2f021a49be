/*
 * Declares the hair chapter's registration call, which takes the class registry by reference.
 */
#pragma once

namespace runtime {
class ClassRegistry;
}

namespace chapters {

void registerHairClasses(runtime::ClassRegistry& classes);

} // namespace chapters
