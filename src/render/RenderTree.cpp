/*
 * Keeps a tree of records in step with a display tree and collects the device areas whose look may
 * have changed. A sync either rebuilds all records or walks down from the root, stopping at
 * subtrees whose stamp, placement and own state are unchanged, apart from a look at the masks used
 * inside them. Changed nodes are rebuilt, and their bounds are added to the damage before and
 * after. On the way back up, each node sums up its children's bounds and primitives and decides
 * whether it can be folded or cached. Parents therefore have to be finished after their children.
 */
#include "render/RenderTree.h"

#include "render/NodeExtras.h"
#include "runtime/Container.h"
#include "runtime/PictureObject.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

#include <cmath>

namespace render {

using runtime::DisplayObject;
using runtime::Matrix;
using runtime::ObjectKind;
using runtime::Rect;

// Defined here, where NodeExtras is a complete type, because destroying the unique_ptr to it needs
// that.
RenderNode::RenderNode() = default;
RenderNode::~RenderNode() = default;
RenderNode::RenderNode(RenderNode&&) noexcept = default;
RenderNode& RenderNode::operator=(RenderNode&&) noexcept = default;

NodeExtras& RenderNode::ensureExtras()
{
    if (!extras)
        extras = std::make_unique<NodeExtras>();
    return *extras;
}

bool RenderNode::isContainer() const
{
    return kind == ObjectKind::Container || kind == ObjectKind::Clip || kind == ObjectKind::Button;
}

namespace {

// Asks the live object, while RenderNode::isContainer asks the kind stored at the last rebuild.
// Both must list the same kinds.
bool isContainer(const DisplayObject& o)
{
    ObjectKind k = o.kind();
    return k == ObjectKind::Container || k == ObjectKind::Clip || k == ObjectKind::Button;
}

// A transform that squashes its object to a line draws nothing, and cairo would refuse it.
bool drawable(const Matrix& m)
{
    // Not just exact lines are refused: a scale of 1e-7 both ways has a determinant of 1e-14 and
    // counts as undrawable, while 1e-5 gives 1e-10 and passes.
    double det = m.determinant();
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
           std::isfinite(m.ty) && std::isfinite(det) && std::abs(det) > 1e-12;
}

// One outline a clip can take: a shape of one item, a picture's or text box's rectangle, or a
// container holding exactly one such thing that is shown.
bool isSimpleMask(const DisplayObject& mask)
{
    switch (mask.kind()) {
    case ObjectKind::Shape: {
        const auto& g = static_cast<const runtime::Shape&>(mask).geometry();
        // A shape without geometry counts as simple too.
        return !g || g->items().size() <= 1;
    }
    case ObjectKind::Picture:
    case ObjectKind::Text:
        return true;
    default: {
        const auto& kids = static_cast<const runtime::Container&>(mask).children();
        const DisplayObject* only = nullptr;
        for (const auto& k : kids) {
            // Hidden children do not count, so a container with one shown child is judged by that
            // child, and one with none shown is simple.
            if (!k->visible())
                continue;
            if (only)
                return false;
            only = k.get();
        }
        return !only || isSimpleMask(*only);
    }
    }
}

// The settings of one sync, shared by the recursive steps below. `base` and `space` must be the
// ones the root matrix was built with, or masks would land elsewhere than the objects they limit.
struct Sync {
    Matrix base;
    const DisplayObject* space = nullptr;
    bool useCaches = false;
    DamageRegion* damage = nullptr;

    NodeState stateOf(const DisplayObject& o) const
    {
        NodeState s;
        s.alpha = o.alpha();
        s.visible = o.visible();
        s.blend = o.blendMode();
        s.tint = o.tint();
        s.isMask = o.isMask();
        s.cacheAsBitmap = o.cacheAsBitmap();
        if (auto mask = o.mask()) {
            s.mask.object = mask.get();
            s.mask.stamp = mask->subtreeStamp();
            // The mask may sit anywhere in the tree, so its matrix is measured from `space` and
            // not through the masked object's parents.
            s.mask.matrix = base * mask->matrixTo(space);
            s.mask.bounds = s.mask.matrix.mapRect(mask->localBounds()).inflated(1);
        }
        return s;
    }

