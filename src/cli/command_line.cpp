// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/command_line.h"

#include "cli/help_layout.h"
#include "cli/history_verb.h"
#include "cli/output.h"
#include "cli/parser_words.h"
#include "cli/plan_verbs.h"
#include "cli/resume_verbs.h"
#include "cli/start_up.h"
#include "cli/undo_verb.h"
#include "file_system/directory.h"
#include "file_system/paths.h"
#include "messages/texts.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace kd2 {
namespace {

// Turns the process's arguments into one verb call and hands that verb's result back as the exit
// status. runCommandLine sets the parser's own words first, then adds the verbs, whose options
// write straight into option structs on its stack. After a successful parse it calls firstStart
// for the verbs that need it, makes the paths absolute and dispatches. answerVersionQuery touches
// none of this and can be called before it.
constexpr const char* Version = "kodrava2 " KODRAVA_VERSION;

struct Verbs {
    CLI::App* plan;
    CLI::App* run;
    CLI::App* undo;
    CLI::App* history;
    CLI::App* install;
};

// A number outside 0 to 9999 is refused with the range; what is no number is left to the
// conversion, which says so. The help already names the range.
CLI::Validator startRange() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            long long start = 0;
            if (!CLI::detail::lexical_cast(text, start) || (start >= 0 && start <= 9999)) return {};
            return "Value " + text + " not in range 0 to 9999";
        },
        "");
}

// Most people type an extension with its dot: the dot is taken as the separator the new names put
// before the extension anyway. Only one: "..JPG" is an extension that begins with a dot.
std::string withoutLeadingDot(std::string extension) {
    if (extension.starts_with('.')) extension.erase(0, 1);
    return extension;
}

void addPlanOptions(CLI::App& verb, PlanOptions& o) {
    // The positional's name says what it is: no type after it.
    verb.add_option("DIR", o.directory, english("The directory to plan (default: the current one)").msgid)
        ->type_name("");
    verb.add_option("--base", o.base, english("The base name of the new names").msgid)->capture_default_str();
    // The window's spin edit takes only this range: outside it the index could not be what was asked.
    verb.add_option("--start", o.start, english("The start index, 0 to 9999").msgid)
        ->capture_default_str()
        ->check(startRange());
    verb.add_option("--ext", o.extension,
                    english("The extension, with or without its leading dot; letter case ignored").msgid)
        ->capture_default_str()
        ->transform(withoutLeadingDot);
    // The three words stand beside the option; the parser's own list of them would push the
    // description onto a line of its own.
    verb.add_option(
            "--order", o.order,
            english("Number the files by name, taken (the time each picture was taken, from EXIF, else its "
                    "modification time) or modified (the modification time)")
                .msgid)
        ->type_name("name|taken|modified")
        ->capture_default_str()
        ->check(CLI::IsMember({"name", "taken", "modified"}).description(""));
    verb.add_flag("--json", o.json, english("Print one JSON object instead of the pairs").msgid);
    verb.add_flag("--verbose", o.verbose,
                  english("List every new name that already exists, not only the first ten").msgid);
}

// What `undo` and the resuming verbs are given.
struct UndoOptions {
    std::string file;
    bool last = false;
    bool resume = false;
    bool noJournal = false;
    // Filled by run's --resume, while `file` and `resume` belong to undo. Having a value is what
    // turns a run into a resumed one.
    std::optional<std::string> runResumeFile;
    bool json = false;
};

constexpr EnglishText NoJournal =
    english("Write no entry into the journal of runs: this run gets no way back unless a register is kept");

void addResumeOption(CLI::App& run, UndoOptions& undo) {
    auto* resume =
        run.add_option("--resume", undo.runResumeFile,
                       english("Finish the run that the register FILE records and that was cut off; of the "
                               "other options only --no-journal and --json go with it")
                           .msgid)
            ->type_name("FILE");
    for (const char* other :
         {"DIR", "--base", "--start", "--ext", "--order", "--register", "--force", "--atomic", "--verbose"})
        resume->excludes(run.get_option(other));
}

Verbs addVerbs(CLI::App& app, PlanOptions& planOptions, PlanOptions& runOptions, UndoOptions& undo) {
    Verbs v{};
    v.plan = app.add_subcommand("plan", english("Show the rename plan of a directory; rename nothing").msgid);
    addPlanOptions(*v.plan, planOptions);
    v.run = app.add_subcommand(
        "run", english("Plan, export the register when asked, then carry the plan out").msgid);
    addPlanOptions(*v.run, runOptions);
    v.run
        ->add_option("--register", runOptions.registerFile,
                     english("Export the register to FILE before the run").msgid)
        ->type_name("FILE");
    v.run->add_flag("--force", runOptions.force, english("Replace FILE when it exists").msgid);
    v.run->add_flag(
        "--atomic", runOptions.atomic,
        english("All or nothing: at the first pair that fails, rename every pair done back (exit 4; "
                "5 when one cannot be put back)")
            .msgid);
    v.run->add_flag("--no-journal", runOptions.noJournal, NoJournal.msgid);
    addResumeOption(*v.run, undo);
    v.undo = app.add_subcommand("undo", english("Import a register file and rename its files back").msgid);
    auto* file =
        v.undo->add_option("FILE", undo.file, english("The register file, or @N: the journal's run N").msgid)
            ->type_name("");
    auto* last =
        v.undo->add_flag("--last", undo.last,
                         english("Instead of FILE: undo the journal's newest run that is not undone").msgid);
    // One of the two names what to undo.
    file->excludes(last);
    v.undo->add_flag(
        "--resume", undo.resume,
        english("Rename back only what a run cut off part-way renamed, after checking every pair").msgid);
    v.undo->add_flag("--no-journal", undo.noJournal, NoJournal.msgid);
    v.undo->add_flag("--json", undo.json, english("Print one JSON object instead of the pairs").msgid);
    v.history = app.add_subcommand(
        "history", english("List the journal's runs, newest first, with where their files stand now").msgid);
    v.history->add_flag("--json", undo.json, english("Print one JSON object instead of the lines").msgid);
    v.install = app.add_subcommand("install-support-files",
                                   english("Create the support files where they are missing").msgid);
    endHelpWithExamples(*v.plan, {"kodrava2 plan ~/Foto --ext .jpg",
                                  "kodrava2 plan ~/Foto --base Dovolenka --start 101 --order taken"});
    endHelpWithExamples(*v.run,
                        {"kodrava2 run ~/Foto --base Dovolenka --ext .jpg --register ~/dovolenka.kd2",
                         "kodrava2 run ~/Foto --ext .jpg --atomic", "kodrava2 run --resume ~/dovolenka.kd2"});
    endHelpWithExamples(*v.undo, {"kodrava2 undo ~/dovolenka.kd2", "kodrava2 undo --last", "kodrava2 undo @3",
                                  "kodrava2 undo --resume ~/dovolenka.kd2"});
    endHelpWithExamples(*v.history, {"kodrava2 history", "kodrava2 undo @3"});
    endHelpWithExamples(*v.install, {"kodrava2 install-support-files"});
    return v;
}

