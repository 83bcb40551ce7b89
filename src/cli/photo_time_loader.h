// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "engine/listing_order.h"

namespace kd2 {

// The time each picture was taken, from the photo time module, loaded now: it lies beside the
// executable in the build tree and in lib/kodrava2 beside bin/ when installed. Throws PlatformError
// naming the file where it cannot be loaded.
TakenTime loadTakenTime();

} // namespace kd2
