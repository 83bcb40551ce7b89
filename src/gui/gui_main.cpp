// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/gui_main.h"

#include "gui/deferred_pictures.h"
#include "gui/deferred_sound.h"
#include "gui/developer_open.h"
#include "gui/font_config_warm_up.h"
#include "gui/main_window.h"
#include "gui/pictures.h"
#include "gui/qt_dialogs.h"
#include "gui/qt_printer.h"
#include "gui/slovak_texts.h"
#include "gui/tool_style.h"
#include "messages/texts.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace kd2::gui {

namespace {
bool haveDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    // Qt's platforms that draw into memory need no display either (tests, benchmarks).
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    bool inMemory = platform && (std::strncmp(platform, "offscreen", 9) == 0 ||
                                 std::strncmp(platform, "minimal", 7) == 0);
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || inMemory;
}

// Developer switches: "--screenshot FILE" saves the window as a PNG once the start-up step has run,
// "--quit-when-shown" ends the tool at the same moment; both then leave. "--open WINDOW" first opens
// a side window over it (developer_open.h).
struct DeveloperSwitches {
    QString screenshot;
    QString open;
    bool quitWhenShown = false;
};

DeveloperSwitches readSwitches(int argc, char** argv) {
    DeveloperSwitches s;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc)
            s.screenshot = QString::fromLocal8Bit(argv[++i]);
        if (std::strcmp(argv[i], "--quit-when-shown") == 0) s.quitWhenShown = true;
        if (std::strcmp(argv[i], "--open") == 0 && i + 1 < argc) s.open = QString::fromLocal8Bit(argv[++i]);
    }
    return s;
}

void leaveWhenStarted(const DeveloperSwitches& s, MainWindow& window) {
    bool sideWindow = !s.open.isEmpty() && openWhenStarted(window, s.open, 100);
    if (s.screenshot.isEmpty() && !s.quitWhenShown) return;
    // After the start-up step (1 ms) and what it shows has been painted.
    QTimer::singleShot(s.screenshot.isEmpty() ? 0
                       : sideWindow           ? 1500
                                              : 300,
                       &window, [s, &window] {
                           if (!s.screenshot.isEmpty()) {
                               QPixmap shot = window.screen()->grabWindow(0);
                               if (shot.isNull() || shot.size().isEmpty()) shot = window.grab();
                               if (!shot.save(s.screenshot, "PNG"))
                                   std::fprintf(stderr, "kodrava2: %s\n", tr("cannot save the screenshot"));
                           }
                           QApplication::quit();
                       });
}
} // namespace

int runWindow(int argc, char** argv, const char* directory) {
    if (!haveDisplay()) {
        std::fprintf(
            stderr, "kodrava2: %s\n",
            tr("no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use the "
               "command line instead: kodrava2 --help"));
        return 2;
    }
    DeveloperSwitches switches = readSwitches(argc, argv);
    FontConfigWarmUp fonts;
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    QApplication::setStyle(new ToolStyle);
    QApplication::setApplicationName(QStringLiteral("kodrava2"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("kodrava2"));
    QApplication::setWindowIcon(applicationIcon());
    SlovakTexts slovak;

    QtDialogs dialogs;
    std::optional<SupportFiles> support;
    try {
        support = SupportFiles::fromEnvironment();
    } catch (const std::exception& e) {
        // No folder for the support files: the window cannot start.
        std::fprintf(stderr, "kodrava2: %s\n", e.what());
        dialogs.message(e.what());
        return 2;
    }
    // "Missing file, install again" would mislead where no file can be there: said as it is.
    if (auto refusal = support->notAFolder()) {
        std::fprintf(stderr, "kodrava2: %s\n", refusal->c_str());
        dialogs.message(*refusal);
        return 2;
    }
    std::optional<Application> started;
    try {
        started.emplace(dialogs, *support, directory && *directory ? directory : ".",
                        Devices{&deferredPictures(), deferredWavReader(), deferredAudioOutput()});
    } catch (const PlatformError& e) {
        // Started in a directory that has been removed: there is no directory to begin in.
        std::fprintf(stderr, "kodrava2: %s\n", e.what());
        dialogs.message(e.what());
        return 2;
    }
    Application& app = *started;
    // The directory is read while the window is built; its first showing lists that reading.
    app.form1.FileListBox1.readAhead();
    QtPrinter printer;
    app.form1.usePrinter(printer);
    fonts.finish();
    MainWindow window(app, sideWindows(app, dialogs, printer));
    dialogs.setParent(&window);
    printer.setDialogParent(&window);
    window.show();
    leaveWhenStarted(switches, window);
    return QApplication::exec();
}

} // namespace kd2::gui
