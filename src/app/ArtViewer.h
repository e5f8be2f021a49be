#pragma once

#include "runtime/Container.h"
#include "runtime/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

struct ArtViewerResult;

// One symbol of an art library, built into a holder that fits it show-all into a screen area:
// the largest scale at which the whole symbol shows, centred.
class ArtViewer {
public:
    // look 0: the symbol's starting look. Errors name the file, the symbol or the look.
    static ArtViewerResult open(const std::string& artFile, const std::string& symbol, int look);

    const std::shared_ptr<runtime::Container>& holder() const { return m_holder; }
    const std::shared_ptr<runtime::DisplayObject>& symbol() const { return m_symbol; }
    // Fits the symbol, as it measured when opened, into width × height pixels.
    void fit(int width, int height);

private:
    ArtViewer(std::shared_ptr<runtime::Container> holder, std::shared_ptr<runtime::DisplayObject> symbol);

    std::shared_ptr<runtime::Container> m_holder;
    std::shared_ptr<runtime::DisplayObject> m_symbol;
    runtime::Rect m_bounds; // measured once, so a button that changes look does not jump
};

struct ArtViewerResult {
    std::optional<ArtViewer> viewer;
    std::string error;
};

} // namespace app
