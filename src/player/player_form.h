#pragma once

#include "controls/controls.h"
#include "controls/line_list.h"

#include <string>

namespace kd2 {

// The WAV player window's model: its two link boxes, kept in the main window's settings list.
class TForm6 {
  public:
    TForm6(LineList& settings, std::string settingsPath);
    TForm6(const TForm6&) = delete;
    TForm6& operator=(const TForm6&) = delete;

    CheckBox CheckBox1{"Choď na + Play", "Stlačením tlačidla Choď na ... sa zároveň aktivuje funkcia PLAY.",
                       false};
    CheckBox CheckBox2{"Vyber zo zoznamu + Play",
                       "Stlačením tlačidla Vyber zo zoznamu > sa zároveň aktivuje funkcia PLAY.", false};

    void CheckBox1Click();
    void CheckBox2Click();
    // Closing the window saves the settings list. Throws PlatformError when it cannot be written.
    void FormClose();

  private:
    LineList& settings_;
    std::string settingsPath_;
};

} // namespace kd2
