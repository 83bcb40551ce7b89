// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace kd2::test {
namespace {

TEST(Start, WithoutADisplayTheToolSaysSoInOneLineAndNamesTheCommandLine) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // A support folder of its own: the user's is never touched, nor made on a first start.
    TempDir home;
    env.insert(QStringLiteral("KODRAVA_HOME"), QString::fromStdString(home.path()));
    QProcess tool;
    tool.setProcessEnvironment(env);
    // CTest names the tool; run by hand, it is the one built beside the tests.
    QString bin =
        qEnvironmentVariable("KODRAVA_BIN", QCoreApplication::applicationDirPath() + "/../kodrava2");
    tool.start(bin, {});
    ASSERT_TRUE(tool.waitForFinished(20000));
    EXPECT_NE(tool.exitCode(), 0);
    QString err = QString::fromUtf8(tool.readAllStandardError());
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("display"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("kodrava2 --help"))) << err.toStdString();
    EXPECT_TRUE(tool.readAllStandardOutput().isEmpty());
}

} // namespace
} // namespace kd2::test
