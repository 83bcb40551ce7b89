#pragma once

#include <stdexcept>
#include <string>

namespace kd2 {

// An error of a platform operation (file, directory, rename). Handlers let it escape; the dispatcher
// of the window's events shows its text to the user and the handler ends there.
class PlatformError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Builds "what: path: strerror(err)".
std::string describeSystemError(const std::string& what, const std::string& path, int err);

} // namespace kd2
