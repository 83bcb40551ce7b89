// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/dialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace kd2 {

// Dialogs that answer from queues and record what they were shown. An empty queue answers No to a
// question and Cancel to a file dialog.
class ScriptedDialogs : public Dialogs {
  public:
    struct Shown {
        enum Kind { Message, Notice, Confirm, Open, Save } kind;
        std::string text; // the message, or the dialog's default name
        FileDialogOptions options;
    };

    std::deque<bool> confirmAnswers;
    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<Shown> shown;

    void message(const std::string& text) override;
    void notice(const std::string& text) override;
    bool confirm(const std::string& text) override;
    std::optional<std::string> openFile(const FileDialogOptions& options) override;
    std::optional<std::string> saveFile(const FileDialogOptions& options) override;

    // Texts of the message and confirmation boxes, in the order shown.
    std::vector<std::string> texts() const;

  private:
    std::optional<std::string> nextFile();
};

} // namespace kd2
