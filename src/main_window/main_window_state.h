// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/controls.h"
#include "controls/dialogs.h"
#include "controls/file_list.h"
#include "controls/line_list.h"
#include "controls/spin_edit.h"
#include "engine/rename_plan.h"
#include "engine/rename_run.h"
#include "file_system/case_probe.h"
#include "main_window/main_window_texts.h"
#include "settings/stored_settings.h"
#include "settings/support_files.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kd2 {

// The mode of the next run: a plan that can run, an imported register to undo, or a plan that must not
// run (its start index was lowered, or a new name exists). Status panel 1 shows it.
enum class Mode { Rename, Undo, Error };
const char* modeText(Mode mode);

// The duplicate report's header: its lines come before the names.
inline constexpr std::int32_t ReportHeaderLines = 9;

// The state of the main window that the rename engine works on: its line lists, its settings, its
// shared variables and the controls the plan and the run read and set. The handlers of the plan and of the
// run are members; the window adds the rest on top.
class MainWindowState {
  public:
    // `initialDirectory`: what the directory and file lists show at creation, before any reading;
    // empty when the first directory is to be chosen by the program.
    MainWindowState(Dialogs& dialogs, SupportFiles support, std::string initialDirectory = {});
    MainWindowState(const MainWindowState&) = delete;
    MainWindowState& operator=(const MainWindowState&) = delete;
    virtual ~MainWindowState() = default;

    Dialogs& dialogs;
    const SupportFiles support;

    // The line lists. The settings have no list of their own: no window shows them.
    LineList Memo1;              // old names
    LineList Memo2;              // new names, then the working directory
    LineList RichEdit1{555, ""}; // the register view
    LineList Memo3{3, ""};       // the directory of the last imported register
    LineList Memo5{1111, ""};    // the register-file buffer

    // Loaded by the start-up step; the side windows hold it by reference.
    StoredSettings settings{support.settingsPath()};

    // The shared variables.
    std::int32_t FileCount = 0;
    // The plan's next line of the duplicate report: ReportHeaderLines while none was found.
    std::int32_t DupLine = 0;
    // The number of pairs the last import read, which an undo run renames.
    std::int32_t ImportedPairs = 0;
    std::int32_t NextIndex = 0;
    bool RegisterSaved = false;
    std::uint8_t CaptionStep = 0;
    // How the last plan's collision pass found names: as the working directory's volume does.
    VolumeRules CollisionVolume;
    // The last plan made a new name that the volume refuses (a card's ":" or "?") or that no
    // directory can hold (a "/").
    bool NewNameRefused = false;

    // What the last run did with each pair (the view carries the same marks); nothing when "Štart"
    // renamed nothing.
    std::optional<RunResult> LastRun;

    // The plan's inputs.
    Edit Edit1{main_window_texts::Edit1.caption, main_window_texts::Edit1.hint};
    SpinEdit SpinEdit1{0, 9999, 1, main_window_texts::SpinEdit1Hint};
    Edit Edit2{main_window_texts::Edit2.caption, main_window_texts::Edit2.hint};
    ComboBox ComboBox1{standardExtensions(), main_window_texts::ComboBox1.caption,
                       main_window_texts::ComboBox1.hint};

    Button Button1{main_window_texts::Button1.caption, main_window_texts::Button1.hint, false};
    Button Button2{main_window_texts::Button2.caption, main_window_texts::Button2.hint, true};
    Button Button3{main_window_texts::Button3.caption, main_window_texts::Button3.hint, false};
    Button Button4{main_window_texts::Button4.caption, main_window_texts::Button4.hint, true};
    Button Button5{main_window_texts::Button5.caption, main_window_texts::Button5.hint, false};
    Button Button6{main_window_texts::Button6.caption, main_window_texts::Button6.hint, false};
    Button Button7{main_window_texts::Button7.caption, main_window_texts::Button7.hint, false};

    Label Label1{main_window_texts::fileCount(0)};
    Label Label9{main_window_texts::Unknown};
    Label Label10{main_window_texts::Unknown};
    Label Label11{main_window_texts::Unknown};
    ProgressIndicator Gauge1{main_window_texts::Gauge1Hint};
    ProgressIndicator ProgressBar1{main_window_texts::ProgressBar1Hint};
    StatusBar StatusBar1{{main_window_texts::PanelBrowse, main_window_texts::ModeRename,
                          main_window_texts::RegisterStart, main_window_texts::Panel3,
                          main_window_texts::Panel4}};
    Prop<CursorShape> Cursor{CursorShape::Arrow};

    DriveComboBox DriveComboBox1{main_window_texts::DriveComboBox1Hint};
    DirectoryListBox DirectoryListBox1{main_window_texts::DirectoryListBox1Hint};
    FileListBox FileListBox1{main_window_texts::FileListBox1Hint};

    // The plan's two entries and the small handlers of its inputs.
    void FileListBox1Change();
    void Button6Click();
    void Button5Click();
    void Button4Click();
    void Edit1Change();
    void SpinEdit1Change();
    void Edit2Change();
    void Label1Click();
    void DirectoryListBox1Change();
    // The run.
    void Button3Click();
    // The export, which the run offers before renaming; the register layer provides it.
    virtual void Button1Click() = 0;
    // A run may have written the journal of runs: the window shows what is there to undo.
    virtual void journalChanged() {}
    // The export as the run's offer makes it: false when its dialog was cancelled, which then
    // changes nothing (the run renames nothing and asks again next time).
    virtual bool exportForRun() = 0;

    Mode mode() const { return mode_; }
    // Sets the mode and the panel that shows it.
    void setMode(Mode mode);

    // The working directory: the directory list's current directory.
    const std::string& workingDirectory() const { return DirectoryListBox1.Directory(); }
    // Runs a handler as the event loop does: a platform error ends it and is shown in a message box.
    void dispatch(const std::function<void()>& handler);

    static std::vector<std::string> standardExtensions();

  private:
    Mode mode_ = Mode::Rename;
    // Plans running, the inner plan of a mask change included.
    int plansRunning_ = 0;
    // While a plan sets the file list's mask, which may run an inner plan.
    bool settingMask_ = false;
    // While a button's plan reads the file list again, which runs no plan of its own.
    bool rereading_ = false;
    enum class PlanEntry { List, Button };
    void plan(PlanEntry entry);
    void finishInnerPlan();
    void countFiles(std::int32_t count);
    PlanObserver observer();
    void showPlan(PlanEntry entry, RenamePlan& made);
    void reportDuplicate(PlanEntry entry);
    bool refuseNamesNoneCanHold(const RenamePlan& made);
    void readListAgain();
    void inputChanged();
    void lowerStartIndex(long long lowered);
    void carryOut(std::int32_t count, const std::string& directory, const LineList& from, const LineList& to);
    bool journalOrAsk(const std::string& directory, const std::vector<RenamePair>& pairs);
    void showDiskFigures();
    void wire();

    // Last, so the handlers go before the controls they reach.
    Subscriptions wiring_;
};

} // namespace kd2
