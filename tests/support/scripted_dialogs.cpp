// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_dialogs.h"

namespace kd2 {

// Records each dialog in `shown` and answers at once from the queues a test filled beforehand.
// Questions and file dialogs take their answers from separate queues, oldest first, so only the
// order within one kind matters.
void ScriptedDialogs::message(const std::string& text) {
    shown.push_back({Shown::Message, text, {}});
}

void ScriptedDialogs::notice(const std::string& text) {
    shown.push_back({Shown::Notice, text, {}});
}

bool ScriptedDialogs::confirm(const std::string& text) {
    // Recorded before the queue is looked at, so a question with no answer prepared still turns up
    // in texts().
    shown.push_back({Shown::Confirm, text, {}});
    if (confirmAnswers.empty()) return false;
    bool yes = confirmAnswers.front();
    confirmAnswers.pop_front();
    return yes;
}

std::optional<std::string> ScriptedDialogs::openFile(const FileDialogOptions& options) {
    shown.push_back({Shown::Open, options.defaultName, options});
    return nextFile();
}

std::optional<std::string> ScriptedDialogs::saveFile(const FileDialogOptions& options) {
    shown.push_back({Shown::Save, options.defaultName, options});
    return nextFile();
}

std::optional<std::string> ScriptedDialogs::nextFile() {
    if (fileAnswers.empty()) return std::nullopt;
    // A queued nullopt is a Cancel too, but it uses up its place in the queue.
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown)
        if (s.kind == Shown::Message || s.kind == Shown::Notice || s.kind == Shown::Confirm)
            out.push_back(s.text);
    return out;
}

} // namespace kd2