// Every path is taken against the directory the tool was started in, once, before anything runs:
// the engine and the messages see only absolute paths.
void makeAbsolute(PlanOptions& o, const std::string& start) {
    // An empty directory means the start directory: from /home/a, "." is joined to /home/a/. and
    // comes out as /home/a.
    o.directory = absoluteFrom(start, o.directory.empty() ? "." : o.directory);
    // An absent register file stays absent; only a given one is made absolute.
    if (o.registerFile) o.registerFile = absoluteFrom(start, *o.registerFile);
}

// `undo FILE`, `undo @N` and `undo --last`, each with or without --resume.
int undoChosenRun(const UndoOptions& undo, const std::string& start) {
    UndoTarget target = undoTarget(undo.file, undo.last, undo.json);
    if (!target.file) return target.status;
    std::string file = absoluteFrom(start, *target.file);
    if (undo.resume) return resumeVerb(file, ResumeDirection::Back, undo.json, undo.noJournal);
    return undoVerb(file, undo.json, undo.noJournal);
}

int installVerb() {
    SupportFiles files = SupportFiles::fromEnvironment();
    try {
        installSupportFiles(files);
    } catch (const std::exception& e) {
        return failUsage(e.what());
    }
    std::cerr << tr("The support files are in {0}", files.directory) << '\n';
    return Done;
}

} // namespace

bool answerVersionQuery(int argc, char** argv) {
    // argc counts the program name, so 2 means that --version stands alone. With anything beside
    // it, the parser's own --version flag takes over.
    if (argc != 2 || std::strcmp(argv[1], "--version") != 0) return false;
    std::printf("%s\n", Version);
    return true;
}

bool isVerb(const std::string& word) {
    // Asked of the parser itself, so that a verb added there is never taken for a folder.
    CLI::App app;
    PlanOptions planOptions, runOptions;
    UndoOptions undo;
    addVerbs(app, planOptions, runOptions, undo);
    return !app.get_subcommands([&](const CLI::App* verb) { return verb->check_name(word); }).empty();
}

int runCommandLine(int argc, char** argv, void (*firstStart)()) {
    CLI::App app{
        english("Kodrava 2: renames all files of one extension in one directory under a mask.").msgid};
    // The parser is built with the English texts, the catalogue's keys; the help's are looked up only
    // when it is shown, as no other command prints them.
    speakParserWords(app);
    app.set_version_flag("--version", Version, english("Display program version information and exit").msgid);
    app.require_subcommand(0, 1);
    // Before the verbs are added: they share the layout.
    app.formatter(plainHelp());
    endHelpWithExamples(app, {"kodrava2 plan ~/Foto --ext .jpg",
                              "kodrava2 run ~/Foto --base Dovolenka --ext .jpg --register ~/dovolenka.kd2",
                              "kodrava2 undo --last", "kodrava2 history"});
    PlanOptions planOptions, runOptions;
    UndoOptions undo;
    Verbs verbs = addVerbs(app, planOptions, runOptions, undo);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (dynamic_cast<const CLI::CallForHelp*>(&e) || dynamic_cast<const CLI::CallForAllHelp*>(&e))
            translateHelp(app);
        int status = app.exit(e);
        return status == 0 ? Done : Unusable;
    }
    if (*verbs.undo && !undo.last && undo.file.empty())
        return failUsage(tr("Give the register FILE, @N or --last (see kodrava2 undo --help)."));
    if (firstStart && (*verbs.plan || *verbs.run || *verbs.undo)) firstStart();
    try {
        std::string start = absolutePath(".");
        makeAbsolute(planOptions, start);
        makeAbsolute(runOptions, start);
        if (*verbs.plan) return planVerb(planOptions);
        if (*verbs.run && undo.runResumeFile)
            return resumeVerb(absoluteFrom(start, *undo.runResumeFile), ResumeDirection::Forward,
                              runOptions.json, runOptions.noJournal);
        if (*verbs.run) return runVerb(runOptions);
        if (*verbs.undo) return undoChosenRun(undo, start);
        if (*verbs.history) return historyVerb(undo.json);
        if (*verbs.install) return installVerb();
    } catch (const std::exception& e) {
        // No start directory, or no folder for the support files: nothing can start.
        return failUsage(e.what());
    }
    return failUsage(
        tr("Give a verb: plan, run, undo, history or install-support-files (see kodrava2 --help)."));
}

} // namespace kd2
