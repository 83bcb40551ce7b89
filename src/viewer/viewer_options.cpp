// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "viewer/viewer_form.h"

namespace kd2 {

// Height first, then width, as the box's outer size is given.
void TForm5::resizeArea(int height, int width) {
    Image1.setHeight(height);
    Image1.setWidth(width);
}

void TForm5::CheckBox1Click() {
    bool on = CheckBox1.Checked();
    Image1.Stretch = on;
    settings_.set(&Settings::viewerAutoZoom, on);
    StatusBar1.Lowered[2] = on;
    Image1.AutoSize = !on;
    if (on)
        resizeArea(ScrollBox::Height, ScrollBox::Width);
    else
        resizeArea(PictureArea::InitialSide, PictureArea::InitialSide);
    ScrollBox1.AutoScroll = !on;
    CheckBox2.Enabled = on;
    // Without zoom there is nothing to centre in; unchecking runs the centring's own off action.
    if (!on) CheckBox2.Checked = false;
}

void TForm5::CheckBox2Click() {
    bool on = CheckBox2.Checked();
    if (on) {
        Image1.AutoSize = true;
        Image1.Center = true;
    } else {
        Image1.AutoSize = false;
        resizeArea(ScrollBox::Height, ScrollBox::Width);
        Image1.Center = false;
    }
    settings_.set(&Settings::viewerCentring, on);
    StatusBar1.Lowered[1] = on;
}

void TForm5::CheckBox3Click() {
    bool on = CheckBox3.Checked();
    Image1.IncrementalDisplay = on;
    settings_.set(&Settings::viewerSpeedLoad, on);
    StatusBar1.Lowered[3] = on;
}

} // namespace kd2
