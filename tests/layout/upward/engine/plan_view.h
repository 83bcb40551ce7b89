// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// An engine header that reaches up into the main window: the layer check must refuse it.
#pragma once

#include "main_window/main_window_state.h"
