// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/file_list.h"
#include "pictures/picture_files.h"
#include "support/temp_dir.h"
#include "viewer/picture_fixtures.h"
#include "viewer/viewer_form.h"

#include <memory>
#include <string>

namespace kd2::test {

// A viewer on its own, with stand-ins for the main window's settings and directory controls,
// opened in a directory of its own.
class ViewerFixture {
  public:
    TempDir pictures;
    TempDir home;
    StoredSettings settings{home.file("kd2.sys"), LineList(20, "")};
    DriveComboBox mainDrive{""};
    DirectoryListBox mainDirectory{""};
    PictureFiles decoders;
    std::unique_ptr<TForm5> viewer;

    ViewerFixture() {
        viewer = std::make_unique<TForm5>(settings, mainDrive, mainDirectory, pictures.path(), &decoders);
    }
    std::string addJpeg(const std::string& name, int width, int height, JpegOptions options = {}) const {
        std::string path = pictures.file(name);
        writeFile(path, jpegBytes(twoColourPicture(width, height), options));
        return path;
    }
    // Opens the window and selects the entry of that name.
    void open() { viewer->FormShow(); }
    void select(const std::string& name) {
        const auto& items = viewer->FileListBox1.items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == name) return viewer->FileListBox1.select(int(i));
        throw std::runtime_error(name + " is not listed");
    }
};

} // namespace kd2::test
