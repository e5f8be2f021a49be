/*
 * Keeps a clip's children in step with its current look. Binding art and moving between looks both
 * end in buildLook, which compares instance spans, removes children that leave, and inserts, masks
 * and announces the new ones in that order. m_artChildren links each art-built child to its
 * instance index through a weak pointer, which is how art children are told from those added by
 * code.
 */
#include "runtime/Clip.h"

#include "runtime/ArtBuilder.h"
#include "runtime/Diagnostics.h"

#include <algorithm>
#include <unordered_map>

namespace runtime {

namespace {

std::string describe(const DisplayObject& object)
{
    const std::string p = object.path();
    return p.empty() ? std::string("a clip") : "clip " + p;
}

} // namespace

std::shared_ptr<Clip> Clip::create(int lookCount)
{
    std::shared_ptr<Clip> clip(new Clip());
    // At least one look, so the range 1..m_lookCount used for clamping is never empty.
    clip->m_lookCount = std::max(1, lookCount);
    return clip;
}

void Clip::gotoLook(int look)
{
    if (look == 0)
        return;
    if (look < 1 || look > m_lookCount) {
        // In a clip of 4 looks, 9 becomes 4 and -2 becomes 1.
        const int clamped = std::clamp(look, 1, m_lookCount);
        diagnostic(describe(*this) + ": look " + std::to_string(look) + " is outside its looks 1.." + std::to_string(m_lookCount) +
                   "; showing look " + std::to_string(clamped));
        look = clamped;
    }
    if (look == m_look)
        return;
    // A child built for the new look may remove this clip in its set-up.
    const std::shared_ptr<DisplayObject> keepAlive = weak_from_this().lock();
    const int oldLook = m_look;
    // Set before building, so a new child's onCreated already sees the new look through
    // currentLook.
    m_look = look;
    buildLook(look, oldLook);
    onLookChanged(oldLook, look);
    markChanged();
}

std::optional<int> Clip::placeLook(const std::string& label) const
{
    if (!m_art.symbol)
        return std::nullopt;
    auto it = m_art.symbol->places.find(label);
    if (it == m_art.symbol->places.end())
        return std::nullopt;
    return it->second;
}

bool Clip::gotoPlace(const std::string& label)
{
    std::optional<int> look = placeLook(label);
    if (!look) {
        diagnostic(describe(*this) + ": no place \"" + label + "\"");
        return false;
    }
    // The result tells only that the label exists; it is true even if the clip already shows that
    // look.
    gotoLook(*look);
    return true;
}

// Drops the children of the earlier art that are still in this clip, then builds from nothing.
// Unlike gotoLook, it clamps the starting look without a diagnostic, turns 0 into 1 and does not
// call onLookChanged.
void Clip::bindArt(ArtSource source, int startLook)
{
    for (const auto& [weak, instance] : m_artChildren) {
        (void)instance;
        if (DisplayObjectPtr child = weak.lock(); child && child->parent() == this)
            removeChild(child.get());
    }
    m_artChildren.clear();
    m_art = std::move(source);
    if (m_art.symbol)
        m_lookCount = std::max(1, m_art.symbol->lookCount);
    m_look = std::clamp(startLook, 1, m_lookCount);
    buildLook(m_look, 0);
}

// oldLook 0: nothing of the art is built yet.
void Clip::buildLook(int look, int oldLook)
{
    if (!m_art.symbol)
        return;
    const std::vector<InstanceDef>& instances = m_art.symbol->instances;
    // Both ends count: a span of 2..4 covers looks 2, 3 and 4.
    const auto spans = [&instances](int instance, int l) {
        return l >= instances[instance].firstLook && l <= instances[instance].lastLook;
    };

    // Children leaving their span go; so do the records of children that code took away.
    std::vector<DisplayObjectPtr> leaving;
    std::erase_if(m_artChildren, [&](const std::pair<std::weak_ptr<DisplayObject>, int>& entry) {
        DisplayObjectPtr child = entry.first.lock();
        if (!child || child->parent() != this)
            return true;
        if (spans(entry.second, look))
            return false;
        // The strong pointer holds the child until the removal below, which starts only after the
        // list has been pruned.
        leaving.push_back(std::move(child));
        return true;
    });
    for (const DisplayObjectPtr& child : leaving)
        removeChild(child.get());

    std::vector<int> fresh;
    // With a span of 2..4, going from 1 to 3 builds the instance and going from 3 to 4 does not.
    // So a child that code removed stays away until its span is entered anew.
    for (int i = 0; i < static_cast<int>(instances.size()); ++i)
        if (spans(i, look) && !(oldLook > 0 && spans(i, oldLook)))
            fresh.push_back(i);
    if (fresh.empty())
        return;

    // Each fresh child goes right above the nearest art child of a lower instance index, so art
    // children keep the instance order and children added by code keep their places among them.
    std::unordered_map<const DisplayObject*, int> instanceOf;
    instanceOf.reserve(m_artChildren.size() + fresh.size());
    for (const auto& [weak, instance] : m_artChildren)
        if (DisplayObjectPtr child = weak.lock())
            instanceOf[child.get()] = instance;
    std::vector<std::pair<DisplayObjectPtr, int>> built;
    built.reserve(fresh.size());
    int scan = 0;
    int insertAt = 0;
    // Fresh indices rise, so one forward scan serves them all. With children [art 0, code child,
    // art 4] and instance 2 fresh, the scan stops at art 4 but insertAt stays 1, giving [art 0,
    // art 2, code child, art 4].
    for (int instance : fresh) {
        while (scan < numChildren()) {
            auto it = instanceOf.find(children()[static_cast<std::size_t>(scan)].get());
            if (it != instanceOf.end() && it->second > instance)
                break;
            ++scan;
            if (it != instanceOf.end())
                insertAt = scan;
        }
        DisplayObjectPtr child = ArtBuilder::buildInstance(m_art, instances[static_cast<std::size_t>(instance)]);
        if (!child)
            continue;
        insertChildAt(child, insertAt);
        instanceOf[child.get()] = instance;
        ++insertAt;
        // The insertion moved the child at scan up by one, so scan follows it.
        scan = std::max(scan + 1, insertAt);
        m_artChildren.emplace_back(child, instance);
        built.emplace_back(std::move(child), instance);
    }

    // Masks wait until all fresh children exist, since a mask may have a higher index than the
    // child it covers.
    for (const auto& [child, instance] : built) {
        const std::string& maskName = instances[static_cast<std::size_t>(instance)].mask;
        if (maskName.empty())
            continue;
        for (const auto& [weak, other] : m_artChildren)
            if (other != instance && instances[static_cast<std::size_t>(other)].name == maskName)
                if (DisplayObjectPtr mask = weak.lock())
                    child->setMask(mask);
    }
    // Runs last, so set-up code finds its siblings and masks in place. The local list holds the
    // children even if that code changes the clip again.
    for (const auto& entry : built)
        entry.first->onCreated();
}

} // namespace runtime
