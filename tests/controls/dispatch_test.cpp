// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "controls/dispatch.h"
#include "support/scripted_dialogs.h"
#include "messages/errors.h"

#include <gmock/gmock.h>

namespace kd2 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A handler that throws after showing the hourglass ends there: the arrow is back and the error shown.
TEST(GeneralErrorHandler, AnErrorEndsTheHandlerResetsTheCursorAndIsShown) {
    ScriptedDialogs dialogs;
    Prop<CursorShape> cursor;
    bool ranOn = false;
    runHandler(
        [&] {
            cursor = CursorShape::Wait;
            throw PlatformError("Cannot read the directory: /gone");
            ranOn = true;
        },
        dialogs, cursor);
    EXPECT_FALSE(ranOn);
    EXPECT_EQ(cursor(), CursorShape::Arrow);
    EXPECT_THAT(dialogs.texts(), ElementsAre("Cannot read the directory: /gone"));
}

TEST(GeneralErrorHandler, AHandlerThatEndsWellIsLeftAlone) {
    ScriptedDialogs dialogs;
    Prop<CursorShape> cursor;
    runHandler([&] { cursor = CursorShape::Wait; }, dialogs, cursor);
    EXPECT_EQ(cursor(), CursorShape::Wait);
    EXPECT_THAT(dialogs.texts(), IsEmpty());
}

} // namespace
} // namespace kd2
