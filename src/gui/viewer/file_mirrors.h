#pragma once

#include "controls/file_list.h"
#include "gui/viewer/mirror.h"

#include <QComboBox>
#include <QListWidget>

namespace kd2::viewer_gui {

// The drive selector: the mounted volumes; choosing one sets the model's drive.
class DriveComboMirror : public QComboBox {
  public:
    DriveComboMirror(DriveComboBox& model, const char* name, const Dispatch& dispatch, QWidget* parent);

  private:
    void showDrive(const DriveComboBox& model);
};

// The directory list: the path down to the directory, then its subdirectories; activating an
// entry (double click, Enter) opens it.
class DirectoryListMirror : public QListWidget {
  public:
    DirectoryListMirror(DirectoryListBox& model, const char* name, const Dispatch& dispatch, QWidget* parent);

  protected:
    // Each opening of the window reads the subdirectories afresh.
    void showEvent(QShowEvent* event) override;

  private:
    void fill(const std::string& directory);
    DirectoryListBox& model_;
};

// The file list: the model's names; moving the current entry, by mouse or keys, selects it.
class FileListMirror : public QListWidget {
  public:
    FileListMirror(FileListBox& model, const char* name, const Dispatch& dispatch, QWidget* parent);

  private:
    void showModel(const FileListBox& model);
};

} // namespace kd2::viewer_gui
