/*
 * Declares the call that adds the dressing screen to a class registry.
 */
#pragma once

namespace runtime {
class ClassRegistry;
}

namespace chapters {

void registerDressingClasses(runtime::ClassRegistry& classes);

} // namespace chapters
