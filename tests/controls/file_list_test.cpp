// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "controls/file_list.h"
#include "file_system/directory.h"
#include "messages/errors.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kd2::DirectoryListBox;
using kd2::DirectorySnapshot;
using kd2::FileListBox;
using kd2::PlatformError;
using kd2::Wildcard;
using kd2::test::TempDir;
using Names = std::vector<std::string>;

const std::string notUtf8 = "\xff\xfe.jpg";

// A directory holding every kind of entry the listing must tell apart.
struct Sample {
    TempDir dir;
    Sample() {
        for (const char* name : {"b.jpg", "A.JPG", "c.Jpg", ".hidden.jpg", "a.png", "README"})
            dir.touch(name);
        dir.touch(notUtf8);
        dir.mkdir("dir.jpg");
        dir.mkdir(".git");
        dir.mkdir("sub");
        dir.touch("sub/x.jpg");
        link("b.jpg", "link.jpg");
        link("dir.jpg", "dirlink.jpg");
        link("absent", "dangling.jpg");
    }
    void link(const char* target, const char* name) const { fs::create_symlink(target, dir.file(name)); }
};

const Names jpgListing = {"A.JPG", "b.jpg", "c.Jpg", "link.jpg", notUtf8};
const Names allListing = {"A.JPG", "a.png", "b.jpg", "c.Jpg", "link.jpg", "README", notUtf8};

std::string cwd() {
    return fs::current_path().string();
}
std::string canonical(const std::string& p) {
    return fs::canonical(p).string();
}

