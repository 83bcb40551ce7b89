// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace kd2::bench {

// A scratch directory under /tmp, removed with its files at the end.
class ScratchDir {
  public:
    explicit ScratchDir(const std::string& tag);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Empties the directory (files only) and creates an empty file for each name.
    void recreate(const std::vector<std::string>& names) const;

  private:
    std::string path_;
};

// Names "<prefix><index>.<ext>" for index 0 .. count - 1, zero-padded to `width`, in a shuffled order
// so that neither the listing nor the sort starts from sorted input.
std::vector<std::string> makeNames(const std::string& prefix, std::size_t count, int width,
                                   const std::string& ext);
std::size_t totalBytes(const std::vector<std::string>& names);

double milliseconds(const std::function<void()>& work);
double median(std::vector<double> values);

// The highest number of heap bytes in use while `work` runs, above what was in use before it: every
// operator new of the process is counted (with malloc's usable size, so allocator rounding counts).
long long peakHeapGrowth(const std::function<void()>& work);
// The process's peak resident size so far, in bytes (getrusage).
long long peakResident();

// How a process started by runProcess ended: its exit status (-1 when a signal ended it), its whole
// life in ms, start-up and exit included, and its peak resident size.
struct Finished {
    int status;
    double ms;
    long long peakRssBytes;
};
// Starts `argv` (a path, not looked up on PATH) with stdout and stderr on /dev/null and waits for it.
Finished runProcess(const std::vector<std::string>& argv);

} // namespace kd2::bench
