// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "messages/errors.h"
#include "viewer/raster_fixtures.h"
#include "viewer/viewer_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives a real viewer form through its controls and checks what it lists, shows, reports and
// saves. A test writes its pictures into the fixture's directory, calls open() to have them
// listed, then selects an entry, which loads the picture before returning or throws. Results are
// read from the image control, the status bar, the settings file and, for gradual drawing, the
// bands that Bands records. Pictures get different sizes so that shownSize() tells which one is on
// show.
class ViewerForm : public ::testing::Test, public ViewerFixture {
  protected:
    TForm5& v() { return *viewer; }
    // With nothing on show this is the default QSize, which is invalid and so equals no real
    // picture's size.
    QSize shownSize() {
        const Picture* shown = v().Image1.displayed();
        return shown ? QSize(shown->width(), shown->height()) : QSize();
    }
    // Selects an entry and returns the message of the PlatformError it throws, or an empty string
    // when none is thrown.
    std::string loadError(const std::string& name) {
        try {
            select(name);
        } catch (const PlatformError& e) {
            return e.what();
        }
        return {};
    }
};

TEST_F(ViewerForm, StartsAsCreatedWithNothingListedUntilFirstShown) {
    addJpeg("a.jpg", 10, 10);
    EXPECT_EQ(v().ComboBox1.Text(), "JPG");
    // The order matters: another test picks an entry by its index.
    EXPECT_EQ(v().ComboBox1.Items,
              (std::vector<std::string>{"JPG", "JPEG", "BMP", "", "ICO", "", "EMF", "WMF"}));
    EXPECT_EQ(v().FileListBox1.Mask(), "*.JPG");
    EXPECT_EQ(v().StatusBar1.panel(0)(), "");
    EXPECT_FALSE(v().Image1.hasPicture());
    open();
    EXPECT_THAT(v().FileListBox1.items(), ElementsAre("a.jpg"));
    EXPECT_EQ(v().FileListBox1.itemIndex(), -1);
    EXPECT_EQ(v().StatusBar1.panel(0)(), "");
}

TEST_F(ViewerForm, WithoutAStartDirectoryItStartsInTheCurrentDirectoryAtCreation) {
    ASSERT_EQ(::chdir(pictures.path().c_str()), 0);
    TForm5 created(settings, mainDrive, mainDirectory);
    // Moving away between creation and the first show tells the two moments apart: a form that
    // looked up the current directory in FormShow would end up in `home`.
    ASSERT_EQ(::chdir(home.path().c_str()), 0);
    created.FormShow();
    EXPECT_EQ(created.DirectoryListBox1.Directory(), pictures.path());
    EXPECT_EQ(created.FileListBox1.Directory(), pictures.path());
}

TEST_F(ViewerForm, TheExtensionBoxSetsTheMaskAsTypedAndTheListIgnoresCase) {
    addJpeg("a.JPG", 10, 10);
    addJpeg("b.jpg", 12, 10);
    pictures.touch("README");
    pictures.touch("c.bmp");
    open();
    EXPECT_THAT(v().FileListBox1.items(), ElementsAre("a.JPG", "b.jpg"));
    v().ComboBox1.Text = "jpg";
    EXPECT_EQ(v().FileListBox1.Mask(), "*.jpg");
    EXPECT_THAT(v().FileListBox1.items(), ElementsAre("a.JPG", "b.jpg"));
    select("b.jpg");
    EXPECT_EQ(shownSize(), QSize(12, 10));

    // Entry 3 gives the mask "*.", which lists names without an extension, so README appears and
    // the pictures do not.
    v().ComboBox1.choose(3);
    EXPECT_EQ(v().FileListBox1.Mask(), "*.");
    EXPECT_THAT(v().FileListBox1.items(), ElementsAre("README"));
    EXPECT_EQ(loadError("README"), "Unknown picture file extension (.)");
    // The refused file leaves b.jpg on show, recognised by its width of 12.
    EXPECT_EQ(shownSize(), QSize(12, 10));
}

