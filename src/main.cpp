#include "cli/command_line.h"
#include "gui/gui_main.h"

#include <cstring>

// With a verb the tool is the command line; without one (or with a developer switch of the window,
// which begins with "--screenshot" or "--quit-when-shown") it opens the main window.
int main(int argc, char** argv) {
    bool window = argc <= 1 || std::strcmp(argv[1], "--screenshot") == 0 ||
                  std::strcmp(argv[1], "--quit-when-shown") == 0;
    if (window) return kd2::runWindow(argc, argv);
    return kd2::runCommandLine(argc, argv);
}
