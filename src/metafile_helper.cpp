// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// kodrava2-metafile emf|wmf FILE: draws a metafile and writes its picture on stdout, for the
// viewer, which starts it in a process of its own with a memory allowance and a time limit. A
// process of its own and not a fork of the window: the window's threads, Qt's drawing threads among
// them, would be missing in a fork, and a drawing that waited for one would wait for ever.
#include "pictures/metafile_drawing.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "emf") != 0 && std::strcmp(argv[1], "wmf") != 0)) return 2;
    // Text is drawn through Qt's fonts, which need an application; no screen is needed.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    std::optional<std::string> picture = kd2::drawMetafile(argv[2], argv[1][0] == 'e');
    if (!picture) return 1;
    for (std::size_t done = 0; done < picture->size();) {
        ssize_t n = ::write(1, picture->data() + done, picture->size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 1;
        done += std::size_t(n);
    }
    return 0;
}
