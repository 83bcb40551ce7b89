// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/help_topics.h"

namespace kd2 {

// There is no label at 152: one empty line sets the modes apart from the topics above them.
const std::array<HelpTopic, HelpTopicCount> helpTopics = {{
    {"Label2", "Úvod", 56, "RichEdit1", ViewColour::ScrollBar, false, "Napoveda-Uvod"},
    {"Label3", "Autor", 80, "RichEdit2", ViewColour::ScrollBar, true, "Napoveda-Autor"},
    {"Label4", "Protokol", 104, "RichEdit3", ViewColour::ScrollBar, true, "Napoveda-Protokol"},
    {"Label5", "Ovládanie", 128, "RichEdit4", ViewColour::ScrollBar, true, "Napoveda-Ovladanie"},
    {"Label7", "Režim RENAME", 176, "RichEdit6", ViewColour::ScrollBar, false, "Napoveda-RENAME"},
    {"Label8", "Režim UNDO", 200, "RichEdit7", ViewColour::ScrollBar, false, "Napoveda-UNDO"},
    {"Label9", "Hlásenia programu", 224, "RichEdit8", ViewColour::ScrollBar, true, "Napoveda-Hlasprog"},
    {"Label10", "Import", 248, "RichEdit9", ViewColour::ScrollBar, false, "Napoveda-Import"},
    {"Label11", "Export", 272, "RichEdit10", ViewColour::ScrollBar, false, "Napoveda-Export"},
    {"Label12", "Tisk", 296, "RichEdit11", ViewColour::ScrollBar, false, "Napoveda-Tisk"},
    {"Label13", "Prehliadač obrázkov", 320, "RichEdit12", ViewColour::Menu, true, "Napoveda-Image"},
    {"Label14", "Prehrávač WAV", 344, "RichEdit13", ViewColour::Menu, true, "Napoveda-Wav"},
}};

} // namespace kd2
