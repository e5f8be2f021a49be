#pragma once

#include "runtime/ArtTypes.h"

#include <string>
#include <vector>

namespace frame {

// One instance of the art reached by a path (see ArtRule), or the path's root symbol.
struct ArtNode {
    const runtime::InstanceDef* instance = nullptr; // null for the root symbol
    const runtime::SymbolDef* symbol = nullptr;     // null for shapes, texts and unknown symbols
    const runtime::SymbolDef* parent = nullptr;
    std::size_t index = 0;                          // among the parent's instances
    std::string path;
    bool ancestorsPassTaps = true;                  // no ancestor keeps its children from taps
};

struct ArtPathProblem {
    std::string path;
    std::string expected;
    std::string found;
};

struct ArtPathMatch {
    std::vector<ArtNode> nodes;              // every instance the path reaches
    std::vector<ArtPathProblem> problems;    // steps that found nothing, or several on one look
    bool complete = false;                   // every step but the last found something
};

ArtPathMatch resolveArtPath(const runtime::ArtLibrary& art, const std::string& path);

// "a clip with 3 looks", "a button", "a shape" ...: what a node is, for messages.
std::string describeArtNode(const runtime::ArtLibrary& art, const ArtNode& node);

} // namespace frame
