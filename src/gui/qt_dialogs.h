// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/dialogs.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace kd2::gui {

// "Label|*.ext|Label|*.ext" as Qt's "Label (*.ext);;Label (*.ext)".
QString qtFileFilter(const std::string& filter);

// The save dialog's rule: a chosen file that exists is taken only once the user agrees to replace it;
// otherwise the choice is offered again.
std::optional<std::string> chooseFileToSave(const std::function<std::optional<std::string>()>& choose,
                                            const std::function<bool(const std::string&)>& replace);

// The message boxes and file dialogs of the desktop, with Slovak buttons.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const std::string& text) override;
    void notice(const std::string& text) override;
    bool confirm(const std::string& text) override;
    std::optional<std::string> openFile(const FileDialogOptions& options) override;
    std::optional<std::string> saveFile(const FileDialogOptions& options) override;

  private:
    std::optional<std::string> runFileDialog(const FileDialogOptions& options, bool save);
    QWidget* parent_;
};

} // namespace kd2::gui
