// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "viewer/picture_area.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace kd2::gui {

// Paints the picture area as its model lays it out, and follows the decoder band by band.
class PictureView : public QWidget {
  public:
    PictureView(PictureArea& model, QWidget* parent);
    const PictureArea& model() const { return model_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void followModel();
    PictureArea& model_;
};

// What assistive technology learns of the picture area: a graphic, named for the picture it shows.
class PictureViewAccessible : public QAccessibleWidget {
  public:
    explicit PictureViewAccessible(PictureView* view);
    QString text(QAccessible::Text t) const override;
    static QAccessibleInterface* factory(const QString& className, QObject* object);
};

} // namespace kd2::gui
