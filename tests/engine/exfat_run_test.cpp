#include "app/application.h"
#include "controls/scripted_dialogs.h"
#include "engine/support_files.h"
#include "support/exfat_fixture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kd2::test {
namespace {

// A card that ignores letter case holds a folder whose name differs from a new name only in case:
// the plan, comparing names exactly, lets it pass, and the run on the card must still not touch it.
TEST_F(ExfatTest, ARunOnACardThatIgnoresLetterCaseReplacesNothing) {
    TempDir home;
    installSupportFiles({home.path()});
    for (const char* n : {"DSC1.JPG", "DSC2.JPG", "DSC3.JPG"})
        writeFile(file(n), n);
    std::filesystem::create_directory(file("obrazok2.jpg"));
    writeFile(file("obrazok2.jpg/inside"), "inside");
    ScriptedDialogs dialogs;
    Application app(dialogs, SupportFiles{home.path()});
    auto& f = app.form1;
    f.dispatch([&] { f.Timer1.tick(); });
    f.dispatch([&] { f.DirectoryListBox1.setDirectory(mountPoint); });
    ASSERT_TRUE(f.Button3.Enabled()) << ::testing::PrintToString(dialogs.texts());

    f.dispatch([&] { f.Button3.click(); });

    EXPECT_THAT(dialogs.texts(), ::testing::IsEmpty());
    EXPECT_EQ(f.RichEdit1.get(1), "DSC1.JPG >>> Obrazok1.JPG OK");
    EXPECT_EQ(f.RichEdit1.get(2), "DSC2.JPG >>> Obrazok2.JPG ERR");
    EXPECT_EQ(f.RichEdit1.get(3), "DSC3.JPG >>> Obrazok3.JPG OK");
    EXPECT_EQ(f.LastRun.value().failed, 1);
    EXPECT_EQ(readFile(file("Obrazok1.JPG")), "DSC1.JPG");
    EXPECT_EQ(readFile(file("DSC2.JPG")), "DSC2.JPG");
    EXPECT_EQ(readFile(file("Obrazok3.JPG")), "DSC3.JPG");
    EXPECT_TRUE(std::filesystem::is_directory(file("obrazok2.jpg")));
    EXPECT_EQ(readFile(file("obrazok2.jpg/inside")), "inside");
}

} // namespace
} // namespace kd2::test
