/*
 * Turns the module's settings and the build's settings into one record for the frame to read. A
 * constant table gives each link kind its page, tracking and hand cursor. frameBehaviour walks
 * that table to fill the links map, and the two free queries read the same table without needing a
 * record, so both give the same answer for a kind.
 */
#include "module/FrameBehaviour.h"

#include "platform/BuildSettings.h"
#include "runtime/Diagnostics.h"

namespace frame {

namespace {

enum class Page { Home, Family, Social };

// The five kinds of link button (and the second tracked home link one module carries): which
// page, whether the tracking query goes with it, whether the hand cursor shows.
struct KindRule {
    LinkKind kind;
    Page page;
    bool tracked;
    bool handCursor;
};

constexpr KindRule kindRules[] = {
    {LinkKind::TrackedFamily, Page::Family, true, true},
    {LinkKind::TrackedHome, Page::Home, true, true},
    {LinkKind::SecondTrackedHome, Page::Home, true, true},
    {LinkKind::PlainFamily, Page::Family, false, true},
    {LinkKind::PlainHome, Page::Home, false, false},
    {LinkKind::Social, Page::Social, false, false},
};

std::string pageAddress(Page page, const platform::BuildSettings& build)
{
    switch (page) {
    case Page::Home:
        return build.publisherSite + "/";
    case Page::Family:
        return build.publisherSite + "/tags/" + build.familyTag;
    case Page::Social:
        break;
    }
    // Social breaks out of the switch to here, so every path returns an address.
    return build.socialPage;
}

} // namespace

bool linkShowsHandCursor(LinkKind kind)
{
    for (const KindRule& rule : kindRules)
        if (rule.kind == kind)
            return rule.handCursor;
    return false;
}

bool linkIsTracked(LinkKind kind)
{
    for (const KindRule& rule : kindRules)
        if (rule.kind == kind)
            return rule.tracked;
    return false;
}

const LinkTarget& FrameBehaviour::link(LinkKind kind) const
{
    // Static because the result is a reference and must outlive the call; a kind not in the map
    // yields this untracked target with an empty page.
    static const LinkTarget none;
    auto it = links.find(kind);
    return it == links.end() ? none : it->second;
}

FrameBehaviour frameBehaviour(const ModuleSettings& settings, const platform::BuildSettings& build)
{
    FrameBehaviour b;
    b.displayRate = settings.displayRate;
    b.lockedDoorPanel = settings.chapterScreen.lockedDoorPanel;
    // Without a music name of its own, a module's key serves as the name.
    b.musicName = settings.music.empty() ? settings.key : settings.music;
    b.makeUp = settings.makeUp;
    b.endPicture = settings.endPicture;
    b.hair.styleGrid = settings.hair.layout == HairLayout::Grid;
    b.hair.homeAsksFirst = settings.hair.home == HomeButtonAction::Panel;
    b.dressing.homeAsksFirst = settings.dressing.home == HomeButtonAction::Panel;
    b.dressing.pickerCloseHides = settings.dressing.pickerClose == PickerClose::Hides;

    // The module's own term and campaign; the second tracked home link has a pair of its own.
    platform::LinkTracking own;
    // A key without an entry is only reported: own keeps its default values and the tracked links
    // are still built from them.
    if (auto it = build.moduleLinks.find(settings.key); it != build.moduleLinks.end())
        own = it->second;
    else
        runtime::diagnostic("build settings: no link term and campaign for module \"" + settings.key + "\"");

    for (const KindRule& rule : kindRules) {
        LinkTarget target;
        target.page = pageAddress(rule.page, build);
        target.tracked = rule.tracked;
        target.handCursor = rule.handCursor;
        if (rule.tracked) {
            // TrackedHome and SecondTrackedHome lead to the same page and differ only in this
            // pair. Untracked kinds skip the block, so their term and campaign stay empty.
            const platform::LinkTracking& pair = rule.kind == LinkKind::SecondTrackedHome ? build.secondHomeLink : own;
            target.term = pair.term;
            target.campaign = pair.campaign;
        }
        b.links[rule.kind] = std::move(target);
    }
    return b;
}

} // namespace frame
