// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/viewer/picture_view.h"
#include "gui/qt_texts.h"

#include "gui/widgets/binding.h"
#include "pictures/picture_files.h"

#include <QPaintEvent>
#include <QPainter>

namespace kd2::gui {

// Paints the model's picture and describes it to assistive technology. A new revision resizes the
// widget if needed and schedules a full repaint, while a decoded band repaints just its own
// rectangle at once. Both end in paintEvent, which reads the model afresh. The accessible
// interface reads the same model.
PictureView::PictureView(PictureArea& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("Image1");
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(model.width(), model.height());
    follow(model.Revision, this, [](PictureView* w) { w->followModel(); });
    // Painted at once, while the decoder still holds the event loop.
    subscriptionsOf(*this) += model.onBand([this] {
        Area band = model_.band();
        repaint(band.x, band.y, band.width, band.height);
    });
}

void PictureView::followModel() {
    if (size() != QSize(model_.width(), model_.height())) resize(model_.width(), model_.height());
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The widget is declared opaque, so Qt does not clear it first; what the picture leaves
    // uncovered must be filled here.
    painter.fillRect(event->rect(), palette().window());
    if (!model_.hasPicture()) return;
    const QImage& picture = imageOf(*model_.displayed());
    Area area = model_.drawRect();
    QRect target(area.x, area.y, area.width, area.height);
    if (target.size() == picture.size()) {
        // Only the part that needs painting: a big picture is not copied whole for each band.
        QRect part = event->rect().intersected(target);
        // The part is moved into picture coordinates: with the target at (10, 20), a part starting
        // at (10, 120) is read from (0, 100).
        painter.drawImage(part.topLeft(), picture, part.translated(-target.topLeft()));
        return;
    }
    // The sizes differ, so the whole picture is scaled into the target.
    painter.drawImage(target, picture);
}

PictureViewAccessible::PictureViewAccessible(PictureView* view)
    : QAccessibleWidget(view, QAccessible::Graphic) {}

QString PictureViewAccessible::text(QAccessible::Text t) const {
    const auto& model = static_cast<PictureView*>(widget())->model();
    const Picture* picture = model.displayed();
    switch (t) {
    case QAccessible::Name:
        return picture ? toQt(model.source()) : QString::fromUtf8(qt_texts::ViewerPicture);
    case QAccessible::Description:
        // A picture 640 wide and 480 high reads "640 × 480".
        return picture ? QString("%1 × %2").arg(picture->width()).arg(picture->height()) : QString();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessibleInterface* PictureViewAccessible::factory(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<PictureView*>(object)) return new PictureViewAccessible(view);
    // Null tells Qt that this factory does not serve the object, so it can ask others.
    return nullptr;
}

} // namespace kd2::gui
