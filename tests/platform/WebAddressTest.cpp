/*
 * Runs one table of addresses through both the plain check and a recording browser, so the two
 * must agree: an accepted address is recorded once, a refused one not at all.
 */
#include "platform/WebAddress.h"
#include "platform/headless/RecordedBrowser.h"

#include <gtest/gtest.h>

namespace {

TEST(WebAddress, OnlyPlainWebAddressesAreOpened)
{
    struct Case {
        const char* address;
        bool web;
    } cases[] = {
        {"https://www.example.com/", true},
        {"http://example.com/tags/girl-games?utm_source=x&utm_medium=games", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--option", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(platform::isWebAddress(c.address), c.web);
        // A new browser for each case keeps the expected count at 0 or 1.
        platform::RecordedBrowser browser;
        EXPECT_EQ(browser.open(c.address), c.web);
        EXPECT_EQ(browser.opened().size(), c.web ? 1u : 0u);
    }
}

} // namespace
