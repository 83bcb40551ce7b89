// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/lines_model.h"

#include <algorithm>
#include <climits>

namespace kd2::gui {

namespace {
// Feeds list views from two callbacks, one for the number of lines and one for a line's text. The
// number is cached, while texts are fetched at each data() call. Counts are cut to INT_MAX, as Qt
// numbers rows with int.
int rowsOf(std::size_t n) {
    return static_cast<int>(std::min<std::size_t>(n, INT_MAX));
}
} // namespace

LinesModel::LinesModel(Count count, Line line, QObject* parent)
    : QAbstractListModel(parent), count_(std::move(count)), line_(std::move(line)), rows_(rowsOf(count_())) {}

int LinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant LinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_) return {};
    bool text = role == Qt::DisplayRole || role == Qt::AccessibleTextRole;
    if (!text && !(role == Qt::ToolTipRole && linesAsTips_)) return {};
    auto row = static_cast<std::size_t>(index.row());
    // With 5 rows cached and 3 lines left, rows 3 and 4 stop here, so line_ is not asked past the
    // end.
    if (row >= count_()) return QString();
    return QString::fromStdString(line_(row));
}

void LinesModel::refresh() {
    int rows = rowsOf(count_());
    // As many lines as before: only texts changed, and the views keep their place.
    if (rows == rows_) {
        // Without rows there is no last index to name, so nothing is announced.
        if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, 0), {Qt::DisplayRole});
        return;
    }
    beginResetModel();
    // The cached count changes between the two reset calls, as Qt requires; views drop their
    // selection and current row.
    rows_ = rows;
    endResetModel();
}

} // namespace kd2::gui
