// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "photo_time_module.h"

#include "photo_time/taken_time.h"

// Exported by name: the only symbol of the photo time module that the command line looks up.
extern "C" __attribute__((visibility("default"))) bool kodrava2_taken_time(const char* path,
                                                                           kd2::WallClockTime* taken) {
    auto time = kd2::takenTime(path);
    if (!time) return false;
    *taken = *time;
    return true;
}
