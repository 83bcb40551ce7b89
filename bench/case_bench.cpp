// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What comparing names with letter case ignored, as a camera card does, adds to the plan of 100 000
// files: the engine's plan of the listing against the directory's reading, byte for byte and with
// case ignored, in turns, beside the window's whole plan ("Obnoviť": reading, listing, both passes,
// register view) on the same directory. Never part of the test run.
#include "bench_support.h"

#include "engine/rename_plan.h"
#include "file_system/case_probe.h"
#include "file_system/directory.h"
#include "file_system/letter_case.h"
#include "main_window/application.h"
#include "support/scripted_dialogs.h"

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace kd2::bench {
namespace {

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("benchmark set-up failed: ") + what);
}

struct Timing {
    double window, exact, ignored, probe, plainHash, caseHash, sameLookups, turned;
};

// Two hashes of every name, as the reading's index and the collision pass make them: what hashing
// with letter case ignored costs every plan, on any volume.
double hashAll(const std::vector<std::string>& names, std::size_t (*hash)(std::string_view)) {
    std::size_t sum = 0;
    double ms = milliseconds([&] {
        for (int twice = 0; twice < 2; ++twice)
            for (const auto& n : names)
                sum += hash(n);
    });
    check(sum != 1, "hashes");
    return ms;
}

std::size_t plainHash(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

Timing measure(const std::string& home, std::size_t n, int reps) {
    ScratchDir dir("case");
    auto names = makeNames("Img_", n, 6, "JPG");
    for (std::size_t i = 0; i < names.size(); i += 2) // half the extensions in lower case
        names[i].replace(names[i].size() - 3, 3, "jpg");
    dir.recreate(names);
    ScriptedDialogs dialogs;
    Application app(dialogs, {home});
    TForm1& f = app.form1;
    f.SpinEdit1.setValue(0);
    f.DirectoryListBox1.setDirectory(dir.path());
    check(f.FileCount == static_cast<std::int32_t>(n), "plan count");
    const std::vector<std::string>& listing = f.FileListBox1.items();
    PlanInputs inputs{"Obrazok", 0, "JPG"};
    std::vector<double> window, exact, ignored, probe, plain, blurred, same, turned;
    // The worst case: every new name an entry's name in the other letter case, so that every lookup
    // compares letter by letter; against the same names found byte for byte.
    std::vector<std::string> turnedNames;
    for (const auto& name : listing)
        turnedNames.push_back(caseTurned(name));
    std::size_t found = 0, foundExactly = 0;
    for (int r = 0; r < reps; ++r) {
        window.push_back(milliseconds([&] { f.Button6Click(); }));
        DirectorySnapshot entries = DirectorySnapshot::read(dir.path());
        exact.push_back(milliseconds([&] {
            foundExactly = planRename(listing, inputs, entries, LetterCase::Significant).duplicates.size();
        }));
        ignored.push_back(milliseconds(
            [&] { found = planRename(listing, inputs, entries, LetterCase::Ignored).duplicates.size(); }));
        same.push_back(milliseconds(
            [&] { check(duplicatesOf(listing, entries, LetterCase::Significant).size() == n, "same"); }));
        turned.push_back(milliseconds(
            [&] { check(duplicatesOf(turnedNames, entries, LetterCase::Ignored).size() == n, "turned"); }));
        plain.push_back(hashAll(listing, plainHash));
        blurred.push_back(hashAll(listing, hashIgnoringCase));
        probe.push_back(milliseconds(
            [&] { check(probeVolume(dir.path(), entries).letterCase == LetterCase::Significant, "probe"); }));
    }
    // Past 10 000 files no new name is formed: each file is its own duplicate. Below, none exists.
    check(found == (n > 10000 ? n : 0) && foundExactly == found, "the duplicates found");
    return {median(window), median(exact),   median(ignored), median(probe),
            median(plain),  median(blurred), median(same),    median(turned)};
}

} // namespace
} // namespace kd2::bench

int main() {
    using namespace kd2::bench;
    try {
        ScratchDir home("home");
        kd2::installSupportFiles({home.path()});
        for (std::size_t n : {10000u, 100000u}) {
            Timing t = measure(home.path(), n, n > 10000 ? 9 : 15);
            double added = t.ignored - t.exact;
            std::printf("plan %6zu files: window %7.2f ms; engine exact %6.2f ms, case ignored %6.2f ms; "
                        "ignoring case adds %+5.1f %% to the window's plan, %+5.1f %% to the engine's; "
                        "probe %.3f ms\n",
                        n, t.window, t.exact, t.ignored, 100.0 * added / t.window, 100.0 * added / t.exact,
                        t.probe);
            std::printf("                  hashing with case ignored, index and lookups: %+5.1f %% of the "
                        "window's plan on any volume\n",
                        100.0 * (t.caseHash - t.plainHash) / t.window);
            std::printf("                  worst case, every new name found in another letter case: "
                        "%+5.1f %% of the window's plan\n",
                        100.0 * (t.turned - t.sameLookups) / t.window);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("aim: the folded comparison adds at most 10 %% to the plan of 100 000 files\n");
    return 0;
}
