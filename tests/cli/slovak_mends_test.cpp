// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Slovak texts of ours that once read wrong to a Slovak reader: each wrong wording stays gone and its
// mend stays in place, in the catalogue and in the texts the window builds itself.
#include "cli/catalogue_entries.h"
#include "help/help_topics.h"
#include "pictures/picture_cap.h"
#include "register/register_texts.h"
#include "settings/support_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace kd2::test {
namespace {

// Every Slovak text of the catalogue, a line each, as the file escapes it.
std::string slovakCatalogue() {
    std::string all;
    // The entry with an empty msgid is the PO header, not a text a reader sees, so it is skipped.
    // The newline after each text keeps a search from matching across the end of one text and the
    // start of the next.
    for (const auto& [english, slovak] : catalogueEntries(std::string(KODRAVA_SOURCE_DIR) + "/po/sk.po"))
        if (!english.empty()) (all += slovak) += '\n';
    return all;
}

// Joins the topics into one text, so a mend is found whichever topic holds it and moving a
// sentence to another topic breaks nothing.
std::string helpTopics() {
    std::string all;
    for (std::size_t k = 0; k < HelpTopicCount; ++k)
        (all += helpText(k)) += '\n';
    return all;
}

// Picks the source that textOf() builds for a row of Mends. A new value needs its own case there.
enum class Where { Catalogue, RegisterText, SupportText, PictureError, Help };

std::string textOf(Where where) {
    switch (where) {
    case Where::Catalogue:
        return slovakCatalogue();
    case Where::RegisterText:
        // The argument has to contain a line break: the mended wording ends with this very path,
        // break included.
        return register_texts::lineBreakInDirectory("/a\nb");
    case Where::SupportText:
        return support_texts::templateTooLong(100);
    case Where::PictureError:
        // Both numbers come back in the expected text: 20000 and 9000 give "20000 × 9000 bodov"
        // inside the brackets.
        return tooLargeError("Bitmap image is not valid", 20000, 9000);
    case Where::Help:
        return helpTopics();
    }
    // Reached only by a value without a case. The empty text would pass the check for the wrong
    // wording but fail the one for the mend, so such a row cannot pass unnoticed.
    return {};
}

struct Mend {
    // Becomes the last part of the test's name, so GoogleTest needs it unique and made of letters,
    // digits and underscores only.
    const char* name;
    Where where;
    // A fragment matched byte for byte, case included, against the whole source. It must be narrow
    // enough to occur in no correct text there: " prijme " keeps its blanks so that longer words
    // containing it do not count.
    const char* wrong;
    // Also a fragment. Catalogue rows keep placeholders such as {0} and the file's escapes, so a
    // quote is written \\\" here; rows for the other sources hold the filled-in text, such as "100
    // bajtov".
    const char* mended;
};

// Several rows may check one text: TemplateTooLongIsSpelt and TemplateTooLongEndsOnce both read
// the message for 100 bytes, one for its spelling and the other for its exclamation marks.
const Mend Mends[] = {
    {"DuplicatesAreACount", Where::Catalogue, "jeho nové mená, ktoré už v {1} existujú",
     "Plán sa nedá vykonať: v {1} už existujú niektoré jeho nové mená (počet: {0})."},
    {"AlreadyUndone", Where::Catalogue, "Register {0} je už vrátený",
     "Premenovanie podľa registra {0} je už vrátené: súbory majú znova staré mená."},
    {"CutOffRunLooksLike", Where::Catalogue, "Register vyzerá ako beh",
     "Register zaznamenáva beh, ktorý sa prerušil v polovici: kodrava2 undo --resume {0} vráti späť, čo "
     "beh premenoval, kodrava2 run --resume {0} beh dokončí."},
    {"NameTwiceInAPair", Where::Catalogue, "stojí dvakrát",
     "Meno {0} je dvakrát v jednej dvojici, {1}: v prerušenom behu sa nedá pokračovať."},
    {"NameInTwoPairs", Where::Catalogue, "stojí v dvoch",
     "Meno {0} je v dvoch dvojiciach, {1} a {2}: v prerušenom behu sa nedá pokračovať."},
    {"ResumeIsNotTheRestoreButton", Where::Catalogue, "sa nedá obnoviť",
     "v prerušenom behu sa nedá pokračovať"},
    {"NoRegularFileUnderTheNewName", Where::Catalogue, "nestojí obyčajný súbor",
     "premenovaný, no pod novým menom nie je obyčajný súbor"},
    {"PairLeftUnchanged", Where::Catalogue, "ostala tak, ako je", "Dvojica zostala nezmenená."},
    {"VolumeWithDirectory", Where::Catalogue, "s adresárom {",
     "zväzok {0}, na ktorom je adresár {1}, nepripúšťa v mene súboru riadiace znaky"},
    {"VolumeRefusesAsARule", Where::Catalogue, "neprijme", "(nepripúšťa \\\" * / : < > ?"},
    {"VolumeTakesAsARule", Where::Catalogue, " prijme ",
     "zväzok {2}, na ktorom je adresár {3}, prijíma mená dlhé najviac 255 jednotiek."},
    {"InstallTheProgram", Where::Catalogue, "nainštalujte nástroj", "nainštalujte program znova"},
    {"InstallTheProgramAtFirstStart", Where::Catalogue, "Nástroj nainštalujte",
     "Program nainštalujte znova alebo pomocné súbory vytvorte"},
    {"RenamesUnderATemplate", Where::Catalogue, "podľa masky",
     "premenuje všetky súbory jednej prípony v jednom adresári podľa šablóny."},
    {"TheProgramMadeIt", Where::Catalogue, "ktorý kodrava2 vytvoril", "ktorý program kodrava2 vytvoril"},
    {"BaseNameOfTheNewFiles", Where::Catalogue, "Základ nových mien", "Základné meno nových súborov"},
    {"ReservationRemoved", Where::Catalogue, "odstránený {0}",
     "{1}: prázdny súbor {0}, ktorý program kodrava2 vytvoril na vyhradenie tohto mena a ktorý tam "
     "nechal beh prerušený pred premenovaním, bol odstránený."},
    {"EndOfLineCharacter", Where::RegisterText, "zalomenie riadku",
     "cesta k pracovnému adresáru obsahuje znak konca riadka: /a\nb"},
    {"TemplateTooLongIsSpelt", Where::SupportText, "naištalujte",
     "Súbor kd2.for je dlhší ako 100 bajtov. Program nainštalujte znova. Program sa ukončí!"},
    {"TemplateTooLongEndsOnce", Where::SupportText, "!!!", "100 bajtov. Program"},
    {"PictureTooLargeInBrackets", Where::PictureError, "valid: Obrázok",
     "Bitmap image is not valid (obrázok je príliš veľký: 20000 × 9000 bodov)"},
    {"NoWarrantyIsGivenInWords", Where::Help, "Prichádza bez", "Poskytuje sa bez akejkoľvek záruky."},
};

class SlovakMends : public ::testing::TestWithParam<Mend> {};

TEST_P(SlovakMends, TheWrongTextIsGoneAndItsMendIsThere) {
    const Mend& m = GetParam();
    std::string text = textOf(m.where);
    // Both checks are EXPECT, so one run reports a wrong wording that came back as well as a mend
    // that was lost. The message adds the fragment looked for.
    EXPECT_EQ(text.find(m.wrong), std::string::npos) << m.wrong;
    EXPECT_NE(text.find(m.mended), std::string::npos) << m.mended;
}

INSTANTIATE_TEST_SUITE_P(Texts, SlovakMends, ::testing::ValuesIn(Mends),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kd2::test
