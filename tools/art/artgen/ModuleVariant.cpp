/*
 * Turns a module's key into the set of flags for its hair grid, door panel and link buttons,
 * starting from the defaults and returning once the key's case is settled.
 */
#include "artgen/ModuleVariant.h"

namespace artgen {

const char* const kTrackedFamilyLinkClass = "TrackedFamilyLink";
const char* const kTrackedHomeLinkClass = "TrackedHomeLink";
const char* const kSecondTrackedHomeLinkClass = "SecondTrackedHomeLink";
const char* const kPlainFamilyLinkClass = "PlainFamilyLink";
const char* const kPlainHomeLinkClass = "PlainHomeLink";
const char* const kSocialLinkClass = "SocialLink";

ModuleVariant moduleVariant(const std::string& key)
{
    ModuleVariant v;
    if (key == "imbrel" || key == "zorath") {
        v.lockedDoorPanel = false;
        v.gridHair = true;
    }
    if (key == "imbrel") {
        v.plainFamilyLink = true;
        v.plainHomeLink = true;
        return v;
    }
    // A key that no test names, even a misspelt one, ends with both tracked links and the locked
    // door panel.
    v.trackedHomeLink = true;
    if (key == "brasko" || key == "meriwen" || key == "pendrel" || key == "zorath")
        return v;
    v.trackedFamilyLink = true;
    if (key == "varnel") {
        v.secondTrackedHomeLink = true;
        v.socialLink = true;
    }
    return v;
}

} // namespace artgen
