#pragma once

#include "runtime/ArtTypes.h"
#include "runtime/Container.h"

namespace runtime {

class ClassRegistry;

// What a clip needs to build the children of its looks: its symbol, the library the symbol's
// references resolve in, and the class registry for bound classes.
struct ArtSource {
    std::shared_ptr<const ArtLibrary> library;
    std::shared_ptr<const SymbolDef> symbol;
    std::shared_ptr<const ClassRegistry> classes;
};

// A container with numbered looks, counted from 1, and named places. Clips never advance by
// themselves: each holds the look code gives it. Moving to a look keeps the children whose span
// covers both looks (same object, listeners and state), destroys those that leave, and builds
// fresh ones, at their art state, for those that begin there. Children added by code stay.
class Clip : public Container {
public:
    static std::shared_ptr<Clip> create(int lookCount = 1);
    ObjectKind kind() const override { return ObjectKind::Clip; }

    int lookCount() const { return m_lookCount; }
    int currentLook() const { return m_look; }
    // 0 leaves the clip unchanged; numbers past the ends are clamped with a diagnostic line.
    void gotoLook(int look);
    bool gotoPlace(const std::string& label); // false, with a diagnostic line, for an unknown label
    std::optional<int> placeLook(const std::string& label) const;

    // Used by the art instantiation: binds the clip to its symbol and builds its starting look.
    void bindArt(ArtSource source, int startLook);
    const ArtSource& artSource() const { return m_art; }

protected:
    Clip() = default;
    virtual void onLookChanged(int /*oldLook*/, int /*newLook*/) {}

private:
    void buildLook(int look, int oldLook);

    ArtSource m_art;
    int m_lookCount = 1;
    int m_look = 1;
    // For each child built from art: the index of its instance in the symbol.
    std::vector<std::pair<std::weak_ptr<DisplayObject>, int>> m_artChildren;
};

using ClipPtr = std::shared_ptr<Clip>;

} // namespace runtime
