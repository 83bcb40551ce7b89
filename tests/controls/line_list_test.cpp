// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "controls/line_list.h"
#include "messages/errors.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using kd2::LineList;
using kd2::test::readFile;
using kd2::test::writeFile;
using Lines = std::vector<std::string>;

// One rule of the list: `act` works on a fresh list (and may use a scratch file) and returns what it
// observed; afterwards the list must hold exactly `lines`.
struct Case {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::function<std::string(LineList&, const std::string& file)> act;
    // Empty where the act has nothing to report and the final lines alone decide.
    std::string observed;
    Lines lines;
};

// Returns an empty string so that an act can end with this call and leave the checking to the
// expected lines.
std::string loaded(LineList& l, const std::string& file, const std::string& bytes) {
    writeFile(file, bytes);
    l.load(file);
    return {};
}

// Hands back the raw bytes of the file, which lets a case check the line breaks as well.
std::string saved(const LineList& l, const std::string& file) {
    l.save(file);
    return readFile(file);
}

const std::string long200(200, 'n');
// The change from x to y at 4000 lies before the 4096 cap, so a capped read must end in exactly 96
// y's.
const std::string long5000 = std::string(4000, 'x') + std::string(1000, 'y');

const Case cases[] = {
    {"NewListIsOneEmptyLine", [](LineList& l, auto&) { return std::to_string(l.size()); }, "1", {""}},
    {"ReadPastEndIsEmpty",
     [](LineList& l, auto&) {
         // Three assigned lines make four, so index 3 is the real empty last line, while 5 and -1
         // lie outside; all of them read as empty.
         l.assign({"a", "b", "c"});
         return l.get(2) + "|" + l.get(3) + "|" + l.get(5) + "|" + l.get(-1);
     },
     "c|||",
     {"a", "b", "c", ""}},
    // An append is a read of the line followed by a write: a line longer than a read gives is cut
    // to what a read gives before the text is added.
    {"AppendAddsToTheLineAsItReads",
     [](LineList& l, auto&) {
         l.assign({"a", long5000});
         l.append(0, " OK");
         l.append(1, " ERR");
         l.append(3, "x");
         l.append(-1, "x");
         return std::string();
     },
     "",
     {"a OK", long5000.substr(0, LineList::MaxReadLength) + " ERR", ""}},
    {"WritePastEndChangesNothing",
     [](LineList& l, auto&) {
         // The valid indexes are 0 to 3, so 4 is the nearest one past the end; a write there must
         // not grow the list.
         l.assign({"a", "b", "c"});
         l.put(5, "x");
         l.put(4, "x");
         l.put(-1, "x");
         return std::string();
     },
     "",
     {"a", "b", "c", ""}},
    {"AssignNGivesNPlusOneLinesAndLineNIsWritable",
     [](LineList& l, auto&) {
         l.assign({"a", "b", "c"});
         std::string n = std::to_string(l.size());
         // Fills the empty last line. No new empty line follows it, so the write to 4 falls
         // outside and is dropped.
         l.put(3, "d");
         l.put(4, "e");
         return n;
     },
     "4",
     {"a", "b", "c", "d"}},
    {"AssignNothingLeavesOneWritableLine",
     [](LineList& l, auto&) {
         l.assign({"a"});
         // Assigning zero lines still leaves one, by the same N plus one rule: index 0 can be
         // written, index 1 cannot.
         l.assign({});
         l.put(0, "x");
         l.put(1, "y");
         return std::string();
     },
     "",
     {"x"}},
    {"AssignReplacesLongerContent",
     [](LineList& l, auto&) {
         l.assign({"1", "2", "3", "4", "5"});
         l.assign({"a"});
         return std::string();
     },
     "",
     {"a", ""}},
    {"ClearLeavesOneEmptyLine",
     [](LineList& l, auto&) {
         l.assign({"a", "b"});
         l.clear();
         return l.get(0);
     },
     "",
     {""}},
    {"LineOf200CharsStaysWhole",
     [](LineList& l, auto&) {
         l.assign({long200});
         return l.get(0);
     },
     long200,
     {long200, ""}},
    {"ReadIsCappedAt4096ButLineAndSaveAreWhole",
     [](LineList& l, const std::string& f) {
         // Only get is capped; put, line and save keep all 5000 bytes.
         l.put(0, long5000);
         return std::to_string(l.get(0).size()) +
                (l.get(0) == long5000.substr(0, 4096) ? " prefix" : " wrong") +
                (l.line(0) == long5000 ? " whole" : " cut") + (saved(l, f) == long5000 ? " saved" : " lost");
     },
     "4096 prefix whole saved",
     {long5000}},
    {"CountToFirstEmpty",
     [](LineList& l, auto&) {
         // The empty last line stops the first count at 3, and the gap at index 1 stops the second
         // at 1. A single blank is not empty, so five of them count as 5, and a new list gives 0.
         l.assign({"a", "b", "c"});
         std::string filled = std::to_string(l.countToFirstEmpty());
         l.assign({"a", "", "c"});
         std::string gap = std::to_string(l.countToFirstEmpty());
         LineList blanks(5, " ");
         return filled + " " + gap + " " + std::to_string(blanks.countToFirstEmpty()) + " " +
                std::to_string(LineList().countToFirstEmpty());
     },
     "3 1 5 0",
     {"a", "", "c", ""}},
    {"LoadSplitsAtCrLfAndTrailingBreakGivesEmptyLastLine",
     [](LineList& l, const std::string& f) { return loaded(l, f, "a\r\nb\r\n"); },
     "",
     {"a", "b", ""}},
    {"LoadSplitsAtLoneCrAndLoneLf",
     [](LineList& l, const std::string& f) { return loaded(l, f, "a\rb\nc\r\nd"); },
     "",
     {"a", "b", "c", "d"}},
    {"LoadKeepsEmptyLinesBetweenBreaks",
     [](LineList& l, const std::string& f) { return loaded(l, f, "a\n\nb\r\r\nc\n\r"); },
     "",
     {"a", "", "b", "", "c", "", ""}},
    {"LoadOfEmptyFileIsOneEmptyLine",
     [](LineList& l, const std::string& f) {
         // The old line must be gone afterwards: loading replaces the content, and a file without
         // any bytes still gives one line.
         l.assign({"old"});
         return loaded(l, f, "");
     },
     "",
     {""}},
    {"LoadKeepsBlanksAndBytesAsTheyAre",
     [](LineList& l, const std::string& f) { return loaded(l, f, " \r\n \r\n\xe8\xbe\r\n"); },
     "",
     {" ", " ", "\xe8\xbe", ""}},
    {"SaveJoinsWithCrLfWithoutBreakAfterLast",
     [](LineList& l, const std::string& f) {
         l.assign({"x", "y"});
         // Writing into the empty last line leaves the list without one, so the saved file ends in
         // "z" and not in a break.
         l.put(2, "z");
         return saved(l, f);
     },
     "x\r\ny\r\nz",
     {"x", "y", "z"}},
    {"SaveOfListEndingEmptyEndsWithCrLf",
     [](LineList& l, const std::string& f) {
         // The empty last line is joined like the others, which is where the closing CR LF comes
         // from.
         l.assign({"x", "y"});
         return saved(l, f);
     },
     "x\r\ny\r\n",
     {"x", "y", ""}},
    {"SaveTruncatesLongerFile",
     [](LineList& l, const std::string& f) {
         // Without truncation, 99 of the old q's would remain behind the single "s".
         writeFile(f, std::string(100, 'q'));
         l.put(0, "s");
         return saved(l, f);
     },
     "s",
     {"s"}},
    {"LoadThenSaveGivesTheSameBytes",
     [](LineList& l, const std::string& f) {
         loaded(l, f, "a\r\nb\r\n");
         // Overwrites the loaded file, so the bytes read back can only have come from the list.
         writeFile(f, "garbage");
         return saved(l, f);
     },
     "a\r\nb\r\n",
     {"a", "b", ""}},
};

