#pragma once

#include "module/FrameBehaviour.h"
#include "module/ModuleServices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace frame {

struct Data;
struct ModuleFile;

// What the objects of one loaded module share: the program's services, the module's own files
// and behaviour, and its chapter flags. The module's root holds it; the frame's objects reach it
// through their GirlGameRoot ancestor, so nothing about a module lives in globals.
class ModuleContext {
public:
    ModuleContext(ModuleServices services, std::shared_ptr<const ModuleFile> module);

    const std::string& key() const { return m_key; }
    ModuleServices& services() { return m_services; }
    const FrameBehaviour& behaviour() const { return m_behaviour; }
    Data& flags() { return *m_flags; }
    const std::shared_ptr<Data>& sharedFlags() const { return m_flags; }
    const std::vector<std::uint8_t>& musicBytes() const; // OGG Vorbis; empty when the module has none

private:
    ModuleServices m_services;
    std::shared_ptr<const ModuleFile> m_module;
    std::string m_key;
    FrameBehaviour m_behaviour;
    std::shared_ptr<Data> m_flags;
};

} // namespace frame
