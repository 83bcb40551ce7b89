// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <thread>

namespace kd2::gui {

// Reads the desktop's font configuration on a thread of its own while Qt connects to the display.
// Qt's font database reads it (some sixty XML files, about 5 ms) the first time a widget asks for a
// font, on the window's thread; read here first, that first request finds it ready. Fontconfig's
// start is safe from any thread, and one that finds it already made takes that one.
class FontConfigWarmUp {
  public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until the configuration is read, so that the window's thread never reads it a second time.
    void finish();

  private:
    std::thread reading_;
};

} // namespace kd2::gui
