// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <optional>
#include <string>

namespace kd2 {

// What a file dialog is opened with.
struct FileDialogOptions {
    std::string filter;      // "Label|*.ext|Label|*.ext"
    std::string defaultName; // empty: none
    std::string directory;   // where it opens; empty: where the dialog opens by itself
};

// The message boxes and file dialogs a window uses. The desktop shows real dialogs; tests answer
// from a script.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // An information box with one button.
    virtual void message(const std::string& text) = 0;
    // An information box raised while the program is already ending: shown, but it does not wait.
    virtual void notice(const std::string& text) = 0;
    // A question with the buttons Yes and No; true for Yes.
    virtual bool confirm(const std::string& text) = 0;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<std::string> openFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogOptions& options) = 0;
};

} // namespace kd2
