// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "photo_time/taken_time.h"

#include "photo_time/exif_time.h"

#include <exiv2/exiv2.hpp>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd2 {
namespace {

// The file mapped into memory for as long as it is read: exiv2 reads its record there, touching only
// the pages it reads, instead of seeking and reading through a stream buffer.
class MappedFile {
  public:
    explicit MappedFile(const std::string& path) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            void* at = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                data_ = static_cast<const Exiv2::byte*>(at);
                size_ = static_cast<std::size_t>(st.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (data_) ::munmap(const_cast<Exiv2::byte*>(data_), size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const Exiv2::byte* data() const { return data_; }
    long size() const { return static_cast<long>(size_); }

  private:
    const Exiv2::byte* data_ = nullptr;
    std::size_t size_ = 0;
};

std::string textOf(const Exiv2::ExifData& exif, const char* key) {
    auto found = exif.findKey(Exiv2::ExifKey(key));
    return found == exif.end() ? std::string() : found->toString();
}

} // namespace

std::optional<WallClockTime> takenTime(const std::string& path) {
    // A file that is no picture, or a damaged one, only has no time taken: exiv2's warnings would
    // speak over the tool's own output.
    static const bool muted = (Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute), true);
    (void)muted;
    try {
        MappedFile file(path);
        if (!file.data()) return std::nullopt;
        auto image = Exiv2::ImageFactory::open(file.data(), file.size());
        if (!image.get()) return std::nullopt;
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        std::string taken = textOf(exif, "Exif.Photo.DateTimeOriginal");
        if (taken.empty()) return std::nullopt;
        return exifTime(taken, textOf(exif, "Exif.Photo.SubSecTimeOriginal"));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace kd2
