// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace kd2::test {

// Opens the other end of a FIFO whenever someone waits on it, and closes it again at once, so that
// code which opens the FIFO without O_NONBLOCK gets an empty read instead of waiting for ever.
class FifoPeer {
  public:
    explicit FifoPeer(std::string path)
        : path_(std::move(path)), thread_([this] {
              while (!stop_) {
                  for (int flags : {O_WRONLY | O_NONBLOCK, O_RDONLY | O_NONBLOCK})
                      if (int fd = ::open(path_.c_str(), flags | O_CLOEXEC); fd >= 0) drainAndClose(fd);
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    ~FifoPeer() {
        stop_ = true;
        thread_.join();
    }
    FifoPeer(const FifoPeer&) = delete;
    FifoPeer& operator=(const FifoPeer&) = delete;

  private:
    static void drainAndClose(int fd) {
        char buf[4096];
        while (::read(fd, buf, sizeof buf) > 0) {
        }
        ::close(fd);
    }

    std::string path_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace kd2::test
