// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

namespace kd2 {

// Texts of ours are written in English in the code and looked up in the message catalogue (po/) by
// that spelling: the command line speaks the language of the messages locale, the window Slovak.
// The tool's quoted Slovak texts (its windows' tables) are not looked up: they are shown as they stand.
// po/extract collects every literal given to english() and tr().

// A text of ours not yet looked up: an error keeps it so, and looks it up when it is made.
struct EnglishText {
    const char* msgid;
};
constexpr EnglishText english(const char* text) {
    return {text};
}

// The text in the language of the messages: the catalogue's entry, or the English itself.
const char* tr(const char* text);
inline const char* tr(EnglishText text) {
    return tr(text.msgid);
}
// The same with {0}, {1}, … filled in; the catalogue may order them as its language needs.
template <class... Args> std::string tr(const char* text, const Args&... args) {
    return fmt::format(fmt::runtime(tr(text)), args...);
}

// Binds the catalogue in `localeDirectory` (…/sk/LC_MESSAGES/kodrava2.mo) and takes the messages'
// language from the environment, also where its locale is not generated on the machine. Only the
// messages change: names sort, numbers read and file names decode as in any locale.
void useMessageCatalogue(const std::string& localeDirectory);
// Where our catalogue lies below `localeDirectory`. A place holds it only where that is a regular
// file: a folder named like one (or a file, such as glibc's program /usr/bin/locale) does not.
std::string messageCatalogueFile(const std::string& localeDirectory);

// While it lives, texts of ours and the system's own (strerror) are Slovak whatever the locale,
// as the window speaks.
class SlovakMessages {
  public:
    SlovakMessages();
    ~SlovakMessages();
    SlovakMessages(const SlovakMessages&) = delete;
    SlovakMessages& operator=(const SlovakMessages&) = delete;

  private:
    std::optional<std::string> language_;
    std::string messagesLocale_;
};

} // namespace kd2
