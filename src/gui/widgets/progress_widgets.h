// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "gui/widgets/binding.h"

#include <QColor>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QWidget>

namespace kd2::gui {

// The whole percentage a bar shows; 0 for an empty range.
int percentOf(long long position, long long max);

// The progress bar; a change of the shown percentage is painted while the handler still runs.
class ProgressBarWidget : public QProgressBar {
  public:
    ProgressBarWidget(ProgressIndicator& model, const char* name, QWidget* parent);

  private:
    void showModel();
    ProgressIndicator& model_;
    QElapsedTimer lastPaint_;
};

struct GaugeLook {
    QColor ground{200, 200, 200};
    QColor bar{0, 0, 255};
    bool border = true;
};

// The gauge: a bar on its ground, no text; by default blue on scroll-bar-coloured ground with a thin
// border. Painted here, so it brings its own accessible interface (a progress bar with its value).
class GaugeWidget : public QWidget {
    Q_OBJECT

  public:
    GaugeWidget(ProgressIndicator& model, const char* name, QWidget* parent, GaugeLook look = {});
    int percent() const { return percent_; }
    const ProgressIndicator& model() const { return model_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void showModel();
    ProgressIndicator& model_;
    GaugeLook look_;
    int percent_ = 0;
    QElapsedTimer lastPaint_;
};

} // namespace kd2::gui
