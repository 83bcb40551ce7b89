// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "engine/rename_plan.h"
#include "file_system/case_probe.h"
#include "main_window/main_window_state.h"

#include <climits>

namespace kd2 {
namespace {

long long toMegabytes(long long bytes) {
    return bytes / 1048576;
}

} // namespace

void MainWindowState::FileListBox1Change() {
    // A button's plan reads the list again itself and goes on as the button entry.
    if (rereading_) return;
    plan(PlanEntry::List);
}

void MainWindowState::Button6Click() {
    plan(PlanEntry::Button);
}

void MainWindowState::plan(PlanEntry entry) {
    ++plansRunning_;
    struct Ended {
        int& running;
        ~Ended() { --running; }
    } ended{plansRunning_};
    // A plan started by a reading, or whose mask change reads the list, looks names up in that reading.
    bool startedByReading = entry == PlanEntry::List && FileListBox1.lastChangeWasReading();
    auto readsBefore = FileListBox1.readCount();
    // Enabled again only at the end: a plan that ends early on an error has nothing ready to run.
    Button3.Enabled = false;

    Label9.Caption = main_window_texts::workingDirectory(workingDirectory());
    showDiskFigures();
    if (entry == PlanEntry::Button) Button6.Enabled = false;
    setMode(Mode::Rename);
    Label11.Caption = main_window_texts::RenameMode;
    if (settingMask_) {
        finishInnerPlan();
        return;
    }
    {
        settingMask_ = true;
        struct Set {
            bool& flag;
            ~Set() { flag = false; }
        } set{settingMask_};
        FileListBox1.Mask = "*." + Edit2.Text();
    }
    // A new mask read the list; otherwise a button reads it here, or after a run the plan would pair
    // names that are gone.
    if (entry == PlanEntry::Button && FileListBox1.readCount() == readsBefore) readListAgain();

    const auto& listing = FileListBox1.items();
    Memo1.assign(listing);
    RichEdit1.assign(listing);
    if (Memo1.get(0).empty()) {
        Button1.Enabled = false;
        Button7.Enabled = false;
        Button3.Enabled = false;
    } else {
        Button1.Enabled = true;
        Button7.Enabled = true;
        RegisterSaved = false;
        StatusBar1.panel(2) = main_window_texts::RegisterEdited;
    }
    DupLine = ReportHeaderLines;
    countFiles(static_cast<std::int32_t>(Memo1.countToFirstEmpty()));

    bool fresh = startedByReading || FileListBox1.readCount() != readsBefore;
    // One that follows a reading looks names up in it; a plan of no file reads nothing more.
    DirectorySnapshot read;
    const DirectorySnapshot* directory = &read;
    if (fresh)
        directory = &FileListBox1.snapshot();
    else if (FileCount > 0)
        read = DirectorySnapshot::read(workingDirectory());
    // A card ignores letter case: there Obrazok1.jpg is taken by obrazok1.jpg, as the run would find.
    if (fresh || FileCount > 0) CollisionVolume = probeVolume(workingDirectory(), *directory);
    RenamePlan made = planRename(listing, {Edit1.Text(), SpinEdit1.value(), Edit2.Text()}, *directory,
                                 CollisionVolume, observer());
    showPlan(entry, made);
    Cursor = CursorShape::Arrow;
    Gauge1.Position = 0;
    if (!made.caseOnly.empty() && plansRunning_ == 1)
        dialogs.message(main_window_texts::caseOnlyDuplicates(workingDirectory(), made.caseOnly.size()));
    NewNameRefused = DupLine == ReportHeaderLines && refuseNamesNoneCanHold(made);
    // ERROR, whatever set it (a duplicate, a lowered start index, a refused name), leaves nothing to
    // run until the plan is made again.
    Button3.Enabled = mode() == Mode::Rename && !Memo1.get(0).empty();
}

void MainWindowState::readListAgain() {
    rereading_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{rereading_};
    FileListBox1.refresh();
}

// The gauge follows each pass; a lowered start index is said before the names are made.
PlanObserver MainWindowState::observer() {
    return {[this](long long lowered) { lowerStartIndex(lowered); }, [this] { Cursor = CursorShape::Wait; },
            [this](std::int32_t k) { Gauge1.Position = k + 1; }, [this] { Gauge1.Position = 0; },
            [this](std::int32_t k) { Gauge1.Position = k + 2; }};
}

// A plan run by the new mask of an outer plan: the outer one then repeats every later step on the
// same listing with the same inputs and rebuilds the lists, the view and the variables. What outlives
// it is only the start index lowered, with its panel and message; the lists, the passes and the
// buttons would be overwritten, so they are not built twice.
void MainWindowState::finishInnerPlan() {
    countFiles(static_cast<std::int32_t>(FileListBox1.items().size()));
    if (auto lowered = loweredStartIndex(NextIndex, FileCount)) lowerStartIndex(*lowered);
}

// The file count, its line and the gauge's maximum; the next index from the start index.
void MainWindowState::countFiles(std::int32_t count) {
    FileCount = count;
    Label1.Caption = main_window_texts::fileCount(FileCount);
    Gauge1.Max = FileCount;
    NextIndex = static_cast<std::int32_t>(SpinEdit1.value());
}

void MainWindowState::showDiskFigures() {
    DiskFigures d = diskFigures(workingDirectory());
    Label10.Caption = main_window_texts::diskFigures(toMegabytes(d.totalBytes), toMegabytes(d.freeBytes));
}

void MainWindowState::lowerStartIndex(long long lowered) {
    SpinEdit1.setValue(lowered);
    NextIndex = static_cast<std::int32_t>(SpinEdit1.value());
    std::string text = main_window_texts::indexLowered(NextIndex);
    Label1.Caption = text;
    setMode(Mode::Error);
    dialogs.message(text);
}

namespace {

// Each text is built in one allocation, with no temporaries. `room`: bytes kept free for a later
// append, such as the run's mark (a few bytes more stay inside the same block of the allocator).
std::string joined(std::size_t room, std::string_view a, std::string_view b, std::string_view c,
                   std::string_view d = {}) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size() + d.size() + room);
    out.append(a).append(b).append(c).append(d);
    return out;
}

} // namespace

