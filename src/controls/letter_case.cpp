/*
 * Changes the letter case of UTF-8 names and finds out whether a directory tells names apart by
 * case. caseFolded and caseTurned pass names through one decode, map and encode loop, which keeps
 * unreadable bytes as they are. probeLetterCase looks for a listed name under its turned spelling,
 * while FoldedNames stores the entries folded and folds each name it is asked about.
 */
#include "controls/letter_case.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <locale.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wctype.h>

namespace kd2 {
namespace {

// The C library's Unicode letter tables, whatever locale the process runs in; none where the
// system lacks them, and then only ASCII letters change case.
locale_t unicodeTables() {
    // Created on the first call and then shared; the language makes this initialization safe
    // between threads.
    static locale_t tables = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return tables;
}

// One UTF-8 sequence at `at`: its code point and length, or length 0 when the bytes are not one.
struct CodePoint {
    char32_t value;
    std::size_t length;
};

// `at` must lie inside `s`, since the first byte is read before any length check. Bytes C3 A9 give
// 3 from the lead, then 3 << 6 | 0x29 = 0xE9, length 2.
CodePoint decode(std::string_view s, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char first = byte(at);
    // Continuation bytes and the leads C0 and C1 get length 0; those two could only begin an
    // overlong form.
    std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (length == 0 || first > 0xF4 || at + length > s.size()) return {0, 0};
    char32_t value = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0, 0};
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // E0 80 AF would decode to 0x2F, which needs one byte, so it is refused; re-encoding it would
    // change the name's bytes even without a case change.
    bool shortest = value >= (length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u);
    if (!shortest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {0, 0};
    return {value, length};
}

// Each longer branch writes all but the last byte, which the final line adds for all of them. 0xE9
// becomes C3, then A9.
void encode(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (c & 0x3F));
}

// Each code point mapped by `change` (ASCII by `ascii`); bytes that are no UTF-8 kept.
template <class Ascii, class Change> std::string mapped(std::string_view name, Ascii ascii, Change change) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            out += ascii(static_cast<char>(c));
            ++i;
            continue;
        }
        CodePoint cp = decode(name, i);
        // Only one byte is copied, so decoding resumes at the very next one. Testing the tables
        // here also keeps `change` from being called with a null locale.
        if (cp.length == 0 || !unicodeTables()) {
            out += name[i++];
            continue;
        }
        char32_t changed = change(cp.value);
        // A result that is no valid code point, WEOF included, falls back to the original letter,
        // so encode gets a value it can write.
        if (changed > 0x10FFFF || (changed >= 0xD800 && changed <= 0xDFFF)) changed = cp.value;
        encode(out, changed);
        i += cp.length;
    }
    return out;
}

char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char turnedAscii(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

char32_t upper(char32_t c) {
    return static_cast<char32_t>(::towupper_l(static_cast<wint_t>(c), unicodeTables()));
}

// A character without case comes back unchanged, which probeLetterCase relies on to skip names.
char32_t turned(char32_t c) {
    char32_t u = upper(c);
    return u != c ? u : static_cast<char32_t>(::towlower_l(static_cast<wint_t>(c), unicodeTables()));
}

// A directory that cannot be opened, or a file system that does not answer the request, counts as
// not folding.
bool hasCasefoldAttribute(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool folds = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
    ::close(fd);
    return folds;
}

} // namespace

// Folds to upper case, one code point at a time: "img_1.jpg" and "IMG_1.JPG" both give
// "IMG_1.JPG". The first non-ASCII byte sends the whole name through mapped.
std::string caseFolded(std::string_view name) {
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x80) return mapped(name, upperAscii, upper);
    // Camera names are ASCII: no decoding for them.
    std::string out(name);
    for (char& c : out)
        c = upperAscii(c);
    return out;
}

std::string caseTurned(std::string_view name) {
    return mapped(name, turnedAscii, turned);
}

// The first name with a letter to turn decides, so the disk is asked at most once: "Img_1.jpg" is
// looked up as "iMG_1.JPG".
LetterCase probeLetterCase(const std::string& directory, const DirectorySnapshot& entries) {
    for (std::size_t i = 0, n = entries.entryCount(); i < n; ++i) {
        std::string_view name = entries.entryName(i);
        std::string other = caseTurned(name);
        if (other == name) continue;
        // Must come before the disk lookup, which would also find a separate file of that spelling
        // and take it for the same one.
        if (entries.contains(other)) return LetterCase::Significant;
        struct stat st {};
        // Links are not followed, so a dangling link still counts as found.
        bool found = ::fstatat(AT_FDCWD, joinPath(directory, other).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        return found ? LetterCase::Ignored : LetterCase::Significant;
    }
    // Reached when no entry has a letter to turn, as in an empty directory; the folding flag is
    // then the remaining evidence.
    return hasCasefoldAttribute(directory) ? LetterCase::Ignored : LetterCase::Significant;
}

// Works in two passes because chars_ may move while it grows. Names of 5 and 2 bytes give ends 5
// and 7.
FoldedNames::FoldedNames(const DirectorySnapshot& entries) {
    std::size_t n = entries.entryCount();
    std::vector<std::size_t> ends;
    ends.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::string folded = caseFolded(entries.entryName(i));
        chars_.insert(chars_.end(), folded.begin(), folded.end());
        ends.push_back(chars_.size());
    }
    // The block is complete: from here on the index may point into it.
    index_.reserve(n);
    // start takes the end of the name just indexed before i advances, so the second of those names
    // spans bytes 5 to 7.
    for (std::size_t i = 0, start = 0; i < n; start = ends[i++])
        index_.emplace(chars_.data() + start, ends[i] - start);
}

bool FoldedNames::contains(std::string_view name) const {
    return index_.contains(caseFolded(name));
}

} // namespace kd2
