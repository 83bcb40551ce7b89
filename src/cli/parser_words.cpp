// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/parser_words.h"

#include "messages/texts.h"

#include <fmt/args.h>
#include <regex>
#include <vector>

namespace kd2 {
namespace {

// The words of the help's layout, by the key the parser looks them up with. The names of values
// (DIR, FILE, TEXT, INT) stay as they are: the help and the errors name them so, and so do ours.
constexpr EnglishText LayoutWords[] = {english("Usage"), english("OPTIONS"), english("SUBCOMMAND"),
                                       english("Positionals"), english("REQUIRED")};

// The groups the parser puts options and verbs in.
constexpr EnglishText GroupNames[] = {english("Options"), english("Subcommands")};

// The shapes of the parser's error texts that a command line of ours can meet, each written as the
// parser builds it, with {0}, {1}, … where it puts a name or a number, in that order. The first shape
// that matches wins: the specific ones stand before the general.
constexpr EnglishText ErrorShapes[] = {
    english("The following argument was not expected: {0}"),
    english("The following arguments were not expected: {0}"),
    english("Could not convert: {0} = {1}"),
    english("The value {0} is not an allowed value for {1}"),
    english("{0}: Value {1} not in range {2} to {3}"),
    english("{0}: {1} not in {2}"),
    english("{0}: {1} required {2} missing"),
    english("{0}: At Most {1} required but received {2}"),
    english("{0}: At least {1} required but received {2}"),
    english("{0}: too many inputs for a flag"),
    english("{0}: Should be true/false or a number"),
    english("{0} excludes {1}"),
    english("{0} requires {1}"),
    english("{0} is required"),
};

// The English shape as a pattern: its words as they stand, each {n} any text.
std::regex patternOf(std::string_view shape) {
    static const std::regex special(R"([.^$|()\[\]*+?\\])");
    std::string escaped = std::regex_replace(std::string(shape), special, R"(\$&)");
    static const std::regex placeholder(R"(\{[0-9]+\})");
    return std::regex(std::regex_replace(escaped, placeholder, "(.+?)"));
}

const char* translated(const std::string& text) {
    // The catalogue's entry for the empty text is its header, not a translation.
    return text.empty() ? "" : tr(text.c_str());
}

std::string translatedGroup(const std::string& group) {
    for (EnglishText name : GroupNames)
        if (group == name.msgid) return tr(name);
    return group;
}

} // namespace

std::string translatedParserError(const std::string& text) {
    for (EnglishText shape : ErrorShapes) {
        std::smatch found;
        if (!std::regex_match(text, found, patternOf(shape.msgid))) continue;
        fmt::dynamic_format_arg_store<fmt::format_context> values;
        for (std::size_t i = 1; i < found.size(); ++i)
            values.push_back(found[i].str());
        return fmt::vformat(tr(shape), values);
    }
    return text;
}

void speakParserWords(CLI::App& app) {
    app.set_help_flag("-h,--help", english("Print this help message and exit").msgid);
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return translatedParserError(e.what()) + "\n" + tr("Run with --help for more information.") + "\n";
    });
}

void translateHelp(CLI::App& app) {
    for (EnglishText word : LayoutWords)
        app.get_formatter()->label(word.msgid, tr(word));
    app.description(translated(app.get_description()));
    app.group(translatedGroup(app.get_group()));
    for (CLI::Option* option : app.get_options()) {
        option->description(translated(option->get_description()));
        option->group(translatedGroup(option->get_group()));
    }
    for (CLI::App* verb : app.get_subcommands({}))
        translateHelp(*verb);
}

} // namespace kd2
