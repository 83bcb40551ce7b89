#pragma once

namespace kd2::gui {

// Opens the main window and runs the event loop until it closes; the tool's exit status.
int runWindow(int argc, char** argv);

} // namespace kd2::gui
