#pragma once

#include "controls/file_list.h"
#include "gui/player/player_binding.h"

class QComboBox;
class QListWidget;

namespace kd2 {

// The drive box, directory list and file list of a window, mirrored into Qt's standard widgets.
void bindDriveBox(QComboBox& box, DriveComboBox& model, const Dispatch& dispatch);
// The directory list shows the open path, one folder per line from the root down, and under it the
// folders of the current directory; activating a line opens that folder.
void bindDirectoryList(QListWidget& list, DirectoryListBox& model, const Dispatch& dispatch);
void bindFileList(QListWidget& list, FileListBox& model, const Dispatch& dispatch);

} // namespace kd2
