// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "messages/texts.h"

#include <clocale>
#include <cstdlib>
#include <libintl.h>

namespace kd2 {
namespace {

constexpr const char* Domain = "kodrava2";

// The first of LC_ALL, LC_MESSAGES and LANG that is set, as the C library takes them.
const char* messagesLocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return nullptr;
}

// The C library ignores LANGUAGE when the messages locale is "C"; "C.UTF-8" is built in and
// honours it, so a language can be chosen without its locale being generated.
void chooseLanguage(const char* language) {
    const char* chosen = std::getenv("LANGUAGE");
    if ((!chosen || !*chosen) && language) setenv("LANGUAGE", language, 1);
    std::setlocale(LC_MESSAGES, "C.UTF-8");
}

void catalogueChanged() {
    // The C library caches what it looked up; naming the domain again makes it look anew.
    textdomain(textdomain(nullptr));
}

} // namespace

const char* tr(const char* text) {
    return dgettext(Domain, text);
}

std::string messageCatalogueFile(const std::string& localeDirectory) {
    // Slovak is the one language the catalogue is written in.
    return localeDirectory + "/sk/LC_MESSAGES/" + std::string(Domain) + ".mo";
}

void useMessageCatalogue(const std::string& localeDirectory) {
    bindtextdomain(Domain, localeDirectory.c_str());
    // UTF-8 whatever the character type locale (which stays "C"): ours, and the system's texts
    // that follow ours after a colon.
    bind_textdomain_codeset(Domain, "UTF-8");
    bind_textdomain_codeset("libc", "UTF-8");
    if (!std::setlocale(LC_MESSAGES, "")) chooseLanguage(messagesLocaleFromEnvironment());
    catalogueChanged();
}

SlovakMessages::SlovakMessages() : messagesLocale_(std::setlocale(LC_MESSAGES, nullptr)) {
    if (const char* language = std::getenv("LANGUAGE")) language_ = language;
    setenv("LANGUAGE", "sk", 1);
    if (messagesLocale_ == "C" || messagesLocale_ == "POSIX") std::setlocale(LC_MESSAGES, "C.UTF-8");
    catalogueChanged();
}

SlovakMessages::~SlovakMessages() {
    language_ ? setenv("LANGUAGE", language_->c_str(), 1) : unsetenv("LANGUAGE");
    std::setlocale(LC_MESSAGES, messagesLocale_.c_str());
    catalogueChanged();
}

} // namespace kd2
