// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "settings/support_files.h"

#include <string>

namespace kd2 {

// The folder of the support files' templates that came with the tool: share/kodrava2 beside the
// executable (the build tree) or beside its bin/ (an installation). "" when neither holds both files.
std::string supportTemplatesBeside(const std::string& executableFolder);

// A user's first start: when the support folder does not exist at all, it is made with copies of the
// templates in `templates`. True when it was made. A folder that exists is left as it is, however
// incomplete: that is a damaged installation, which the start refuses. Throws PlatformError when the
// folder cannot be made; nothing is left half made.
bool createSupportFolderFromTemplates(const SupportFiles& files, const std::string& templates);

} // namespace kd2
