/*
 * Checks how the documents folder is found, in two layers. The parser is given settings text and a
 * home path and touches no disk, so a table of lines covers it. The full lookup runs against a
 * scratch home that gains folders and files step by step, each step overriding the result of the
 * one before; their order therefore matters.
 */
#include "platform/headless/TemporaryFiles.h"
#include "platform/sdl/XdgDocumentsFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::xdg::parseDocumentsDir;

TEST(XdgDocumentsFolder, ReadsTheUserDirsLine)
{
    const fs::path home = "/home/ada";
    struct Case {
        const char* text;
        const char* expected; // nullptr: none
    } cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/ada/Documents"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         "/home/ada/Dokumente"},
        {"  XDG_DOCUMENTS_DIR=\"/data/docs\"  # mine\n", "/data/docs"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Papers\\\"\"", "/home/ada/My \"Papers\""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", "/home/ada/b"}, // the later line wins
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", nullptr},                 // turned off
        {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", nullptr},
        {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", nullptr},            // another variable
        {"XDG_DOCUMENTS_DIR=\"$XDG_DATA_HOME/docs\"\n", nullptr},    // only $HOME is expanded
        {"XDG_DOCUMENTS_DIR=\"$HOME/$USER\"\n", nullptr},
        {"XDG_DOCUMENTS_DIR=\"Documents\"\n", nullptr},              // relative
        {"XDG_DOCUMENTS_DIR=$HOME/Documents\n", nullptr},            // unquoted
        {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\n", nullptr},          // unclosed
        {"XDG_DOCUMENTS_DIR=\"$HOME/x\"; rm -rf /\n", nullptr},      // trailing commands
        {"XDG_DOCUMENTS_DIR_OLD=\"$HOME/old\"\n", nullptr},
        {"# XDG_DOCUMENTS_DIR=\"$HOME/commented\"\n", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // Names the text in any failure, since all cases share the same assertions.
        SCOPED_TRACE(c.text);
        auto found = parseDocumentsDir(c.text, home);
        if (c.expected) {
            // Must be fatal, because the next line reads the value.
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, fs::path(c.expected));
        } else {
            EXPECT_FALSE(found);
        }
    }
}

TEST(XdgDocumentsFolder, FallsBackToDocumentsThenHome)
{
    platform::TemporaryFiles scratch;
    const fs::path home = scratch.root() / "home";
    fs::create_directories(home / ".config");
    // The settings folder exists but holds no file, and there is no Documents folder, so home
    // itself is the answer.
    EXPECT_EQ(platform::xdg::documentsFolder(home, ""), home);

    fs::create_directories(home / "Documents");
    EXPECT_EQ(platform::xdg::documentsFolder(home, ""), home / "Documents");

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // lookup reads it. Papiers is never created: a configured folder is returned even when it
    // doesn't exist.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n";
    EXPECT_EQ(platform::xdg::documentsFolder(home, ""), home / "Papiers");
    // A relative settings path is ignored, and the file under .config still counts.
    EXPECT_EQ(platform::xdg::documentsFolder(home, "relative/config"), home / "Papiers");

    // XDG_CONFIG_HOME moves the settings file.
    fs::create_directories(scratch.root() / "config");
    std::ofstream(scratch.root() / "config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"/elsewhere\"\n";
    EXPECT_EQ(platform::xdg::documentsFolder(home, scratch.root() / "config"), fs::path("/elsewhere"));
}

} // namespace
