#pragma once

#include "app/application.h"
#include "controls/scripted_dialogs.h"

#include <optional>
#include <string>
#include <vector>

namespace kd2 {

// One start of the tool driven from the command line: the windows with scripted dialogs, and the
// presses a user would make, each dispatched as the event loop does.
class Session {
  public:
    explicit Session(SupportFiles support);

    // Refuses (with the reason) when a support file is missing or `directory` cannot be listed;
    // otherwise runs the start-up step and makes `directory` the working directory.
    std::optional<std::string> start(const std::string& directory);
    // Sets the three inputs as the program does, then "Obnoviť".
    void plan(const std::string& base, long long start, const std::string& extension);
    // "Ulož", answering the save dialog with `file`.
    void exportRegister(const std::string& file);
    // "Načítaj", answering the open dialog with `file`.
    void importRegister(const std::string& file);
    // "Štart" when it is enabled. The save offer is answered Yes with `registerFile` when one is
    // given, else No.
    void run(const std::string& registerFile);

    bool runSucceeded() const { return app_.form1.LastRun.happened && app_.form1.LastRun.failed == 0; }
    const TForm1& form() const { return app_.form1; }
    std::vector<std::string> messages() const { return dialogs_.texts(); }

  private:
    void press(Button& button);

    ScriptedDialogs dialogs_;
    Application app_;
};

} // namespace kd2
