#pragma once

#include <string>
#include <string_view>

namespace kd2 {

// Reads a whole file; throws PlatformError when it cannot.
std::string readWholeFile(const std::string& path);
// Creates or truncates the file and writes `bytes`; throws PlatformError when it cannot.
void writeWholeFile(const std::string& path, std::string_view bytes);
// As writeWholeFile, then makes the file and its directory entry durable (fsync of both).
void writeWholeFileDurably(const std::string& path, std::string_view bytes);
bool regularFileExists(const std::string& path);

} // namespace kd2
