#include "controls/controls.h"
#include "controls/prop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kd2::Prop;

TEST(Prop, NotifiesInOrderOnlyWhenTheValueChanges) {
    Prop<std::string> p("a");
    std::vector<std::string> calls;
    p.onChange([&] { calls.push_back("first:" + p()); });
    p.onChange([&] { calls.push_back("second:" + p()); });
    p = "a";
    p.set(std::string("a"));
    EXPECT_TRUE(calls.empty());
    p = "b";
    p = "b";
    p.set(std::string("c"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first:b", "second:b", "first:c", "second:c"}));
}

TEST(Prop, InitializeIsSilent) {
    Prop<int> p;
    int fired = 0;
    p.onChange([&] { ++fired; });
    p.initialize(5);
    EXPECT_EQ(p(), 5);
    EXPECT_EQ(fired, 0);
    p = 5;
    EXPECT_EQ(fired, 0);
    p = 0;
    EXPECT_EQ(fired, 1);
}

// A listener may set its own property again, as a handler clearing its field does.
TEST(Prop, ListenerMaySetItsPropertyAgain) {
    Prop<std::string> ext("JPG");
    std::vector<std::string> heard;
    ext.onChange([&] {
        heard.push_back(ext());
        if (ext() == "*") ext = "";
    });
    ext = "*";
    EXPECT_EQ(ext(), "");
    EXPECT_EQ(heard, (std::vector<std::string>{"*", ""}));
}

TEST(Prop, ListenerAddedDuringNotificationHearsOnlyLaterChanges) {
    Prop<int> p;
    int late = 0;
    bool added = false;
    p.onChange([&] {
        if (added) return;
        added = true;
        p.onChange([&] { ++late; });
    });
    p = 1;
    EXPECT_EQ(late, 0);
    p = 2;
    EXPECT_EQ(late, 1);
}

TEST(Controls, ClicksDoNothingWhileDisabled) {
    kd2::Button b("Štart", "hint", false);
    kd2::CheckBox c("box", "hint", false);
    int clicks = 0, toggles = 0;
    b.OnClick = [&] { ++clicks; };
    c.Checked.onChange([&] { ++toggles; });
    b.click();
    c.Enabled = false;
    c.click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(toggles, 0);
    EXPECT_FALSE(c.Checked());
    b.Enabled = true;
    c.Enabled = true;
    b.click();
    c.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(c.Checked());
}

} // namespace
