// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/line_list.h"
#include "settings/settings_file.h"

#include <string>

namespace kd2 {

// The tool's settings as one value: the nine settings, read from the settings file's lines once,
// when they are loaded, in both readings the tool has; and the file's lines, which every save writes
// back whole, so that each line the tool does not own (0 to 5, those past 14, a setting's line not
// rewritten yet) keeps its bytes. The main window owns it; every window that reads or changes a
// setting holds a reference to it, never a copy, so a change made in one is seen by all at once.
class StoredSettings {
  public:
    // `path`: the settings file. Until it is loaded the value holds `lines`, by default what the
    // settings list holds when the window is created.
    explicit StoredSettings(std::string path = {}, LineList lines = createdLines());
    // A copy would miss the changes made through the owner. A value assigned to the owner replaces
    // what every holder reads, as a load does.
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;
    StoredSettings(StoredSettings&&) = default;
    StoredSettings& operator=(StoredSettings&&) = default;

    // Takes the file's lines in place of everything held. Throws PlatformError when the file cannot
    // be read, and then keeps what it held.
    void load();
    // Writes every line back, the settings' as they now stand. Throws PlatformError when the file
    // cannot be written.
    void save() const;

    // At use: on only where the line was exactly "True".
    bool on(Setting setting) const { return atUse_.*setting; }
    // At start-up: some settings are on for any text but "False" (see settings_file.h).
    bool onAtStartUp(Setting setting) const { return atStartUp_.*setting; }
    // Writes the setting's line "True" or "False", in memory only. A line the file lacks stays
    // unwritten, and the setting reads as before.
    void set(Setting setting, bool on);

    const std::string& path() const { return path_; }
    // The file's lines as the next save writes them.
    const LineList& file() const { return lines_; }

    // Ten lines of one blank, then ten empty ones: a settings list as the window is created.
    static LineList createdLines();

  private:
    void read();

    std::string path_;
    LineList lines_;
    Settings atUse_;
    Settings atStartUp_;
};

} // namespace kd2
