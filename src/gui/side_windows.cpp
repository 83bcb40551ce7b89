#include "gui/side_windows.h"

#include "app/application.h"
#include "gui/help/about_window.h"
#include "gui/help/help_window.h"
#include "gui/player/player_window.h"
#include "gui/viewer/viewer_window.h"

#include <QPointer>

#include <memory>

namespace kd2::gui {

namespace {
// Builds the window at its first showing, over the window that asks for it, and shows it modally.
template <class Window> std::function<void(QWidget*)> opener(std::function<Window*(QWidget*)> build) {
    auto window = std::make_shared<QPointer<Window>>();
    return [window, build](QWidget* parent) {
        if (!*window) *window = build(parent);
        (*window)->exec();
    };
}
} // namespace

SideWindowOpeners sideWindows(Application& app, Dialogs& dialogs, Printer& printer) {
    return {
        opener<HelpWindow>([&](QWidget* p) { return new HelpWindow(app.form4, printer, dialogs, p); }),
        opener<AboutWindow>([&](QWidget* p) { return new AboutWindow(app.form2, p); }),
        opener<ViewerWindow>([&](QWidget* p) { return new ViewerWindow(app.form5, dialogs, p); }),
        opener<PlayerWindow>([&](QWidget* p) { return new PlayerWindow(app.form6, dialogs, p); }),
    };
}

} // namespace kd2::gui
