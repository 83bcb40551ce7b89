// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/gui_main.h"

// Exported by name: the only symbol of the window module that kodrava2 looks up.
extern "C" __attribute__((visibility("default"))) int kodrava2_run_window(int argc, char** argv,
                                                                          const char* directory) {
    return kd2::gui::runWindow(argc, argv, directory);
}
