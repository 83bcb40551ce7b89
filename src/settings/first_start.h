// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "settings/support_files.h"

#include <string>
#include <vector>

namespace kd2 {

// The support files' templates that came with the tool: share/kodrava2 beside the executable (the
// build tree) or beside its bin/ (an installation).
struct SupportTemplates {
    std::string folder; // the one that holds both; "" when neither does
    // When neither does: the templates missing from the first of the two that exists, or else from
    // an installation's, as paths.
    std::vector<std::string> missing;
};
SupportTemplates supportTemplatesBeside(const std::string& executableFolder);
// What a first start says when it cannot make the support folder for want of its templates.
std::string missingTemplatesText(const SupportFiles& files, const SupportTemplates& templates);

// No entry stands where the support folder belongs, and one can be made there.
bool isFirstStart(const SupportFiles& files);

// A user's first start: when the support folder does not exist at all, it is made with copies of the
// templates in `templates`. True when it was made. A folder that exists is left as it is, however
// incomplete: that is a damaged installation, which the start refuses. Throws PlatformError when the
// folder cannot be made; nothing is left half made.
bool createSupportFolderFromTemplates(const SupportFiles& files, const std::string& templates);

} // namespace kd2
