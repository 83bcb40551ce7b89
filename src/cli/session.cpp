// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/session.h"

#include "engine/rename_plan.h"
#include "file_system/whole_file.h"
#include "messages/errors.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>

namespace kd2 {

namespace {

std::string closingMessages(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& text : texts)
        out += (out.empty() ? "" : "\n") + text;
    return out;
}

} // namespace

Session::Session(SupportFiles support, std::string directory)
    : directory_(std::move(directory)), form1_(dialogs_, std::move(support), directory_) {}

std::optional<std::string> Session::start() {
    if (auto missing = missingSupportFiles(form1_.support)) return missing;
    if (!undoing())
        if (auto unreadable = unreadableDirectory(directory_)) return unreadable;
    TForm1& f = form1_;
    f.SavesFile = false;
    f.dispatch([&] { f.Timer1.tick(); });
    // The start-up step closed the window (a support file vanished since the check above, or the
    // template is over-long): the tool ends there, with what the window would have shown.
    if (f.Closed()) return closingMessages(dialogs_.texts());
    return std::nullopt;
}

void Session::plan(const std::string& base, long long start, const std::string& extension) {
    TForm1& f = form1_;
    f.dispatch([&] { f.Edit1.Text = base; });
    f.dispatch([&] { f.SpinEdit1.setValue(start); });
    f.dispatch([&] { f.Edit2.Text = extension; });
    presetMask();
    f.dispatch([&] { f.FormShow(); });
    // As when the directory is chosen in the window: the status bar then names it.
    f.dispatch([&] { f.DirectoryListBox1Change(); });
}

// The plan sets the mask from the extension; given beforehand, the first reading is the plan's own
// and no second reading or inner plan follows.
void Session::presetMask() {
    TForm1& f = form1_;
    f.FileListBox1.Mask.initialize("*." + f.Edit2.Text());
}

void Session::exportRegister(const std::string& file) {
    dialogs_.fileAnswers = {file};
    press(form1_.Button1);
}

void Session::importRegister(const std::string& file) {
    // No directory is shown: the plan that a failed check runs finds nothing to read.
    presetMask();
    dialogs_.fileAnswers = {file};
    press(form1_.Button2);
}

void Session::run(const std::string& registerFile, bool atomic) {
    form1_.AllOrNothing = atomic;
    dialogs_.confirmAnswers = {!registerFile.empty()};
    dialogs_.fileAnswers.clear();
    if (!registerFile.empty()) dialogs_.fileAnswers.push_back(registerFile);
    press(form1_.Button3);
}

void Session::press(Button& button) {
    form1_.dispatch([&] { button.click(); });
    dialogs_.confirmAnswers.clear();
    dialogs_.fileAnswers.clear();
}

std::vector<std::string> Session::messages() const {
    if (!undoing()) return dialogs_.texts();
    std::vector<std::string> out;
    for (const auto& s : dialogs_.shown)
        if (s.kind == ScriptedDialogs::Shown::Message || s.kind == ScriptedDialogs::Shown::Notice)
            out.push_back(s.text);
    return out;
}

std::int32_t Session::pairCount() const {
    const TForm1& f = form1_;
    if (!undoing()) return f.FileCount;
    return f.mode() == Mode::Undo ? f.ImportedPairs : 0;
}

std::string Session::directory() const {
    return undoing() ? form1_.Memo3.get(0) : directory_;
}

std::vector<std::string> Session::duplicates() const {
    const TForm1& f = form1_;
    std::vector<std::string> out;
    if (undoing()) return out;
    std::span<const std::string> newNames(f.Memo2.lines().data(), static_cast<std::size_t>(f.FileCount));
    for (std::int32_t k : duplicatesOf(newNames, f.FileListBox1.snapshot(), f.CollisionVolume))
        out.push_back(newNames[static_cast<std::size_t>(k)]);
    return out;
}

} // namespace kd2
