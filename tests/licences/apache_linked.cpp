// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A module linked with an Apache-2.0 library, which the licence check must refuse.
#include <benchmark/benchmark.h>

void useTheLibrary() {
    benchmark::Initialize(nullptr, nullptr);
}
