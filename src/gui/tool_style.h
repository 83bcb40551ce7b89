// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QProxyStyle>

namespace kd2::gui {

// The desktop's own style, with one picture of ours: the menu bar's overflow arrow, which every menu
// bar asks for when it is made. The style's own is a file that Qt's image reader offers to every
// image plugin it finds, loading each (some milliseconds at every start) for an arrow that shows only
// when the menu does not fit.
class ToolStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace kd2::gui
