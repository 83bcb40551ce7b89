// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "bench_support.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <new>
#include <random>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Supplies the benchmarks with scratch directories, name lists, timers, a heap count and child
// processes. The global operator new and delete at the end send allocations through counted and
// uncounted, which share two atomics, the bytes in use and their highest value; peakHeapGrowth
// resets and reads these around a piece of work. runProcess times a child's life through
// milliseconds and takes its exit status and peak memory from wait4.
extern char** environ;

namespace kd2::bench {

ScratchDir::ScratchDir(const std::string& tag) {
    std::string tmpl = "/tmp/kd2bench-" + tag + "-XXXXXX";
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

ScratchDir::~ScratchDir() {
    recreate({});
    ::rmdir(path_.c_str());
}

void ScratchDir::recreate(const std::vector<std::string>& names) const {
    int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) throw std::runtime_error("cannot open " + path_);
    std::vector<std::string> old;
    // closedir also closes the descriptor behind the stream, so the stream gets a duplicate and fd
    // stays usable for unlinkat and openat.
    if (DIR* d = ::fdopendir(::dup(fd))) {
        while (const dirent* e = ::readdir(d))
            if (e->d_type == DT_REG) old.emplace_back(e->d_name);
        ::closedir(d);
    }
    for (const auto& n : old)
        ::unlinkat(fd, n.c_str(), 0);
    for (const auto& n : names) {
        // O_EXCL turns a repeated name into an error instead of a directory with fewer files than
        // names.
        int f = ::openat(fd, n.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (f < 0) throw std::runtime_error("cannot create " + n);
        ::close(f);
    }
    ::close(fd);
}

std::vector<std::string> makeNames(const std::string& prefix, std::size_t count, int width,
                                   const std::string& ext) {
    std::vector<std::string> names;
    names.reserve(count);
    char buf[64];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(buf, sizeof buf, "%0*zu", width, i);
        names.push_back(prefix + buf + "." + ext);
    }
    // The fixed seed makes the order depend on the count alone: two lists of equal length are
    // shuffled alike, so equal positions carry equal indexes.
    std::shuffle(names.begin(), names.end(), std::mt19937(20011));
    return names;
}

std::size_t totalBytes(const std::vector<std::string>& names) {
    std::size_t n = 0;
    for (const auto& s : names)
        n += s.size();
    return n;
}

double milliseconds(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    // Needs at least one value. Sorted values 1, 2, 3, 10 give n = 4 and the mean of positions 1
    // and 2, which is 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

namespace {
std::atomic<long long> heapInUse{0};
std::atomic<long long> heapPeak{0};

void* counted(std::size_t size) {
    // malloc(0) may return null, which the next line would take for exhausted memory.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    long long now = heapInUse += static_cast<long long>(::malloc_usable_size(p));
    long long peak = heapPeak.load();
    // A failed exchange loads the current peak into `peak`, so the loop ends once `now` is stored
    // or another thread has stored at least as much.
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void uncounted(void* p) noexcept {
    if (!p) return;
    // The size must be read before free, and by the same measure that counted added.
    heapInUse -= static_cast<long long>(::malloc_usable_size(p));
    std::free(p);
}
} // namespace

long long peakHeapGrowth(const std::function<void()>& work) {
    long long base = heapInUse.load();
    // Starting the peak at the present use drops earlier peaks; a nested call would reset the
    // outer one's peak too.
    heapPeak = base;
    work();
    return heapPeak.load() - base;
}

long long peakResident() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss * 1024LL; // ru_maxrss is in KiB
}

Finished runProcess(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Finished f{};
    pid_t pid = 0;
    f.ms = milliseconds([&] {
        if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0)
            throw std::runtime_error("cannot start " + argv[0]);
        int wstatus = 0;
        rusage usage{};
        // A signal can interrupt the wait, so EINTR alone tries again.
        while (::wait4(pid, &wstatus, 0, &usage) < 0)
            if (errno != EINTR) throw std::runtime_error("wait4 failed");
        f.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
        f.peakRssBytes = usage.ru_maxrss * 1024LL;
    });
    posix_spawn_file_actions_destroy(&actions);
    return f;
}

} // namespace kd2::bench

void* operator new(std::size_t size) {
    return kd2::bench::counted(size);
}
void* operator new[](std::size_t size) {
    return kd2::bench::counted(size);
}
void operator delete(void* p) noexcept {
    kd2::bench::uncounted(p);
}
void operator delete[](void* p) noexcept {
    kd2::bench::uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
    kd2::bench::uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    kd2::bench::uncounted(p);
}
