// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/controls.h"
#include "file_system/directory.h"
#include "file_system/volumes.h"

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kd2 {

// The file list: the regular, non-hidden files of Directory that match Mask, sorted with letter case
// ignored. It is read again whenever Directory or Mask changes and on refresh(); every reading ends
// with the change event, and so does every change of the selected entry. A reading throws PlatformError
// where the directory cannot be read, or read but not entered (no search permission). It never
// changes the process's current directory.
class FileListBox : public Control {
  public:
    explicit FileListBox(std::string hint);

    Prop<std::string> Directory;
    Prop<std::string> Mask{"*.*"};
    // The change event; listens until the handle is destroyed.
    Subscription onChange(std::function<void()> f) { return changed_.add(std::move(f)); }

    const std::vector<std::string>& items() const { return items_; }
    int itemIndex() const { return itemIndex_; }
    // A user's choice of entry; the change event fires when the selection moves.
    void select(int index);
    void refresh();
    // Reads Directory on another thread, at once; the next refresh of that directory lists this
    // reading instead of reading again. Meant for the start, before the list's first reading: the
    // window starts it before it builds its controls, so that its first listing costs nothing.
    void readAhead();
    // The folders of `directory` from a reading that the directory list has not yet been given: the
    // read-ahead one, or one that a change of directory made. None otherwise: a directory list shown
    // again reads afresh.
    std::optional<std::vector<std::string>> takeFolders(const std::string& directory);

    // The directory as the last reading saw it, whole: every entry of any kind.
    const DirectorySnapshot& snapshot() const { return snapshot_; }
    // How many readings have happened, and whether the last change event came from a reading:
    // a plan uses these to look names up in the reading it was started by instead of reading again.
    unsigned long long readCount() const { return readCount_; }
    bool lastChangeWasReading() const { return lastChangeWasReading_; }

  private:
    void fireChange(bool fromReading);
    // Makes the read-ahead reading of `directory`, once it is there, the list's snapshot.
    void takeReadAhead(const std::string& directory);

    std::vector<std::string> items_;
    int itemIndex_ = -1;
    DirectorySnapshot snapshot_;
    std::string snapshotDirectory_;
    std::string aheadDirectory_;
    std::future<DirectorySnapshot> ahead_;
    // A reading of snapshotDirectory_ whose folders have not been taken yet.
    bool foldersUntaken_ = false;
    // snapshot_ is the read-ahead reading, not yet listed.
    bool unlisted_ = false;
    // While the change event of a reading runs.
    bool announcingReading_ = false;
    unsigned long long readCount_ = 0;
    bool lastChangeWasReading_ = false;
    Listeners changed_;
    Subscriptions wiring_;
};

// The directory list. setDirectory checks that the path names a directory and makes it canonical; the
// Directory property's listeners run on each change (the file list first, as it is chained).
class DirectoryListBox : public Control {
  public:
    explicit DirectoryListBox(std::string hint) : Control(std::move(hint)) {}
    Prop<std::string> Directory;
    // Throws PlatformError when `path` names no directory; whether it can be listed, the file list's
    // reading finds out.
    void setDirectory(const std::string& path);
    // The folders of Directory, sorted as the file list sorts. A list chained to a file list takes them
    // from that list's fresh reading (takeFolders) instead of reading the directory a second time.
    std::vector<std::string> folders();
    void shareReadingsOf(FileListBox& files) { files_ = &files; }

  private:
    FileListBox* files_ = nullptr;
};

// The drive selector: the mounted volumes, each remembering the last directory used on it.
class DriveComboBox : public Control {
  public:
    explicit DriveComboBox(std::string hint);
    Prop<std::string> Drive;
    // The user's mounted volumes as last read. They are read when first asked for, so the side windows'
    // boxes cost nothing on the command line, and again by readDrives().
    const std::vector<std::string>& drives() const;
    // Reads the volumes afresh, as opening the list does: a card mounted meanwhile shows.
    void readDrives() { drives_ = mountedVolumes(); }
    std::string rememberedDirectory(const std::string& drive) const;
    void remember(const std::string& directory);
    std::string driveOf(const std::string& directory) const { return mountPointOf(directory, drives()); }

  private:
    mutable std::optional<std::vector<std::string>> drives_;
    std::map<std::string, std::string> remembered_;
};

// Puts the three in `path` (absolute) as a window's controls start there: the directory list and the
// file list on it, the drive box on its drive, which remembers it. Set before they are chained and
// wired, so no change event fires and nothing is read but the drives.
void startFileControls(DriveComboBox& drive, DirectoryListBox& directory, FileListBox& files,
                       const std::string& path);

// Chains the three as a desktop does: a new drive moves the directory list to that drive's remembered
// directory; a new directory re-reads the file list and selects its drive. The chain holds while the
// handles live.
Subscriptions chainFileControls(DriveComboBox& drive, DirectoryListBox& directory, FileListBox& files);

} // namespace kd2
