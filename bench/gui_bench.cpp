// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Times what the screen adds to the main window's work: "Obnoviť" until the register view has painted
// the plan, against the same plan without a window; and a process start until the window shows its
// first plan, against the command line's plan plus the start of an empty Qt window: offscreen, and
// on the X server of DISPLAY both as whole processes and up to the moment the window is mapped.
#include "bench_support.h"

#include "gui/main_window.h"
#include "gui/widgets/list_views.h"
#include "main_window/application.h"
#include "support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kd2::bench {
namespace {

// Starts `program` in `directory` on the Qt platform `platform`.
void startProcess(QProcess& p, const QString& program, const QStringList& args, const QString& directory,
                  const QString& platform) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    p.setProcessEnvironment(environment);
    p.setWorkingDirectory(directory);
    p.start(program, args);
}

double runProcess(const QString& program, const QStringList& args, const QString& directory,
                  const QString& platform) {
    return milliseconds([&] {
        QProcess p;
        startProcess(p, program, args, directory, platform);
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                         p.readAllStandardError().constData());
            std::exit(1);
        }
    });
}

// The moment a top-level window is mapped, seen by a client of the X server that watches the root
// window: what a user sees as "the window is there", without the process's own exit.
class MapWatch {
  public:
    MapWatch() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) {
            std::fprintf(stderr, "cannot connect to the X server\n");
            std::exit(1);
        }
        xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~MapWatch() { xcb_disconnect(connection_); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // Milliseconds from the start of `program` to the map of its first window; then waits for it to end.
    double timeToMapped(const QString& program, const QStringList& args, const QString& directory) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(connection_))
            std::free(e);
        QProcess p;
        auto start = std::chrono::steady_clock::now();
        startProcess(p, program, args, directory, QStringLiteral("xcb"));
        double mapped = -1;
        while (mapped < 0) {
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            if (poll(&fd, 1, 120000) <= 0) break;
            while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
                if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && mapped < 0)
                    mapped =
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                            .count();
                std::free(e);
            }
        }
        if (mapped < 0 || !p.waitForFinished(120000) || p.exitCode() != 0) {
            std::fprintf(stderr, "%s did not map a window and end\n", qPrintable(program));
            std::exit(1);
        }
        return mapped;
    }

  private:
    xcb_connection_t* connection_;
};

// "Obnoviť" with the window shown, up to the register view's repaint, beside the headless handler.
void benchRefresh(const std::string& home, std::size_t n, int reps) {
    ScratchDir dir("gui-plan");
    dir.recreate(makeNames("IMG_", n, 6, "JPG"));
    ScriptedDialogs dialogs;
    Application shown(dialogs, {home}, dir.path()), headless(dialogs, {home}, dir.path());
    gui::MainWindow window(shown, {});
    window.show();
    QApplication::processEvents();
    headless.form1.FormShow();
    auto* button = window.findChild<QAbstractButton*>(QStringLiteral("Button6"));
    std::vector<double> ours, floor;
    for (int i = 0; i < reps; ++i) {
        // A change of the base name enables "Obnoviť"; start index 0 lets 10 000 files plan whole.
        for (TForm1* f : {&shown.form1, &headless.form1}) {
            f->SpinEdit1.setValue(0);
            f->Edit1.Text = i % 2 ? "Obrazok" : "Foto";
        }
        ours.push_back(milliseconds([&] {
            button->click();
            window.registerView().viewport()->repaint();
            QApplication::processEvents();
        }));
        floor.push_back(milliseconds([&] { headless.form1.Button6Click(); }));
    }
    std::printf("Obnoviť %6zu files: window %8.2f ms, headless %8.2f ms, ratio %.2f\n", n, median(ours),
                median(floor), median(ours) / median(floor));
}

void benchStart(const QString& tool, int reps, const QString& platform) {
    ScratchDir dir("gui-start");
    // 9 999 files: with the start index 1 that a fresh start has, 10 000 would lower it and stop the
    // window at that message box.
    dir.recreate(makeNames("IMG_", 9999, 6, "JPG"));
    const QString where = QString::fromStdString(dir.path());
    std::vector<double> window, plan, empty, text;
    for (int i = 0; i < reps; ++i) {
        window.push_back(runProcess(tool, {QStringLiteral("--quit-when-shown")}, where, platform));
        plan.push_back(runProcess(tool, {QStringLiteral("plan"), where}, where, platform));
        empty.push_back(runProcess(QStringLiteral(EMPTY_QT_WINDOW), {}, where, platform));
        text.push_back(
            runProcess(QStringLiteral(EMPTY_QT_WINDOW), {QStringLiteral("--text")}, where, platform));
    }
    double floor = median(plan) + median(empty), withText = median(plan) + median(text);
    std::printf("start 9999 files (%s): window %8.2f ms; plan %8.2f ms + empty Qt window %8.2f ms = "
                "%8.2f ms; ratio %.2f\n",
                qPrintable(platform), median(window), median(plan), median(empty), floor,
                median(window) / floor);
    std::printf("  against a window with a line of text (%8.2f ms): %8.2f ms; ratio %.2f\n", median(text),
                withText, median(window) / withText);
}

// As the window is seen: from exec until the X server maps it, against the same moment of the empty
// windows plus the whole command line's plan.
void benchMapped(const QString& tool, int reps) {
    ScratchDir dir("gui-mapped");
    dir.recreate(makeNames("IMG_", 9999, 6, "JPG"));
    const QString where = QString::fromStdString(dir.path());
    MapWatch watch;
    std::vector<double> window, plan, empty, text;
    for (int i = 0; i < reps; ++i) {
        window.push_back(watch.timeToMapped(tool, {QStringLiteral("--quit-when-shown")}, where));
        plan.push_back(runProcess(tool, {QStringLiteral("plan"), where}, where, QStringLiteral("xcb")));
        empty.push_back(watch.timeToMapped(QStringLiteral(EMPTY_QT_WINDOW), {}, where));
        text.push_back(
            watch.timeToMapped(QStringLiteral(EMPTY_QT_WINDOW), {QStringLiteral("--text")}, where));
    }
    double floor = median(plan) + median(empty), withText = median(plan) + median(text);
    std::printf("mapped 9999 files (xcb): window %8.2f ms; plan %8.2f ms + empty Qt window %8.2f ms = "
                "%8.2f ms; ratio %.2f\n",
                median(window), median(plan), median(empty), floor, median(window) / floor);
    std::printf("  against a window with a line of text (%8.2f ms): %8.2f ms; ratio %.2f\n", median(text),
                withText, median(window) / withText);
}

} // namespace
} // namespace kd2::bench

int main(int argc, char** argv) {
    using namespace kd2::bench;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH-TO-kodrava2\n", argv[0]);
        return 2;
    }
    ScratchDir home("gui-home");
    qputenv("KODRAVA_HOME", QByteArray::fromStdString(home.path()));
    QApplication app(argc, argv);
    const QString tool = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (QProcess::execute(tool, {QStringLiteral("install-support-files")}) != 0) return 1;
    benchRefresh(home.path(), 10000, 7);
    benchRefresh(home.path(), 100000, 5);
    // In turns, many times: a start of some 50 ms varies by several from one to the next.
    benchStart(tool, 31, QStringLiteral("offscreen"));
    // As a user starts it, on the X server the bench runs under (xvfb-run, or a desktop's).
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        benchStart(tool, 31, QStringLiteral("xcb"));
        benchMapped(tool, 31);
    }
    return 0;
}
