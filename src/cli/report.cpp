// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/report.h"

#include "cli/verdict.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

namespace kd2 {

namespace {

// Lines gathered into blocks of this size and written a block at a time: few writes, and a plan of
// 100 000 pairs never holds its whole text.
constexpr std::size_t WriteBlock = 64 * 1024;

class BlockWriter {
  public:
    explicit BlockWriter(std::ostream& out) : out_(out) { text_.reserve(WriteBlock + 512); }
    ~BlockWriter() { flush(); }
    std::string& text() { return text_; }
    void lineDone() {
        text_ += '\n';
        if (text_.size() >= WriteBlock) flush();
    }

  private:
    void flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }
    std::ostream& out_;
    std::string text_;
};

} // namespace

void printPairs(const ShownPairs& pairs, std::ostream& out) {
    bool undo = pairs.undoing();
    BlockWriter writer(out);
    std::string& text = writer.text();
    for (std::int32_t k = 0, n = pairs.pairCount(); k < n; ++k) {
        ShownPair p = pairs.pair(k);
        // An undo renames the new name back, so its line starts with it, as the window shows it.
        text += undo ? p.newName : p.oldName;
        text += undo ? " undo " : " >>> ";
        text += undo ? p.oldName : p.newName;
        if (!p.mark.empty()) (text += ' ') += p.mark;
        writer.lineDone();
    }
}

namespace {

nlohmann::json windowState(const Session& session) {
    const TForm1& f = session.form();
    nlohmann::json j;
    j["panels"] = {f.StatusBar1.panel(0)(), f.StatusBar1.panel(1)(), f.StatusBar1.panel(2)()};
    j["labels"] = {{"Label1", f.Label1.Caption()},
                   {"Label9", f.Label9.Caption()},
                   {"Label10", f.Label10.Caption()},
                   {"Label11", f.Label11.Caption()}};
    const Button* buttons[] = {&f.Button1, &f.Button2, &f.Button3, &f.Button4,
                               &f.Button5, &f.Button6, &f.Button7};
    nlohmann::json enabled = nlohmann::json::object();
    for (int i = 0; i < 7; ++i)
        enabled["Button" + std::to_string(i + 1)] = buttons[i]->Enabled();
    j["enabled"] = enabled;
    j["FileCount"] = f.FileCount;
    j["register"] = visibleRegister(f.RichEdit1);
    j["messages"] = session.messages();
    return j;
}

nlohmann::json pairsJson(const Session& session) {
    nlohmann::json pairs = nlohmann::json::array();
    const auto& run = session.lastRun();
    for (std::int32_t k = 0, n = session.pairCount(); k < n; ++k) {
        ShownPair p = session.pair(k);
        nlohmann::json pair = {{"old", p.oldName}, {"new", p.newName}};
        if (!p.mark.empty()) pair["mark"] = p.mark;
        if (auto i = static_cast<std::size_t>(k); run && i < run->pairs.size())
            addFailureFields(pair, run->pairs[i]);
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

} // namespace

std::vector<std::string> visibleRegister(const LineList& view) {
    std::size_t end = view.size();
    while (end > 0 && (view.line(end - 1).empty() || view.line(end - 1) == " "))
        --end;
    return {view.lines().begin(), view.lines().begin() + static_cast<std::ptrdiff_t>(end)};
}

void printReport(const Session& session, bool json, const std::vector<std::string>& notes, std::ostream& out,
                 std::ostream& err) {
    // stderr is unbuffered: a duplicate report of 20 000 lines is written once, not line by line.
    std::string text;
    for (const auto& m : session.messages())
        text += m + '\n';
    for (const auto& n : notes)
        text += n + '\n';
    err.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!json) {
        printPairs(session, out);
        return;
    }
    nlohmann::json j = windowState(session);
    j["mode"] = modeText(session.form().mode());
    j["directory"] = session.directory();
    j["pairs"] = pairsJson(session);
    j["duplicates"] = session.duplicates();
    if (session.lastRun() && session.form().AllOrNothing) j["rolledBack"] = session.lastRun()->rolledBack;
    // File names need not be UTF-8: show what cannot be decoded as replacement characters.
    out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void printLines(const std::vector<std::string>& lines, std::ostream& err) {
    BlockWriter writer(err);
    for (const auto& l : lines) {
        writer.text() += l;
        writer.lineDone();
    }
}

int failUsage(const std::string& message) {
    std::cerr << message << '\n';
    return Unusable;
}

} // namespace kd2
