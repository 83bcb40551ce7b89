// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A verb that replays the main window's model and reads a control model: the layer check must
// refuse both includes.
#include "controls/line_list.h"
#include "engine/directory_plan.h"
#include "main_window/main_window_state.h"
