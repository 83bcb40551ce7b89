// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/pictures.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <vector>

namespace kd2::test {
namespace {

// Draws the five button pictures at 20 by 20 pixels in their normal and disabled states and
// compares them pixel by pixel. Every normal picture must contain colour and differ from the
// others, and every disabled one must be grey.
TEST(PictureButtons, EachHasItsOwnNormalImageAndAGreyDisabledOne) {
    std::vector<QImage> normals;
    for (gui::Picture p : {gui::Picture::Help, gui::Picture::Viewer, gui::Picture::Player,
                           gui::Picture::Author, gui::Picture::Exit}) {
        QIcon icon = gui::pictureButtonIcon(p);
        QImage normal = icon.pixmap(20, 20, QIcon::Normal).toImage();
        QImage disabled = icon.pixmap(20, 20, QIcon::Disabled).toImage();
        ASSERT_FALSE(normal.isNull());
        EXPECT_NE(normal, disabled);
        // The flags start at opposite ends: one coloured pixel is enough to set the first, and one
        // pixel that is not grey clears the second.
        bool colour = false, grey = true;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                // Fully transparent pixels do not count as colour. In the disabled image (100,
                // 102, 101) still passes as grey, (100, 103, 100) does not.
                QColor n = normal.pixelColor(x, y), d = disabled.pixelColor(x, y);
                colour = colour || (n.alpha() > 0 && (n.red() != n.green() || n.green() != n.blue()));
                // Grey up to the rounding of partly transparent edge pixels.
                grey = grey && (d.alpha() < 64 ||
                                (std::abs(d.red() - d.green()) <= 2 && std::abs(d.green() - d.blue()) <= 2));
            }
        EXPECT_TRUE(colour);
        EXPECT_TRUE(grey);
        // The list holds only the earlier pictures, because the current one is added after this
        // loop; otherwise it would be compared with itself.
        for (const QImage& other : normals)
            EXPECT_NE(normal, other);
        normals.push_back(normal);
    }
}

} // namespace
} // namespace kd2::test
