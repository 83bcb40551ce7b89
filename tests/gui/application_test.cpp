#include <QApplication>
#include <gtest/gtest.h>

TEST(GuiTestMain, RunsOnTheOffscreenPlatform) {
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
}
