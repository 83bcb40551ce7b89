#pragma once

#include "engine/main_window_state.h"

namespace kd2 {

inline constexpr const char* RegisterFilter = "Kodrava 2  * . kd2|*.kd2|Kodrava 1  * . reg|*.reg|All|*.*";

// The export ("Ulož"): lays the working lists over the line template in Memo5 and saves it where
// the user chooses. Throws PlatformError when the template cannot be read or the file not written.
void exportRegister(MainWindowState& form);

} // namespace kd2
