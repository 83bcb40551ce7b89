#include "cli/command_line.h"
#include "gui/gui_main.h"

// With a verb the tool is the command line; without one it opens the main window.
int main(int argc, char** argv) {
    if (argc <= 1) return kd2::runWindow(argc, argv);
    return kd2::runCommandLine(argc, argv);
}
