#include "gui/gui_main.h"

#include <cstdio>

namespace kd2 {

int runWindow(int, char**) {
    std::fputs("kodrava2: the window is not built yet; use the command line (kodrava2 --help).\n", stderr);
    return 2;
}

} // namespace kd2
