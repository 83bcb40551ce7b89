// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "controls/controls.h"
#include "controls/file_list.h"
#include "controls/prop.h"
#include "controls/timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kd2::Prop;

TEST(Prop, NotifiesInOrderOnlyWhenTheValueChanges) {
    Prop<std::string> p("a");
    std::vector<std::string> calls;
    auto first = p.onChange([&] { calls.push_back("first:" + p()); });
    auto second = p.onChange([&] { calls.push_back("second:" + p()); });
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
    auto listening = p.onChange([&] { ++fired; });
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
    auto listening = ext.onChange([&] {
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
    kd2::Subscription lateListening;
    auto listening = p.onChange([&] {
        if (added) return;
        added = true;
        lateListening = p.onChange([&] { ++late; });
    });
    p = 1;
    EXPECT_EQ(late, 0);
    p = 2;
    EXPECT_EQ(late, 1);
}

TEST(Subscription, DestroyingTheHandleEndsTheListening) {
    Prop<int> p;
    int heard = 0;
    {
        auto listening = p.onChange([&] { ++heard; });
        p = 1;
    }
    p = 2;
    EXPECT_EQ(heard, 1);

    auto kept = p.onChange([&] { ++heard; });
    kd2::Subscription moved = std::move(kept);
    kept.reset(); // the moved-from handle holds nothing
    p = 3;
    EXPECT_EQ(heard, 2);
    // Taking another listening ends the one held before.
    moved = p.onChange([&] { heard += 10; });
    p = 4;
    EXPECT_EQ(heard, 12);
    moved.reset();
    p = 5;
    EXPECT_EQ(heard, 12);
}

// A handle may outlive its property; the listener went with the property, not with the handle.
TEST(Subscription, OutlivesItsProperty) {
    auto token = std::make_shared<int>(0);
    kd2::Subscriptions held;
    kd2::Subscription one;
    {
        Prop<int> p;
        one = p.onChange([token] {});
        held += p.onChange([token] {});
        EXPECT_EQ(token.use_count(), 3);
    }
    EXPECT_EQ(token.use_count(), 1);
    one.reset();
    held.clear();
    EXPECT_EQ(token.use_count(), 1);
}

// A listener may end its own listening, or a later one's, while the property tells its listeners.
TEST(Subscription, ListenersMayLeaveWhileBeingTold) {
    Prop<int> p;
    std::vector<std::string> calls;
    kd2::Subscription self, later;
    auto before = p.onChange([&] { calls.push_back("before"); });
    self = p.onChange([&] {
        std::string text = "self " + std::to_string(p());
        self.reset();
        later.reset();
        calls.push_back(text); // still running after its own handle ended
    });
    later = p.onChange([&] { calls.push_back("later"); });
    auto after = p.onChange([&] { calls.push_back("after"); });
    p = 1;
    p = 2;
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "self 1", "after", "before", "after"}));
}

// The owner of a property may go while its listeners are told: the rest are told, nothing breaks.
TEST(Subscription, APropertyDestroyedWhileTellingStopsSafely) {
    auto p = std::make_unique<Prop<int>>();
    int rest = 0;
    auto first = p->onChange([&] { p.reset(); });
    auto second = p->onChange([&] { ++rest; });
    *p = 1;
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(rest, 1);
}

TEST(Subscription, TheFileListsChangeEventEndsWithItsHandle) {
    kd2::FileListBox list("files");
    int heard = 0;
    auto listening = list.onChange([&] { ++heard; });
    list.Directory = "/";
    EXPECT_EQ(heard, 1);
    listening.reset();
    list.refresh();
    EXPECT_EQ(heard, 1);
}

// A click or a tick reaches the newest handler still wired; a handler whose handle ended is never
// called, and the one it stood in for answers again.
TEST(Event, TheNewestWiredHandlerAnswersUntilItsHandleEnds) {
    kd2::Button b("Štart", "hint");
    kd2::Timer timer(100, true);
    std::vector<std::string> heard;
    auto form = b.OnClick.wire([&] { heard.push_back("form"); });
    auto tick = timer.OnTimer.wire([&] { heard.push_back("tick"); });
    {
        auto window = b.OnClick.wire([&] { heard.push_back("window"); });
        b.click();
        timer.tick();
    }
    b.click();
    form.reset();
    tick.reset();
    b.click();
    timer.tick();
    EXPECT_EQ(heard, (std::vector<std::string>{"window", "tick", "form"}));
    EXPECT_FALSE(b.OnClick.wired());
}

TEST(Event, AHandlerMayEndItsOwnHandleWhileItRuns) {
    kd2::MenuItem item("Koniec");
    int runs = 0;
    kd2::Subscription once;
    once = item.OnClick.wire([&] {
        ++runs;
        once.reset();
        ++runs; // still running, on a handler held alive through its run
    });
    item.click();
    item.click();
    EXPECT_EQ(runs, 2);
}

TEST(Event, AHandleMayOutliveItsControl) {
    kd2::Subscription handle;
    {
        auto label = std::make_unique<kd2::Label>("Počet súborov: 0");
        handle = label->OnClick.wire([] {});
        EXPECT_TRUE(label->OnClick.wired());
    }
    EXPECT_FALSE(handle.listening());
    handle.reset();
}

TEST(Controls, ClicksDoNothingWhileDisabled) {
    kd2::Button b("Štart", "hint", false);
    kd2::CheckBox c("box", "hint", false);
    int clicks = 0, toggles = 0;
    auto handler = b.OnClick.wire([&] { ++clicks; });
    auto listening = c.Checked.onChange([&] { ++toggles; });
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
