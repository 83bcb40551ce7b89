#pragma once

#include "engine/main_window_state.h"

namespace kd2 {

// The import ("Načítaj"): reads a register file, puts its pairs into the working lists and checks
// that every new name stands in the register's directory; when all do, the window is in undo mode.
// Throws PlatformError when the template or the chosen file cannot be read.
void importRegister(MainWindowState& form);

} // namespace kd2
