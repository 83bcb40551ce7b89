// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "controls/file_list.h"

#include "file_system/entries.h"
#include "messages/errors.h"

namespace kd2 {

FileListBox::FileListBox(std::string hint) : Control(std::move(hint)) {
    wiring_ += Directory.onChange([this] { refresh(); });
    wiring_ += Mask.onChange([this] { refresh(); });
}

void FileListBox::refresh() {
    // A new mask set by a handler of this list's own change event lists the directory that reading
    // has just read, with nothing between the two: the first plan's change of "*.*" to "*.JPG" reads
    // a large directory once, not twice.
    if (announcingReading_ && snapshotDirectory_ == Directory()) {
        items_ = snapshot_.listing(Wildcard(Mask()));
    } else {
        takeReadAhead(Directory());
        bool readAhead = unlisted_ && snapshotDirectory_ == Directory();
        unlisted_ = false;
        if (!readAhead) {
            DirectorySnapshot fresh = DirectorySnapshot::read(Directory());
            // Folders are given out once for each new directory; the same one read again (a click on
            // the file count) leaves the directory list as it is.
            if (snapshotDirectory_ != Directory()) foldersUntaken_ = true;
            snapshot_ = std::move(fresh);
            snapshotDirectory_ = Directory();
        }
        // A directory whose names cannot be looked up is refused at once, not pair by pair in the run.
        if (int err = searchError(Directory()))
            throw PlatformError(describeSystemError(english("Cannot enter the directory"), Directory(), err));
        items_ = snapshot_.listing(Wildcard(Mask()));
    }
    // A fresh listing has no selected entry; the first click selects one.
    itemIndex_ = -1;
    ++readCount_;
    fireChange(true);
}

void FileListBox::readAhead() {
    aheadDirectory_ = Directory();
    ahead_ = std::async(std::launch::async, [directory = aheadDirectory_] {
        DirectorySnapshot reading = DirectorySnapshot::read(directory);
        reading.sortListable();
        return reading;
    });
}

void FileListBox::takeReadAhead(const std::string& directory) {
    if (!ahead_.valid() || aheadDirectory_ != directory) return;
    try {
        snapshot_ = ahead_.get();
    } catch (const PlatformError&) {
        // The refresh reads again and reports the error as it happens then.
        return;
    }
    snapshotDirectory_ = directory;
    unlisted_ = true;
    foldersUntaken_ = true;
}

std::optional<std::vector<std::string>> FileListBox::takeFolders(const std::string& directory) {
    takeReadAhead(directory);
    if (!foldersUntaken_ || snapshotDirectory_ != directory) return std::nullopt;
    foldersUntaken_ = false;
    return snapshot_.folders();
}

void FileListBox::select(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size()) || index == itemIndex_) return;
    itemIndex_ = index;
    fireChange(false);
}

void FileListBox::fireChange(bool fromReading) {
    lastChangeWasReading_ = fromReading;
    bool outer = announcingReading_;
    announcingReading_ = fromReading;
    try {
        changed_.notify();
    } catch (...) {
        announcingReading_ = outer;
        throw;
    }
    announcingReading_ = outer;
}

std::vector<std::string> DirectoryListBox::folders() {
    if (files_)
        if (auto shared = files_->takeFolders(Directory())) return std::move(*shared);
    return subdirectoryNames(Directory());
}

void DirectoryListBox::setDirectory(const std::string& path) {
    // Canonical, since it is shown, written into every register and compared with other paths.
    std::string absolute = canonicalPath(path);
    if (int err = directoryError(absolute))
        throw PlatformError(describeSystemError(english("Cannot open the directory"), absolute, err));
    Directory = absolute;
}

DriveComboBox::DriveComboBox(std::string hint) : Control(std::move(hint)) {}

const std::vector<std::string>& DriveComboBox::drives() const {
    if (!drives_) drives_ = mountedVolumes();
    return *drives_;
}

std::string DriveComboBox::rememberedDirectory(const std::string& drive) const {
    auto it = remembered_.find(drive);
    return it == remembered_.end() ? drive : it->second;
}

void DriveComboBox::remember(const std::string& directory) {
    remembered_[driveOf(directory)] = directory;
}

void startFileControls(DriveComboBox& drive, DirectoryListBox& directory, FileListBox& files,
                       const std::string& path) {
    directory.Directory.initialize(path);
    files.Directory.initialize(path);
    drive.Drive.initialize(drive.driveOf(path));
    drive.remember(path);
}

Subscriptions chainFileControls(DriveComboBox& drive, DirectoryListBox& directory, FileListBox& files) {
    Subscriptions chain;
    chain += drive.Drive.onChange([&] { directory.setDirectory(drive.rememberedDirectory(drive.Drive())); });
    chain += directory.Directory.onChange([&] {
        drive.remember(directory.Directory());
        files.Directory = directory.Directory();
        drive.Drive = drive.driveOf(directory.Directory());
    });
    return chain;
}

} // namespace kd2
