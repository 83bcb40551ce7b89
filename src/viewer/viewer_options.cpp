#include "viewer/viewer_form.h"

namespace kd2 {
namespace {

const char* flag(bool on) {
    return on ? "True" : "False";
}

} // namespace

TForm5::TForm5(LineList& settings, std::string settingsPath)
    : settings_(settings), settingsPath_(std::move(settingsPath)) {
    CheckBox1.Checked.onChange([this] { CheckBox1Click(); });
    CheckBox2.Checked.onChange([this] { CheckBox2Click(); });
    CheckBox3.Checked.onChange([this] { CheckBox3Click(); });
}

void TForm5::CheckBox1Click() {
    bool on = CheckBox1.Checked();
    Image1.stretch = on;
    settings_.put(11, flag(on));
    StatusPanelLowered[2] = on;
    Image1.autoSize = !on;
    Image1.height = on ? 361 : 105;
    Image1.width = on ? 433 : 105;
    Image1.scrollBoxAutoScroll = !on;
    CheckBox2.Enabled = on;
    // Without zoom there is nothing to centre in; unchecking runs the centring's own off action.
    if (!on) CheckBox2.Checked = false;
}

void TForm5::CheckBox2Click() {
    bool on = CheckBox2.Checked();
    if (on) {
        Image1.autoSize = true;
        Image1.centre = true;
    } else {
        Image1.autoSize = false;
        Image1.height = 361;
        Image1.width = 433;
        Image1.centre = false;
    }
    settings_.put(10, flag(on));
    StatusPanelLowered[1] = on;
}

void TForm5::CheckBox3Click() {
    bool on = CheckBox3.Checked();
    Image1.incremental = on;
    settings_.put(12, flag(on));
    StatusPanelLowered[3] = on;
}

void TForm5::FormClose() {
    settings_.save(settingsPath_);
}

} // namespace kd2
