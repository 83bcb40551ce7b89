// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_dialogs.h"
#include "help/broken_printer.h"
#include "help/help_form.h"
#include "help/window_texts.h"
#include "support/settings_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the help window's form through its topic labels and two buttons, with a recording printer
// and scripted dialogs. One topic view is visible at a time and that topic's label is disabled,
// which the fixture reads back as two index lists. Button1 hides the form but keeps the topic;
// Button2 prints the shown topic or shows the refusal text, depending on one settings line. Form
// and tests share one settings object, so a test can change the permission after the form is
// built.
constexpr const char* Forbidden = help_window_texts::NotAllowed;

class HelpFormTest : public ::testing::Test {
  protected:
    // Every line reads "False", so printing starts forbidden. This stays above the form, since
    // members are built in order of declaration and the form's constructor takes it.
    StoredSettings settings{{}, LineList(15, "False")};
    TForm4 form{settings};
    RecordingPrinter printer;
    ScriptedDialogs dialogs;

    // Which topics show their view and which labels are disabled, as two lists of indices.
    std::vector<std::size_t> visibleViews() const {
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < form.topics.size(); ++i)
            if (form.topics[i].view.Visible()) shown.push_back(i);
        return shown;
    }
    std::vector<std::size_t> disabledLabels() const {
        std::vector<std::size_t> disabled;
        for (std::size_t i = 0; i < form.topics.size(); ++i)
            if (!form.topics[i].label.Enabled()) disabled.push_back(i);
        return disabled;
    }
    void allowPrinting(const std::string& value) { settings = withLine(settings, 8, value); }
};

TEST_F(HelpFormTest, StartsOnTheIntroductionWithItsLabelGreyed) {
    EXPECT_EQ(form.shownTopic(), 0u);
    EXPECT_THAT(visibleViews(), ElementsAre(0u));
    EXPECT_THAT(disabledLabels(), ElementsAre(0u));
    EXPECT_EQ(form.topics[0].label.Caption(), "Úvod");
}

TEST_F(HelpFormTest, ClickingALabelShowsExactlyThatTopic) {
    // Forwards, then backwards, so every topic is left both for a later and for an earlier one.
    std::vector<std::size_t> order;
    for (std::size_t i = 1; i < HelpTopicCount; ++i)
        order.push_back(i);
    // The condition lowers the index before the body uses it, so the last topic is not clicked
    // twice and the loop stops after topic 0; i >= 0 would always hold for an unsigned index. With
    // four topics the order would be 1, 2, 3, 2, 1, 0.
    for (std::size_t i = HelpTopicCount - 1; i-- > 0;)
        order.push_back(i);
    for (std::size_t topic : order) {
        form.topics[topic].label.click();
        EXPECT_THAT(visibleViews(), ElementsAre(topic)) << helpTopics[topic].caption;
        EXPECT_THAT(disabledLabels(), ElementsAre(topic)) << helpTopics[topic].caption;
        EXPECT_EQ(form.shownTopic(), topic);
    }
}

TEST_F(HelpFormTest, ThePlayerAfterTheViewerGivesTheViewerItsLinkBack) {
    form.topics[10].label.click();
    form.topics[11].label.click();
    EXPECT_FALSE(form.topics[10].view.Visible());
    EXPECT_TRUE(form.topics[10].label.Enabled());
    EXPECT_TRUE(form.topics[11].view.Visible());
    EXPECT_FALSE(form.topics[11].label.Enabled());
}

TEST_F(HelpFormTest, TheShownTopicsLabelTakesNoClick) {
    form.topics[2].label.click();
    int changes = 0;
    // Subscribed after the first click, so only what the second click changes is counted.
    Subscriptions listening;
    for (auto& t : form.topics) {
        listening += t.view.Visible.onChange([&] { ++changes; });
        listening += t.label.Enabled.onChange([&] { ++changes; });
    }
    form.topics[2].label.click();
    EXPECT_EQ(changes, 0);
}