// The pairs into the lists and the view, then the duplicates over the view.
void MainWindowState::showPlan(PlanEntry entry, RenamePlan& made) {
    Memo2.assign(std::move(made.newNames));
    for (std::int32_t k = 0; k < FileCount; ++k)
        RichEdit1.put(k + 1, joined(std::string_view(" ERR").size(), Memo1.view(k), " >>> ", Memo2.view(k)));
    NextIndex += FileCount;
    Memo2.put(FileCount, workingDirectory());
    RichEdit1.put(0, Memo2.get(FileCount));
    if (made.duplicates.empty()) return;
    reportDuplicate(entry);
    for (std::int32_t k : made.duplicates)
        RichEdit1.put(DupLine++, Memo2.view(k));
}

// A card refuses ":" or "?" in a name, and no volume takes a "/" in one, where the run could only
// mark every pair " ERR": the plan says so, as for a lowered start index, and "Štart" stays disabled.
// An inner plan says nothing: the outer one repeats it on the same names.
bool MainWindowState::refuseNamesNoneCanHold(const RenamePlan& made) {
    std::string text;
    if (made.volumeRefusal) {
        auto [file, why] = *made.volumeRefusal;
        text = refusalText(Memo2.get(file), workingDirectory(), CollisionVolume.kind, why);
    } else if (made.badName) {
        text = main_window_texts::notAFileName(Memo2.get(*made.badName), NAME_MAX);
    } else {
        return false;
    }
    setMode(Mode::Error);
    if (plansRunning_ == 1) dialogs.message(text);
    return true;
}

void MainWindowState::reportDuplicate(PlanEntry entry) {
    support.loadTemplate(RichEdit1);
    const auto& header = main_window_texts::DuplicateReport;
    static_assert(std::size(header) == ReportHeaderLines);
    for (int i = 0; i < ReportHeaderLines; ++i)
        RichEdit1.put(i, header[i] ? header[i] : workingDirectory());
    setMode(Mode::Error);
    Label11.Caption =
        entry == PlanEntry::List ? main_window_texts::DuplicateFromList : main_window_texts::Duplicate;
}

} // namespace kd2
