// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "viewer/viewer_fixture.h"
#include "viewer/viewer_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>

namespace kd2::test {
namespace {

// How the window looks after a sequence of option changes.
struct Look {
    QSize area;
    // The last flag is what the scroll box reports for the area, apart from whether auto-scroll is
    // on: the 100x80 picture has auto-scroll on and still does not scroll.
    bool autoSize, stretch, centre, autoScroll, scrolls;
    bool centringEnabled, centringChecked;
    // Index 0 holds panel 1, so each index is one less than the panel's number. In the expected
    // rows panel 1 goes with centring, panel 2 with zoom and panel 3 with speed loading.
    std::array<bool, 3> panelsLowered; // panels 1 to 3
    std::string line10;
    std::string line11;
    // Compares member by member, so a field added to this struct is checked in every row of the
    // table.
    bool operator==(const Look&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints both looks when they differ, so it
// has to stay in the namespace of Look. The flags print as 0 or 1.
std::ostream& operator<<(std::ostream& os, const Look& l) {
    return os << l.area.width() << "x" << l.area.height() << " autoSize " << l.autoSize << " stretch "
              << l.stretch << " centre " << l.centre << " autoScroll " << l.autoScroll << " scrolls "
              << l.scrolls << " centring enabled " << l.centringEnabled << " checked " << l.centringChecked
              << " panels " << l.panelsLowered[0] << l.panelsLowered[1] << l.panelsLowered[2] << " lines "
              << l.line10 << " " << l.line11;
}

// The values are matched to the fields of Look by position alone. Two flags or the two lines
// swapped here would still compile, so the order has to follow the struct.
Look lookOf(TForm5& v, const StoredSettings& settings) {
    return {QSize(v.Image1.width(), v.Image1.height()),
            v.Image1.AutoSize(),
            v.Image1.Stretch(),
            v.Image1.Center(),
            v.ScrollBox1.AutoScroll(),
            v.ScrollBox1.scrolls(v.Image1),
            v.CheckBox2.Enabled(),
            v.CheckBox2.Checked(),
            {v.StatusBar1.Lowered[1](), v.StatusBar1.Lowered[2](), v.StatusBar1.Lowered[3]()},
            settings.file().get(10),
            settings.file().get(11)};
}

// One row of the table. The name becomes part of the test's name, so it has to be unique and made
// of letters and digits.
struct Sequence {
    const char* name;
    QSize picture; // empty: no picture loaded
    std::function<void(TForm5&)> steps;
    Look expected;
};

// A click toggles, so calling this twice switches zoom off and on again; the second click does not
// bring centring back.
void zoom(TForm5& v) {
    v.CheckBox1.click();
}
// While zoom is off the box is disabled and the click changes nothing, which the row that clicks
// zoom first and centring second relies on.
void centring(TForm5& v) {
    v.CheckBox2.click();
}

// Larger than the box in both directions, so an area that takes this picture's size has to scroll;
// the small picture fits inside.
const QSize Big{600, 500};
const QSize Small{100, 80};
// The area's size in the rows where auto-size ends up off. With auto-scroll on, an area of exactly
// this size is still expected to scroll.
const QSize Box{433, 361};

class OptionSequences : public ::testing::TestWithParam<Sequence> {};

TEST_P(OptionSequences, LeaveTheAreaTheBoxesThePanelsAndTheLinesAsTheySay) {
    const Sequence& s = GetParam();
    // A new viewer for each row, so no row inherits the options or the stored lines left by
    // another.
    ViewerFixture f;
    // A default QSize is -1 by -1 and counts as empty, so the row without a picture skips loading;
    // auto-size then leaves its area at 105x105.
    if (!s.picture.isEmpty()) {
        f.addJpeg("p.jpg", s.picture.width(), s.picture.height());
        f.open();
        f.select("p.jpg");
    }
    // The picture is selected before the steps run, so that auto-size has its size to take:
    // centring off and then zoom off ends at 600x500 for the big picture.
    s.steps(*f.viewer);
    Look look = lookOf(*f.viewer, f.settings);
    EXPECT_EQ(look, s.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Viewer, OptionSequences, ::testing::Values(
    Sequence{"AtCreationAllOnZoomed", Big, [](TForm5&) {},
             {Box, false, true, true, false, false, true, true, {true, true, true}, "True", "True"}},
    Sequence{"ZoomOffWhileCentred", Big, zoom,
             {Box, false, false, false, true, true, false, false, {false, false, true}, "False", "False"}},
    Sequence{"ZoomOffAfterCentringOff", Big, [](TForm5& v) { centring(v); zoom(v); },
             {Big, true, false, false, true, true, false, false, {false, false, true}, "False", "False"}},
    Sequence{"ZoomOffAfterCentringOffSmall", Small, [](TForm5& v) { centring(v); zoom(v); },
             {Small, true, false, false, true, false, false, false, {false, false, true}, "False", "False"}},
    Sequence{"ZoomOffAfterCentringOffNoPicture", {}, [](TForm5& v) { centring(v); zoom(v); },
             {QSize(105, 105), true, false, false, true, false, false, false, {false, false, true}, "False", "False"}},
    Sequence{"ZoomBackOnLeavesCentringOff", Big, [](TForm5& v) { zoom(v); zoom(v); },
             {Box, false, true, false, false, false, true, false, {false, true, true}, "False", "True"}},
    Sequence{"CentringOnAgainTakesThePicturesSize", Big, [](TForm5& v) { zoom(v); zoom(v); centring(v); },
             {Big, true, true, true, false, false, true, true, {true, true, true}, "True", "True"}},
    Sequence{"CentringOffWhileZoomed", Small, centring,
             {Box, false, true, false, false, false, true, false, {false, true, true}, "False", "True"}},
    Sequence{"DisabledCentringIgnoresAClick", Big, [](TForm5& v) { zoom(v); centring(v); },
             {Box, false, false, false, true, true, false, false, {false, false, true}, "False", "False"}},
    Sequence{"SpeedLoadOnlyTouchesItsPanel", Big, [](TForm5& v) { v.CheckBox3.click(); },
             {Box, false, true, true, false, false, true, true, {true, true, false}, "True", "True"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Options, SpeedLoadSwitchesIncrementalDisplayAndLine12) {
    ViewerFixture f;
    auto& v = *f.viewer;
    EXPECT_TRUE(v.Image1.IncrementalDisplay());
    v.CheckBox3.click();
    EXPECT_FALSE(v.Image1.IncrementalDisplay());
    EXPECT_EQ(f.settings.file().get(12), "False");
    v.CheckBox3.click();
    EXPECT_TRUE(v.Image1.IncrementalDisplay());
    EXPECT_EQ(f.settings.file().get(12), "True");
    EXPECT_TRUE(v.StatusBar1.Lowered[3]());
}

TEST(Options, PanelsZeroAndFourStayLoweredAndNoPanelTextChanges) {
    ViewerFixture f;
    auto& v = *f.viewer;
    zoom(v);
    v.CheckBox3.click();
    // By now zoom and speed loading have both been clicked, which raises panels 1 to 3; the outer
    // two take no part in any option.
    EXPECT_TRUE(v.StatusBar1.Lowered[0]());
    EXPECT_TRUE(v.StatusBar1.Lowered[4]());
    // Starts at 1, so the text of panel 0 is left unchecked; the empty first element only keeps
    // the indices of the array aligned with the panels.
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_EQ(v.StatusBar1.panel(i)(),
                  (std::array<const char*, 5>{"", viewer_texts::PanelCentre, viewer_texts::PanelZoom,
                                              viewer_texts::PanelSpeed, ""}[i]));
    EXPECT_EQ(v.StatusBar1.Widths, (std::vector<int>{350, 40, 40, 45, 50}));
}

TEST(PictureArea, CentringTruncatesItsHalvedOffsetsTowardZero) {
    ViewerFixture f;
    f.addJpeg("p.jpg", 600, 500);
    f.open();
    f.select("p.jpg");
    PictureArea& a = f.viewer->Image1;
    // Auto-size has to be off before the sizes are set, or the area would return to 600x500.
    // Stretch has to be off too, since it overrides centring.
    a.AutoSize = false;
    a.Stretch = false;
    a.Center = true;
    a.setHeight(361);
    a.setWidth(433);
    // (433 - 600) / 2 = -83.5 and (361 - 500) / 2 = -69.5: the middle of the picture shows.
    EXPECT_EQ(a.drawRect(), (Area{-83, -69, 600, 500}));
    // Now the area is wider than the picture: (701 - 600) / 2 = 50.5 gives 50. The height is still
    // 361, so the vertical offset stays at -69.
    a.setWidth(701);
    EXPECT_EQ(a.drawRect(), (Area{50, -69, 600, 500}));
    a.Center = false;
    EXPECT_EQ(a.drawRect(), (Area{0, 0, 600, 500}));
    a.Center = true;
    // Stretch wins over centring: the picture fills the whole 701x361 area and there is no offset
    // left to halve.
    a.Stretch = true;
    EXPECT_EQ(a.drawRect(), (Area{0, 0, 701, 361}));
}

TEST(PictureArea, WithAutoSizeARequestedSizeDoesNotLast) {
    ViewerFixture f;
    f.addJpeg("p.jpg", 120, 90);
    f.open();
    f.select("p.jpg");
    PictureArea& a = f.viewer->Image1;
    a.AutoSize = true;
    EXPECT_EQ(QSize(a.width(), a.height()), QSize(120, 90));
    // Each request is undone by auto-size, so neither the 433 nor the 30 is left when the size is
    // read below.
    a.setWidth(433);
    a.setHeight(30);
    EXPECT_EQ(QSize(a.width(), a.height()), QSize(120, 90));
    // Switching auto-size off keeps the size it last gave. Only the width is requested afterwards,
    // so the height remains the picture's 90.
    a.AutoSize = false;
    a.setWidth(433);
    EXPECT_EQ(QSize(a.width(), a.height()), QSize(433, 90));
}

} // namespace
} // namespace kd2::test

namespace kd2::test {
namespace {

// Every step an option's action takes, as the screen sees it, in the order taken.
struct StepLog {
    std::vector<std::string> steps;
    // The callbacks hold this object's address, so a log must not be copied or moved once built.
    // Create it after the fixture, so that it is destroyed before the viewer it listens to.
    explicit StepLog(TForm5& v) {
        // The property is captured by reference and read when the callback runs, so the text tells
        // its new value. The two texts are copied, because the parameters are gone by then.
        auto flag = [this](Prop<bool>& p, std::string on, std::string off) {
            listening += p.onChange([this, &p, on, off] { steps.push_back(p() ? on : off); });
        };
        flag(v.Image1.Stretch, "stretch on", "stretch off");
        flag(v.Image1.AutoSize, "auto-size on", "auto-size off");
        flag(v.Image1.Center, "centre on", "centre off");
        flag(v.ScrollBox1.AutoScroll, "auto-scroll on", "auto-scroll off");
        flag(v.CheckBox2.Enabled, "centring enabled", "centring disabled");
        // Not "Centrovať"'s own state: its action runs before any listener added here would hear it.
        for (int i : {1, 2})
            flag(v.StatusBar1.Lowered[std::size_t(i)], "panel " + std::to_string(i) + " lowered",
                 "panel " + std::to_string(i) + " raised");
        // A revision need not mean a new size, so a step is added only when the text differs from
        // the last one seen. Setting height and width separately therefore shows as two steps.
        listening += v.Image1.Revision.onChange([this, &v] {
            std::string size = std::to_string(v.Image1.width()) + "x" + std::to_string(v.Image1.height());
            if (size != last) steps.push_back(last = size);
        });
        // Records the starting size without logging it; otherwise the first revision would count
        // as a change of size even if the size had stayed the same.
        last = std::to_string(v.Image1.width()) + "x" + std::to_string(v.Image1.height());
    }
    std::string last;
    // Declared last and so destroyed first, while the list and the last size that the callbacks
    // write to still exist.
    Subscriptions listening;
};

TEST(Options, UncheckingZoomWhileCentredTakesEveryStepInOrder) {
    ViewerFixture f;
    StepLog log(*f.viewer);
    f.viewer->CheckBox1.click();
    // No picture is loaded, so auto-size shrinks the area to 105x105, height first. Disabling the
    // centring box then switches auto-size off and restores 433x361, again height first, which is
    // why two mixed sizes appear in between.
    EXPECT_EQ(log.steps,
              (std::vector<std::string>{"stretch off", "panel 2 raised", "auto-size on", "433x105", "105x105",
                                        "auto-scroll on", "centring disabled", "auto-size off", "105x361",
                                        "433x361", "centre off", "panel 1 raised"}));
}

TEST(Options, CheckingZoomAndCentringTakeTheirStepsInOrder) {
    ViewerFixture f;
    // Zoom is switched off before the log exists, so its steps are not listed. The box must be
    // clicked back on first below, because centring is disabled until then.
    f.viewer->CheckBox1.click();
    StepLog log(*f.viewer);
    f.viewer->CheckBox1.click();
    f.viewer->CheckBox2.click();
    // No size is listed although auto-size comes on. No picture is loaded here; with the big
    // picture the same clicks end at 600x500 in the table above.
    EXPECT_EQ(log.steps,
              (std::vector<std::string>{"stretch on", "panel 2 lowered", "auto-scroll off",
                                        "centring enabled", "auto-size on", "centre on", "panel 1 lowered"}));
}

} // namespace
} // namespace kd2::test