    void addDamage(const Rect& r, bool collect) const
    {
        if (collect && damage)
            damage->add(r);
    }

    // Fills a record from scratch for its own part, but still matches up existing child records so
    // they can keep their caches. Reports no damage: the caller adds the bounds before and after,
    // as this overwrites them.
    void rebuild(RenderNode& n, const DisplayObject& o, const Matrix& m, const NodeState& s)
    {
        n.object = &o;
        n.kind = o.kind();
        n.matrix = m;
        n.state = s;
        n.subtreeStamp = o.subtreeStamp();
        n.contentStamp = o.contentStamp();
        n.drawn = s.visible && s.alpha > 0 && !s.isMask && drawable(m);
        // The mask's stamp is part of the state, so a changed mask leads to a rebuild and this
        // answer is worked out again.
        n.simpleMask = !s.mask.object || isSimpleMask(*s.mask.object);
        if (!n.drawn) {
            n.children.clear();
            finish(n);
            return;
        }
        switch (n.kind) {
        case ObjectKind::Shape: {
            const auto& g = static_cast<const runtime::Shape&>(o).geometry();
            int count = 0;
            if (g)
                for (const auto& item : g->items())
                    count += (item.fill.kind != runtime::Fill::Kind::None) + (item.stroke.width > 0);
            // One item with both a fill and a stroke counts 2: at half opacity applied to each,
            // the fill would show through the stroke.
            n.primitives = count;
            n.contentBounds = g && count ? m.mapRect(g->bounds()) : Rect{};
            break;
        }
        case ObjectKind::Text:
            n.primitives = 2; // glyphs overlap each other
            n.contentBounds = m.mapRect(o.localBounds());
            break;
        case ObjectKind::Picture: {
            const auto& bitmap = static_cast<const runtime::PictureObject&>(o).bitmap();
            bool any = bitmap && bitmap->width > 0 && bitmap->height > 0;
            n.primitives = any ? 1 : 0;
            n.contentBounds = any ? m.mapRect(o.localBounds()) : Rect{};
            break;
        }
        default:
            // No damage is collected below, since the whole bounds of this node are reported by
            // the caller.
            syncChildren(n, static_cast<const runtime::Container&>(o), false);
            break;
        }
        finish(n);
    }

    // Sums up what the children give: bounds, primitives, foldability, masks below.
    void finish(RenderNode& n) const
    {
        if (!n.drawn) {
            n.contentBounds = n.bounds = {};
            n.primitives = 0;
            n.foldable = true;
            n.blendsWithBackdrop = false;
            n.cached = false;
            n.maskedCount = 0;
            return;
        }
        bool masked = n.state.mask.object != nullptr;
        int maskedBelow = 0;
        if (n.isContainer()) {
            Rect r;
            int count = 0;
            bool fold = true, blends = false;
            for (const RenderNode& c : n.children) {
                // Counted before the skip below: a child whose mask currently misses it has empty
                // bounds, but must still be rechecked in case the mask moves over it.
                maskedBelow += c.maskedCount;
                if (!c.drawn || c.bounds.empty)
                    continue;
                r = r.united(c.bounds);
                count += c.primitives;
                // Two children of one primitive each give a count of 2 and no folding, because
                // they may overlap; one such child with normal blending leaves the parent
                // foldable.
                fold = fold && c.foldable && c.state.blend == runtime::BlendMode::Normal;
                // A child drawn as a group of its own (its opacity, its tint, its bitmap) keeps
                // the blending inside it to itself.
                bool isolates = c.cached || c.state.tint || (c.state.alpha < 1 && !c.foldable);
                // The child's own blend mode counts even when it isolates its content, as the
                // finished group is itself blended with what lies below.
                blends = blends || c.state.blend != runtime::BlendMode::Normal || (c.blendsWithBackdrop && !isolates);
            }
            n.contentBounds = r;
            n.primitives = std::min(count, 2);
            n.foldable = fold && count <= 1;
            n.blendsWithBackdrop = blends;
        } else {
            n.primitives = std::min(n.primitives, 2);
            n.foldable = n.primitives <= 1;
            n.blendsWithBackdrop = false;
        }
        n.maskedCount = maskedBelow + (masked ? 1 : 0);
        PixelRect area = PixelRect::covering(n.contentBounds.inflated(1));
        // The side limit applies to the enlarged area in whole pixels, not to the bare content.
        n.cached = useCaches && n.state.cacheAsBitmap && !area.empty() && area.width <= maxCacheSide &&
                   area.height <= maxCacheSide;
        if (n.cached) {
            n.primitives = 1; // the bitmap is one picture
            n.foldable = true;
        } else if (n.extras && n.extras->cache.surface) {
            // No longer cached, so the old bitmap is let go. A record that is not drawn has
            // returned above and keeps its own.
            n.extras->cache = {};
        }
        // Comes after the cache decision on purpose: a mask that cannot be a clip rules out
        // folding even for a single bitmap.
        if (masked && !n.simpleMask)
            n.foldable = false;
        n.bounds = masked ? n.contentBounds.intersected(n.state.mask.bounds) : n.contentBounds;
    }

