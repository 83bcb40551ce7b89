#pragma once

#include "controls/controls.h"

#include <string>

namespace kd2 {

// The about window's model: fixed texts and a picture; it holds no state but whether it is shown.
class TForm2 {
  public:
    static constexpr const char* Caption = "Autor";

    // The picture: a Windows bitmap file, drawn stretched over its area.
    struct Picture {
        // The whole .bmp file. Drawn at its first use, as drawing it costs more than a whole plan of
        // the command line, which never shows it.
        struct Bitmap {
            operator const std::string&() const;
        } bitmap;
        int width; // the area it is drawn into
        int height;
    };
    const Picture Image1;

    static constexpr const char* StaticText2 = "Aktualizované: Február 2001";
    static constexpr const char* StaticText4 = "Vytvorené v C++ a Qt 6";
    static constexpr const char* GroupBox1 = "Kontakt:";
    static constexpr const char* StaticText5 = "Dravenik";
    static constexpr const char* StaticText6 = "Vodná 7, 949 01 Nitra";
    static constexpr const char* StaticText7 = "037/000 00 00, dravenik@example.com";

    Button Button1{"OK", ""};

    // Whether the window is on the screen; "OK" and the close box clear it.
    Prop<bool> Visible{false};

    TForm2();
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;

    void Button1Click();
};

} // namespace kd2
