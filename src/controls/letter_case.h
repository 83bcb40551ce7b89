#pragma once

#include "controls/directory.h"

#include <string>
#include <string_view>
#include <vector>

namespace kd2 {

// How a volume tells names apart: byte for byte, or with letter case ignored (exFAT and FAT camera
// cards, NTFS, an ext4 folder with the casefold attribute).
enum class LetterCase { Significant, Ignored };

// The name as a volume that ignores letter case compares it: every letter in upper case, as the
// upcase tables of exFAT and NTFS map it (ASCII directly, other letters of UTF-8 through the C
// library's Unicode tables). Bytes that are not UTF-8 stay as they are.
std::string caseFolded(std::string_view name);

// The name with the case of every letter turned round (a.JPG -> A.jpg); the name itself when it has
// no letter.
std::string caseTurned(std::string_view name);

// Asks the volume holding `directory` once whether it ignores letter case. `entries` is a reading of
// that directory just made. The first entry with a letter whose case-turned spelling is not an entry
// too is looked up under that spelling with one fstatat: found, the volume resolved it ignoring case
// (FUSE numbers each spelling of a name as an inode of its own, so the inode numbers cannot confirm
// it; a file of that spelling created in between can only make the plan refuse more). Both spellings
// listed: the volume tells them apart. No entry with a letter: the folder's casefold attribute
// decides, and without it every comparison reads alike either way, since no existing name has a
// letter whose case could differ. Nothing is ever created.
LetterCase probeLetterCase(const std::string& directory, const DirectorySnapshot& entries);

// Every entry name of a reading, found with letter case ignored (by caseFolded).
class FoldedNames {
  public:
    explicit FoldedNames(const DirectorySnapshot& entries);
    // The index points into the folded names' block, which a move hands over unchanged.
    FoldedNames(FoldedNames&&) = default;
    FoldedNames& operator=(FoldedNames&&) = default;
    FoldedNames(const FoldedNames&) = delete;
    FoldedNames& operator=(const FoldedNames&) = delete;
    bool contains(std::string_view name) const;

  private:
    std::vector<char> chars_;
    absl::flat_hash_set<std::string_view> index_;
};

} // namespace kd2
