#pragma once

#include <memory>
#include <string>

namespace frame {
class GirlGameRoot;
}

namespace host {

// A module opened for showing: its root, started at its chapter screen, or why it could not be
// opened (which file, and what is wrong with it).
struct OpenedModule {
    std::shared_ptr<frame::GirlGameRoot> root;
    std::string error;
};

// Where the game's modules come from: the install folder's module files, or, in tests, modules
// built in memory.
class ModuleSource {
public:
    virtual ~ModuleSource() = default;
    // Called only with one of the twelve module keys.
    virtual OpenedModule open(const std::string& key) = 0;
};

} // namespace host
