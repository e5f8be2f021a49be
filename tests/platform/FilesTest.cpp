/*
 * Exercises the file backend on real temporary folders: creating, replacing, abandoning and
 * refusing writes, then path clean-up and name checks. Content goes through an output object that
 * counts as finished only after a successful close; until then the old file must stay as it was.
 * The tests read results back with the standard library and not through the backend, so it cannot
 * confirm its own mistakes. Each test has its own instance, which removes its folders when
 * destroyed.
 */
#include "platform/headless/TemporaryFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, just as an empty file does, so compare with
// non-empty content to prove that a file exists.
std::string contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::uint8_t> bytes(const std::string& s)
{
    return {s.begin(), s.end()};
}

// True only if opening, writing and closing all succeed.
bool writeFile(platform::Files& files, const fs::path& file, const std::string& content)
{
    auto out = files.openForWriting(file);
    if (!out)
        return false;
    auto data = bytes(content);
    bool wrote = out->write(data);
    // close() stands first so that it runs even after a failed write; the other way round, &&
    // would skip it.
    return out->close() && wrote;
}

// Counts direct entries only, not those in subfolders, and throws if the folder does not exist.
std::size_t entriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(TemporaryFiles, HasItsOwnFoldersAndRemovesThem)
{
    fs::path root;
    {
        platform::TemporaryFiles files;
        root = files.root();
        EXPECT_TRUE(files.folderExists(files.installFolder()));
        EXPECT_TRUE(files.folderExists(files.documentsFolder()));
        platform::TemporaryFiles other;
        EXPECT_NE(other.root(), root);
        // Leaves a file behind so that the removal has to cope with a folder that is not empty.
        ASSERT_TRUE(writeFile(files, files.documentsFolder() / "x.bin", "x"));
    }
    EXPECT_FALSE(fs::exists(root));
}

TEST(TemporaryFiles, WritingCreatesOrReplacesWholly)
{
    platform::TemporaryFiles files;
    fs::path folder = files.documentsFolder() / "pictures" / "deeper";
    EXPECT_FALSE(files.folderExists(folder));
    // Neither "pictures" nor "deeper" exists yet, so one call has to create both levels.
    ASSERT_TRUE(files.createFolder(folder));
    ASSERT_TRUE(files.createFolder(folder)); // already there is fine

    fs::path file = folder / "a.png";
    ASSERT_TRUE(writeFile(files, file, "a much longer first content"));
    // Shorter than the first content on purpose: overwriting in place without truncating would
    // leave the old tail behind "short".
    ASSERT_TRUE(writeFile(files, file, "short"));
    EXPECT_EQ(contentOf(file), "short");
    EXPECT_EQ(entriesIn(folder), 1u); // nothing left beside it
}

TEST(TemporaryFiles, AWriteThatDoesNotFinishLeavesTheOldFile)
{
    platform::TemporaryFiles files;
    fs::path file = files.documentsFolder() / "keep.png";
    ASSERT_TRUE(writeFile(files, file, "good"));
    {
        auto out = files.openForWriting(file);
        ASSERT_TRUE(out);
        ASSERT_TRUE(out->write(bytes("half")));
        // dropped without close
    }
    EXPECT_EQ(contentOf(file), "good");

    files.setWritesFail(true);
    EXPECT_FALSE(writeFile(files, file, "bad"));
    EXPECT_EQ(contentOf(file), "good");
    // Covers both attempts above, the dropped one and the failed one: neither may leave a partial
    // file in the folder.
    EXPECT_EQ(entriesIn(files.documentsFolder()), 1u);

    // Each failure switch is turned off before the next is tried, so that a refusal can come only
    // from the switch under test.
    files.setWritesFail(false);
    files.setOpenFails(true);
    EXPECT_EQ(files.openForWriting(file), nullptr);
    files.setOpenFails(false);
    files.setCreateFolderFails(true);
    EXPECT_FALSE(files.createFolder(files.documentsFolder() / "new"));
}

TEST(TemporaryFiles, OpeningFailsWhereNoFileCanBe)
{
    platform::TemporaryFiles files;
    // The parent folder was never created, and opening must not create it.
    EXPECT_EQ(files.openForWriting(files.documentsFolder() / "missing" / "a.png"), nullptr);
    EXPECT_EQ(files.openForWriting(files.documentsFolder()), nullptr); // a folder
    ASSERT_TRUE(files.createFolder(files.documentsFolder() / "taken"));
    EXPECT_EQ(files.openForWriting(files.documentsFolder() / "taken"), nullptr);
}

TEST(TemporaryFiles, FullPathIsAbsoluteAndPlain)
{
    platform::TemporaryFiles files;
    // The detour through ".." must collapse to "brelix/a.png". Neither the folder nor the file
    // exists, so the result cannot depend on them being there.
    std::string full = files.fullPath(files.documentsFolder() / "brelix" / ".." / "brelix" / "a.png");
    EXPECT_TRUE(fs::path(full).is_absolute());
    EXPECT_EQ(full, (files.documentsFolder() / "brelix" / "a.png").lexically_normal().string());
}

TEST(LocalFiles, ANameIsTakenByAFileAFolderOrADanglingLink)
{
    platform::TemporaryFiles files;
    const fs::path docs = files.documentsFolder();
    EXPECT_FALSE(files.exists(docs / "picture.png"));
    ASSERT_TRUE(writeFile(files, docs / "picture.png", "x"));
    EXPECT_TRUE(files.exists(docs / "picture.png"));
    ASSERT_TRUE(files.createFolder(docs / "folder.png"));
    EXPECT_TRUE(files.exists(docs / "folder.png"));
    // The target is never created. A check that follows links, as std::filesystem::exists does,
    // would call this name free, so the link itself has to be looked at.
    fs::create_symlink(docs / "nowhere", docs / "link.png");
    EXPECT_TRUE(files.exists(docs / "link.png"));
}

} // namespace
