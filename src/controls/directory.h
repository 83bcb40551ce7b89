#pragma once

#include "controls/wildcard.h"

#include <absl/container/flat_hash_set.h>

#include <string>
#include <string_view>
#include <vector>

namespace kd2 {

// One read of a directory: every entry's name (hidden ones and directories included, "." and ".."
// left out), and which of them the file list may show: regular files and links to them, not hidden,
// and with a name that can stand on one register line (no line break, not a single blank).
class DirectorySnapshot {
  public:
    // Throws PlatformError when the directory cannot be opened or read.
    static DirectorySnapshot read(const std::string& directory);
    DirectorySnapshot() = default;
    // The index points into the names, so a snapshot moves but is never copied.
    DirectorySnapshot(DirectorySnapshot&&) = default;
    DirectorySnapshot& operator=(DirectorySnapshot&&) = default;
    DirectorySnapshot(const DirectorySnapshot&) = delete;
    DirectorySnapshot& operator=(const DirectorySnapshot&) = delete;

    // An entry of exactly this name, byte for byte, of any kind. A name with "/" is never found.
    bool contains(std::string_view name) const { return index_.count(name) != 0; }
    // Listable names matching the mask, sorted by lessIgnoringCase.
    std::vector<std::string> listing(const Wildcard& mask) const;

  private:
    std::vector<std::string> names_;
    std::vector<bool> listable_;
    // Open addressing keeps a lookup to about one cache miss, which is what a plan of 100 000
    // names spends its collision pass on.
    absl::flat_hash_set<std::string_view> index_;
};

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

// The mount points of the system, the desktop's stand-in for drives; "/" at least.
std::vector<std::string> mountPoints();
// The mount point holding `path`.
std::string mountPointOf(const std::string& path, const std::vector<std::string>& mounts);

} // namespace kd2