    // Brings one record up to date by the cheapest way that fits: stop, rebuild, or descend into
    // the children. With `collect` false the caller has taken on the damage for the whole node.
    void update(RenderNode& n, const DisplayObject& o, const Matrix& m, const NodeState& s, bool collect)
    {
        bool samePlace = n.matrix == m && n.state == s;
        if (samePlace && n.subtreeStamp == o.subtreeStamp()) {
            // maskedCount includes the node's own mask, which the state comparison has already
            // covered, so only a higher count means masks further down. Bounds are summed again
            // only if one of them changed.
            if (n.drawn && n.maskedCount > (s.mask.object ? 1 : 0) && recheckMasks(n, collect))
                finish(n);
            return;
        }
        bool leafChanged = !isContainer(o) && n.contentStamp != o.contentStamp();
        // A record that was not drawn has had its children dropped, so it cannot be updated in
        // place.
        if (!samePlace || leafChanged || !n.drawn || n.kind != o.kind()) {
            // The old bounds must be added before the rebuild replaces them.
            addDamage(n.bounds, collect);
            rebuild(n, o, m, s);
            addDamage(n.bounds, collect);
            return;
        }
        // Same place, same own look: only something inside changed.
        syncChildren(n, static_cast<const runtime::Container&>(o), collect);
        // With the new stamps stored, the next sync can stop here if nothing else changes.
        n.subtreeStamp = o.subtreeStamp();
        n.contentStamp = o.contentStamp();
        finish(n);
    }

    // In an unchanged subtree only a mask that lies outside it can have moved or changed.
    bool recheckMasks(RenderNode& n, bool collect)
    {
        bool any = false;
        for (RenderNode& c : n.children) {
            if (!c.maskedCount)
                continue;
            const DisplayObject& co = *c.object;
            if (c.state.mask.object) {
                NodeState s = stateOf(co);
                if (!(s == c.state)) {
                    addDamage(c.bounds, collect);
                    // The stored matrix still holds, as the subtree above has not changed. The
                    // rebuild also refreshes the masks below this child, so there is no need to
                    // descend.
                    rebuild(c, co, c.matrix, s);
                    addDamage(c.bounds, collect);
                    any = true;
                    continue;
                }
            }
            if (c.maskedCount > (c.state.mask.object ? 1 : 0) && recheckMasks(c, collect)) {
                // A changed mask below alters this child's bounds; returning true makes each
                // ancestor sum up again as well.
                finish(c);
                any = true;
            }
        }
        return any;
    }

