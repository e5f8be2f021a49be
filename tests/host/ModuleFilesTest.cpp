/*
 * Packs module archives, puts them where the game looks for installed modules and checks what a
 * choice at the line-up does with them. moduleFile builds the bytes, install writes them into the
 * games folder, and useModuleFiles makes the bed read from there. Lines catches the diagnostics,
 * which must name the girl and her file when loading fails.
 */
#include "Testbed.h"
#include "host/LineUpScreen.h"
#include "host/ModuleHolder.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/ModuleArchive.h"
#include "runtime/ArtWriter.h"
#include "runtime/Diagnostics.h"

#include <gtest/gtest.h>

#include <fstream>

namespace host_tests {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> moduleFile(const std::string& key)
{
    frame::ModuleArchiveContents contents;
    contents.key = key;
    contents.settingsText = readText(fs::path(GG_SOURCE_DIR) / "games" / key / "module.json");
    contents.art = runtime::saveArtCbor(*moduleArt(key));
    contents.musicName = key + ".ogg";
    contents.music = {'O', 'g', 'g', 'S', 0, 2, 0, 0};
    std::string error;
    auto bytes = frame::packModuleArchive(contents, &error);
    // A failed packing gives no bytes; install would then write an empty file, which the game
    // refuses.
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

void install(const Testbed& bed, const std::string& key, const std::vector<std::uint8_t>& bytes)
{
    fs::path games = bed.device.files.installFolder() / "games";
    fs::create_directories(games);
    // The bare key is the file's name. Opening it truncates what was there, so a good file can
    // replace a damaged one.
    std::ofstream(games / key, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

struct Lines {
    std::vector<std::string> lines;
    // The sink holds this, so the object must stay at its address, and the destructor must take
    // the sink away before the lines are gone.
    Lines() { runtime::setDiagnosticSink([this](const std::string& line) { lines.push_back(line); }); }
    ~Lines() { runtime::setDiagnosticSink({}); }
    std::string all() const
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }
};

TEST(ModuleFiles, AGoodModuleFileIsShownAndKeptOnTheCacheRoad)
{
    Testbed bed;
    install(bed, "zorath", moduleFile("zorath"));
    bed.useModuleFiles();
    bed.chooseGirl("zorath");
    ASSERT_TRUE(bed.game->moduleShown());
    auto game = bed.game->girlLoader()->root()->game();
    EXPECT_EQ(game->currentPlace(), game->chapterPlace());
    EXPECT_EQ(bed.device.music.playingName(), "zorath.ogg");

    // Gone from the disk, it is still there for the second visit: it is never read again.
    fs::remove(bed.device.files.installFolder() / "games" / "zorath");
    bed.raiseOnModule("HOME_BUTTON_CLICKED");
    bed.chooseGirl("zorath");
    EXPECT_TRUE(bed.game->moduleShown());
}

TEST(ModuleFiles, AndroidReadsTheFileAtEveryChoice)
{
    Testbed bed("Android");
    install(bed, "imbrel", moduleFile("imbrel"));
    bed.useModuleFiles();
    bed.chooseGirl("imbrel");
    ASSERT_TRUE(bed.game->moduleShown());
    bed.raiseOnModule("HOME_BUTTON_CLICKED");
    // Unlike on the cache road above, the first visit leaves nothing to fall back on, so the
    // second choice must fail. The sink is set after this, so its lines belong to that choice.
    fs::remove(bed.device.files.installFolder() / "games" / "imbrel");
    Lines lines;
    bed.chooseGirl("imbrel");
    EXPECT_FALSE(bed.game->moduleShown());
    EXPECT_NE(lines.all().find("imbrel"), std::string::npos);
}

TEST(ModuleFiles, AMissingOrDamagedFileLeavesThePlayerAtTheLineUp)
{
    struct Case {
        const char* what;
        std::function<std::vector<std::uint8_t>()> bytes; // none: no file at all
    };
    // The last case is a well-formed archive with another key inside, so loading must compare that
    // key with the girl chosen.
    const Case cases[] = {
        {"missing", nullptr},
        {"empty", [] { return std::vector<std::uint8_t>{}; }},
        {"cut short", [] { auto b = moduleFile("dostra"); b.resize(b.size() / 2); return b; }},
        {"not an archive", [] { return std::vector<std::uint8_t>(300, 'x'); }},
        {"another girl's file", [] { return moduleFile("kestrin"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Testbed bed;
        if (c.bytes)
            install(bed, "dostra", c.bytes());
        bed.useModuleFiles();
        auto lineUp = bed.lineUp();
        Lines lines;
        bed.chooseGirl("dostra");
        EXPECT_FALSE(bed.game->moduleShown());
        EXPECT_FALSE(bed.game->choicePending());
        // The very same line-up object must still be in place; a new one would fail here.
        EXPECT_EQ(bed.lineUp(), lineUp);
        EXPECT_TRUE(lineUp->stage());
        EXPECT_EQ(bed.device.music.playingName(), "Music");
        const std::string said = lines.all();
        EXPECT_NE(said.find("dostra"), std::string::npos) << said;
        EXPECT_NE(said.find((fs::path("games") / "dostra").string()), std::string::npos) << "names the file: " << said;
        for (const auto& child : bed.game->children())
            EXPECT_FALSE(std::dynamic_pointer_cast<host::ModuleHolder>(child));

        // A good file put in place afterwards is read at the next choice.
        install(bed, "dostra", moduleFile("dostra"));
        // A chosen entry stays in look 2 for two seconds; the wait lets it turn back before the
        // next choice.
        bed.advance(2);
        bed.chooseGirl("dostra");
        EXPECT_TRUE(bed.game->moduleShown());
    }
}

} // namespace
} // namespace host_tests
