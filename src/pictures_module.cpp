// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures_module.h"

#include "pictures/picture_files.h"

// Exported by name: the only symbol of the pictures module that the window looks up.
extern "C" __attribute__((visibility("default"))) const kd2::PictureLoader* kodrava2_pictures() {
    static const kd2::PictureFiles decoders;
    return &decoders;
}
