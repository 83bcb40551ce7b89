#include "cli/session.h"

#include "controls/errors.h"
#include "controls/whole_file.h"

#include <cerrno>
#include <dirent.h>

namespace kd2 {
namespace {

std::optional<std::string> missingSupportFiles(const SupportFiles& support) {
    std::string missing;
    for (const auto& path : {support.templatePath(), support.settingsPath()}) {
        if (regularFileExists(path)) continue;
        if (!missing.empty()) missing += "\n";
        missing += missingSupportFileText(path.substr(path.rfind('/') + 1)) + " (" + path + ")";
    }
    if (missing.empty()) return std::nullopt;
    return missing;
}

std::optional<std::string> unreadableDirectory(const std::string& directory) {
    DIR* d = ::opendir(directory.c_str());
    if (!d) return describeSystemError("Cannot read the directory", directory, errno);
    ::closedir(d);
    return std::nullopt;
}

} // namespace

Session::Session(SupportFiles support) : app_(dialogs_, std::move(support)) {}

std::optional<std::string> Session::start(const std::string& directory) {
    if (auto missing = missingSupportFiles(app_.form1.support)) return missing;
    if (auto unreadable = unreadableDirectory(directory)) return unreadable;
    TForm1& f = app_.form1;
    f.dispatch([&] { f.Timer1.tick(); });
    f.dispatch([&] { f.DirectoryListBox1.setDirectory(directory); });
    return std::nullopt;
}

void Session::plan(const std::string& base, long long start, const std::string& extension) {
    TForm1& f = app_.form1;
    f.dispatch([&] { f.Edit1.Text = base; });
    f.dispatch([&] { f.SpinEdit1.setValue(start); });
    f.dispatch([&] { f.Edit2.Text = extension; });
    f.dispatch([&] { f.Button6Click(); });
}

void Session::exportRegister(const std::string& file) {
    dialogs_.fileAnswers = {file};
    press(app_.form1.Button1);
}

void Session::importRegister(const std::string& file) {
    dialogs_.fileAnswers = {file};
    press(app_.form1.Button2);
}

void Session::run(const std::string& registerFile) {
    dialogs_.confirmAnswers = {!registerFile.empty()};
    dialogs_.fileAnswers.clear();
    if (!registerFile.empty()) dialogs_.fileAnswers.push_back(registerFile);
    press(app_.form1.Button3);
}

void Session::press(Button& button) {
    app_.form1.dispatch([&] { button.click(); });
    dialogs_.confirmAnswers.clear();
    dialogs_.fileAnswers.clear();
}

} // namespace kd2
