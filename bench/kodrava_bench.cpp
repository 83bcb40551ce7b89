// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Times the plan, the run and the export of Kodrava 2 against the plain system calls that do the
// same work, measured in the same run on the same directories, and prints the ratios.
#include "bench_support.h"

#include "file_system/wildcard.h"
#include "main_window/application.h"
#include "support/scripted_dialogs.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace kd2::bench {
namespace {

// Measures a plan, a rename run, an undo run and an export through the tool's form, each beside
// plain system calls doing the same job, and appends the median times to the shared `rows`. main
// runs the chosen groups in a fixed order, because benchExport needs the planned tool and
// directory that benchRenameRun leaves behind. After the groups it prints each row with its ratio
// and matches 10k rows with 100k rows for growth. A failed check throws, and main then ends with
// status 1 before any table appears.
struct Row {
    std::string name;
    double ours, floor;
};
std::vector<Row> rows;

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("benchmark set-up failed: ") + what);
}

// The tool's windows with scripted dialogs, as the command line drives them.
struct Tool {
    explicit Tool(const std::string& home) : app(dialogs, {home}) {}
    // Declared before app, so that it exists when app is constructed with it and is destroyed
    // after app.
    ScriptedDialogs dialogs;
    Application app;
    TForm1& f() { return app.form1; }
};

// Floor of a plan: one directory read collecting the names, then the listing's sort: by the
// comparison alone, or (`keys`) through the case-folded keys as the tool sorts.
std::vector<std::string> readAndSort(const std::string& path, bool keys = false) {
    std::vector<std::string> names;
    DIR* d = ::opendir(path.c_str());
    check(d != nullptr, "opendir");
    while (const dirent* e = ::readdir(d)) {
        // Skips just "." and ".."; other names with a leading dot, such as ".a" or "..x", are kept
        // and would count against the expected size.
        if (e->d_name[0] == '.' && (!e->d_name[1] || (e->d_name[1] == '.' && !e->d_name[2]))) continue;
        names.emplace_back(e->d_name);
    }
    ::closedir(d);
    if (keys)
        sortIgnoringCase(names);
    else
        std::sort(names.begin(), names.end(),
                  [](const std::string& a, const std::string& b) { return lessIgnoringCase(a, b); });
    return names;
}

// Floor of a run: one renameat2 per pair.
int renameAll(const std::string& dir, const std::vector<std::string>& from,
              const std::vector<std::string>& to) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    int failed = 0;
    // Both names are relative to fd, so the directory's path is resolved once. With
    // RENAME_NOREPLACE a taken target name fails and is counted instead of being overwritten. `to`
    // must be at least as long as `from`.
    for (std::size_t k = 0; k < from.size(); ++k)
        if (::renameat2(fd, from[k].c_str(), fd, to[k].c_str(), RENAME_NOREPLACE) != 0) ++failed;
    ::close(fd);
    return failed;
}

void benchPlan(const std::string& home, std::size_t n, int reps) {
    ScratchDir dir("plan"), empty("empty");
    auto names = makeNames("Img_", n, 6, "JPG");
    for (std::size_t i = 0; i < names.size(); i += 2) // half the extensions in lower case
        names[i].replace(names[i].size() - 3, 3, "jpg");
    dir.recreate(names);

    Tool t(home);
    TForm1& f = t.f();
    f.SpinEdit1.setValue(0); // 10 000 files plan without lowering from 0
    f.DirectoryListBox1.setDirectory(dir.path());
    check(f.FileCount == static_cast<std::int32_t>(n), "plan count");
    // An untimed reading, so that the first timed floor meets a directory already read this way.
    readAndSort(dir.path());
    std::vector<double> floor, keyFloor, label, button;
    // Each round times every variant once, so a slow drift of the machine falls on all of them
    // alike.
    for (int r = 0; r < reps; ++r) {
        floor.push_back(milliseconds([&] { check(readAndSort(dir.path()).size() == n, "floor count"); }));
        keyFloor.push_back(
            milliseconds([&] { check(readAndSort(dir.path(), true).size() == n, "floor count"); }));
        label.push_back(milliseconds([&] { f.Label1Click(); }));
        button.push_back(milliseconds([&] { f.Button6Click(); }));
    }
    check(f.FileCount == static_cast<std::int32_t>(n), "plan count");
    // 10000 becomes "10k" and 100000 "100k"; main finds the matching rows for its growth table by
    // this part of the name.
    std::string size = std::to_string(n / 1000) + "k";
    rows.push_back({"plan " + size + " Label1Click", median(label), median(floor)});
    rows.push_back({"plan " + size + " Button6Click", median(button), median(floor)});
    // The same against a floor that sorts through the keys too: what the plan adds to the listing.
    rows.push_back({"plan " + size + " Label1Click (floor: key sort)", median(label), median(keyFloor)});

    // Memory: a tool that has planned an empty directory turns to this one (one reading, one plan).
    Tool fresh(home);
    fresh.f().SpinEdit1.setValue(0);
    fresh.f().DirectoryListBox1.setDirectory(empty.path());
    double ours =
        static_cast<double>(peakHeapGrowth([&] { fresh.f().DirectoryListBox1.setDirectory(dir.path()); }));
    // The list is freed before the work ends, but the peak still includes it, since peakHeapGrowth
    // reports the highest use and not what remains.
    double plain = static_cast<double>(peakHeapGrowth([&] { readAndSort(dir.path()); }));
    // Characters alone, without string objects or terminators: 100000 names of 14 characters, like
    // Img_000042.JPG, make 1400000 bytes, or 1.34 MB.
    double bytes = static_cast<double>(totalBytes(names)), mb = 1048576.0;
    std::printf("memory plan %-4s: names %5.2f MB; peak heap growth ours %6.2f MB (%4.1fx names), "
                "floor %5.2f MB (%4.1fx names)\n",
                size.c_str(), bytes / mb, ours / mb, ours / bytes, plain / mb, plain / bytes);
}

