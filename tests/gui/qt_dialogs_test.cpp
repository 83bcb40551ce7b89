// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/qt_dialogs.h"

#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <deque>

namespace kd2::test {
namespace {

TEST(QtFileFilter, TheRegisterFilterBecomesQtsFilterSyntax) {
    EXPECT_EQ(gui::qtFileFilter("Kodrava 2  * . kd2|*.kd2|Kodrava 1  * . reg|*.reg|All|*.*"),
              QStringLiteral("Kodrava 2 * . kd2 (*.kd2);;Kodrava 1 * . reg (*.reg);;All (*.*)"));
    EXPECT_EQ(gui::qtFileFilter("Obrázky|*.jpg;*.bmp"), QStringLiteral("Obrázky (*.jpg *.bmp)"));
    EXPECT_EQ(gui::qtFileFilter(""), QString());
}

// The save dialog's choices and the answers to its replace question, in turn.
struct SaveScript {
    std::deque<std::optional<std::string>> choices;
    std::deque<bool> answers;
    std::vector<std::string> asked;
    std::optional<std::string> run() {
        return gui::chooseFileToSave(
            [this] {
                auto c = choices.front();
                choices.pop_front();
                return c;
            },
            [this](const std::string& path) {
                asked.push_back(path);
                bool a = answers.front();
                answers.pop_front();
                return a;
            });
    }
};

TEST(ChooseFileToSave, ANewFileIsTakenWithoutAQuestion) {
    TempDir dir;
    SaveScript s{{dir.file("new.kd2")}, {}, {}};
    EXPECT_EQ(s.run(), dir.file("new.kd2"));
    EXPECT_THAT(s.asked, ::testing::IsEmpty());
}

TEST(ChooseFileToSave, AnExistingFileIsReplacedOnlyAfterYesAndNoOffersTheDialogAgain) {
    TempDir dir;
    std::string old = dir.touch("old.kd2");
    SaveScript s{{old, old}, {false, true}, {}};
    EXPECT_EQ(s.run(), old);
    EXPECT_THAT(s.asked, ::testing::ElementsAre(old, old));

    SaveScript cancelled{{old, std::nullopt}, {false}, {}};
    EXPECT_EQ(cancelled.run(), std::nullopt);
}

// The import's dialog takes a name that does not exist, as the save dialog does: the import then
// reports the missing file itself. The dialog is answered as it shows.
TEST(QtFileDialogs, TheOpenDialogTakesANameThatDoesNotExist) {
    TempDir dir;
    gui::QtDialogs dialogs;
    QFileDialog::FileMode mode = QFileDialog::Directory;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        mode = dialog->fileMode();
        dialog->selectFile(QString::fromStdString(dir.file("gone.kd2")));
        // A dialog that insists on an existing file stays open: it is then closed unanswered.
        QTimer::singleShot(1000, dialog, [dialog] { dialog->reject(); });
        static_cast<QDialog*>(dialog)->accept();
    });
    auto chosen = dialogs.openFile({"Kodrava 2  * . kd2|*.kd2|All|*.*", "", dir.path()});
    EXPECT_EQ(mode, QFileDialog::AnyFile);
    EXPECT_EQ(chosen, dir.file("gone.kd2"));
}

} // namespace
} // namespace kd2::test
