// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_cap.h"
#include "pictures/picture_file.h"

#include <QImageReader>

namespace kd2 {
namespace {

constexpr const char* Invalid = "Icon image is not valid";

// The colour depth the entry was stored in; Qt decodes every entry to 32 bits and keeps the stored
// depth beside the picture.
int storedDepth(const QImage& entry) {
    bool ok = false;
    int depth = entry.text(QStringLiteral("_q_icoOrigDepth")).toInt(&ok);
    return ok ? depth : entry.depth();
}

// Auto Zoom blows a small entry up into a blur: the largest entry, then the deepest, is the best the
// file has.
bool better(const QImage& entry, const QImage& best) {
    if (best.isNull()) return true;
    long long area = 1LL * entry.width() * entry.height(), bestArea = 1LL * best.width() * best.height();
    if (area != bestArea) return area > bestArea;
    return storedDepth(entry) > storedDepth(best);
}

} // namespace

PictureFile readIcon(const std::string& path) {
    QImageReader reader(QString::fromStdString(path), "ico");
    reader.setDecideFormatFromContent(false);
    limitToCap(reader);
    QImage best;
    QSize oversized;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        QSize declared = declaredSize(reader);
        if (overCap(declared.width(), declared.height())) {
            oversized = declared;
            continue;
        }
        QImage entry = reader.read();
        if (!entry.isNull() && !entry.size().isEmpty() && better(entry, best)) best = std::move(entry);
    }
    if (!best.isNull()) return {std::move(best), {}};
    if (oversized.isValid()) return {{}, tooLargeError(Invalid, oversized.width(), oversized.height())};
    return {{}, Invalid};
}

} // namespace kd2
