#pragma once

namespace runtime {
class ClassRegistry;
}

namespace chapters {

// Binds the chapters' art symbols (DressingEngine, HairEngine, MakeUp) to their classes.
void registerClasses(runtime::ClassRegistry& classes);

} // namespace chapters
