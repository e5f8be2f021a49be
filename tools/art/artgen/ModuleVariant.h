#pragma once

#include <string>

namespace artgen {

// What the art of one module carries beyond what all twelve share.
struct ModuleVariant {
    bool lockedDoorPanel = true; // the chapter screen's `doorPannel`
    bool gridHair = false;       // the hair chapter's style grid (four hair colours instead of six)
    bool trackedFamilyLink = false;
    bool trackedHomeLink = false;
    bool secondTrackedHomeLink = false;
    bool socialLink = false;
    bool plainFamilyLink = false;
    bool plainHomeLink = false;
    int hairColorCount() const { return gridHair ? 4 : 6; }
};

ModuleVariant moduleVariant(const std::string& key);

// The code classes the link buttons are bound to, one per kind.
extern const char* const kTrackedFamilyLinkClass;
extern const char* const kTrackedHomeLinkClass;
extern const char* const kSecondTrackedHomeLinkClass;
extern const char* const kPlainFamilyLinkClass;
extern const char* const kPlainHomeLinkClass;
extern const char* const kSocialLinkClass;

} // namespace artgen
