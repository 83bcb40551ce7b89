// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/entries.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using kd2::test::TempDir;

// A file, a folder and links to each and to nothing, side by side.
struct Entries {
    TempDir d;
    Entries() {
        // Five bytes, the size the first test expects both for the file itself and through the
        // link to it.
        d.touch("file", "12345");
        d.mkdir("folder");
        fs::create_symlink(d.file("folder"), d.file("link to folder"));
        fs::create_symlink(d.file("file"), d.file("link to file"));
        // Making a symlink does not check its target, so this succeeds. Nothing may create
        // "absent": the tests also use that name for a missing entry.
        fs::create_symlink(d.file("absent"), d.file("link to nothing"));
    }
};

TEST(Entries, EachKindOfEntryIsToldApart) {
    Entries e;
    const struct {
        const char* name;
        // Two flags, not one and its negation: for "file/below" both are false, as the lookup
        // fails without proving absence. A dangling link still counts as an entry.
        bool anyEntry, noEntry;
        // 0 where the path leads to a folder, directly or through a link, else the errno value.
        int directoryError;
        bool folder;
        std::optional<std::uint64_t> size; // of what is no folder
    } places[] = {
        {"file", true, false, ENOTDIR, false, 5},
        {"folder", true, false, 0, true, {}},
        {"link to folder", true, false, 0, true, {}},
        {"link to file", true, false, ENOTDIR, false, 5},
        {"link to nothing", true, false, ENOENT, false, std::nullopt},
        {"absent", false, true, ENOENT, false, std::nullopt},
        // Neither there nor certainly absent: a file stands on the way.
        {"file/below", false, false, ENOTDIR, false, std::nullopt},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        std::string path = e.d.file(p.name);
        EXPECT_EQ(kd2::anyEntryAt(path), p.anyEntry);
        EXPECT_EQ(kd2::noEntryAt(path), p.noEntry);
        EXPECT_EQ(kd2::directoryError(path), p.directoryError);
        EXPECT_EQ(kd2::isDirectory(path), p.folder);
        // Folder sizes are not compared, so the {} in those rows expects nothing.
        if (!p.folder) {
            EXPECT_EQ(kd2::fileSize(path), p.size);
        }
    }
}

// Missing parts do not block the way, so "absent/new" gives none, but a dangling link does. The
// last part counts too: "file" names itself.
TEST(Entries, TheFirstNonFolderOnTheWayIsNamed) {
    Entries e;
    const struct {
        const char* below;
        const char* named; // below the folder; "" for none
    } ways[] = {
        {"folder", ""},
        {"folder/new/newer", ""},
        {"link to folder/new", ""},
        {"absent/new", ""},
        {"file", "file"},
        {"file/new", "file"},
        {"link to file/new", "link to file"},
        {"link to nothing/new", "link to nothing"},
        {"link to nothing", "link to nothing"},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.below);
        auto found = kd2::firstNonFolderOnTheWay(e.d.file(w.below));
        // Looks at the first character, not the pointer. The expected path keeps the link's own
        // name, not its target's.
        if (*w.named)
            EXPECT_EQ(found, e.d.file(w.named));
        else
            EXPECT_EQ(found, std::nullopt);
    }
}

} // namespace
