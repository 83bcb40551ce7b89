// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A module linked with fontconfig, whose copyright file is a plain notice that a person read.
#include <fontconfig/fontconfig.h>

void useTheLibrary() {
    FcInit();
}
