// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Whole-process comparisons: `kodrava2` started as a user starts it, against floor programs that do
// the least the same job needs, in one run, warm cache, on the same directories. Prints the ratios.
#include "bench_support.h"

#include "settings/support_files.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace kd2::bench {
namespace {

// Both figures share `unit`, so the printed ratio is plain ours / floor: 30 ms against 20 ms gives
// 1.50x, and below 1 ours is the quicker.
struct Row {
    std::string name, aim;
    double ours, floor;
    const char* unit;
};
std::vector<Row> rows;

void expectStatus(const Finished& f, int status, const std::string& what) {
    if (f.status != status)
        throw std::runtime_error(what + " exited with " + std::to_string(f.status) + ", not " +
                                 std::to_string(status));
}

// Ours and the floor in turns, `reps` times each; `prepare` runs before every start, untimed.
void compare(const std::string& name, const std::string& aim, int reps, const std::vector<std::string>& ours,
             int oursStatus, const std::vector<std::string>& floor, const std::function<void()>& prepare,
             bool memoryToo = false) {
    std::vector<double> a, b, ra, rb;
    for (int r = 0; r < reps; ++r) {
        // The preparation runs before the floor and again before ours, since the first may have
        // renamed the files the second needs. An empty function leaves the directory as it is.
        if (prepare) prepare();
        Finished f = runProcess(floor);
        expectStatus(f, 0, floor[0]);
        b.push_back(f.ms);
        rb.push_back(static_cast<double>(f.peakRssBytes));
        if (prepare) prepare();
        Finished o = runProcess(ours);
        expectStatus(o, oursStatus, name);
        a.push_back(o.ms);
        ra.push_back(static_cast<double>(o.peakRssBytes));
    }
    rows.push_back({name, aim, median(a), median(b), "ms"});
    if (memoryToo)
        rows.push_back({"peak RSS, " + name, "<= 4x", median(ra) / 1048576.0, median(rb) / 1048576.0, "MiB"});
}

// A register of `n` pairs whose run was cut off after `cut` renames: the files as it left them.
void resumeCases(const std::string& tool, const std::string& floors, std::size_t n, std::size_t cut) {
    // The register gets a directory of its own, apart from the one that is recreated before every
    // start.
    ScratchDir dir("resume"), regs("resumereg");
    auto oldNames = makeNames("Img_", n, 6, "JPG");
    auto newNames = makeNames("Obrazok", n, 6, "JPG");
    // The register's text: the directory, then the old and the new name of each pair on lines of
    // their own, then two lines of a single space, all ending in CR LF.
    std::string text = dir.path() + "\r\n";
    for (std::size_t k = 0; k < n; ++k)
        text += oldNames[k] + "\r\n" + newNames[k] + "\r\n";
    text += " \r\n \r\n";
    std::string reg = regs.file("cut.kd2");
    if (FILE* out = std::fopen(reg.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    // The renames go in order, so the first `cut` files bear new names and the others still the
    // old ones: with 100 000 pairs cut at 50 000, pairs 0 to 49 999 are renamed. `cut` must not
    // exceed `n`.
    std::vector<std::string> cutNames(newNames.begin(), newNames.begin() + static_cast<std::ptrdiff_t>(cut));
    cutNames.insert(cutNames.end(), oldNames.begin() + static_cast<std::ptrdiff_t>(cut), oldNames.end());
    // The label puts " 000" after whole thousands, so 100000 and 50000 read "100 000 pairs, 50 000
    // renamed"; other counts would be rounded down.
    std::string size =
        std::to_string(n / 1000) + " 000 pairs, " + std::to_string(cut / 1000) + " 000 renamed";
    auto prepare = [&] { dir.recreate(cutNames); };
    compare("undo --resume " + size, "1 reading + renames", 3, {tool, "undo", "--resume", reg}, 0,
            {floors + "/floor_resume", reg, std::to_string(cut), "back"}, prepare);
    compare("run --resume " + size, "1 reading + renames", 3, {tool, "run", "--resume", reg}, 0,
            {floors + "/floor_resume", reg, std::to_string(cut), "forward"}, prepare);
}

} // namespace
} // namespace kd2::bench

int main(int argc, char** argv) {
    using namespace kd2::bench;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s KODRAVA2 FLOOR_DIR\n", argv[0]);
        return 2;
    }
    const std::string tool = argv[1], floors = argv[2];
    try {
        ScratchDir home("home"), big("plan100k"), small("plan1k"), run("run10k"), regs("reg"),
            journal("journal");
        kd2::installSupportFiles({home.path()});
        ::setenv("KODRAVA_HOME", home.path().c_str(), 1);
        // Every run writes its entry into the journal of runs: a scratch one, never the user's.
        ::setenv("KODRAVA_STATE", journal.path().c_str(), 1);
        big.recreate(makeNames("Img_", 100000, 6, "JPG"));
        small.recreate(makeNames("Img_", 1000, 6, "JPG"));
        // Ours exits 1 on 100 000 files: such a plan cannot run (the index would pass 9 999).
        compare("plan 100 000 files", "<= 1.5x", 9, {tool, "plan", big.path()}, 1,
                {floors + "/floor_list", big.path(), "JPG"}, nullptr, true);
        compare("plan 1 000 files", "<= 2x", 31, {tool, "plan", small.path()}, 0,
                {floors + "/floor_list", small.path(), "JPG"}, nullptr);
        auto runNames = makeNames("Img_", 10000, 6, "JPG");
        std::string reg = regs.file("run.kd2");
        compare("run 10 000 files --register", "<= 1.15x", 11,
                {tool, "run", run.path(), "--start", "0", "--register", reg, "--force"}, 0,
                {floors + "/floor_run", run.path(), "JPG", reg}, [&] { run.recreate(runNames); });
        // The journal's entry is the way back of a run with no register: it costs what one register does.
        compare("run 10 000 files, journal only", "<= 1.1x", 11, {tool, "run", run.path(), "--start", "0"}, 0,
                {floors + "/floor_run", run.path(), "JPG", reg}, [&] { run.recreate(runNames); });
        ::unlink(reg.c_str());
        resumeCases(tool, floors, 100000, 50000);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("%-40s %10s %10s %7s  %s\n", "case (medians)", "ours", "floor", "ratio", "aim");
    for (const auto& r : rows)
        std::printf("%-40s %7.2f %-3s%7.2f %-3s%6.2fx  %s\n", r.name.c_str(), r.ours, r.unit, r.floor, r.unit,
                    r.ours / r.floor, r.aim.c_str());
    return 0;
}
