// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "viewer/picture.h"

namespace kd2::gui {

// The viewer's decoders from the pictures module, which is loaded when the viewer first opens a
// picture: the window starts without libjpeg and the metafile libraries. A module that cannot be
// loaded is reported as a platform error naming it.
const PictureLoader& deferredPictures();

} // namespace kd2::gui