TEST_F(ViewerForm, ARelistingClearsTheSelectionAndKeepsThePictureOnShow) {
    addJpeg("a.jpg", 30, 20);
    pictures.mkdir("sub");
    open();
    select("a.jpg");
    // The new mask matches nothing here, so the list is made afresh and the index falls back to
    // -1, while the picture loaded from the old list remains.
    v().ComboBox1.Text = "JPEG";
    EXPECT_EQ(v().FileListBox1.itemIndex(), -1);
    EXPECT_EQ(shownSize(), QSize(30, 20));
    v().DirectoryListBox1.setDirectory(pictures.file("sub"));
    EXPECT_EQ(v().StatusBar1.panel(0)(), "Adresár: " + pictures.file("sub"));
    EXPECT_EQ(shownSize(), QSize(30, 20));
}

TEST_F(ViewerForm, MovingThroughTheListLoadsEachPictureInTurn) {
    for (int i = 1; i <= 3; ++i)
        addJpeg("p" + std::to_string(i) + ".jpg", 10 * i, 10);
    open();
    for (int i = 0; i < 3; ++i) {
        // Selects by index; entry 0 is p1.jpg, 10 wide, and entry 2 is p3.jpg, 30 wide.
        v().FileListBox1.select(i);
        EXPECT_EQ(shownSize(), QSize(10 * (i + 1), 10));
    }
}

TEST_F(ViewerForm, AFailedLoadLeavesThePreviousPicture) {
    addJpeg("good.jpg", 40, 30);
    writeFile(pictures.file("empty.jpg"), "");
    // The file is small and merely declares 65535 by 65535, the most a JPEG's 16-bit size fields
    // can hold, so the refusal is tested without a picture of that size.
    writeFile(pictures.file("huge.jpg"), jpegDeclaring(65535, 65535));
    open();
    select("good.jpg");
    // Comparing the pointer, not just the size, shows that the same picture object stays on
    // display after both failures.
    const Picture* before = v().Image1.displayed();
    EXPECT_THAT(loadError("empty.jpg"), ::testing::StartsWith("JPEG error #"));
    EXPECT_THAT(loadError("huge.jpg"),
                ::testing::AllOf(::testing::StartsWith("JPEG error #"),
                                 ::testing::EndsWith(" (obrázok je príliš veľký: 65535 × 65535 bodov)")));
    EXPECT_EQ(v().Image1.displayed(), before);
}

// Bands reported to the screen while a picture loads.
struct Bands {
    std::vector<QRect> rects;
    Subscription listening;
    // The callback keeps `this`, so a Bands has to stay where it was constructed: a copy or a move
    // would leave it writing to the old object's list. It also refers to `area`, which must
    // outlive the listening.
    explicit Bands(PictureArea& area) {
        listening = area.onBand([this, &area] {
            Area r = area.band();
            rects.emplace_back(r.x, r.y, r.width, r.height);
        });
    }
};

TEST_F(ViewerForm, SpeedLoadRepaintsBandByBandDownThePicture) {
    addJpeg("tall.jpg", 100, 300);
    open();
    v().CheckBox1.click(); // natural size, so bands map one to one
    // Set up after the check box is clicked and before the selection, so that the list holds the
    // bands of this load alone.
    Bands bands(v().Image1);
    select("tall.jpg");
    // An assertion that ends the test, because front() and back() below need a list that is not
    // empty.
    ASSERT_GE(bands.rects.size(), 5u);
    EXPECT_EQ(bands.rects.front().top(), 0);
    // Each band starts where the last ended, and the last ends with the picture.
    for (std::size_t i = 1; i < bands.rects.size(); ++i)
        EXPECT_EQ(bands.rects[i].top(), bands.rects[i - 1].bottom() + 1);
    EXPECT_EQ(bands.rects.back().bottom(), 299);
    EXPECT_EQ(bands.rects.back().width(), 100);
}

// The bands follow the rows as the camera stored them; the picture kept is the upright one.
TEST_F(ViewerForm, SpeedLoadDrawsAPhotoAsStoredAndEndsWithItUpright) {
    std::string stored = jpegBytes(twoColourPicture(100, 300));
    // Orientation 6 means the stored picture is to be turned a quarter clockwise, so the 100 by
    // 300 rows give an upright picture of 300 by 100. The bands checked below still have the
    // stored measures.
    writeFile(pictures.file("turned.jpg"), withSegment(stored, app1(exifPayload(6, false))));
    open();
    v().CheckBox1.click(); // natural size, so bands map one to one
    Bands bands(v().Image1);
    select("turned.jpg");
    ASSERT_FALSE(bands.rects.empty());
    EXPECT_EQ(bands.rects.back().bottom(), 299);
    EXPECT_EQ(bands.rects.back().width(), 100);
    EXPECT_EQ(shownSize(), QSize(300, 100));
}

