// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Floor of `kodrava2 plan`: `floor_list DIR EXT` lists DIR once, filters and sorts as the tool does,
// and prints the names, one a line.
#include "floor_listing.h"

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::string text;
    for (const auto& n : kd2::bench::floorListing(argv[1], argv[2]))
        text += n + "\n";
    return ::write(1, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
}
