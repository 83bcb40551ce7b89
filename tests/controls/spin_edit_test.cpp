// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "controls/spin_edit.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

namespace {

using kd2::SpinEdit;

// The start-index field: limits 0..9999, value 1 at creation.
SpinEdit startIndexField() {
    return SpinEdit(0, 9999, 1, "index");
}

// One typed text with what the field gives before and after the focus leaves, since reading and
// clamping are separate steps.
struct Typed {
    const char* text;
    long long value;       // read while the field still has the focus
    const char* afterExit; // the text once the field has lost the focus
};

// A text that is not a number from end to end reads as 0, so "12a" gives 0 and not 12. A number
// outside 0..9999 is still read as typed and is clamped only at exit: "12000" reads 12000, then
// becomes "9999". Past the 32-bit range the reading is 0 instead, so "2147483648" ends as "0"
// while "2147483647" ends as "9999".
const Typed typedCases[] = {
    {"12", 12, "12"},
    {"", 0, "0"},
    {"-", 0, "0"},
    {"+", 0, "0"},
    {"1.5", 0, "0"},
    {"12a", 0, "0"},
    {"+7", 7, "7"},
    {"+-7", 0, "0"},
    {"--7", 0, "0"},
    {"-5", -5, "0"},
    {"12000", 12000, "9999"},
    {"2147483647", 2147483647, "9999"},
    {"-2147483648", -2147483648LL, "0"},
    {"2147483648", 0, "0"},
    {"99999999999", 0, "0"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Typed;
// a failure then shows the typed text instead of raw bytes.
void PrintTo(const Typed& t, std::ostream* os) {
    *os << '"' << t.text << '"';
}

class SpinEditTyped : public testing::TestWithParam<Typed> {};

TEST_P(SpinEditTyped, ReadsUnclampedUntilFocusLeaves) {
    SpinEdit s = startIndexField();
    s.Text = GetParam().text;
    // Both reads have to come before loseFocus(), which may rewrite the text.
    EXPECT_EQ(s.value(), GetParam().value);
    EXPECT_EQ(s.Text(), GetParam().text) << "reading must not rewrite the typed text";
    s.loseFocus();
    EXPECT_EQ(s.Text(), GetParam().afterExit);
}

INSTANTIATE_TEST_SUITE_P(Texts, SpinEditTyped, testing::ValuesIn(typedCases));

TEST(SpinEdit, SetValueClampsToLimits) {
    const struct {
        long long set;
        const char* text;
    } cases[] = {{42, "42"},      {0, "0"},         {-1, "0"},          {9999, "9999"},
                 {10000, "9999"}, {LLONG_MIN, "0"}, {LLONG_MAX, "9999"}};
    SpinEdit s = startIndexField();
    EXPECT_EQ(s.Text(), "1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        s.setValue(c.set);
        EXPECT_EQ(s.Text(), c.text);
        EXPECT_EQ(std::to_string(s.value()), c.text);
    }
}

TEST(SpinEdit, ChangeListenerFiresExactlyWhenTheTextChanges) {
    SpinEdit s = startIndexField();
    int fired = 0;
    auto listening = s.Text.onChange([&] { ++fired; });
    // Each step starts from the text the step before it left, so the order matters:
    // setValue(10000) fires nothing only because the field already shows "9999".
    const struct {
        std::function<void()> step;
        int fires;
        const char* text;
    } steps[] = {
        {[&] { s.setValue(1); }, 0, "1"},        // the value it already has
        {[&] { s.setValue(5); }, 1, "5"},        //
        {[&] { s.setValue(20000); }, 1, "9999"}, // clamped, still a change
        {[&] { s.setValue(10000); }, 0, "9999"}, // clamps to the same text
        {[&] { s.loseFocus(); }, 0, "9999"},     // nothing to clamp
        {[&] { s.Text = "-5"; }, 1, "-5"},       // typing
        {[&] { s.Text = "-5"; }, 0, "-5"},       //
        {[&] { s.loseFocus(); }, 1, "0"},        //
        {[&] { s.loseFocus(); }, 0, "0"},        //
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        // Counting from here keeps a wrong count in one step from failing the later ones too.
        int before = fired;
        steps[i].step();
        EXPECT_EQ(fired - before, steps[i].fires);
        EXPECT_EQ(s.Text(), steps[i].text);
    }
}

} // namespace
