/*
 * Checks link buttons from the module's settings through to the address that reaches the browser.
 * One table pairs each module key with its link kinds, and expectedAddress rebuilds the page
 * address from a kind and a key, so settings, buttons and opened pages are held against the same
 * rows. The tests open a module through a Harness, find a button by its link_ name, tap it and
 * read back what the harness's browser recorded.
 */
#include "FrameFixture.h"

#include "module/LinkAddress.h"
#include "module/ModuleKeys.h"
#include "module/PortalLinkButton.h"

#include <gtest/gtest.h>

using namespace frame_fixture;
using frame::LinkKind;

namespace {

struct ModuleLinks {
    const char* key;
    std::vector<LinkKind> kinds;
};

// Which link buttons each module's art carries.
const std::vector<ModuleLinks> moduleLinks = {
    {"imbrel", {LinkKind::PlainFamily, LinkKind::PlainHome}},
    {"zorath", {LinkKind::TrackedHome}},
    {"brasko", {LinkKind::TrackedHome}},
    {"meriwen", {LinkKind::TrackedHome}},
    {"pendrel", {LinkKind::TrackedHome}},
    {"dostra", {LinkKind::TrackedFamily, LinkKind::TrackedHome}},
    {"kestrin", {LinkKind::TrackedFamily, LinkKind::TrackedHome}},
    {"varnel", {LinkKind::TrackedFamily, LinkKind::TrackedHome, LinkKind::SecondTrackedHome, LinkKind::Social}},
    {"hovrin", {LinkKind::TrackedFamily, LinkKind::TrackedHome}},
    {"quillan", {LinkKind::TrackedFamily, LinkKind::TrackedHome}},
    {"olvine", {LinkKind::TrackedFamily, LinkKind::TrackedHome}},
    {"tessaro", {LinkKind::TrackedFamily, LinkKind::TrackedHome}},
};

std::string expectedAddress(LinkKind kind, const std::string& key)
{
    // The term is 1001 plus the key's place in the line-up, so zorath at index 1 gives 1002. The
    // index is dereferenced for plain kinds too, so every key passed in must be in the line-up.
    const std::string term = std::to_string(1001 + *frame::lineUpIndex(key));
    const std::string query = "?utm_source=games.example.test&utm_medium=games&utm_term=";
    switch (kind) {
    case LinkKind::TrackedFamily:
        return "https://publisher.test/tags/dolls" + query + term + "&utm_campaign=" + term + "_" + key;
    case LinkKind::TrackedHome:
        return "https://publisher.test/" + query + term + "&utm_campaign=" + term + "_" + key;
    case LinkKind::SecondTrackedHome:
        // This kind carries a fixed term and campaign, the same for whichever module holds it.
        return "https://publisher.test/" + query + "7100&utm_campaign=7100_second";
    case LinkKind::PlainFamily:
        return "https://publisher.test/tags/dolls";
    case LinkKind::PlainHome:
        return "https://publisher.test/";
    case LinkKind::Social:
        break;
    }
    return "https://social.test/publisher";
}

bool expectsHandCursor(LinkKind kind) { return kind != LinkKind::PlainHome && kind != LinkKind::Social; }

} // namespace

TEST(PortalLinkButton, EachModulesLinksOpenTheirPagesWithTheModulesTracking)
{
    // The loop below walks only the table, so a module added to moduleKeys without a row here is
    // noticed by this count alone.
    ASSERT_EQ(moduleLinks.size(), frame::moduleKeys.size());
    for (const ModuleLinks& m : moduleLinks) {
        SCOPED_TRACE(m.key);
        Harness h;
        frame::ModuleSettings settings = settingsFor(m.key);
        EXPECT_EQ(settings.links, m.kinds) << "the module's settings name its links";
        auto root = h.openShown(m.key);
        for (LinkKind kind : m.kinds) {
            SCOPED_TRACE(frame::linkKindWord(kind));
            auto button = std::dynamic_pointer_cast<frame::PortalLinkButton>(
                root->game()->child(std::string("link_") + frame::linkKindWord(kind)));
            // The cast gives null for a missing child and for one of another type; stopping here
            // keeps the lines below from dereferencing it.
            ASSERT_TRUE(button);
            EXPECT_EQ(button->handCursor(), expectsHandCursor(kind));
            // Forget the previous kind's page, since the comparison expects exactly one address
            // per tap.
            h.device.browser.clear();
            h.tap(button); // lands on the picture inside it
            EXPECT_EQ(h.device.browser.opened(), std::vector<std::string>{expectedAddress(kind, m.key)});
        }
    }
}

TEST(PortalLinkButton, TwoTapsOpenThePageTwice)
{
    Harness h;
    auto root = h.openShown("brasko");
    auto button = root->game()->child("link_trackedHome");
    h.tap(button);
    h.tap(button);
    EXPECT_EQ(h.device.browser.opened().size(), 2u);
}

TEST(PortalLinkButton, TheSourceIsTheThirdPieceOfTheApplicationsAddressOrEmpty)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://games.example.test/girls/main.app", "games.example.test"},
        {"http://host.test/main", "host.test"},
        {"http://host.test", "host.test"},
        {"app:/main.app", ""},
        {"main.app", ""},
        {"", ""},
        {"a/b/c/d", "c"},
    };
    for (const auto& [address, source] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(frame::trackingSource(address), source);
    }

    Harness h;
    h.device.application.setOwnAddress("main.app");
    auto root = h.openShown("zorath");
    h.tap(root->game()->child("link_trackedHome"));
    // An empty source keeps its parameter: utm_source= stays in the address with no value.
    EXPECT_EQ(h.device.browser.opened(),
              std::vector<std::string>{"https://publisher.test/?utm_source=&utm_medium=games&utm_term=1002&utm_campaign=1002_zorath"});
}
