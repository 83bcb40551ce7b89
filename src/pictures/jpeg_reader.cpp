// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_file.h"

#include "pictures/exif_orientation.h"
#include "pictures/picture_cap.h"
#include "viewer/viewer_texts.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <sys/mman.h>
#include <vector>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace kd2 {
namespace {

// Rows handed to the screen at once while decoding: small enough that the first band shows at once,
// large enough that a big picture is not repainted thousands of times.
constexpr int BandRows = 32;

struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    int firstWarning = 0;
};

[[noreturn]] void leave(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(cinfo->err)->jump, 1);
}

// Damaged data only warns libjpeg, which goes on with grey; we keep the first warning to report.
void note(j_common_ptr cinfo, int level) {
    auto* trap = reinterpret_cast<ErrorTrap*>(cinfo->err);
    if (level < 0 && trap->firstWarning == 0) trap->firstWarning = cinfo->err->msg_code;
}

// A picture of many megabytes costs more in page faults than in decoding; in huge pages the kernel
// maps it with a five-hundredth of the faults.
QImage largeImage(int width, int height, QImage::Format format) {
    constexpr std::size_t HugePage = 2u << 20;
    int depth = format == QImage::Format_Grayscale8 ? 1 : 3;
    qsizetype bytesPerLine = (qsizetype(width) * depth + 3) & ~qsizetype(3);
    std::size_t size = std::size_t(bytesPerLine) * std::size_t(height);
    if (size < HugePage) return QImage(width, height, format);
    std::size_t rounded = (size + HugePage - 1) / HugePage * HugePage;
    void* pixels = std::aligned_alloc(HugePage, rounded);
    if (!pixels) return {};
    ::madvise(pixels, rounded, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(pixels), width, height, bytesPerLine, format, std::free, pixels);
}

// One decoding, its state kept outside the frame that calls setjmp, so the jump leaves nothing
// half-built on the stack.
struct Decoding {
    jpeg_decompress_struct cinfo{};
    ErrorTrap trap;
    std::FILE* file = nullptr;
    QImage image;
    // Rows written by any pass so far; the rest of the picture holds nothing yet.
    int rowsDone = 0;
    const ImageProgress* progress = nullptr;
    // As the Exif data says the camera was held; 1 when it says nothing.
    int orientation = 1;
    // Four-channel rows of a CMYK picture, read here and turned into RGB in the picture.
    std::vector<JSAMPLE> cmyk;

    ~Decoding() {
        jpeg_destroy_decompress(&cinfo);
        if (file) std::fclose(file);
    }

    void allocate() {
        long long pixels = 1LL * cinfo.output_width * cinfo.output_height;
        if (pixels > MaxPicturePixels) ERREXIT1(&cinfo, JERR_IMAGE_TOO_BIG, cinfo.output_width);
        bool grey = cinfo.out_color_space == JCS_GRAYSCALE;
        image = largeImage(int(cinfo.output_width), int(cinfo.output_height),
                           grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        if (image.isNull()) ERREXIT(&cinfo, JERR_OUT_OF_MEMORY);
        if (cinfo.out_color_space == JCS_CMYK) cmyk.resize(std::size_t(BandRows) * cinfo.output_width * 4);
    }

    JSAMPROW rowFor(int band, int y) {
        if (cmyk.empty()) return image.scanLine(y);
        return cmyk.data() + std::size_t(band) * cinfo.output_width * 4;
    }

    // CMYK as Adobe writes it, inverted: each channel is already (255 - ink).
    void cmykToRgb(int start, int count) {
        for (int i = 0; i < count; ++i) {
            const JSAMPLE* in = rowFor(i, start + i);
            uchar* out = image.scanLine(start + i);
            for (JDIMENSION x = 0; x < cinfo.output_width; ++x, in += 4, out += 3) {
                out[0] = uchar(in[0] * in[3] / 255);
                out[1] = uchar(in[1] * in[3] / 255);
                out[2] = uchar(in[2] * in[3] / 255);
            }
        }
    }

    void readRows() {
        JSAMPROW rows[BandRows];
        int height = image.height();
        while (int(cinfo.output_scanline) < height) {
            int start = int(cinfo.output_scanline);
            int band = std::min(BandRows, height - start);
            for (int i = 0; i < band; ++i)
                rows[i] = rowFor(i, start + i);
            int end = start;
            while (end < start + band)
                end += int(jpeg_read_scanlines(&cinfo, rows + (end - start), JDIMENSION(start + band - end)));
            if (!cmyk.empty()) cmykToRgb(start, end - start);
            rowsDone = std::max(rowsDone, end);
            if (*progress && !cinfo.buffered_image) (*progress)(image, QRect(0, start, image.width(), band));
        }
    }

    // Pass by pass: each scan that arrives is shown whole before the next is read.
    void readPasses() {
        while (!jpeg_input_complete(&cinfo)) {
            jpeg_start_output(&cinfo, cinfo.input_scan_number);
            readRows();
            jpeg_finish_output(&cinfo);
            if (*progress) (*progress)(image, image.rect());
        }
    }
};

// A camera stores the picture as its sensor saw it and says in Exif how it was held.
int orientationOf(const jpeg_decompress_struct& cinfo) {
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
        if (m->marker != JPEG_APP0 + 1) continue;
        int orientation = exifOrientation(m->data, m->data_length);
        if (orientation != 1) return orientation;
    }
    return 1;
}