// A RENAME run after a plan (at most 10 000 pairs: a plan of more files cannot run).
void benchRenameRun(const std::string& home, std::size_t n, int reps, std::unique_ptr<Tool>& planned,
                    std::unique_ptr<ScratchDir>& plannedDir) {
    // The directory and the tool go into the caller's pointers because benchExport works on them
    // after this function has returned.
    plannedDir = std::make_unique<ScratchDir>("run");
    const std::string& dir = plannedDir->path();
    auto oldNames = makeNames("Img_", n, 6, "JPG");
    plannedDir->recreate(oldNames);
    planned = std::make_unique<Tool>(home);
    TForm1& f = planned->f();
    f.SpinEdit1.setValue(0);
    f.DirectoryListBox1.setDirectory(dir);
    // The pairs are copied from the plan before any run, so the floor renames the same files to
    // the same names in the same order as the tool.
    std::vector<std::string> from, to;
    for (std::size_t k = 0; k < n; ++k) {
        from.push_back(f.Memo1.get(static_cast<long long>(k)));
        to.push_back(f.Memo2.get(static_cast<long long>(k)));
    }
    std::vector<double> ours, floor;
    for (int r = 0; r < reps; ++r) {
        // A run leaves the files under their new names, so the old ones are restored before the
        // floor and again before the tool.
        plannedDir->recreate(oldNames);
        floor.push_back(milliseconds([&] { check(renameAll(dir, from, to) == 0, "floor renames"); }));
        plannedDir->recreate(oldNames);
        // Plans afresh, outside the timing, so that the run below starts from a ready plan in
        // rename mode.
        f.Label1Click();
        check(f.Button3.Enabled() && f.mode() == Mode::Rename, "plan ready");
        ours.push_back(milliseconds([&] { f.Button3Click(); }));
        check(f.LastRun && f.LastRun->failed == 0, "every pair OK");
    }
    rows.push_back({"run RENAME " + std::to_string(n / 1000) + "k", median(ours), median(floor)});
    // Leave the directory planned for the export.
    plannedDir->recreate(oldNames);
    f.Label1Click();
}

// An UNDO run after an import: the only way to run more than 10 000 pairs.
void benchUndoRun(const std::string& home, std::size_t n, int reps) {
    ScratchDir dir("undo"), empty("empty"), regs("reg");
    auto oldNames = makeNames("Img_", n, 6, "JPG");
    // makeNames shuffles lists of equal length alike, so position k holds the same index in both:
    // Img_000042.JPG is paired with Obrazok000042.JPG.
    auto newNames = makeNames("Obrazok", n, 6, "JPG");
    // The register is the directory, then an old and a new name per pair, then two single-blank
    // lines, all ending in CR LF. One pair makes five lines.
    std::string reg = dir.path() + "\r\n";
    for (std::size_t k = 0; k < n; ++k)
        reg += oldNames[k] + "\r\n" + newNames[k] + "\r\n";
    reg += " \r\n \r\n";
    std::string regPath = regs.file("undo.kd2");
    if (FILE* out = std::fopen(regPath.c_str(), "wb")) {
        std::fwrite(reg.data(), 1, reg.size(), out);
        std::fclose(out);
    }
    Tool t(home);
    TForm1& f = t.f();
    // The tool stays on an empty directory; the path of the one to rename in reaches it through
    // the register's first line.
    f.DirectoryListBox1.setDirectory(empty.path());
    std::vector<double> ours, floor;
    for (int r = 0; r < reps; ++r) {
        // An undo starts from the new names, so these are what is laid down before each side's
        // turn.
        dir.recreate(newNames);
        floor.push_back(
            milliseconds([&] { check(renameAll(dir.path(), newNames, oldNames) == 0, "floor renames"); }));
        dir.recreate(newNames);
        // The answer is set again before each import, and the import itself is left out of the
        // timing.
        t.dialogs.fileAnswers = {regPath};
        f.Button2Click();
        check(f.Button3.Enabled() && f.mode() == Mode::Undo, "import ready");
        ours.push_back(milliseconds([&] { f.Button3Click(); }));
        // The pair count is checked as well as the failures, since a run over fewer pairs could
        // also end with none failed.
        check(f.LastRun && f.LastRun->pairs.size() == n && f.LastRun->failed == 0, "every pair OK");
    }
    rows.push_back({"run UNDO " + std::to_string(n / 1000) + "k", median(ours), median(floor)});
}

