// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "gui/widgets/focus_frame.h"

#include <QFontMetrics>
#include <QTreeView>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kd2::gui {

// A list of names shows each name whole and scrolls sideways to the end of the widest. The list lays
// out its rows as one size (a hundred thousand names cost nothing until seen), so this delegate makes
// that size as wide as the widest name, measured once per listing.
class WholeNamesDelegate : public FocusFrameDelegate {
  public:
    using FocusFrameDelegate::FocusFrameDelegate;
    // The widest of `names` as `font` draws it; the list lays itself out again.
    void measure(const std::vector<std::string>& names, const QFontMetrics& font);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    int widest_ = 0;
    // The widths of the ASCII characters in the font last measured with, kept from one measure to
    // the next: each one the font is first asked for loads a glyph.
    std::optional<QFontMetrics> asciiFont_;
    std::array<int, 128> asciiWidths_{};
};

// A tree list sized to its widest entry, with a horizontal scroll bar where that is wider than the
// list: its entries are never cut short.
void showWholeNames(QTreeView& tree);

} // namespace kd2::gui
