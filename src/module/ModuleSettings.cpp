/*
 * Turns the text of a module.json into checked settings. A reader hands out the fields one by one,
 * and each value it accepts replaces the default in the result. The first failure sticks and is
 * shared with the readers of the nested objects, so later reads give nothing and the code simply
 * runs on to one check at the end. Each object is closed with rejectUnread, so a new field has to
 * be read before that call. One table ties the link kinds to their words and class names.
 */
#include "module/ModuleSettings.h"

#include "module/ModuleKeys.h"
#include "module/SettingsReader.h"

#include <algorithm>

namespace frame {

namespace {

struct LinkNames {
    LinkKind kind;
    const char* word;
    const char* className;
};

// Rows are found by their contents, not by position. Their order shows only in the word list of an
// error message and in the fallback of namesOf.
constexpr LinkNames linkNames[] = {
    {LinkKind::TrackedFamily, "trackedFamily", "TrackedFamilyLink"},
    {LinkKind::TrackedHome, "trackedHome", "TrackedHomeLink"},
    {LinkKind::SecondTrackedHome, "secondTrackedHome", "SecondTrackedHomeLink"},
    {LinkKind::PlainFamily, "plainFamily", "PlainFamilyLink"},
    {LinkKind::PlainHome, "plainHome", "PlainHomeLink"},
    {LinkKind::Social, "social", "SocialLink"},
};

const LinkNames& namesOf(LinkKind kind)
{
    for (const LinkNames& n : linkNames)
        if (n.kind == kind)
            return n;
    // Reached only by a kind without a row, which would then pass for trackedFamily; a new kind
    // needs its own row.
    return linkNames[0];
}

// A music entry name is used inside the archive only, but it still has to look like a plain file
// name, so that nothing path-like travels from a module file into the program.
bool isPlainOggName(const std::string& name)
{
    // Five characters is the shortest name that passes, as in "a.ogg"; a bare ".ogg" fails on its
    // length and on its leading dot.
    if (name.size() < 5 || name.size() > 64 || name.front() == '.' || !name.ends_with(".ogg"))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

// The argument is the index that word() returns, so callers must list "direct" first and "panel"
// second.
HomeButtonAction homeAction(int word) { return word == 0 ? HomeButtonAction::Direct : HomeButtonAction::Panel; }

void readLinks(SettingsReader& reader, ModuleSettings& settings)
{
    // An empty array is accepted and leaves the module without links; a missing field or another
    // type has already been recorded as an error by the reader.
    std::optional<nlohmann::json> list = reader.array("links");
    if (!list)
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& item = (*list)[i];
        std::string field = "links[" + std::to_string(i) + "]";
        const LinkNames* found = nullptr;
        // An entry that is not a string leaves found null, so a number gets the same message as an
        // unknown word.
        if (item.is_string())
            for (const LinkNames& n : linkNames)
                if (item.get<std::string>() == n.word)
                    found = &n;
        if (!found) {
            std::string words;
            for (const LinkNames& n : linkNames)
                words += (words.empty() ? "" : ", ") + std::string(n.word);
            reader.fail(field, "expected one of " + words + ", found " + item.dump());
            return;
        }
        // Only the entries before this one are stored yet, so the repeat is the one reported: two
        // "social" entries at the start fail at links[1].
        if (settings.carries(found->kind)) {
            reader.fail(field, std::string("\"") + found->word + "\" is listed twice");
            return;
        }
        settings.links.push_back(found->kind);
    }
    // Tested after the loop, because the two links may stand in either order in the list.
    if (settings.carries(LinkKind::SecondTrackedHome) && !settings.carries(LinkKind::TrackedHome))
        reader.fail("links", "\"secondTrackedHome\" needs a \"trackedHome\" link beside it");
}

} // namespace

const char* linkKindWord(LinkKind kind) { return namesOf(kind).word; }
const char* linkKindClassName(LinkKind kind) { return namesOf(kind).className; }

bool ModuleSettings::carries(LinkKind kind) const
{
    return std::find(links.begin(), links.end(), kind) != links.end();
}

SettingsResult<ModuleSettings> loadModuleSettings(const std::string& text, const std::string& fileName,
                                                  const std::string& expectedKey)
{
    // Text that does not parse still gives a reader, already failed, so the reads below need no
    // test of their own.
    SettingsReader root = SettingsReader::parse(text, fileName);
    ModuleSettings s;

    if (auto key = root.string("key")) {
        if (!isModuleKey(*key))
            root.fail("key", "\"" + *key + "\" is not one of the twelve module keys");
        else if (!expectedKey.empty() && *key != expectedKey)
            root.fail("key", "expected \"" + expectedKey + "\", found \"" + *key + "\"");
        // Stored even when a check above failed; the whole value is dropped at the end in that
        // case.
        s.key = *key;
    }
    if (auto rate = root.integer("displayRate", 1, 120))
        s.displayRate = *rate;
    if (auto music = root.string("music")) {
        if (!isPlainOggName(*music))
            root.fail("music", "expected a plain file name ending in .ogg, found \"" + *music + "\"");
        s.music = *music;
    }

    if (auto chapter = root.object("chapterScreen")) {
        if (auto v = chapter->boolean("lockedDoorPanel"))
            s.chapterScreen.lockedDoorPanel = *v;
        // Has to follow the last read of this object, since a field not asked for by now counts as
        // unknown.
        chapter->rejectUnread();
    }
    if (auto dressing = root.object("dressing")) {
        if (auto v = dressing->word("home", {"direct", "panel"}))
            s.dressing.home = homeAction(*v);
        if (auto v = dressing->word("pickerClose", {"stays", "hides"}))
            s.dressing.pickerClose = *v == 0 ? PickerClose::Stays : PickerClose::Hides;
        dressing->rejectUnread();
    }
    if (auto hair = root.object("hair")) {
        if (auto v = hair->word("layout", {"grid", "colorPanel"}))
            s.hair.layout = *v == 0 ? HairLayout::Grid : HairLayout::ColorPanel;
        if (auto v = hair->word("home", {"direct", "panel"}))
            s.hair.home = homeAction(*v);
        hair->rejectUnread();
    }
    if (auto makeUp = root.object("makeUp")) {
        if (auto v = makeUp->word("home", {"direct", "panel"}))
            s.makeUp.home = homeAction(*v);
        if (auto v = makeUp->number("zoomY", -10000, 10000))
            s.makeUp.zoomY = *v;
        if (auto v = makeUp->boolean("end3"))
            s.makeUp.end3 = *v;
        // The word's index is cast straight to the enum, so the words must keep the enumerators'
        // order: "wired" is index 2, which is HomeButton2::Wired.
        if (auto v = makeUp->word("homeButton2", {"absent", "unwired", "wired"}))
            s.makeUp.homeButton2 = static_cast<HomeButton2>(*v);
        // The same order rule ties these words to EndScreenHome.
        if (auto v = makeUp->word("homeOnEndScreen", {"untouched", "shown", "hidden"}))
            s.makeUp.homeOnEndScreen = static_cast<EndScreenHome>(*v);
        if (auto v = makeUp->word("replay", {"restartOnly", "clearThenRestart"}))
            s.makeUp.replay = *v == 0 ? ReplayAction::RestartOnly : ReplayAction::ClearThenRestart;
        makeUp->rejectUnread();
    }
    if (auto end = root.object("endPicture")) {
        // The picture is F squared times the figure's size per axis; beyond 4 it would be huge.
        if (auto v = end->number("scaleFactor", 0.1, 4))
            s.endPicture.scaleFactor = *v;
        if (auto v = end->number("offsetX", -10000, 10000))
            s.endPicture.offsetX = *v;
        if (auto v = end->number("offsetY", -10000, 10000))
            s.endPicture.offsetY = *v;
        if (auto v = end->number("poseX", -10000, 10000))
            s.endPicture.poseX = *v;
        end->rejectUnread();
    }
    // Comes before the root's rejectUnread, which would otherwise report "links" as unknown.
    readLinks(root, s);
    root.rejectUnread();

    // The one place where failure is looked at; a partly filled result never leaves this function.
    if (root.failed())
        return {std::nullopt, root.error()};
    return {std::move(s), std::nullopt};
}

} // namespace frame
