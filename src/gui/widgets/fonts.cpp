// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/fonts.h"

namespace kd2::gui {

// Builds each font from a list of families in order of preference and a pixel size; Qt takes the
// first family that is installed, so the later names are fallbacks.
QFont designFont(const QStringList& families, int pixelSize) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    return font;
}

QFont windowFont() {
    return designFont({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 11);
}

QFont titleFont() {
    QFont font = designFont(
        {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"), QStringLiteral("DejaVu Serif")}, 19);
    font.setItalic(true);
    return font;
}

QFont countFont() {
    QFont font = windowFont();
    // The window font's families stay; only the size changes, from 11 to 13 pixels.
    font.setPixelSize(13);
    return font;
}

} // namespace kd2::gui
