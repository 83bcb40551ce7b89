// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "gui/side_windows.h"
#include "gui/widgets/binding.h"
#include "main_window/application.h"

#include <QMainWindow>

namespace kd2::gui {

class RegisterView;
class FileListWidget;
class QtPrinter;

// The main window on screen: every control of TForm1 at its place, each shown by its widget; the window
// itself holds no logic. Every handler reached from here runs through run(), which shows an error in a
// message box and then brings the register view up to date, once per handler.
class MainWindow : public QMainWindow {
  public:
    // The window's client area below the menu: the panels and the status bar.
    static constexpr int ClientWidth = 632;
    static constexpr int ClientHeight = 429;

    MainWindow(Application& app, const SideWindowOpeners& sideWindows);

    void run(const std::function<void()>& handler);
    RegisterView& registerView() const { return *registerView_; }
    FileListWidget& fileList() const { return *fileList_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildPanels(QWidget* client);
    void buildFileColumn(QWidget* client);
    void buildTitleBar(QWidget* client);
    void buildInputs(QWidget* client);
    void buildRegister(QWidget* client);
    void buildStatusBar(QWidget* client);
    void buildMenu();
    void followForm();
    void showCursor();

    Application& app_;
    TForm1& model_;
    Dispatch dispatch_;
    RegisterView* registerView_ = nullptr;
    FileListWidget* fileList_ = nullptr;
    QWidget* firstFocus_ = nullptr;
    bool shown_ = false;
    bool waitCursorShown_ = false;
};

} // namespace kd2::gui
