// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/controls.h"
#include "help/window_texts.h"

#include <string>

namespace kd2 {

// The about window's model: fixed texts and a picture; it holds no state but whether it is shown.
class TForm2 {
  public:
    static constexpr const char* Caption = about_window_texts::Caption;

    // The picture: a Windows bitmap file, drawn stretched over its area.
    struct Picture {
        // The whole .bmp file. Drawn at its first use, when the window is first shown: drawing it
        // costs more than a whole plan, and most starts of the window never show it.
        struct Bitmap {
            operator const std::string&() const;
        } bitmap;
        int width; // the area it is drawn into
        int height;
    };
    const Picture Image1;

    static constexpr const char* StaticText2 = about_window_texts::StaticText2;
    static constexpr const char* StaticText4 = about_window_texts::StaticText4;
    static constexpr const char* GroupBox1 = about_window_texts::GroupBox1;
    static constexpr const char* StaticText5 = about_window_texts::StaticText5;
    static constexpr const char* StaticText6 = about_window_texts::StaticText6;
    static constexpr const char* StaticText7 = about_window_texts::StaticText7;

    Button Button1{about_window_texts::Button1, ""};

    // Whether the window is on the screen; "OK" and the close box clear it.
    Prop<bool> Visible{false};

    TForm2();
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;

    void Button1Click();

  private:
    Subscriptions handlers_;
};

} // namespace kd2
