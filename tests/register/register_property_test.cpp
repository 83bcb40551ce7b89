// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "register/register_fixture.h"
#include "support/random_text.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kd2::test {
namespace {

// The program started over `home` and shown `directory`, each press dispatched as the event loop does.
struct Started {
    ScriptedDialogs dialogs;
    Application app;
    Started(const TempDir& home, const std::string& directory) : app(dialogs, SupportFiles{home.path()}) {
        press([&] { app.form1.Timer1.tick(); });
        press([&] { app.form1.DirectoryListBox1.setDirectory(directory); });
    }
    void press(const std::function<void()>& handler) { app.form1.dispatch(handler); }
    void exportTo(const std::string& path) {
        dialogs.fileAnswers = {path};
        press([&] { app.form1.Button1.click(); });
    }
    void importFrom(const std::string& path) {
        dialogs.fileAnswers = {path};
        press([&] { app.form1.Button2.click(); });
    }
    void start() {
        press([&] { app.form1.Button3.click(); });
    }
};

// Line templates of random lines, shorter or longer than the register needs: plan, export, run,
// import and undo always bring every file back under its old name with its bytes.
TEST(TemplateProperty, AnyTemplateGivesARegisterThatUndoes) {
    const std::vector<std::string> texts = {" ", "", "x", "  ", "\t", "Obrazok1.JPG", "f1.JPG"};
    for (unsigned seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomText random(seed);
        std::vector<std::string> lines;
        for (int i = random.number(0, 30); i > 0; --i)
            lines.push_back(random.line(texts));
        TempDir home, dir, out;
        writeFile(home.file("kd2.for"), random.joined(lines));
        installSupportFiles({home.path()});
        const int files = random.number(1, 6);
        for (int k = 1; k <= files; ++k)
            dir.touch("f" + std::to_string(k) + ".JPG", "bytes of " + std::to_string(k));
        const auto original = contents(dir.path());

        Started s(home, dir.path());
        s.exportTo(out.file("reg.kd2"));
        s.start();
        ASSERT_EQ(s.app.form1.LastRun.value().failed, 0) << ::testing::PrintToString(s.dialogs.texts());
        Started undo(home, out.path());
        undo.importFrom(out.file("reg.kd2"));
        ASSERT_EQ(undo.app.form1.StatusBar1.panel(1)(), "UNDO")
            << ::testing::PrintToString(undo.dialogs.texts());
        EXPECT_EQ(undo.app.form1.ImportedPairs, files);
        undo.start();
        EXPECT_THAT(s.dialogs.texts(), ::testing::IsEmpty());
        EXPECT_THAT(undo.dialogs.texts(), ::testing::IsEmpty());
        EXPECT_EQ(contents(dir.path()), original);
    }
}

// Hostile register files: random directories, names and layouts. Whatever the import and the run
// make of them, nothing outside the register's directory changes and no file in it is lost.
TEST(RegisterProperty, AnyRegisterLosesNoFileAndTouchesNothingOutsideItsDirectory) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomText random(seed);
        TempDir home, parent, out;
        installSupportFiles({home.path()});
        const std::string reg = parent.mkdir("reg"), sibling = parent.mkdir("sibling");
        std::vector<std::string> names = {"a.JPG", "b.JPG", "Obrazok1.JPG", "Obrazok2.JPG"};
        for (const auto& n : names) {
            if (random.chance(60)) writeFile(reg + "/" + n, "reg " + n);
            if (random.chance(50)) writeFile(sibling + "/" + n, "sibling " + n);
        }
        const auto regBefore = contents(reg), siblingBefore = contents(sibling);
        const auto parentBefore = contents(parent.path());
        std::vector<std::string> pool = names;
        for (const char* n :
             {"", " ", ".", "..", "../sibling/a.JPG", "sibling/b.JPG", "/etc/passwd", "a.JPG\t"})
            pool.push_back(n);
        pool.push_back(std::string(300, 'n'));
        std::vector<std::string> lines = {random.pick<std::string>(
            {reg, reg + "/", reg + "/.", parent.path() + "/sibling/../reg", "reg", "", reg + "\\"})};
        // Mostly pairs whose new names exist, so that the undo runs, back to hostile old names.
        std::vector<std::string> present;
        for (const auto& [name, bytes] : regBefore)
            present.push_back(name);
        for (int i = random.number(0, 5); i > 0; --i) {
            lines.push_back(random.line(pool, 12));
            lines.push_back(!present.empty() && random.chance(85) ? random.pick(present)
                                                                  : random.line(pool, 12));
        }
        if (random.chance(85)) lines.insert(lines.end(), {" ", " "});
        for (int i = random.number(0, 3); i > 0; --i)
            lines.push_back(random.line(pool, 12));
        writeFile(out.file("hostile.kd2"), random.joined(lines));

        Started s(home, out.path());
        s.importFrom(out.file("hostile.kd2"));
        s.start();

        EXPECT_EQ(contents(sibling), siblingBefore);
        EXPECT_EQ(contents(parent.path()), parentBefore);
        std::multiset<std::string> kept, had;
        for (const auto& [name, bytes] : contents(reg))
            kept.insert(bytes);
        for (const auto& [name, bytes] : regBefore)
            had.insert(bytes);
        EXPECT_EQ(kept, had);
        EXPECT_THAT(out.names(), ::testing::ElementsAre("hostile.kd2"));
    }
}

} // namespace
} // namespace kd2::test
