#pragma once

#include "controls/controls.h"
#include "controls/line_list.h"

#include <array>
#include <string>

namespace kd2 {

// The image viewer window's model: its three display options, kept in the main window's settings list.
class TForm5 {
  public:
    // `settings` is the main window's settings list; `settingsPath` where it is saved on close.
    TForm5(LineList& settings, std::string settingsPath);
    TForm5(const TForm5&) = delete;
    TForm5& operator=(const TForm5&) = delete;

    CheckBox CheckBox1{"Auto Zoom", "Obraz zväčší na celú velkosť okna.", true};
    CheckBox CheckBox2{"Centrovať", "Vycestuje obraz do stredu okna.", true};
    CheckBox CheckBox3{"Speed load", "Načítavanie po roadkoch.", true};

    // How the picture area shows its picture; the screen follows these.
    struct PictureArea {
        bool stretch = true;
        bool autoSize = false;
        bool centre = true;
        bool incremental = true;
        int width = 433;
        int height = 361;
        bool scrollBoxAutoScroll = false;
    } Image1;
    // Bevel of the status bar's five panels: true = lowered.
    std::array<bool, 5> StatusPanelLowered{false, true, true, true, false};

    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    // Closing the window saves the settings list. Throws PlatformError when it cannot be written.
    void FormClose();

  private:
    LineList& settings_;
    std::string settingsPath_;
};

} // namespace kd2
