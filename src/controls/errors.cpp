/*
 * Turns an errno value, saved by the caller, into one readable message.
 */
#include "controls/errors.h"

#include <cstring>

namespace kd2 {

std::string describeSystemError(const std::string& what, const std::string& path, int err) {
    return what + ": " + path + ": " + std::strerror(err);
}

} // namespace kd2
