#pragma once

#include "module/ArtRule.h"
#include "module/ModuleSettings.h"
#include "runtime/ArtTypes.h"

#include <map>
#include <string>
#include <vector>

namespace frame {

// How a section's checks run: not at all; only when the art holds the section's anchor (so the
// chapter screens can be checked as their art lands); or always, a missing anchor being a fault.
enum class SectionMode { Off, IfPresent, Required };

struct ArtValidationOptions {
    std::map<ArtSection, SectionMode> modes = {
        {ArtSection::Host, SectionMode::Required},       {ArtSection::Frame, SectionMode::Required},
        {ArtSection::ChapterScreen, SectionMode::Required}, {ArtSection::Dressing, SectionMode::IfPresent},
        {ArtSection::Hair, SectionMode::IfPresent},      {ArtSection::MakeUp, SectionMode::IfPresent},
        {ArtSection::Wardrobe, SectionMode::Off},
    };
    SectionMode mode(ArtSection section) const;
};

// One fault: where (the library, then the path of the child), what the code needs, what is there.
struct ArtFailure {
    std::string library;
    std::string path;
    std::string expected;
    std::string found;
    std::string toString() const;
};

struct ArtValidationReport {
    std::vector<ArtFailure> failures;
    std::vector<std::string> notes; // sections skipped because their art is not there yet
    bool ok() const { return failures.empty(); }
    std::string toString() const;   // one line per failure
};

// What a library must hold: the checks, the path whose presence shows that a section's art exists,
// and (for a module) the link buttons it carries, by class.
struct ArtInventory {
    std::string rootSymbol;
    std::vector<ArtRule> rules;
    std::map<ArtSection, std::string> anchors;
    std::map<std::string, bool> linkClasses; // class -> must be carried (true) or must not (false)
};

ArtInventory hostArtInventory();
ArtInventory moduleArtInventory(const ModuleSettings& settings);

ArtValidationReport validateArt(const runtime::ArtLibrary& art, const ArtInventory& inventory,
                                const ArtValidationOptions& options = {});
ArtValidationReport validateHostArt(const runtime::ArtLibrary& art, const ArtValidationOptions& options = {});
ArtValidationReport validateModuleArt(const runtime::ArtLibrary& art, const ModuleSettings& settings,
                                      const ArtValidationOptions& options = {});

} // namespace frame
