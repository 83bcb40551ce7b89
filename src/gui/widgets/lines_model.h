// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QAbstractListModel>

#include <functional>
#include <string>

namespace kd2::gui {

// Rows over lines the models keep (a LineList, a file listing). The row count is taken on refresh()
// only, so the view stays consistent while a handler changes the lines line by line; a line gone
// since then reads as empty.
class LinesModel : public QAbstractListModel {
  public:
    using Count = std::function<std::size_t()>;
    using Line = std::function<std::string(std::size_t)>;
    LinesModel(Count count, Line line, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Tells the views once that every line may have changed.
    void refresh();
    // Each row's tool tip is its whole line, for a list whose rows may be wider than the list.
    void showLinesAsTips() { linesAsTips_ = true; }

  private:
    Count count_;
    Line line_;
    int rows_ = 0;
    bool linesAsTips_ = false;
};

} // namespace kd2::gui
