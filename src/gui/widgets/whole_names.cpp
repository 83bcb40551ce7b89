// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/whole_names.h"

#include <QHeaderView>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace kd2::gui {

void WholeNamesDelegate::measure(const std::vector<std::string>& names, const QFontMetrics& font) {
    // Shaping each name takes 8 microseconds, most of a second for a hundred thousand names; adding up
    // the widths of its characters, each measured once, takes a fiftieth of that. Kerning only draws
    // letters closer, so the sum is no narrower than the name; the widest is then measured exactly.
    // A table for ASCII, which most names are, and a map for the rest: a table of every character
    // would cost more to fill than a thousand names to measure.
    std::array<int, 128> asciiWidths;
    asciiWidths.fill(-1);
    std::unordered_map<char16_t, int> otherWidths;
    auto widthOf = [&](QChar c) {
        char16_t u = c.unicode();
        int& w = u < 128 ? asciiWidths[u] : otherWidths.try_emplace(u, -1).first->second;
        if (w < 0) w = font.horizontalAdvance(c);
        return w;
    };
    const std::string* widestName = nullptr;
    widest_ = 0;
    for (const std::string& name : names) {
        int width = 0;
        // Most names are ASCII, a byte a character: summed without making a QString of each.
        bool ascii = std::all_of(name.begin(), name.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii) {
            for (char c : name)
                width += widthOf(QLatin1Char(c));
        } else {
            for (QChar c : QString::fromUtf8(name.data(), qsizetype(name.size())))
                width += widthOf(c);
        }
        if (width > widest_) {
            widest_ = width;
            widestName = &name;
        }
    }
    if (!widestName) return;
    widest_ = std::max(widest_, font.horizontalAdvance(
                                    QString::fromUtf8(widestName->data(), qsizetype(widestName->size()))));
}

QSize WholeNamesDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The row's own size is its text and the margins around it: keep the margins, widen the text.
    int text = option.fontMetrics.horizontalAdvance(index.data().toString());
    return {std::max(size.width(), size.width() - text + widest_), size.height()};
}

void showWholeNames(QTreeView& tree) {
    tree.setTextElideMode(Qt::ElideNone);
    tree.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree.header()->setStretchLastSection(false);
    // Left unset, the minimum is measured over every glyph of the font, the slowest step of building
    // a window; a column sized to its names never needs it.
    tree.header()->setMinimumSectionSize(tree.fontMetrics().averageCharWidth());
    tree.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

} // namespace kd2::gui
