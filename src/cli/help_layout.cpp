// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/help_layout.h"

#include "messages/texts.h"

namespace kd2 {
namespace {

// Wide enough for the widest option with its value, "--order name|taken|modified=name", to have
// its description beside it on the same line.
constexpr std::size_t NameColumn = 36;

constexpr EnglishText ExitStatus =
    english("Exit status:\n"
            "  0  done\n"
            "  1  refused: nothing renamed\n"
            "  2  usage error, a missing support file, or a DIR that cannot be read\n"
            "  3  some pairs marked ERR\n"
            "  4  run --atomic rolled back: every pair renamed back\n"
            "  5  run --atomic rolled back, but some pair could not be put back (undo --resume FILE "
            "finishes it)");

class PlainHelp : public CLI::Formatter {
  public:
    PlainHelp() { column_width(NameColumn); }

    // The parser's own, less the "Needs:" and "Excludes:" lists, which push the description onto a
    // line of its own.
    std::string make_option_opts(const CLI::Option* opt) const override {
        if (!opt->get_option_text().empty()) return " " + opt->get_option_text();
        if (opt->get_type_size() == 0) return {};
        std::string out;
        if (!opt->get_type_name().empty()) out += " " + get_label(opt->get_type_name());
        if (!opt->get_default_str().empty()) out += "=" + opt->get_default_str();
        return out;
    }

    // The footer's own last line break is the help's last.
    std::string make_footer(const CLI::App* app) const override {
        std::string footer = app->get_footer();
        while (!footer.empty() && footer.back() == '\n')
            footer.pop_back();
        return footer.empty() ? footer : footer + "\n";
    }
};

} // namespace

std::shared_ptr<CLI::Formatter> plainHelp() {
    return std::make_shared<PlainHelp>();
}

void endHelpWithExamples(CLI::App& verb, std::vector<std::string> examples) {
    verb.footer([examples = std::move(examples)] {
        std::string text = tr("Examples:");
        for (const std::string& example : examples)
            (text += "\n  ") += example;
        return text + "\n\n" + tr(ExitStatus);
    });
}

} // namespace kd2
