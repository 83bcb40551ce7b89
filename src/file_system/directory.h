// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "file_system/letter_case.h"
#include "file_system/wildcard.h"

#include <tsl/robin_set.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct dirent;

namespace kd2 {

// One read of a directory: every entry's name (hidden ones and directories included, "." and ".."
// left out), and which of them the file list may show: regular files and links to them, not hidden,
// and with a name that can stand on one register line (no line break, not a single blank).
class DirectorySnapshot {
  public:
    // Throws PlatformError when the directory cannot be opened or read.
    static DirectorySnapshot read(const std::string& directory);
    DirectorySnapshot() = default;
    // The index points into the names' storage, so a snapshot moves but is never copied.
    DirectorySnapshot(DirectorySnapshot&&) = default;
    DirectorySnapshot& operator=(DirectorySnapshot&&) = default;
    DirectorySnapshot(const DirectorySnapshot&) = delete;
    DirectorySnapshot& operator=(const DirectorySnapshot&) = delete;

    // An entry of exactly this name, byte for byte, of any kind. A name with "/" is never found.
    bool contains(std::string_view name) const { return index_.contains(name); }
    // An entry whose name equals this one with letter case ignored (by caseFolded).
    bool containsIgnoringCase(std::string_view name) const { return index_.contains(Folded{name}); }
    // An entry whose name equals this one but for the case of ASCII letters.
    bool containsIgnoringAsciiCase(std::string_view name) const { return index_.contains(AsciiFolded{name}); }
    // Every entry, in the order the directory gave them.
    std::size_t entryCount() const { return kinds_.size(); }
    std::string_view entryName(std::size_t i) const { return name(i); }
    // Listable names matching the mask, sorted by lessIgnoringCase.
    std::vector<std::string> listing(const Wildcard& mask) const;
    // Sorts every listable name once, so that each later listing only filters: worth it where one
    // reading is listed under more than one mask, and done where it costs nothing (a thread that reads
    // ahead). Listings are the same with or without it.
    void sortListable();
    // The folders a directory list shows (subdirectoryNames), from this reading.
    std::vector<std::string> folders() const;

    // What an entry is to the lists: listable by the file list, a folder the directory list shows,
    // or neither. Only an entry whose kind the directory does not tell (links, unknown) is stat'ed.
    enum class Kind : std::uint8_t { Listable, Folder, Other };
    static Kind kindOf(int dirFd, const dirent* e);

  private:
    // The index holds entry numbers and finds them by name. It reads the names through the blocks'
    // own storage, which a move hands over unchanged.
    struct Names {
        const char* chars = nullptr;
        const std::uint32_t* starts = nullptr;
        std::string_view operator()(std::uint32_t i) const {
            return {chars + starts[i], starts[i + 1] - starts[i] - 1};
        }
    };
    // A name looked up with letter case ignored, and with that of ASCII letters only.
    struct Folded {
        std::string_view name;
    };
    struct AsciiFolded {
        std::string_view name;
    };
    // Hashed with letter case ignored, so that one index serves both lookups.
    struct NameHash {
        using is_transparent = void;
        Names names;
        std::size_t operator()(std::string_view n) const { return hashIgnoringCase(n); }
        std::size_t operator()(Folded f) const { return hashIgnoringCase(f.name); }
        // Names alike but for ASCII letters' case fold alike, so they share this hash too.
        std::size_t operator()(AsciiFolded f) const { return hashIgnoringCase(f.name); }
        std::size_t operator()(std::uint32_t i) const { return (*this)(names(i)); }
    };
    struct NameEq {
        using is_transparent = void;
        Names names;
        std::string_view text(std::string_view n) const { return n; }
        std::string_view text(std::uint32_t i) const { return names(i); }
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            return text(a) == text(b);
        }
        // The same bytes first: a name found is most often spelt as it stands.
        bool operator()(Folded f, std::uint32_t i) const {
            return f.name == names(i) || equalIgnoringCase(f.name, names(i));
        }
        bool operator()(std::uint32_t i, Folded f) const { return (*this)(f, i); }
        bool operator()(AsciiFolded f, std::uint32_t i) const {
            return equalIgnoringAsciiCase(f.name, names(i));
        }
        bool operator()(std::uint32_t i, AsciiFolded f) const { return (*this)(f, i); }
    };

    // Every name, each followed by a NUL, in the order the directory gave them; where each begins,
    // with one more start past the last. One block instead of a string per name: a plan of 100 000
    // names reads and hashes them in a third of the memory.
    std::vector<char> chars_;
    std::vector<std::uint32_t> starts_{0};
    // Each entry's kind, a byte each.
    std::vector<Kind> kinds_;
    // Listable entries in lessIgnoringCase's order, once sortListable has run.
    std::optional<std::vector<std::uint32_t>> sorted_;
    // Open addressing over four-byte entries keeps the table of 100 000 names in the cache the
    // collision pass works in.
    tsl::robin_set<std::uint32_t, NameHash, NameEq> index_;

    // The entries `keep` takes, in lessIgnoringCase's order of their names; their names.
    template <class Keep> std::vector<CaseKey> sortedEntries(const Keep& keep) const;
    std::vector<std::string> namesOf(const std::vector<CaseKey>& keys) const;
    std::string_view name(std::size_t i) const {
        return Names{chars_.data(), starts_.data()}(static_cast<std::uint32_t>(i));
    }
};

// The folders of `directory` that a directory list shows: not hidden, directories or links to them,
// sorted by lessIgnoringCase. One readdir pass that stats only the entries whose kind it does not
// tell (links, unknown); none where the directory cannot be read.
std::vector<std::string> subdirectoryNames(const std::string& directory);

// Absolute form of a path; "" and relative paths are taken from the process's current directory.
std::string absolutePath(const std::string& path);
// The canonical form of an existing path: absolute, without "." or ".." parts or doubled separators,
// links resolved as the system resolves them. Throws PlatformError when the path does not exist.
std::string canonicalPath(const std::string& path);
// Directory + "/" + name, with a single separator also at the root.
std::string joinPath(const std::string& directory, const std::string& name);

struct DiskFigures {
    long long totalBytes = -1;
    long long freeBytes = -1; // available to this user
};
// The figures of the file system holding `path`; -1 where they cannot be had.
DiskFigures diskFigures(const std::string& path);

} // namespace kd2