TEST_F(HelpFormTest, ClosingKeepsTheShownTopicForTheNextOpening) {
    form.Visible = true;
    form.topics[2].label.click();
    form.Button1.click();
    EXPECT_FALSE(form.Visible());
    form.Visible = true;
    EXPECT_EQ(form.shownTopic(), 2u);
    EXPECT_THAT(visibleViews(), ElementsAre(2u));
}

TEST_F(HelpFormTest, PrintsTheShownTopicUnderItsTitleWhenAllowed) {
    allowPrinting("True");
    for (std::size_t topic = 0; topic < HelpTopicCount; ++topic) {
        form.showTopic(topic);
        // Otherwise the jobs of earlier topics would add up and the size check would fail from the
        // second topic on.
        printer.jobs.clear();
        form.Button2Click(printer, dialogs);
        ASSERT_EQ(printer.jobs.size(), 1u) << helpTopics[topic].caption;
        EXPECT_EQ(printer.jobs[0].title, helpTopics[topic].printTitle);
        EXPECT_EQ(printer.jobs[0].text, helpText(topic));
        EXPECT_EQ(form.shownTopic(), topic);
    }
    EXPECT_THAT(dialogs.texts(), IsEmpty());
    EXPECT_EQ(printer.setUps, 0) << "printing asks nothing";
}

TEST_F(HelpFormTest, PrintTitlesAreTheOnesUsersKnow) {
    allowPrinting("True");
    // Literal titles, where the test above compares with the topic table: a title changed in the
    // table alone fails here.
    const std::vector<std::pair<std::size_t, std::string>> cases = {
        {0, "Napoveda-Uvod"}, {6, "Napoveda-Hlasprog"}, {10, "Napoveda-Image"}, {11, "Napoveda-Wav"}};
    for (const auto& [topic, title] : cases) {
        form.showTopic(topic);
        form.Button2Click(printer, dialogs);
        EXPECT_EQ(printer.jobs.back().title, title);
    }
}

TEST_F(HelpFormTest, OnlyTheExactTrueAllowsPrinting) {
    for (const char* value : {"False", "", "true", "TRUE", "True ", " True", "1"}) {
        allowPrinting(value);
        dialogs.shown.clear();
        form.Button2Click(printer, dialogs);
        // The jobs are not cleared between the values, so a print for any earlier value would show
        // here too.
        EXPECT_THAT(printer.jobs, IsEmpty()) << '"' << value << '"';
        EXPECT_THAT(dialogs.texts(), ElementsAre(Forbidden)) << '"' << value << '"';
    }
}

TEST_F(HelpFormTest, ASettingsListTooShortForthePrintingLineForbidsIt) {
    StoredSettings shortList{{}, LineList(3, "True")};
    TForm4 shortForm{shortList};
    shortForm.Button2Click(printer, dialogs);
    EXPECT_THAT(printer.jobs, IsEmpty());
    EXPECT_THAT(dialogs.texts(), ElementsAre(Forbidden));
}

TEST_F(HelpFormTest, APrinterFailureEscapesAndLeavesTheTopicShown) {
    // Needed first: a forbidden print is refused with a dialog and would not reach the broken
    // printer.
    allowPrinting("True");
    BrokenPrinter broken;
    form.showTopic(4);
    EXPECT_THROW(form.Button2Click(broken, dialogs), PlatformError);
    EXPECT_EQ(form.shownTopic(), 4u);
    EXPECT_THAT(dialogs.texts(), IsEmpty());
}

TEST_F(HelpFormTest, OnlyTheButtonsAndTheTableOfContentsHaveHints) {
    EXPECT_EQ(form.Button1.Hint, "Zatvorenie okna nápoveda");
    EXPECT_EQ(form.Button2.Hint, "Tisk vybraneho okna");
    EXPECT_EQ(form.Panel1.Hint,
              "Položka ktorá je vybraná je zobrazená v okne a jej odkaz je zneprístupnení.");
    for (const auto& t : form.topics)
        EXPECT_EQ(t.label.Hint, "");
}

} // namespace
} // namespace kd2::test