TEST(DirectorySnapshot, ListsRegularNonHiddenFilesSortedByMask) {
    Sample s;
    auto snap = DirectorySnapshot::read(s.dir.path());
    const struct {
        const char* mask;
        Names listing;
    } cases[] = {
        {"*.jpg", jpgListing}, {"*.*", allListing},
        {"*.", {"README"}},    {"*.png;*.JPG", {"A.JPG", "a.png", "b.jpg", "c.Jpg", "link.jpg", notUtf8}},
        {"*.gif", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(snap.listing(Wildcard(c.mask)), c.listing) << "mask " << c.mask;
    // Sorted once ahead, each listing only filters: the same lists.
    snap.sortListable();
    for (const auto& c : cases)
        EXPECT_EQ(snap.listing(Wildcard(c.mask)), c.listing) << "sorted ahead, mask " << c.mask;
}

// The listing's order is lessIgnoringCase's, also where names differ only past their 16th byte, only
// in letter case, only in length, or in bytes above 127.
TEST(DirectorySnapshot, ListingIsInTheCaseIgnoringOrderOfItsComparison) {
    TempDir d;
    Names names;
    const std::string stems[] = {"Img_0000000000",
                                 "img_0000000000",
                                 "IMG_000000000",
                                 "img_00000000000",
                                 "\xc3\xa9t\xc3\xa9_photo",
                                 "Z",
                                 "z_",
                                 "[x]",
                                 "_x",
                                 "a"};
    const std::string tails[] = {"", "1", "A", "a", "B", "_b", "\xe9", "12345678901234567890"};
    for (const auto& stem : stems)
        for (const auto& tail : tails)
            names.push_back(stem + tail + ".jpg");
    for (const auto& n : names)
        d.touch(n);
    Names expected = names;
    d.touch("other.png");
    std::sort(expected.begin(), expected.end(), kd2::lessIgnoringCase);
    DirectorySnapshot snap = DirectorySnapshot::read(d.path());
    EXPECT_EQ(snap.listing(Wildcard("*.jpg")), expected);
    snap.sortListable();
    EXPECT_EQ(snap.listing(Wildcard("*.jpg")), expected);
}

TEST(DirectorySnapshot, ContainsExactNamesOfAnyKind) {
    Sample s;
    auto snap = DirectorySnapshot::read(s.dir.path());
    const struct {
        std::string name;
        bool found;
    } cases[] = {
        {"b.jpg", true},       {".hidden.jpg", true},  {".git", true},       {"dir.jpg", true},
        {"dirlink.jpg", true}, {"dangling.jpg", true}, {notUtf8, true},      {"A.JPG", true},
        {"a.jpg", false},      {"B.JPG", false},       {"sub/x.jpg", false}, {"x.jpg", false},
        {".", false},          {"..", false},          {"", false},          {"b.jpg/", false},
        {"./b.jpg", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(snap.contains(c.name), c.found) << "\"" << c.name << "\"";
}

// Such a name could not stand on one line of a register file (a single blank is its end mark): it
// is left out of the listing, yet a new name equal to it is still a collision.
TEST(DirectorySnapshot, NamesThatCannotBeRegisterLinesAreNotListed) {
    TempDir d;
    d.touch("a.jpg");
    d.touch("b\n.jpg");
    d.touch("c\r.jpg");
    d.touch(" ");
    d.touch("  ");
    DirectorySnapshot s = DirectorySnapshot::read(d.path());
    EXPECT_EQ(s.listing(Wildcard("*.jpg")), (Names{"a.jpg"}));
    EXPECT_EQ(s.listing(Wildcard("*.")), (Names{"  "}));
    EXPECT_TRUE(s.contains("b\n.jpg"));
    EXPECT_TRUE(s.contains("c\r.jpg"));
}

TEST(DirectorySnapshot, MissingDirectoryThrows) {
    TempDir d;
    EXPECT_THROW(DirectorySnapshot::read(d.file("absent")), PlatformError);
    EXPECT_THROW(DirectorySnapshot::read(d.touch("file")), PlatformError);
}

// Counts the change events and keeps what the list held at the last one.
struct Watched {
    FileListBox list{"files"};
    int events = 0;
    Names seen;
    kd2::Subscription listening;
    Watched() {
        listening = list.onChange([this] {
            ++events;
            seen = list.items();
        });
    }
};

TEST(FileListBox, ReadsOnDirectoryMaskAndRefreshFiringOncePerReading) {
    Sample s;
    Watched w;
    w.list.Directory = s.dir.path();
    EXPECT_EQ(w.events, 1);
    EXPECT_EQ(w.seen, allListing);
    EXPECT_EQ(w.list.itemIndex(), -1);
    EXPECT_TRUE(w.list.lastChangeWasReading());

    w.list.Mask = "*.jpg";
    EXPECT_EQ(w.events, 2);
    EXPECT_EQ(w.seen, jpgListing);

    auto reads = w.list.readCount();
    s.dir.touch("d.jpg");
    w.list.Mask = "*.jpg"; // the same mask: no reading, the new file stays unseen
    EXPECT_EQ(w.events, 2);
    EXPECT_EQ(w.list.readCount(), reads);
    EXPECT_EQ(w.list.items(), jpgListing);

    w.list.refresh();
    EXPECT_EQ(w.events, 3);
    EXPECT_EQ(w.list.items(), (Names{"A.JPG", "b.jpg", "c.Jpg", "d.jpg", "link.jpg", notUtf8}));

    w.list.Mask = "*.gif";
    EXPECT_EQ(w.events, 4);
    EXPECT_TRUE(w.seen.empty());
    EXPECT_EQ(w.list.itemIndex(), -1);
}

// A handler of a reading's own change event that sets a new mask lists that reading again, as the
// first plan does when it turns "*.*" into "*.JPG"; any other new mask reads the directory afresh.
TEST(FileListBox, AMaskSetByItsReadingsChangeEventListsThatReading) {
    Sample s;
    FileListBox list("");
    list.Directory = s.dir.path();
    std::vector<Names> seen;
    bool retarget = true;
    auto handle = list.onChange([&] {
        seen.push_back(list.items());
        if (!retarget) return;
        retarget = false;
        s.dir.touch("late.jpg"); // made after the reading: the nested listing cannot see it
        list.Mask = "*.jpg";
    });
    list.refresh();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], allListing);
    EXPECT_EQ(seen[1], jpgListing);
    EXPECT_TRUE(list.lastChangeWasReading());

    list.Mask = "*.JPG";
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2], (Names{"A.JPG", "b.jpg", "c.Jpg", "late.jpg", "link.jpg", notUtf8}));
}

TEST(FileListBox, SelectFiresOnlyWhenTheSelectionMoves) {
    Sample s;
    Watched w;
    w.list.Directory = s.dir.path();
    w.list.Mask = "*.jpg";
    ASSERT_EQ(w.list.items(), jpgListing);
    int afterReading = w.events;

    const struct {
        int select;
        int index;
        int fires;
    } steps[] = {{2, 2, 1}, {2, 2, 0}, {4, 4, 1}, {5, 4, 0}, {-2, 4, 0}, {0, 0, 1}, {-1, -1, 1}, {-1, -1, 0}};
    for (const auto& st : steps) {
        SCOPED_TRACE(st.select);
        int before = w.events;
        w.list.select(st.select);
        EXPECT_EQ(w.list.itemIndex(), st.index);
        EXPECT_EQ(w.events - before, st.fires);
    }
    EXPECT_FALSE(w.list.lastChangeWasReading());
    EXPECT_GT(w.events, afterReading);
}

// The process stays where it was started: a listing of a card must not keep its volume busy when the
// user takes it off.
TEST(FileListBox, ReadingLeavesTheCurrentDirectoryAlone) {
    TempDir start, a, b;
    ASSERT_EQ(::chdir(start.path().c_str()), 0);
    FileListBox list("files");
    list.Directory = a.path();
    list.Directory = b.path();
    list.refresh();
    EXPECT_EQ(cwd(), canonical(start.path()));
}

