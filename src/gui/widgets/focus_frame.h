// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace kd2::gui {

// Draws the classic dotted frame around a list's current row while the list has the keyboard focus,
// whatever brought the focus there: the desktop's own style shows it faintly, or only after Tab.
class FocusFrameDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// Gives the view the frame around its current row (through its own delegate where that is a
// FocusFrameDelegate), and repaints that row as the focus comes and goes.
void showFocusFrame(QAbstractItemView& view);

} // namespace kd2::gui
