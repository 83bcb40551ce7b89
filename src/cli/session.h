// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "cli/shown_pairs.h"
#include "cli/start_up.h"
#include "controls/scripted_dialogs.h"
#include "main_window/main_form.h"

#include <optional>
#include <string>
#include <vector>

namespace kd2 {

// One start of the tool driven from the command line: the main window with scripted dialogs, and the
// presses a user would make, each dispatched as the event loop does. The side windows, which the
// command line never shows, are not made. The settings are read and applied, never written.
class Session : public ShownPairs {
  public:
    // `directory`: the absolute directory to plan; empty for an undo, which lists no directory.
    Session(SupportFiles support, std::string directory);

    // Refuses (with the reason) when a support file is missing or the directory cannot be listed;
    // otherwise runs the start-up step with the settings kept in memory, and refuses with its
    // messages when that step closes the window.
    std::optional<std::string> start();
    // Sets the three inputs as the program does, then shows the window: the directory is read,
    // sorted and planned once, with the mask these inputs give.
    void plan(const std::string& base, long long start, const std::string& extension);
    // "Ulož", answering the save dialog with `file`.
    void exportRegister(const std::string& file);
    // "Načítaj", answering the open dialog with `file`.
    void importRegister(const std::string& file);
    // "Štart" when it is enabled. The save offer is answered Yes with `registerFile` when one is
    // given, else No. `atomic`: stop at the first failing pair and rename back what was done.
    void run(const std::string& registerFile, bool atomic = false);

    bool undoing() const override { return directory_.empty(); }
    // What the last "Štart" renamed, pair by pair; nothing when it renamed nothing.
    const std::optional<RunResult>& lastRun() const override { return form1_.LastRun; }
    bool runSucceeded() const { return lastRun() && lastRun()->failed == 0; }
    const TForm1& form() const { return form1_; }
    // The texts of the window's boxes, in order. An undo's save question is left out: an undo writes
    // no register, and nobody is there to answer it.
    std::vector<std::string> messages() const;
    // The plan's pairs, or after an import that passed its check the register's pairs; none else.
    std::int32_t pairCount() const override;
    // The directory the pairs live in: the working directory, or the register's.
    std::string directory() const;
    // The plan's new names that exist in the directory as the plan read it.
    std::vector<std::string> duplicates() const;

  private:
    std::string_view oldName(std::int32_t k) const override { return form1_.Memo1.view(k); }
    std::string_view newName(std::int32_t k) const override { return form1_.Memo2.view(k); }
    void press(Button& button);
    void presetMask();

    std::string directory_;
    ScriptedDialogs dialogs_;
    TForm1 form1_;
};

} // namespace kd2
