/*
 * Maps class names to factories and runs the matching one on request, creating a new object
 * through it for each call to make.
 */
#include "runtime/ClassRegistry.h"

#include "runtime/Container.h"
#include "runtime/Diagnostics.h"

namespace runtime {

void ClassRegistry::add(const std::string& className, Factory factory)
{
    if (!factory) {
        diagnostic("class \"" + className + "\" registered without a factory; ignored");
        return;
    }
    // Adding a name again replaces its earlier factory.
    m_factories[className] = std::move(factory);
}

bool ClassRegistry::has(const std::string& className) const { return m_factories.count(className) > 0; }

std::shared_ptr<Container> ClassRegistry::make(const std::string& className) const
{
    auto it = m_factories.find(className);
    // An unknown name returns null silently; a factory that yields null is reported.
    if (it == m_factories.end())
        return nullptr;
    std::shared_ptr<Container> made = it->second();
    if (!made)
        diagnostic("the factory of class \"" + className + "\" made nothing");
    return made;
}

} // namespace runtime
