// What comparing names with letter case ignored, as a camera card does, adds to the plan of 100 000
// files: the plan ("Obnoviť") against one lookup per new name with case ignored in the plan's
// reading, in turns, on the same directory. Never part of the test run.
#include "bench_support.h"

#include "app/application.h"
#include "controls/case_probe.h"
#include "controls/directory.h"
#include "controls/scripted_dialogs.h"

#include <cstdio>
#include <stdexcept>

namespace kd2::bench {
namespace {

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("benchmark set-up failed: ") + what);
}

struct Timing {
    double plan, exact, folding, probe;
};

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
    std::vector<double> plan, exact, folding, probe;
    std::size_t found = 0, foundExactly = 0;
    for (int r = 0; r < reps; ++r) {
        plan.push_back(milliseconds([&] { f.Button6Click(); }));
        DirectorySnapshot entries = DirectorySnapshot::read(dir.path());
        exact.push_back(milliseconds([&] {
            foundExactly = 0;
            for (std::int32_t k = 0; k < f.FileCount; ++k)
                foundExactly += entries.contains(f.Memo2.view(k));
        }));
        folding.push_back(milliseconds([&] {
            found = 0;
            for (std::int32_t k = 0; k < f.FileCount; ++k)
                found += entries.containsIgnoringCase(f.Memo2.view(k));
        }));
        probe.push_back(milliseconds(
            [&] { check(probeLetterCase(dir.path(), entries) == LetterCase::Significant, "probe"); }));
    }
    // Past 10 000 files no new name is formed: each file is its own duplicate. Below, none exists.
    check(found == (n > 10000 ? n : 0) && foundExactly == found, "the duplicates found");
    return {median(plan), median(exact), median(folding), median(probe)};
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
            std::printf("plan %6zu files: %7.2f ms; lookups exact %6.2f ms, case ignored %6.2f ms: "
                        "%+5.1f %% of the plan; probe %.3f ms\n",
                        n, t.plan, t.exact, t.folding, 100.0 * (t.folding - t.exact) / t.plan, t.probe);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("aim: the folded comparison adds at most 10 %% to the plan of 100 000 files\n");
    return 0;
}
