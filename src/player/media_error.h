// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "messages/errors.h"
#include "player/player_texts.h"

namespace kd2 {

// A failure of the media device. It is a platform error like any other: it leaves the handler and
// its text is shown in a message box.
class EMCIDeviceError : public PlatformError {
  public:
    using PlatformError::PlatformError;
};

} // namespace kd2
