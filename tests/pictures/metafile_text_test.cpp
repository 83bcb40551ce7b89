// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/metafile_canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace kd2::test {
namespace {

struct Encoded {
    const char* name;
    std::string bytes;
    int charset;
    const char* text; // UTF-8
};

class MetafileText : public ::testing::TestWithParam<Encoded> {};

// 8-bit text is read in the code page of its font's charset: a Slovak drawing's "žšč" in Central
// European, a Russian one's in Cyrillic; the symbol fonts' bytes stand for themselves.
TEST_P(MetafileText, IsReadInItsFontsCodePage) {
    const Encoded& e = GetParam();
    EXPECT_EQ(metafileText(e.bytes, e.charset).toStdString(), e.text);
}

INSTANTIATE_TEST_SUITE_P(Viewer, MetafileText,
                         ::testing::Values(Encoded{"EastEurope", "\x9e\x9a\xe8\xbb", 238, "žšč»"},
                                           Encoded{"Russian", "\xcc\xe8\xf0", 204, "Мир"},
                                           Encoded{"Ansi", "\x80\xe9", 0, "€é"},
                                           Encoded{"Symbol", "\x61\xb0", 2, "a°"},
                                           Encoded{"UnknownCharset", "\xe9", 77, "é"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kd2::test
