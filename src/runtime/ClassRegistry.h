#pragma once

#include "runtime/DisplayObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace runtime {

class Container;

// Factories for the code classes art symbols may name. The program fills it at start; art
// instantiation asks it for a symbol's class and falls back to a plain object, with a diagnostic
// line, for a name it does not know or a factory of the wrong kind.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Container>()>;

    void add(const std::string& className, Factory factory);
    bool has(const std::string& className) const;
    std::shared_ptr<Container> make(const std::string& className) const; // null when unknown

private:
    std::map<std::string, Factory> m_factories;
};

// Shorthand: registry.add("Name", makeFactory<MyClass>()) for a class with a default constructor
// reachable from here.
template <class T> ClassRegistry::Factory makeFactory()
{
    return [] { return std::shared_ptr<Container>(new T()); };
}

} // namespace runtime
