#pragma once

#include "controls/errors.h"

namespace kd2 {

// The starts of the device's own messages; the decoder's or the sound output's text follows after
// a colon.
constexpr const char* CannotOpenSoundFile = "Zvukový súbor sa nedá otvoriť";
constexpr const char* CannotOpenSoundDevice = "Zvukové zariadenie sa nedá otvoriť";

// A failure of the media device. It is a platform error like any other: it leaves the handler and
// its text is shown in a message box.
class EMCIDeviceError : public PlatformError {
  public:
    using PlatformError::PlatformError;
};

} // namespace kd2
