#include "cli/report.h"

#include <iostream>
#include <nlohmann/json.hpp>

namespace kd2 {

std::vector<std::string> visibleRegister(const LineList& view) {
    std::size_t end = view.size();
    while (end > 0 && (view.line(end - 1).empty() || view.line(end - 1) == " "))
        --end;
    return {view.lines().begin(), view.lines().begin() + static_cast<std::ptrdiff_t>(end)};
}

void printReport(const Session& session, bool json, std::ostream& out, std::ostream& err) {
    const TForm1& f = session.form();
    auto lines = visibleRegister(f.RichEdit1);
    auto messages = session.messages();
    if (!json) {
        for (const auto& l : lines)
            out << l << '\n';
        for (const auto& m : messages)
            err << m << '\n';
        return;
    }
    nlohmann::json j;
    j["panels"] = {f.StatusBar1.panel(0)(), f.StatusBar1.panel(1)(), f.StatusBar1.panel(2)()};
    j["labels"] = {{"Label1", f.Label1.Caption()},
                   {"Label9", f.Label9.Caption()},
                   {"Label10", f.Label10.Caption()},
                   {"Label11", f.Label11.Caption()}};
    const Button* buttons[] = {&f.Button1, &f.Button2, &f.Button3, &f.Button4,
                               &f.Button5, &f.Button6, &f.Button7};
    nlohmann::json enabled = nlohmann::json::object();
    for (int i = 0; i < 7; ++i)
        enabled["Button" + std::to_string(i + 1)] = buttons[i]->Enabled();
    j["enabled"] = enabled;
    j["FileCount"] = f.FileCount;
    j["register"] = lines;
    j["messages"] = messages;
    // File names need not be UTF-8: show what cannot be decoded as replacement characters.
    out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

int failUsage(const std::string& message) {
    std::cerr << message << '\n';
    return 2;
}

} // namespace kd2