    // Matches the records to the current children by address and leaves them in the container's
    // order. `n.matrix` must already be the new one, since each child's matrix is built on it.
    void syncChildren(RenderNode& n, const runtime::Container& container, bool collect)
    {
        const auto& kids = container.children();
        auto& old = n.children;
        bool sameList = old.size() == kids.size();
        for (std::size_t i = 0; sameList && i < kids.size(); ++i)
            sameList = old[i].object == kids[i].get();
        if (sameList) {
            for (std::size_t i = 0; i < kids.size(); ++i)
                update(old[i], *kids[i], n.matrix * kids[i]->localMatrix(), stateOf(*kids[i]), collect);
            return;
        }
        // Children came, went or moved in the stacking order. Kept children keep their records
        // (and caches); a child that moved before one it was behind is damaged where it stands.
        std::vector<RenderNode> fresh;
        fresh.reserve(kids.size());
        // Moving a record copies its plain object pointer, so a used entry still looks like a
        // match; this marks it as spent and later tells which children are gone.
        std::vector<bool> taken(old.size(), false);
        std::size_t hint = 0, lastKept = 0;
        bool anyKept = false;
        for (const auto& kid : kids) {
            Matrix m = n.matrix * kid->localMatrix();
            NodeState s = stateOf(*kid);
            std::size_t found = old.size();
            for (std::size_t step = 0; step < old.size(); ++step) {
                // The search starts just after the last match and wraps round, so children that
                // kept their order are found in the first few steps.
                std::size_t j = (hint + step) % old.size();
                if (!taken[j] && old[j].object == kid.get()) {
                    found = j;
                    break;
                }
            }
            if (found == old.size()) {
                RenderNode r;
                rebuild(r, *kid, m, s);
                addDamage(r.bounds, collect);
                fresh.push_back(std::move(r));
                continue;
            }
            taken[found] = true;
            hint = found + 1;
            RenderNode r = std::move(old[found]);
            // lastKept is the furthest old position among children kept in order. From A B C to B
            // C A, B and C advance it to 2, then A at 0 is behind it and is the only one damaged.
            // From A B C to C A B, both A and B are.
            if (anyKept && found < lastKept) {
                addDamage(r.bounds, collect);
                // Collects nothing inside, because the full old and new bounds are added around
                // it.
                update(r, *kid, m, s, false);
                addDamage(r.bounds, collect);
            } else {
                update(r, *kid, m, s, collect);
                lastKept = found;
                anyKept = true;
            }
            fresh.push_back(std::move(r));
        }
        for (std::size_t j = 0; j < old.size(); ++j)
            if (!taken[j])
                addDamage(old[j].bounds, collect);
        old = std::move(fresh);
    }
};

} // namespace

void RenderTree::clear()
{
    m_root = RenderNode();
    // Forces the next sync to rebuild everything.
    m_built = false;
}

void RenderTree::sync(const DisplayObject& root, Mode mode, const Matrix& base, bool useCaches, DamageRegion* damage)
{
    Sync s;
    s.base = base;
    // In Object mode masks are measured from the root itself, so the root's own transform stays
    // out of them just as it does for the objects.
    s.space = mode == Mode::Object ? &root : nullptr;
    s.useCaches = useCaches;
    s.damage = damage;

    Matrix m = mode == Mode::Object ? base : base * root.matrixTo(nullptr);
    // Object mode keeps these defaults, so a root that is hidden, faded or itself a mask is still
    // drawn in full.
    NodeState state;
    if (mode == Mode::Screen)
        state = s.stateOf(root);

    // Each stored matrix contains `base`, and the cache setting is not part of any node's state,
    // so a change in either could not be handled by an ordinary update.
    bool fresh = !m_built || m_root.object != &root || m_mode != mode || !(m_base == base) || m_useCaches != useCaches;
    m_base = base;
    m_maskSpace = s.space;
    m_mode = mode;
    m_useCaches = useCaches;
    if (fresh) {
        if (damage)
            damage->addAll();
        // Starting from an empty record also drops the bitmaps kept in the old ones.
        m_root = RenderNode();
        s.rebuild(m_root, root, m, state);
        m_built = true;
        return;
    }
    s.update(m_root, root, m, state, true);
}

} // namespace render
