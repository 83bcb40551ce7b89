// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/output.h"

#include "cli/run_notes.h"

#include <cstdio>

namespace kd2 {
namespace {

// Lines gathered into blocks of this size and written a block at a time: few writes, and a plan of
// 100 000 pairs never holds its whole text.
constexpr std::size_t WriteBlock = 64 * 1024;

class BlockWriter {
  public:
    explicit BlockWriter(std::FILE* out) : out_(out) { text_.reserve(WriteBlock + 512); }
    ~BlockWriter() { flush(); }
    std::string& text() { return text_; }
    void lineDone() {
        text_ += '\n';
        if (text_.size() >= WriteBlock) flush();
    }

  private:
    void flush() {
        std::fwrite(text_.data(), 1, text_.size(), out_);
        text_.clear();
    }
    std::FILE* out_;
    std::string text_;
};

void printNotes(const std::vector<std::string>& notes) {
    BlockWriter writer(stderr);
    for (const auto& note : notes) {
        writer.text() += note;
        writer.lineDone();
    }
}

void printPairs(const Outcome& o) {
    BlockWriter writer(stdout);
    std::string& text = writer.text();
    for (std::size_t k = 0; k < o.pairCount(); ++k) {
        // An undo renames the new name back, so its line starts with it, as the window shows it.
        text += o.undo ? o.newNames[k] : o.oldNames[k];
        text += o.undo ? " undo " : " >>> ";
        text += o.undo ? o.oldNames[k] : o.newNames[k];
        if (o.run && k < o.run->pairs.size())
            if (auto mark = markText(o.run->pairs[k].mark); !mark.empty()) (text += ' ') += mark;
        writer.lineDone();
    }
}

} // namespace

int finish(const Outcome& outcome, bool json) {
    printNotes(outcome.notes);
    if (json) {
        std::string text = jsonOf(outcome);
        text += '\n';
        std::fwrite(text.data(), 1, text.size(), stdout);
        return outcome.status;
    }
    printPairs(outcome);
    // After the pairs, so that it is the last line a terminal shows however many pairs scrolled by.
    // The JSON's run object holds the same counts.
    if (outcome.run) {
        std::fflush(stdout);
        printNotes({closingLine(outcome)});
    }
    return outcome.status;
}

int failUsage(const std::string& message) {
    printNotes({message});
    return Unusable;
}

} // namespace kd2
