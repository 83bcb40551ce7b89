#pragma once

#include <QWidget>

#include <functional>

namespace kd2::gui {

// How the main window shows the other windows, each modally over `parent`: the viewer, the player,
// help and about. Each window is built once and kept, so it keeps its state between showings.
struct SideWindowOpeners {
    std::function<void(QWidget*parent)> help, about, viewer, player;
};

// Empty modal windows standing in for the side windows that are not built yet.
SideWindowOpeners placeholderSideWindows();

} // namespace kd2::gui