TEST_F(ViewerForm, SpeedLoadShowsAProgressiveJpegPassByPass) {
    addJpeg("prog.jpg", 100, 100, {.progressive = true});
    open();
    // The natural size is not switched on here, so the 100 by 100 picture is stretched and the
    // bands have the area's size, not the picture's.
    Bands bands(v().Image1);
    select("prog.jpg");
    // Two or more full repaints are what distinguish passes from a single final drawing.
    ASSERT_GE(bands.rects.size(), 2u);
    for (QRect r : bands.rects)
        EXPECT_EQ(r, QRect(0, 0, 433, 361)); // each pass repaints the whole stretched area
}

TEST_F(ViewerForm, WithoutSpeedLoadThePictureIsDrawnOnceWhenRead) {
    addJpeg("tall.jpg", 100, 300);
    addJpeg("prog.jpg", 100, 100, {.progressive = true});
    open();
    v().CheckBox3.click();
    Bands bands(v().Image1);
    // Read before the two loads, so that the expected rise of 2 is one drawing for each picture,
    // with no bands in between.
    unsigned revision = v().Image1.Revision();
    select("tall.jpg");
    select("prog.jpg");
    EXPECT_THAT(bands.rects, IsEmpty());
    EXPECT_EQ(v().Image1.Revision(), revision + 2);
}

TEST_F(ViewerForm, ADamagedJpegShowsWhatDecodedAndReportsTheError) {
    std::string whole = jpegBytes(twoColourPicture(64, 256));
    std::size_t scan = whole.find("\xff\xda");
    // Cuts the file halfway between the start-of-scan marker and the end: with the marker at 600
    // of 1000 bytes, 800 are kept. The headers stay whole, so the size is known and part of the
    // rows can be decoded.
    writeFile(pictures.file("cut.jpg"), whole.substr(0, scan + (whole.size() - scan) / 2));
    open();
    EXPECT_THAT(loadError("cut.jpg"), ::testing::StartsWith("JPEG error #"));
    // Unlike a file that fails before any row is read, this one replaces the display, at its full
    // declared size, although the load also throws.
    EXPECT_EQ(shownSize(), QSize(64, 256));
}

TEST_F(ViewerForm, ClosingWritesTheSettingsLinesEveryTime) {
    open();
    v().CheckBox3.click();
    v().Button1.click();
    EXPECT_FALSE(v().Visible());
    EXPECT_EQ(readFile(home.file("kd2.sys")), settings.file().text());
    EXPECT_THAT(readFile(home.file("kd2.sys")), ::testing::HasSubstr("False"));
    open();
    v().CheckBox3.click();
    // The second round leaves by another way than Button1, as both have to write the file.
    v().close(); // the close box
    EXPECT_EQ(readFile(home.file("kd2.sys")), settings.file().text());
}

TEST_F(ViewerForm, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowClosesAnyway) {
    ::mkdir(home.file("kd2.sys").c_str(), 0755); // a directory where the file should be
    open();
    // The error reaches the caller through the click, and the window must be hidden all the same.
    EXPECT_THROW(v().Button1.click(), PlatformError);
    EXPECT_FALSE(v().Visible());
}

TEST_F(ViewerForm, TheHandOverSetsTheMainDriveAndDirectory) {
    pictures.mkdir("sub");
    open();
    // Moves the viewer away from its starting directory first, so that the main window's controls
    // have something new to take over.
    v().DirectoryListBox1.setDirectory(pictures.file("sub"));
    v().Button2.click();
    EXPECT_EQ(mainDirectory.Directory(), pictures.file("sub"));
    EXPECT_EQ(mainDrive.Drive(), v().DriveComboBox1.Drive());
    // Handing over leaves the viewer's own directory as it was.
    EXPECT_EQ(v().DirectoryListBox1.Directory(), pictures.file("sub"));
}

} // namespace
} // namespace kd2::test
