// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/about_form.h"

#include "help/about_picture.h"

namespace kd2 {

// Hides the about window on its button's click and supplies its picture, which is fetched only
// when the bitmap is read as a string.
TForm2::Picture::Bitmap::operator const std::string&() const {
    return aboutPicture();
}

TForm2::TForm2() : Image1{{}, 321, 177} {
    handlers_ += Button1.OnClick.wire([this] { Button1Click(); });
}

void TForm2::Button1Click() {
    Visible = false;
}

} // namespace kd2