void benchExport(Tool& t, int reps) {
    ScratchDir out("export");
    TForm1& f = t.f();
    std::string path = out.file("plan.kd2");
    std::vector<double> ours, floor, durable;
    std::string bytes;
    for (int r = 0; r < reps; ++r) {
        t.dialogs.fileAnswers = {path};
        ours.push_back(milliseconds([&] { f.Button1Click(); }));
        // Taken after the export, so both floors write the text the tool has just laid out.
        bytes = f.Memo5.text();
        floor.push_back(milliseconds([&] {
            int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
            ::close(fd);
        }));
        // The second floor also flushes the file and then its directory, so that the new entry as
        // well as the content reaches the disk.
        durable.push_back(milliseconds([&] {
            int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
            ::fsync(fd);
            ::close(fd);
            int dirFd = ::open(out.path().c_str(), O_RDONLY | O_DIRECTORY);
            ::fsync(dirFd);
            ::close(dirFd);
        }));
    }
    check(f.Memo5.get(1) == f.Memo1.get(0), "export laid the pairs");
    rows.push_back({"export 10k pairs (floor: write)", median(ours), median(floor)});
    rows.push_back({"export 10k pairs (floor: write+fsync)", median(ours), median(durable)});
    std::printf("export writes %zu bytes\n", bytes.size());
}

} // namespace
} // namespace kd2::bench

int main(int argc, char** argv) {
    using namespace kd2::bench;
    // Optional arguments choose the groups to run: plan, run, export (default: all).
    auto wanted = [&](const char* group) {
        // Without arguments every group runs. An argument that matches no group is ignored, so a
        // lone unknown one leaves the tables empty.
        if (argc < 2) return true;
        for (int i = 1; i < argc; ++i)
            if (std::strcmp(argv[i], group) == 0) return true;
        return false;
    };
    try {
        // Declared first in the block, so it is removed last, after the tools that use it are
        // gone.
        ScratchDir home("home");
        kd2::installSupportFiles({home.path()});
        if (wanted("plan")) {
            benchPlan(home.path(), 10000, 15);
            benchPlan(home.path(), 100000, 7);
        }
        std::unique_ptr<Tool> planned;
        std::unique_ptr<ScratchDir> plannedDir;
        // The export needs a planned tool, so this runs for it too, with a single round; that
        // round still adds a "run RENAME" row.
        if (wanted("run") || wanted("export"))
            benchRenameRun(home.path(), 10000, wanted("run") ? 5 : 1, planned, plannedDir);
        if (wanted("run")) {
            benchUndoRun(home.path(), 10000, 5);
            benchUndoRun(home.path(), 100000, 3);
        }
        // `planned` is set here, because asking for the export also made the call above run.
        if (wanted("export")) benchExport(*planned, 15);
    } catch (const std::exception& e) {
        // By now unwinding has removed the scratch directories, and the rows gathered so far are
        // not printed.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("\n%-40s %10s %10s %7s\n", "case", "ours ms", "floor ms", "ratio");
    for (const auto& r : rows)
        std::printf("%-40s %10.2f %10.2f %6.2fx\n", r.name.c_str(), r.ours, r.floor, r.ours / r.floor);
    // Growth from 10 000 to 100 000 files: 10x is linear.
    for (const auto& small : rows) {
        // "plan 10k Label1Click" matches at 4, and replacing those four characters gives "plan
        // 100k Label1Click". A " 100k" name does not contain " 10k", so big rows are skipped here,
        // and a small row without a big partner, such as the export's, prints nothing.
        std::size_t at = small.name.find(" 10k");
        if (at == std::string::npos) continue;
        std::string bigName = std::string(small.name).replace(at, 4, " 100k");
        for (const auto& big : rows)
            if (big.name == bigName)
                std::printf("growth 10k -> 100k, %-26s ours %5.1fx, floor %5.1fx\n", small.name.c_str(),
                            big.ours / small.ours, big.floor / small.floor);
    }
    // The high-water mark of this process over all groups, the floors' own memory included.
    std::printf("\npeak resident size of the whole run: %.1f MB\n",
                static_cast<double>(peakResident()) / 1048576.0);
    return 0;
}