// A directory that can be read but not entered is refused at its reading, with no change event: none
// of its names could be renamed. Tried as a user other than root, whom no permission stops.
TEST(FileListBox, ADirectoryThatCannotBeEnteredIsRefused) {
    TempDir d;
    ASSERT_EQ(::chmod(d.path().c_str(), 0755), 0);
    std::string closed = d.mkdir("closed");
    d.touch("closed/a.jpg");
    // Readable by all, enterable by none: neither by its owner (a tester who is no root) nor by the
    // user root turns into below.
    ASSERT_EQ(::chmod(closed.c_str(), 0644), 0);
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(2);
            Watched w;
            try {
                w.list.Directory = closed;
            } catch (const PlatformError& e) {
                bool said = std::string(e.what()).find("Cannot enter the directory") != std::string::npos;
                std::_Exit(said && w.events == 0 ? 0 : 3);
            }
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FileListBox, UnreadableDirectoryThrowsWithoutChangeEvent) {
    TempDir d;
    Watched w;
    EXPECT_THROW(w.list.Directory = d.file("absent"), PlatformError);
    EXPECT_EQ(w.events, 0);

    // A directory that vanishes after it was read.
    std::string gone = d.mkdir("gone");
    w.list.Directory = gone;
    ASSERT_EQ(w.events, 1);
    ASSERT_EQ(::chdir(d.path().c_str()), 0);
    fs::remove(gone);
    EXPECT_THROW(w.list.refresh(), PlatformError);
    EXPECT_EQ(w.events, 1);
}

// The window reads its start directory while it builds itself: the first refresh lists that reading
// (a file made after it is not seen), the next one reads again.
TEST(FileListBox, TheFirstRefreshListsTheReadAheadReading) {
    Sample s;
    Watched w;
    w.list.Mask.initialize("*.jpg");
    w.list.Directory.initialize(s.dir.path());
    w.list.readAhead();
    ASSERT_TRUE(w.list.takeFolders(s.dir.path())); // waits for the reading
    s.dir.touch("late.jpg");
    w.list.refresh();
    EXPECT_EQ(w.events, 1);
    EXPECT_EQ(w.seen, jpgListing);
    EXPECT_TRUE(w.list.snapshot().contains("b.jpg"));
    EXPECT_FALSE(w.list.snapshot().contains("late.jpg"));

    w.list.refresh();
    EXPECT_EQ(w.seen, (Names{"A.JPG", "b.jpg", "c.Jpg", "late.jpg", "link.jpg", notUtf8}));
}

// A read-ahead of another directory, or one that failed, is not used: the refresh reads, and reports
// the error of its own reading.
TEST(FileListBox, AReadAheadOfAnotherOrAnUnreadableDirectoryIsNotUsed) {
    Sample s;
    TempDir other;
    other.touch("x.jpg");
    Watched w;
    w.list.Mask.initialize("*.jpg");
    w.list.Directory.initialize(other.path());
    w.list.readAhead();
    w.list.Directory = s.dir.path();
    EXPECT_EQ(w.seen, jpgListing);

    Watched missing;
    missing.list.Directory.initialize(other.file("absent"));
    missing.list.readAhead();
    EXPECT_FALSE(missing.list.takeFolders(other.file("absent")));
    EXPECT_THROW(missing.list.refresh(), PlatformError);
    EXPECT_EQ(missing.events, 0);
}

// A directory list chained to a file list takes its folders from the reading that a change of
// directory has just made, once; shown again, it reads afresh.
TEST(DirectoryListBox, TakesTheFoldersOfTheFileListsNewReadingOnce) {
    Sample s;
    TempDir start;
    kd2::DriveComboBox drive("drive");
    DirectoryListBox dirs("dirs");
    FileListBox files("files");
    kd2::startFileControls(drive, dirs, files, canonical(start.path()));
    kd2::Subscriptions chain = kd2::chainFileControls(drive, dirs, files);
    dirs.shareReadingsOf(files);

    dirs.setDirectory(s.dir.path());
    s.dir.mkdir("later");
    const Names read = {"dir.jpg", "dirlink.jpg", "sub"};
    EXPECT_EQ(dirs.folders(), read);
    EXPECT_EQ(dirs.folders(), (Names{"dir.jpg", "dirlink.jpg", "later", "sub"}));

    // The same directory read again (a click on the file count) gives the directory list nothing.
    files.refresh();
    s.dir.mkdir("newest");
    EXPECT_EQ(dirs.folders(), (Names{"dir.jpg", "dirlink.jpg", "later", "newest", "sub"}));
}

