/*
 * Opens one symbol from an art file and scales it to fit a screen area. Opening checks the file,
 * the symbol and the look in turn, and the first failure returns a message instead of a viewer.
 * The built symbol is put in a holder and measured once; later fits move and scale only the
 * holder, working from that measurement.
 */
#include "app/ArtViewer.h"

#include "runtime/ArtLoader.h"
#include "runtime/Clip.h"

#include <algorithm>
#include <filesystem>

namespace app {

namespace {

// Names at most 12 symbols to keep the error message short; a library of 14 shows 12 names and
// then ", ...".
std::string symbolList(const runtime::ArtLibrary& library)
{
    std::string list;
    int shown = 0;
    for (const auto& [name, symbol] : library.symbols) {
        if (shown == 12) {
            list += ", ...";
            break;
        }
        list += (shown++ ? ", " : "") + name;
    }
    return list.empty() ? "none" : list;
}

std::string kindName(runtime::SymbolDef::Kind kind)
{
    switch (kind) {
    case runtime::SymbolDef::Kind::Clip:
        return "clip";
    case runtime::SymbolDef::Kind::Button:
        return "button";
    case runtime::SymbolDef::Kind::Container:
        break;
    }
    return "container";
}

} // namespace

// Measured in the holder's own space, so the holder's later scale and position do not enter into
// it. The symbol must already be the holder's child, as open() arranges.
ArtViewer::ArtViewer(std::shared_ptr<runtime::Container> holder, std::shared_ptr<runtime::DisplayObject> symbol)
    : m_holder(std::move(holder)), m_symbol(std::move(symbol))
{
    m_bounds = m_symbol->boundsIn(m_holder.get());
}

ArtViewerResult ArtViewer::open(const std::string& artFile, const std::string& symbolName, int look)
{
    // The error_code overload reports file system trouble as false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(artFile, error))
        return {std::nullopt, "no art file '" + artFile + "'"};
    auto loaded = runtime::loadArtFile(artFile);
    if (!loaded)
        return {std::nullopt, loaded.error ? loaded.error->toString() : "cannot read '" + artFile + "'"};

    auto definition = loaded.value->symbol(symbolName);
    if (!definition)
        return {std::nullopt, "no symbol '" + symbolName + "' in '" + artFile + "'; it has: " + symbolList(*loaded.value)};
    // Looks are checked against the definition, before anything is built. Zero and negative values
    // skip this and keep the starting look.
    if (look > 0) {
        const std::string what = "symbol '" + symbolName + "' is a " + kindName(definition->kind);
        if (definition->kind == runtime::SymbolDef::Kind::Button)
            return {std::nullopt, what + ": its looks follow the pointer, no look can be chosen"};
        if (look > definition->lookCount)
            return {std::nullopt, what + " with looks 1 to " + std::to_string(definition->lookCount) + "; there is no look " +
                                      std::to_string(look)};
    }

    auto symbol = runtime::instantiate(loaded.value, symbolName);
    if (!symbol)
        return {std::nullopt, "symbol '" + symbolName + "' of '" + artFile + "' cannot be built"};
    // Done before the viewer is constructed, so the bounds are those of the chosen look. The
    // isClip test is what permits the static cast.
    if (look > 0 && symbol->isClip())
        std::static_pointer_cast<runtime::Clip>(symbol)->gotoLook(look);

    auto holder = runtime::Container::create();
    holder->setName("viewer");
    holder->addChild(symbol);
    return {ArtViewer(std::move(holder), std::move(symbol)), {}};
}

// Bounds 100 x 200 starting at x = -50, in 800 x 600, give scale min(8, 3) = 3 and x position (800
// - 300) / 2 + 150 = 400. The symbol's left edge then lands at 400 - 150 = 250, which centres its
// 300 pixels.
void ArtViewer::fit(int width, int height)
{
    // Without a real extent the divisions below have no usable result, so the holder goes back to
    // scale 1 at the origin.
    if (m_bounds.empty || m_bounds.width <= 0 || m_bounds.height <= 0) {
        m_holder->setScale(1);
        m_holder->setPosition(0, 0);
        return;
    }
    double scale = std::min(width / m_bounds.width, height / m_bounds.height);
    m_holder->setScale(scale);
    m_holder->setPosition((width - m_bounds.width * scale) / 2 - m_bounds.x * scale,
                          (height - m_bounds.height * scale) / 2 - m_bounds.y * scale);
}

} // namespace app