bool decode(Decoding& d, bool passByPass) {
    if (setjmp(d.trap.jump)) return false;
    jpeg_save_markers(&d.cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&d.cinfo, TRUE);
    // Read now: the saved segments go with the picture's memory when decoding ends.
    d.orientation = orientationOf(d.cinfo);
    J_COLOR_SPACE stored = d.cinfo.jpeg_color_space;
    if (stored == JCS_CMYK || stored == JCS_YCCK)
        d.cinfo.out_color_space = JCS_CMYK;
    else if (stored != JCS_GRAYSCALE)
        d.cinfo.out_color_space = JCS_RGB;
    d.cinfo.buffered_image = passByPass && jpeg_has_multiple_scans(&d.cinfo);
    // A picture over the cap is shown as large as fits: libjpeg decodes it at a half, a quarter or an
    // eighth for a fraction of the work, where scaling the whole picture down would need it whole.
    int divisor = reductionFor(d.cinfo.image_width, d.cinfo.image_height);
    if (divisor == 0) ERREXIT1(&d.cinfo, JERR_IMAGE_TOO_BIG, d.cinfo.image_width);
    d.cinfo.scale_num = 1;
    d.cinfo.scale_denom = unsigned(divisor);
    jpeg_calc_output_dimensions(&d.cinfo);
    d.allocate();
    jpeg_start_decompress(&d.cinfo);
    if (d.cinfo.buffered_image)
        d.readPasses();
    else
        d.readRows();
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

} // namespace

PictureFile readJpeg(const std::string& path, const ImageProgress& progress, bool progressive) {
    Decoding d;
    d.progress = &progress;
    d.cinfo.err = jpeg_std_error(&d.trap.manager);
    d.trap.manager.error_exit = leave;
    d.trap.manager.emit_message = note;
    jpeg_create_decompress(&d.cinfo);
    d.file = std::fopen(path.c_str(), "rb");
    if (!d.file)
        throw PictureError(std::string(viewer_texts::CannotOpenPicture) + ": " +
                           systemErrorText(path, errno));
    jpeg_stdio_src(&d.cinfo, d.file);

    bool complete = decode(d, progressive);
    int code = complete ? d.trap.firstWarning : d.trap.manager.msg_code;
    std::string error = code ? "JPEG error #" + std::to_string(code) : std::string();
    if (!complete && code == JERR_IMAGE_TOO_BIG && d.cinfo.image_width > 0)
        error = tooLargeError(error, d.cinfo.image_width, d.cinfo.image_height);
    if (d.image.isNull()) return {{}, error};
    // What did not decode is shown white rather than as leftover memory.
    for (int y = d.rowsDone; !complete && y < d.image.height(); ++y)
        std::fill_n(d.image.scanLine(y), d.image.bytesPerLine(), 0xff);
    // Progress was told of the rows as stored; the picture the viewer keeps is upright.
    if (d.orientation != 1) return {upright(d.image, d.orientation), error};
    return {std::move(d.image), error};
}

} // namespace kd2