TEST(DirectoryListBox, SetDirectoryMakesThePathAbsoluteAndRefusesNonDirectories) {
    TempDir d;
    std::string sub = d.mkdir("sub");
    DirectoryListBox box("dirs");

    box.setDirectory(sub + "//");
    EXPECT_EQ(box.Directory(), sub);

    ASSERT_EQ(::chdir(d.path().c_str()), 0);
    box.setDirectory("/");
    box.setDirectory("sub");
    EXPECT_EQ(box.Directory(), canonical(sub));

    for (const std::string& bad : {d.file("absent"), d.touch("file.txt"), std::string("absent-here")}) {
        EXPECT_THROW(box.setDirectory(bad), PlatformError) << bad;
        EXPECT_EQ(box.Directory(), canonical(sub));
    }
}

// The directory is written into every register: it is the canonical path, whatever was typed.
TEST(DirectoryListBox, TheDirectoryIsCanonical) {
    TempDir d;
    std::string sub = d.mkdir("sub");
    d.mkdir("sub/inner");
    std::filesystem::create_symlink(sub, d.file("link"));
    ASSERT_EQ(::chdir(d.path().c_str()), 0);
    const struct {
        std::string typed;
        std::string canonical;
    } cases[] = {
        {"sub/../sub/.", sub},
        {"./sub", sub},
        {d.path() + "/sub/./inner/..", sub},
        {d.path() + "//sub///inner/", sub + "/inner"},
        {"link", sub},
        {"link/inner/..", sub},
        {d.path() + "/sub/inner/../..", d.path()},
        {"/..", "/"},
        {"/.", "/"},
    };
    DirectoryListBox box("dirs");
    for (const auto& c : cases) {
        box.setDirectory(c.typed);
        EXPECT_EQ(box.Directory(), c.canonical) << c.typed;
    }
}

TEST(ChainFileControls, FileListIsReadBeforeLaterDirectoryListeners) {
    Sample s;
    kd2::DriveComboBox drive("drive");
    DirectoryListBox dirs("dirs");
    Watched files;
    files.list.Mask.initialize("*.jpg");
    auto chain = kd2::chainFileControls(drive, dirs, files.list);

    Names seenByLater;
    int eventsBeforeLater = -1;
    auto later = dirs.Directory.onChange([&] {
        seenByLater = files.list.items();
        eventsBeforeLater = files.events;
    });
    dirs.setDirectory(s.dir.path());
    EXPECT_EQ(files.list.Directory(), s.dir.path());
    EXPECT_EQ(seenByLater, jpgListing);
    EXPECT_EQ(eventsBeforeLater, 1);
    EXPECT_EQ(files.events, 1);

    dirs.setDirectory(s.dir.path()); // the same directory: nothing is read again
    EXPECT_EQ(files.events, 1);
}

// Choosing another drive moves to the directory last used on it, and back.
TEST(ChainFileControls, DriveRemembersItsDirectory) {
    TempDir d;
    std::string sub = canonical(d.mkdir("sub"));
    kd2::DriveComboBox drive("drive");
    DirectoryListBox dirs("dirs");
    FileListBox files("files");
    auto chain = kd2::chainFileControls(drive, dirs, files);

    dirs.setDirectory(sub);
    std::string home = drive.Drive();
    EXPECT_EQ(home, drive.driveOf(sub));
    auto other = std::find_if(drive.drives().begin(), drive.drives().end(), [&](const std::string& m) {
        return m != home && ::access(m.c_str(), R_OK | X_OK) == 0 && fs::is_directory(m);
    });
    if (other == drive.drives().end()) GTEST_SKIP() << "only one readable mount point";

    drive.Drive = *other;
    EXPECT_EQ(dirs.Directory(), *other);
    EXPECT_EQ(files.Directory(), *other);
    drive.Drive = home;
    EXPECT_EQ(dirs.Directory(), sub);
    EXPECT_EQ(files.Directory(), sub);
}

} // namespace

namespace {

// The folders a directory list shows: directories and links to them, not hidden, in the file list's
// order; files, links to files, broken links and hidden folders are left out.
TEST(SubdirectoryNames, ListsVisibleFoldersAndLinksToThemInTheCaseIgnoringOrder) {
    Sample s;
    s.dir.mkdir("Zeta");
    s.dir.mkdir("alpha");
    EXPECT_EQ(kd2::subdirectoryNames(s.dir.path()),
              (Names{"alpha", "dir.jpg", "dirlink.jpg", "sub", "Zeta"}));
    // A reading of the directory, which the main window's list shares with its file list, says the same.
    EXPECT_EQ(DirectorySnapshot::read(s.dir.path()).folders(), kd2::subdirectoryNames(s.dir.path()));
}

TEST(SubdirectoryNames, AnUnreadableOrMissingDirectoryShowsNoFolders) {
    TempDir dir;
    EXPECT_TRUE(kd2::subdirectoryNames(dir.file("missing")).empty());
    EXPECT_TRUE(kd2::subdirectoryNames(dir.path()).empty());
}

} // namespace
