// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "viewer/picture.h"

// The pictures module: the viewer's decoders (libjpeg, Qt's bitmap and icon readers, the metafile
// players), loaded by the window only when the viewer first opens a
// picture. It lies beside the window module.
namespace kd2 {
inline constexpr const char* PicturesModuleFile = "libkodrava2-pictures.so";
inline constexpr const char* PicturesEntryName = "kodrava2_pictures";
using PicturesEntry = const PictureLoader*();
} // namespace kd2
