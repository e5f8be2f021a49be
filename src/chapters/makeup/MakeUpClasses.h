/*
 * Declares the call that adds the make-up screen's class to a registry.
 */
#pragma once

namespace runtime {
class ClassRegistry;
}

namespace chapters {

void registerMakeUpClasses(runtime::ClassRegistry& classes);

} // namespace chapters
