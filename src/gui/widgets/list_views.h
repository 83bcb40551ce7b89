// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/file_list.h"
#include "controls/line_list.h"
#include "gui/widgets/binding.h"
#include "gui/widgets/lines_model.h"
#include "gui/widgets/whole_names.h"

#include <QComboBox>
#include <QListView>
#include <QTreeWidget>

namespace kd2::gui {

// The read-only register view over the register's line list. The lines change inside handlers, line
// by line; the view is told once, by refresh(), when the handler has ended. A user selects lines with
// the mouse or Shift and the arrows, and Ctrl+C copies them.
class RegisterView : public QListView {
  public:
    RegisterView(const LineList& lines, Control& model, const char* name, QWidget* parent);
    // Shows the lines as they are now, scrolling sideways to the end of the widest.
    void refresh();
    LinesModel& lines() { return lines_; }
    // Puts the selected lines on the clipboard, in their order, one a line.
    void copySelectedLines() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    const LineList& source_;
    LinesModel lines_;
    WholeNamesDelegate* widths_;
    void listen();

    Subscription listening_;
};

// The file list: the model's listing, shown again after every reading; a click selects an entry.
class FileListWidget : public QListView {
  public:
    FileListWidget(FileListBox& model, const char* name, const Dispatch& dispatch, QWidget* parent);
    LinesModel& lines() { return lines_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void showModel();
    void measureNames();
    FileListBox& model_;
    LinesModel lines_;
    WholeNamesDelegate* names_;
    unsigned long long shownReading_ = 0;
};

// The directory list in the classic style: the path from the root down to the current directory, each
// level one step further in, then the current directory's subdirectories. Opening an entry (double
// click or Enter) makes it the current directory.
class DirectoryListWidget : public QTreeWidget {
  public:
    DirectoryListWidget(DirectoryListBox& model, const char* name, const Dispatch& dispatch, QWidget* parent);

  protected:
    // Each showing of its window reads the subdirectories afresh: they may have changed meanwhile.
    void showEvent(QShowEvent* event) override;
    // Every level is always open: no expand marks, only the step in.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

  private:
    void showModel();
    DirectoryListBox& model_;
};

// The drive selector: the mounted volumes; choosing one moves the directory list to it.
class DriveComboWidget : public QComboBox {
  public:
    DriveComboWidget(DriveComboBox& model, const char* name, const Dispatch& dispatch, QWidget* parent);
    // Opening the list reads the volumes again: a card mounted since shows.
    void showPopup() override;

  private:
    void showDrives();
    void showModel();
    DriveComboBox& model_;
};

} // namespace kd2::gui
