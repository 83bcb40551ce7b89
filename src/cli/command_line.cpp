#include "cli/command_line.h"

#include "cli/paths.h"
#include "cli/report.h"
#include "cli/verbs.h"
#include "cli/verdict.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace kd2 {
namespace {

constexpr const char* Version = "kodrava2 2.0";

struct Verbs {
    CLI::App* plan;
    CLI::App* run;
    CLI::App* undo;
    CLI::App* install;
};

void addPlanOptions(CLI::App& verb, PlanOptions& o) {
    verb.add_option("DIR", o.directory, "The directory to plan (default: the current one)");
    verb.add_option("--base", o.base, "The base name of the new names")->capture_default_str();
    verb.add_option("--start", o.start, "The start index, 0 to 9999")->capture_default_str();
    verb.add_option("--ext", o.extension, "The extension, without a dot; letter case ignored")
        ->capture_default_str();
    verb.add_flag("--json", o.json, "Print one JSON object instead of the pairs");
}

Verbs addVerbs(CLI::App& app, PlanOptions& planOptions, PlanOptions& runOptions, std::string& undoFile,
               bool& undoJson) {
    Verbs v{};
    v.plan = app.add_subcommand("plan", "Show the rename plan of a directory; rename nothing");
    addPlanOptions(*v.plan, planOptions);
    v.run = app.add_subcommand("run", "Plan, export the register when asked, then carry the plan out");
    addPlanOptions(*v.run, runOptions);
    v.run->add_option("--register", runOptions.registerFile, "Export the register to FILE before the run");
    v.run->add_flag("--force", runOptions.force, "Replace FILE when it exists");
    v.undo = app.add_subcommand("undo", "Import a register file and rename its files back");
    v.undo->add_option("FILE", undoFile, "The register file")->required();
    v.undo->add_flag("--json", undoJson, "Print one JSON object instead of the pairs");
    v.install =
        app.add_subcommand("install-support-files", "Create the support files where they are missing");
    return v;
}

// Every path is taken against the directory the tool was started in, before anything runs: reading
// a directory makes it the process's current one.
void makeAbsolute(PlanOptions& o, const std::string& start) {
    o.directory = absoluteFrom(start, o.directory.empty() ? "." : o.directory);
    if (o.registerFile) o.registerFile = absoluteFrom(start, *o.registerFile);
}

} // namespace

int runCommandLine(int argc, char** argv) {
    CLI::App app{"Kodrava 2: renames all files of one extension in one directory under a mask."};
    app.set_version_flag("--version", Version);
    app.require_subcommand(0, 1);
    PlanOptions planOptions, runOptions;
    std::string undoFile;
    bool undoJson = false;
    Verbs verbs = addVerbs(app, planOptions, runOptions, undoFile, undoJson);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int status = app.exit(e);
        return status == 0 ? Done : Unusable;
    }
    std::string start;
    try {
        start = currentDirectory();
    } catch (const std::exception& e) {
        return failUsage(e.what());
    }
    makeAbsolute(planOptions, start);
    makeAbsolute(runOptions, start);
    if (*verbs.plan) return planVerb(planOptions);
    if (*verbs.run) return runVerb(runOptions);
    if (*verbs.undo) return undoVerb(absoluteFrom(start, undoFile), undoJson);
    if (*verbs.install) return installVerb();
    return failUsage("Give a verb: plan, run, undo or install-support-files (see kodrava2 --help).");
}

} // namespace kd2
