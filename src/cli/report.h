#pragma once

#include "cli/session.h"

#include <ostream>
#include <string>
#include <vector>

namespace kd2 {

// The register view's lines without the trailing ones that are empty or a single blank.
std::vector<std::string> visibleRegister(const LineList& view);
// Text: the register on `out`, every message on `err`. JSON: one object on `out`.
void printReport(const Session& session, bool json, std::ostream& out, std::ostream& err);
// Prints a usage error or a refusal to start and returns exit status 2.
int failUsage(const std::string& message);

} // namespace kd2