// GoogleTest finds this by argument lookup and prints the case's name in place of a dump of its
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class LineListRule : public testing::TestWithParam<Case> {};

TEST_P(LineListRule, Holds) {
    kd2::test::TempDir dir;
    LineList list;
    // The act has to run before the two checks below, which look at the list it leaves behind.
    EXPECT_EQ(GetParam().act(list, dir.file("list.txt")), GetParam().observed);
    EXPECT_EQ(list.lines(), GetParam().lines);
    EXPECT_EQ(list.size(), GetParam().lines.size());
}

INSTANTIATE_TEST_SUITE_P(Rules, LineListRule, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Makes the full name read like
                             // Rules/LineListRule.Holds/ClearLeavesOneEmptyLine, where an index
                             // would stand by default.
                             return std::string(info.param.name);
                         });

TEST(LineListLoad, MissingFileThrowsAndKeepsTheList) {
    kd2::test::TempDir dir;
    LineList list;
    list.assign({"kept"});
    EXPECT_THROW(list.load(dir.file("absent.txt")), kd2::PlatformError);
    // A directory exists but cannot be read as a file, and it must fail in the same way as a
    // missing one.
    EXPECT_THROW(list.load(dir.path()), kd2::PlatformError);
    // Two failed loads have left both the text and the empty last line as they were.
    EXPECT_EQ(list.lines(), (Lines{"kept", ""}));
}

TEST(LineListSave, IntoMissingDirectoryThrows) {
    kd2::test::TempDir dir;
    LineList list;
    // Saving does not create missing parent folders; the failure reaches the caller as an
    // exception.
    EXPECT_THROW(list.save(dir.file("no/such/dir.txt")), kd2::PlatformError);
}

} // namespace
