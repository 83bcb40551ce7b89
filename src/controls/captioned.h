#pragma once

namespace kd2 {

// A control's caption and its hint, as a window's table of texts keeps them.
struct Captioned {
    const char* caption;
    const char* hint;
};

} // namespace kd2
