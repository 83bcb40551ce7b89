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
    if (!asciiFont_ || !(*asciiFont_ == font)) {
        // Asked for when first met: each glyph the font loads costs as much as summing a thousand.
        asciiWidths_.fill(-1);
        asciiFont_ = font;
    }
    auto asciiWidth = [&](unsigned char c) {
        int& w = asciiWidths_[c];
        if (w < 0) w = font.horizontalAdvance(QLatin1Char(static_cast<char>(c)));
        return w;
    };
    std::unordered_map<char16_t, int> others;
    auto otherWidth = [&](QChar c) {
        auto [it, added] = others.try_emplace(c.unicode(), 0);
        if (added) it->second = font.horizontalAdvance(c);
        return it->second;
    };
    // Most names are ASCII, a byte a character: summed without making a QString of each.
    auto summedWidth = [&](const std::string& name) {
        int width = 0;
        auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 128; };
        if (std::all_of(name.begin(), name.end(), isAscii)) {
            for (char c : name)
                width += asciiWidth(static_cast<unsigned char>(c));
            return width;
        }
        for (QChar q : QString::fromUtf8(name.data(), qsizetype(name.size())))
            width += q.unicode() < 128 ? asciiWidth(static_cast<unsigned char>(q.unicode())) : otherWidth(q);
        return width;
    };
    const std::string* widestName = nullptr;
    widest_ = 0;
    for (const std::string& name : names) {
        int width = summedWidth(name);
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
