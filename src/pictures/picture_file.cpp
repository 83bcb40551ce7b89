// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_file.h"

#include "pictures/picture_cap.h"
#include "viewer/viewer_texts.h"

#include <QImageReader>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kd2 {
namespace {

// The text after the name's last dot, as the user wrote it; empty when the name has none.
std::string extensionOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "/a.b/photo" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return path.substr(dot + 1);
}

std::string lower(std::string text) {
    // tolower is undefined for negative values other than EOF, so each byte passes through
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Opens the file only to learn whether it can be opened, then closes it; the readers take the
// path. Failure here is thrown, while a picture that does not decode comes back as text in
// PictureFile::error.
void checkReadable(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw PictureError(std::string(viewer_texts::CannotOpenPicture) + ": " +
                           systemErrorText(path, errno));
    ::close(fd);
}

} // namespace

PictureFile readWithQt(const std::string& path, const char* format, const char* invalidText) {
    QImageReader reader(QString::fromStdString(path), format);
    reader.setDecideFormatFromContent(false);
    limitToCap(reader);
    QSize declared = declaredSize(reader);
    // A size the reader cannot tell is -1 x -1, which declaredSize turns into 1 x 1, so it passes
    // here and read() decides.
    if (overCap(declared.width(), declared.height()))
        return {{}, tooLargeError(invalidText, declared.width(), declared.height())};
    QImage image = reader.read();
    if (image.isNull() || image.size().isEmpty()) return {{}, invalidText};
    // The decoded image is measured too, as the header may have given no size.
    if (overCap(image.width(), image.height()))
        return {{}, tooLargeError(invalidText, image.width(), image.height())};
    return {std::move(image), {}};
}

PictureFile readBitmap(const std::string& path) {
    constexpr const char* Invalid = "Bitmap image is not valid";
    PictureFile file = readWithQt(path, "bmp", Invalid);
    // Only the bare text goes on to the header check: a tooLargeError has more after it and is
    // already complete.
    if (!file.image.isNull() || file.error != Invalid) return file;
    QSize declared = bitmapHeaderSize(path);
    if (overCap(declared.width(), declared.height()))
        file.error = tooLargeError(Invalid, declared.width(), declared.height());
    return file;
}

PictureFile readPictureFile(const std::string& path, const ImageProgress& progress, bool progressive) {
    std::string extension = extensionOf(path);
    std::string kind = lower(extension);
    bool known =
        kind == "jpg" || kind == "jpeg" || kind == "bmp" || kind == "ico" || kind == "emf" || kind == "wmf";
    // Thrown before the file is touched. The message keeps the user's letter case: "a.TIF" gives
    // "(.TIF)".
    if (!known) throw PictureError("Unknown picture file extension (." + extension + ")");
    checkReadable(path);
    if (kind == "jpg" || kind == "jpeg") return readJpeg(path, progress, progressive);
    if (kind == "bmp") return readBitmap(path);
    if (kind == "ico") return readIcon(path);
    if (kind == "emf") return readEnhancedMetafile(path);
    // Only wmf is left here, so an extension added to `known` needs its own branch above.
    return readWindowsMetafile(path);
}

} // namespace kd2
