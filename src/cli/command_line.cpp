#include "cli/command_line.h"

#include "cli/report.h"
#include "cli/session.h"
#include "controls/errors.h"
#include "engine/support_files.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace kd2 {
namespace {

struct PlanOptions {
    std::string directory = ".";
    std::string base = "Obrazok";
    long long start = 1;
    std::string extension = "JPG";
    std::string registerFile;
    bool json = false;
};

void addPlanOptions(CLI::App& verb, PlanOptions& o) {
    verb.add_option("DIR", o.directory, "The directory to plan (default: the current one)");
    verb.add_option("--base", o.base, "The base name of the new names")->capture_default_str();
    verb.add_option("--start", o.start, "The start index")->capture_default_str();
    verb.add_option("--ext", o.extension, "The extension, without a dot")->capture_default_str();
    verb.add_flag("--json", o.json, "Print one JSON object instead of the register");
}

int finish(Session& session, bool json, int status) {
    printReport(session, json, std::cout, std::cerr);
    return status;
}

int planVerb(const PlanOptions& o) {
    Session session(SupportFiles::fromEnvironment());
    if (auto error = session.start(o.directory)) return failUsage(*error);
    session.plan(o.base, o.start, o.extension);
    return finish(session, o.json, session.form().Button3.Enabled() ? 0 : 1);
}

int runVerb(const PlanOptions& o) {
    Session session(SupportFiles::fromEnvironment());
    if (auto error = session.start(o.directory)) return failUsage(*error);
    session.plan(o.base, o.start, o.extension);
    if (!o.registerFile.empty()) {
        session.exportRegister(o.registerFile);
        // The register was asked for so that the run can be undone: without it, nothing is renamed.
        if (!session.form().RegisterSaved) return finish(session, o.json, 1);
    }
    session.run(o.registerFile);
    return finish(session, o.json, session.runSucceeded() ? 0 : 1);
}

int undoVerb(const std::string& file, bool json) {
    Session session(SupportFiles::fromEnvironment());
    if (auto error = session.start(".")) return failUsage(*error);
    session.importRegister(file);
    if (session.form().StatusBar1.panel(1)() == "UNDO") session.run({});
    return finish(session, json, session.runSucceeded() ? 0 : 1);
}

int installVerb() {
    SupportFiles files = SupportFiles::fromEnvironment();
    try {
        installSupportFiles(files);
    } catch (const std::exception& e) {
        return failUsage(e.what());
    }
    std::cout << "Support files are in " << files.directory << "\n";
    return 0;
}

} // namespace

int runCommandLine(int argc, char** argv) {
    CLI::App app{"Kodrava 2: renames all files of one extension in one directory under a mask."};
    app.require_subcommand(0, 1);
    PlanOptions planOptions, runOptions;
    auto* plan = app.add_subcommand("plan", "Show the rename plan of a directory");
    addPlanOptions(*plan, planOptions);
    auto* run = app.add_subcommand("run", "Plan, then carry the plan out");
    addPlanOptions(*run, runOptions);
    run->add_option("--register", runOptions.registerFile, "Export the register to FILE before the run");
    std::string undoFile;
    bool undoJson = false;
    auto* undo = app.add_subcommand("undo", "Import a register file and rename its files back");
    undo->add_option("FILE", undoFile, "The register file")->required();
    undo->add_flag("--json", undoJson, "Print one JSON object instead of the register");
    auto* install =
        app.add_subcommand("install-support-files", "Create the support files where they are missing");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int status = app.exit(e);
        return status == 0 ? 0 : 2;
    }
    try {
        if (*plan) return planVerb(planOptions);
        if (*run) return runVerb(runOptions);
        if (*undo) return undoVerb(undoFile, undoJson);
        if (*install) return installVerb();
    } catch (const PlatformError& e) {
        // No folder for the support files: nothing can start.
        return failUsage(e.what());
    }
    std::cout << "The main window is not built yet. Use `kodrava2 plan [DIR]` to see a rename plan.\n";
    return 0;
}

} // namespace kd2
