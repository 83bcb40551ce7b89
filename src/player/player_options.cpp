#include "player/player_form.h"

namespace kd2 {

TForm6::TForm6(LineList& settings, std::string settingsPath)
    : settings_(settings), settingsPath_(std::move(settingsPath)) {
    CheckBox1.Checked.onChange([this] { CheckBox1Click(); });
    CheckBox2.Checked.onChange([this] { CheckBox2Click(); });
}

void TForm6::CheckBox1Click() {
    settings_.put(13, CheckBox1.Checked() ? "True" : "False");
}

void TForm6::CheckBox2Click() {
    settings_.put(14, CheckBox2.Checked() ? "True" : "False");
}

void TForm6::FormClose() {
    settings_.save(settingsPath_);
}

} // namespace kd2
