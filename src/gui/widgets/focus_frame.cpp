// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/focus_frame.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

namespace kd2::gui {

void FocusFrameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (!(option.state & QStyle::State_HasFocus)) return;
    painter->save();
    QPen pen(option.palette.color(QPalette::Text), 1, Qt::DotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

namespace {
// The current row is drawn with or without its frame as the view gains or loses the focus.
class FocusRepaint : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            static_cast<QAbstractItemView*>(watched)->viewport()->update();
        return false;
    }
};
} // namespace

void showFocusFrame(QAbstractItemView& view) {
    // A delegate of the view's own that already draws the frame stays.
    if (!dynamic_cast<FocusFrameDelegate*>(view.itemDelegate()))
        view.setItemDelegate(new FocusFrameDelegate(&view));
    view.installEventFilter(new FocusRepaint(&view));
}

} // namespace kd2::gui
