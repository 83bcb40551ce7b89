// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/tool_style.h"

#include "gui/pictures.h"

namespace kd2::gui {

// Draws the toolbar overflow arrow from the program's own icon; every other standard icon is
// passed on unchanged to the underlying style.
QIcon ToolStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                              const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) return overflowArrowIcon();
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

} // namespace kd2::gui
