// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The twelve help texts. Plain text: one paragraph a line, the view wraps it; an empty line between
// paragraphs. Topics without a scroll bar must fit their view, so keep those short.
#include "help/help_topics.h"

namespace kd2 {
namespace {

// Supplies the fixed text of each help topic by its index. Each text is a compile-time view over a
// string literal, so it lives as long as the program and a caller can keep the view without owning
// anything. The `texts` table gathers them in the order of `helpTopics`, and `helpText` is the
// checked way in. That shared position is what ties a text to its label, so a topic that moves,
// joins or goes must change in both tables. Nothing here changes at run time, so calls need no
// order and no lock.
constexpr std::string_view Intro = R"txt(Úvod:

Kodrava 2 rýchlo a prehľadne premenuje naraz všetky súbory s jednou príponou v jednom adresári podľa jednotnej šablóny: základné meno, poradové číslo a prípona. Hodí sa najmä na triedenie a archiváciu obrázkov z fotoaparátu alebo skenera, premenuje však súbory akéhokoľvek druhu. Dlhé mená súborov aj mená s diakritikou sú podporované.

Skôr ako program niečo premenuje, zostaví plán starých a nových mien a ukáže ho v registri. Plán, v ktorom by sa nové meno zhodovalo s menom existujúceho súboru, odmietne, takže žiadny súbor sa neprepíše. Register sa dá uložiť do súboru a premenovanie ním neskôr vrátiť späť.

Rovnakú prácu vie program urobiť aj z príkazového riadka (kodrava2 plan, run a undo); pozri tému Import.

Adresár otvoríte v programe aj zo správcu súborov Dolphin alebo Nemo: v ponuke adresára vyberte položku Premenovať v Kodrava 2. Z príkazového riadka ho otvorí príkaz kodrava2 ADRESÁR.

Požiadavky: Linux s grafickým prostredím (X11 alebo Wayland) a knižnicou Qt 6, obrazovka s rozlíšením aspoň 800 × 600 bodov a niekoľko megabajtov voľného miesta na disku. Na tlač treba tlačiareň nastavenú v tlačovom systéme (CUPS).)txt";

// The text opens right after the bracket and closes right before the end mark, here as in the
// other topics. A line break after the bracket would put an empty line above the heading, and
// `helpText` promises the heading first. The contact lines repeat StaticText5 to StaticText7 of
// `about_window_texts`, where the phone number and the e-mail share one line, so a change of
// contact belongs in both places. The licence paragraph has to agree with the GPL-2.0-or-later
// named at the top of the sources.
constexpr std::string_view Author = R"txt(Autor:

Program Kodrava 2 napísal Dravenik.

Kontakt:
Dravenik
Vodná 7, 949 01 Nitra
tel.: 037/000 00 00
e-mail: dravenik@example.com

Otázky, pripomienky a hlásenia chýb posielajte na uvedený kontakt.

Program je bezplatný a slobodný: môžete ho používať, šíriť a upravovať podľa licencie GNU General Public License, verzie 2 alebo (podľa vašej voľby) ktorejkoľvek neskoršej. Poskytuje sa bez akejkoľvek záruky. Text licencie je v Debiane v súbore /usr/share/common-licenses/GPL-2, v zdrojových súboroch programu v súbore COPYING.

O tejto verzii
Kodrava 2 je druhá verzia programu. Oproti predchádzajúcim verziám prináša:
– registre s príponou .kd2; registre prvej verzie (.reg) vie stále načítať,
– kontrolu, či niektoré nové meno už v adresári neexistuje: premenovanie nikdy neprepíše žiadny súbor,
– automatické zníženie počiatočného indexu, keby číslovanie prekročilo 9999,
– prehliadač obrázkov a prehrávač súborov WAV, z ktorých možno pracovný adresár odovzdať hlavnému oknu,
– tlač registra a tém nápovedy,
– nastavenia, ktoré si program pamätá medzi spusteniami,
– príkazový riadok, z ktorého sa dá premenovať aj premenovanie vrátiť, a to aj také, ktoré sa prerušilo.)txt";

// This is the topic with the caption "Protokol"; other topics point to it by that word, not by the
// constant's name. The rules can be checked with numbers. The widest index sets the width, so
// twelve files from 95 end at 106 and get three digits, 095 to 106. The last index may be 9999 at
// most, so 150 files from 9900 would end at 10049, and the start goes down to 9999 - 149 = 9850.
// Names compare character by character, so IMG_10 comes before IMG_9 because 1 sorts before 9.
constexpr std::string_view Mask = R"txt(Protokol:

Protokol je šablóna, podľa ktorej program skladá nové mená súborov:
základné meno + index + bodka + prípona

Základné meno je text poľa „Meno:“ (na začiatku Obrazok). Index je poradové číslo: prvý súbor dostane hodnotu poľa „Index:“ (na začiatku 1) a každý ďalší o jedna väčšiu. Prípona je text poľa „Prípona:“ (na začiatku JPG). Premenujú sa všetky súbory pracovného adresára s touto príponou bez ohľadu na veľké a malé písmená; nové meno dostane príponu presne tak, ako je napísaná.

Príklad: dvanásť súborov JPG so základným menom Obrazok a indexom od 1 dostane mená Obrazok01.JPG, Obrazok02.JPG až Obrazok12.JPG.

Úvodné nuly: všetky indexy majú toľko číslic, koľko má najväčší z nich, aby sa mená správne zoradili. Deväť súborov od 1 dostane jednu číslicu (Obrazok1 až Obrazok9), dvanásť dve (01 až 12), stopäťdesiat tri (001 až 150).

Najväčší index je 9999. Keby mal posledný súbor dostať väčší index, program zníži počiatočný index tak, aby posledný súbor dostal práve 9999, ohlási „Index presiahol max. hodnotu. Upravený na …“ s novou hodnotou a v stavovom riadku ukáže ERROR. Premenovať sa dá až podľa nového plánu s touto hodnotou (tlačidlo „Obnoviť“).

Súbory sa číslujú v poradí, v akom ich ukazuje zoznam súborov: podľa mien, znak po znaku a bez ohľadu na veľké a malé písmená. Číslice sú pred písmenami, IMG_10.JPG je pred IMG_9.JPG a písmená s diakritikou sú až za z.

Kontrola mien: pred premenovaním program overí, či niektoré nové meno už v adresári neexistuje. Ak áno, ukáže v registri mená týchto súborov, v stavovom riadku ERROR a tlačidlo „Štart“ zostane nedostupné. Pomôže zmeniť základné meno alebo počiatočný index, prípadne premenovať súbor, ktorý prekáža.

Pamäťová karta: karty fotoaparátov (exFAT, FAT) nerozlišujú veľké a malé písmená, Obrazok1.jpg a obrazok1.jpg je na nich to isté meno. Program sa pri každom pláne opýta zväzku, či písmená rozlišuje; na karte potom za duplicitné považuje aj nové meno, ktoré sa od existujúceho súboru líši len veľkosťou písmen, aj keď je to staré meno toho istého súboru (obrazok1.jpg na Obrazok1.jpg). Takú zmenu karta nevie urobiť: zvoľte iné základné meno. Na bežnom disku Linuxu sa nič nemení.)txt";

// Button, menu and status bar words are quoted here as plain text. Nothing in this file ties them
// to the controls, so renaming a control means searching the topics for its old caption. The same
// holds for the journal's limit of 100 renames, and for the default name Obrazok and index 1,
// which the Protokol topic states too. The references in brackets use the captions of
// `helpTopics`, since those are what the reader finds in the table of contents. The view shows
// plain text, so the dashes and empty lines are the whole layout.
constexpr std::string_view Controls = R"txt(Ovládanie:

Ponuka
Nastavenie – výber tlačiarne, povolenie tlače, popisy k tlačidlám, ukladanie registra pred premenovaním a otázka pri ukončení programu. Voľby sa hneď uložia do nastavení; vybraná tlačiareň platí, kým program beží.
Prehliadač – prehliadač obrázkov (Obrázky ...) a prehrávač WAV (Wav ...).
Autor (Shift+F1) – informácie o programe.
Pomoc (F1) – táto nápoveda.
Koniec (Ctrl+X) – ukončenie programu.
Späť – vráti posledné premenovanie: načíta ho z denníka behov ako register (režim UNDO) a „Štart“ potom vráti súborom staré mená. Každé premenovanie sa pred prvou zmenou zapíše do denníka behov, aj keď register neuložíte; denník si pamätá posledných 100 premenovaní. Položka je nedostupná, kým je denník prázdny.
To isté robia tlačidlá s obrázkami v hornej lište: otvoria nápovedu, prehliadač obrázkov, prehrávač WAV a okno Autor; tlačidlo vpravo ukončí program.

Pracovný adresár
Vľavo hore vyberte diskovú jednotku (pripojený zväzok) a pod ňou adresár. Zoznam súborov ukazuje súbory s nastavenou príponou a pod ním je ich počet; kliknutím na počet sa zoznam načíta znova. Po premenovaní ukazuje zoznam ešte staré mená, kým sa znova nenačíta (kliknutím na počet, zmenou adresára alebo tlačidlami „Obnoviť“, „Reset“ a „Vybrať“, ktoré ho pred plánom načítajú znova).

Meno, Index, Prípona
Polia šablóny (pozri Protokol). Po zmene ktoréhokoľvek z nich sa sprístupnia tlačidlá „Obnoviť“, ktoré zostaví plán s novými údajmi, a „Reset“, ktoré vráti prednastavené meno Obrazok a index 1. Príponu možno vybrať aj zo zoznamu „Štandartné prípony:“ a potvrdiť tlačidlom „Vybrať“.

Priebeh procesu
Tlačidlo „Štart“ spustí premenovanie podľa registra; pruh vedľa neho ukazuje, koľko je hotové.

Register
Po pláne ukazuje pracovný adresár a dvojice starých a nových mien (staré >>> nové); po premenovaní má každý riadok značku OK alebo ERR. Keď niektoré nové meno už v adresári existuje, ukazuje namiesto dvojíc odporúčané riešenie a mená duplicitných súborov. Po načítaní registra ukazuje jeho adresár a dvojice v opačnom smere (nové undo staré). Počet súborov ukazuje riadok „Počet súborov: …“ pod zoznamom súborov. Tlačidlo „Načítaj“ načíta register zo súboru (pozri Import), „Ulož“ ho uloží (pozri Export) a „Tisk“ vytlačí (pozri Tisk).

Info
Informačný panel ukazuje pracovný adresár, veľkosť disku a voľné miesto na ňom, režim a poslednú chybu.

Stavový riadok
Ukazuje pracovný adresár (na začiatku Browse, kým adresár nezmeníte), režim (RENAME, ERROR alebo UNDO) a stav registra (Register EDIT na začiatku, Register Edit po pláne, ktorý našiel súbory, Register SAVE po uložení, Register LOAD po načítaní, ERROR, keď pri načítaní niektorý súbor chýba).)txt";

// The topic gives three grounds for ERROR: a new name already exists, the start index had to be
// lowered, or a new name cannot be a file name. The Messages topic explains the same cases one
// message at a time, so a new ground needs words in both. The limit 9999 also stands in the
// Author, Mask and Messages texts. This topic's row in `helpTopics` has no scroll bar, so an added
// paragraph may have to be paid for by shortening another.
constexpr std::string_view RenameMode = R"txt(Režim RENAME:

V režime RENAME program premenúva súbory podľa šablóny (pozri Protokol). Zapne sa po každom zostavení plánu: pri zmene adresára alebo zoznamu súborov a tlačidlami „Obnoviť“, „Reset“ a „Vybrať“, ktoré zoznam súborov najprv načítajú znova. Stavový riadok vtedy ukazuje RENAME.

ERROR namiesto RENAME znamená, že plán sa spustiť nedá a „Štart“ zostane nedostupný. Stane sa to, keď niektoré nové meno už v adresári existuje (mená sú vypísané v registri; na pamäťovej karte, ktorá nerozlišuje veľké a malé písmená, aj meno, ktoré sa líši len nimi), keď bol počiatočný index znížený, aby nepresiahol 9999 (nový plán s ním zostaví „Obnoviť“), alebo keď nové meno nemôže byť menom súboru: obsahuje lomku (/), na karte FAT či exFAT znak, ktorý karta neprijme, alebo je príliš dlhé.

Keď sú v adresári súbory s danou príponou, sprístupnia sa tlačidlá „Ulož“ a „Tisk“, a keď plán vyjde, aj „Štart“. Každá zmena mena, indexu či prípony ho znova zneprístupní, kým nový plán nezostaví „Obnoviť“.

Ak je zapnuté Nastavenie → Ukladanie registra a register ste od posledného plánu neuložili, „Štart“ sa pred premenovaním opýta „Chcete uložiť staré mená súborov do registra?“. Keď odpoviete Áno, uložíte register a premenovanie budete môcť vrátiť (pozri Režim UNDO); keď ukladanie zrušíte, nepremenuje sa nič a ďalší „Štart“ sa opýta znova.)txt";

// Undo is described as all or nothing: one missing or differently named file stops the check
// before anything is renamed. The interrupted rename is the exception, where some files still have
// their old names, and the register's rows can then show ALREADY beside OK and ERR. Import and
// Messages describe that same case, so the three have to stay in agreement. This view has no
// scroll bar either.
constexpr std::string_view UndoMode = R"txt(Režim UNDO:

V režime UNDO program vráti súborom mená, ktoré mali pred premenovaním. Vráti sa len jeden krok: premenovanie zapísané v načítanom registri.

Režim zapne načítanie registra tlačidlom „Načítaj“ (pozri Import). Program overí, že každý súbor registra je v adresári registra pod novým menom. Ak sú všetky na mieste, stavový riadok ukáže UNDO a „Štart“ premenuje súbory späť.

Stačí, aby jediný súbor chýbal alebo mal iné meno (na bežnom disku aj len iné veľké či malé písmená; pamäťová karta ich nerozlišuje), a kontrola sa zastaví s hlásením, nič sa nepremenuje a program zostaví nový plán pre zobrazený adresár.

Ak sa premenovanie prerušilo v polovici (pád programu, výpadok prúdu), „Načítaj“ to oznámi a ponúkne vrátiť už premenovaným súborom staré mená; riadky registra potom ukážu OK, ERR alebo ALREADY (súbor mal staré meno už predtým).

Režim UNDO skončí každým novým plánom: zmenou adresára, výberom iného súboru v zozname, kliknutím na počet súborov alebo tlačidlom „Vybrať“, a po zmene mena, indexu či prípony aj tlačidlom „Obnoviť“ alebo „Reset“.)txt";

// Each entry is the message as the user sees it, then its explanation on the next line, then an
// empty line; the first two messages share one explanation. An ellipsis stands where the program
// puts in a value. Messages are quoted to the letter so that a reader can find them, as with
// `help_window_texts::NotAllowed`, so both copies change together. The raw literal keeps the
// quotation mark and backslash in the list of refused characters without escapes. The two length
// limits differ: 130 letters č are 260 bytes in UTF-8, over 255 bytes but under 255 characters.
constexpr std::string_view Messages = R"txt(Hlásenia programu:

Chýba súbor kd2.sys!!!. Program naištalujte znova. Program sa ukončí!
Chýba súbor kd2.for!!!. Program naištalujte znova. Program sa ukončí!
Program potrebuje dva pomocné súbory: nastavenia kd2.sys a šablónu riadkov kd2.for. Hľadá ich v adresári, ktorý určuje premenná prostredia KODRAVA_HOME; ak nie je nastavená, v $XDG_CONFIG_HOME/kodrava2, a ak nie je nastavená ani tá, v ~/.config/kodrava2. Pri prvom spustení, keď tento adresár ešte neexistuje, ho program vytvorí zo šablón, ktoré priniesla inštalácia (share/kodrava2). Chýbajúce súbory vytvorí príkaz kodrava2 install-support-files; existujúce nikdy neprepíše.

Index presiahol max. hodnotu. Upravený na …
Posledný súbor by dostal index väčší ako 9999. Program preto znížil počiatočný index na uvedenú hodnotu. Takto zostavený plán sa nespustí (režim ERROR): stlačte „Obnoviť“ a nový plán s touto hodnotou sa už spustiť dá, alebo zadajte iné údaje.

CHYBA Nové meno súboru už existuje.
Niektoré nové meno sa zhoduje s menom súboru, ktorý už v adresári je. Register ukáže tieto mená pod riadkom „Mená duplicitných súborov:“ a „Štart“ zostane nedostupný, aby sa žiadny súbor neprepísal. Zmeňte základné meno alebo index, prípadne súbor, ktorý prekáža, premenujte.

Zväzok, na ktorom je adresár …, nerozlišuje veľké a malé písmená: …
Toto hlásenie doplní predchádzajúce na pamäťovej karte (FAT, exFAT), ktorá berie mená líšiace sa len veľkosťou písmen za to isté meno. Preto tam nejde ani premenovanie, ktoré mení len veľkosť písmen, napríklad obrazok1.jpg na Obrazok1.jpg. Zvoľte iné meno alebo príponu.

Nové meno súboru … obsahuje lomku (/), ktorá oddeľuje adresáre.
Plán sa nedá spustiť (režim ERROR), lebo nové meno nemôže byť menom súboru: obsahuje lomku alebo koniec riadka, alebo je dlhšie ako 255 bajtov. Hlásenie povie, čo z toho. Zmeňte meno alebo príponu a stlačte „Obnoviť“.

Plán sa nedá vykonať: zväzok …, na ktorom je adresár …, nepripúšťa v mene súboru …
Pamäťová karta FAT alebo exFAT nepripúšťa v mene súboru znaky " * / : < > ? \ | ani riadiace znaky a mená dlhšie ako 255 znakov. Hlásenie menuje znak, ktorý prekáža; plán sa nespustí (režim ERROR).

Súbor … nebol nájdený! Proces zastavený!
Pri načítaní registra sa niektorý jeho súbor nenašiel pod novým menom. Kontrola sa zastavila, nič sa nepremenovalo a program zostavil nový plán pre zobrazený adresár; v stavovom riadku je ERROR.

Premenovanie podľa tohto registra bolo prerušené: … Vrátiť premenovaným súborom staré mená?
Register patrí premenovaniu, ktoré sa prerušilo: prvé súbory už majú nové meno, ostatné ešte staré. Áno vráti premenovaným súborom staré mená, tak ako kodrava2 undo --resume (pozri Import), a každý riadok registra označí OK, ERR alebo ALREADY. Nie ohlási chýbajúci súbor ako pri každom inom registri.

Súbor … nie je register: chýba koniec zoznamu mien.
Vybraný súbor nie je register Kodravy alebo je neúplný.

Chcete uložiť staré mená súborov do registra?
Otázka pred premenovaním, keď je zapnuté Nastavenie → Ukladanie registra. Áno otvorí ukladanie registra (pozri Export); keď ho zrušíte, nepremenuje sa nič a ďalší „Štart“ sa opýta znova.

Funkcia nieje sprístupnená v nadstaveniach!
Tlač je zakázaná. Povoľte ju v ponuke Nastavenie → Tlač → Povolená.

Nie je nainštalovaná žiadna tlačiareň.
Tlačiť sa nedá: tlačový systém (CUPS) nemá žiadnu tlačiareň. V ponuke Nastavenie → Tlačiareň ... možno zvoliť tlač do súboru PDF.

Ukončiť program?
Otázka pri ukončení, keď je v ponuke Nastavenie → Ukončenie programu vybrané „Opítať sa“.)txt";

// The two --resume commands finish an interrupted rename in opposite directions. If a register of
// twelve files stopped after five, undo --resume gives those five their old names back, while run
// --resume renames the other seven. Plain undo refuses such a register because seven new names are
// missing. The command lines are copies of what the command line accepts, so a changed verb or
// switch has to be changed here too. No scroll bar: the text must stay short.
constexpr std::string_view Import = R"txt(Import:

Tlačidlo „Načítaj“ načíta uložený register (.kd2, aj .reg z prvej verzie) a overí jeho súbory; keď sú všetky na mieste, zapne režim UNDO. Register môže mať akékoľvek meno, najlepšie je však mať ho v pracovnom adresári pri súboroch, ktorých mená obsahuje.

Z príkazového riadka:
kodrava2 plan ADRESÁR – ukáže plán a nič nepremenuje,
kodrava2 run ADRESÁR --register SÚBOR – uloží register a premenuje,
kodrava2 undo SÚBOR – vráti premenovanie podľa registra.

Ak sa premenovanie prerušilo, undo ho odmietne, lebo niektoré nové mená chýbajú. Vtedy:
kodrava2 undo --resume SÚBOR – vráti späť už premenované súbory,
kodrava2 run --resume SÚBOR – premenuje zvyšné súbory a beh tak dokončí.
Oba najprv overia každú dvojicu; ak medzitým niekto niektorý súbor ručne premenoval, nepremenujú nič a ohlásia dvojicu, ktorá nesedí.)txt";

// The question about saving the old names is quoted here, in the RENAME topic and in Messages, and
// should read the same in all three. The extension of default.kd2 is the one the Author and Import
// topics give for registers. The last paragraph sets the command line apart from the window: there
// an existing file is replaced only with --force, not after a question. This view has no scroll
// bar.
constexpr std::string_view Export = R"txt(Export:

Pred premenovaním uložte register do súboru; len tak sa dá premenovanie neskôr vrátiť (pozri Režim UNDO). Register obsahuje pracovný adresár a dvojice starých a nových mien.

Register uloží tlačidlo „Ulož“, alebo „Štart“ po otázke „Chcete uložiť staré mená súborov do registra?“, ak je zapnuté Nastavenie → Ukladanie registra. Dialóg ponúkne meno default.kd2 v pracovnom adresári; pred prepísaním existujúceho súboru sa opýta. Po uložení ukáže stavový riadok Register SAVE; ukáže ho aj vtedy, keď dialóg zrušíte, a „Štart“ sa potom na uloženie už nepýta.

Z príkazového riadka uloží register voľba --register SÚBOR príkazu kodrava2 run; existujúci súbor prepíše len s voľbou --force, a súbor s menom z plánu ani vtedy.)txt";

// Two buttons share the caption "Tisk": the main window's prints the register, and the help
// window's, `TForm4::Button2Click`, prints the topic on show. That is why the last paragraph
// speaks of "this window". The refusal quoted here is `help_window_texts::NotAllowed`, which also
// stands in Messages, so its wording changes in three places. This view has no scroll bar.
constexpr std::string_view Printing = R"txt(Tisk:

Tlačidlo „Tisk“ vpravo od registra vytlačí celý register ako jednu úlohu s názvom Protokol, na toľko strán, koľko treba, bez ďalšej otázky. Kým je register prázdny (v adresári nie sú súbory s danou príponou), tlačidlo je nedostupné.

Tlačiareň vyberiete v ponuke Nastavenie → Tlačiareň ...; výber platí, kým program beží.

Tlač sa povoľuje a zakazuje v ponuke Nastavenie → Tlač (Povolená, Zakázaná). Keď je zakázaná, program namiesto tlače ohlási „Funkcia nieje sprístupnená v nadstaveniach!“.

Tlačidlo „Tisk“ v tomto okne rovnako vytlačí práve zobrazenú tému nápovedy.)txt";

// The heading differs from the label's caption in `helpTopics`, so neither can be looked up by the
// other. The wording on Auto Zoom and Centrovať separates switching an option on from its being
// on, and the difference matters: with both on from the start the picture is stretched, and it
// takes its real size only after Centrovať is switched off and on again. Shortening those
// sentences to "when on" would make them untrue.
constexpr std::string_view Viewer = R"txt(Prezerač obrázkov Kodrava Image View:

Prehliadač otvorí ponuka Prehliadač → Obrázky ... alebo tlačidlo Prehliadač v hornej lište hlavného okna. Slúži na prezretie obrázkov pred premenovaním.

Formáty: JPEG (.jpg, .jpeg), bitmapa (.bmp), ikona (.ico) a metasúbory EMF a WMF. Formát sa určí podľa prípony bez ohľadu na veľké a malé písmená. Z ikony s viacerými veľkosťami sa zobrazí tá najväčšia.

Ovládanie
Vľavo vyberte jednotku a adresár, do poľa „Prípona:“ napíšte alebo vyberte príponu a v zozname kliknite na súbor; obrázok sa zobrazí vpravo. Po zozname sa dá pohybovať aj šípkami. Okno zatvorí tlačidlo „Koniec“ alebo krížik v rohu.

Nadstavenie
Auto Zoom – obrázok sa roztiahne na celú plochu (pomer strán sa nezachová). Bez neho sa ukáže v skutočnej veľkosti od ľavého horného rohu: ak bola zapnutá voľba Centrovať, plocha ostane veľká ako celé pole i s jeho okrajom, posuvníky ju posunú len o niekoľko bodov a väčší obrázok sa oreže; inak sa plocha prispôsobí obrázku a veľký obrázok sa dá posúvať posuvníkmi.
Centrovať – dostupná len so zapnutým Auto Zoom: jej zapnutím dostane obrázok skutočnú veľkosť, vypnutím sa znova roztiahne na celú plochu. Ak sú obe voľby zapnuté už od spustenia programu, obrázok je roztiahnutý; skutočnú veľkosť mu dá až vypnutie a nové zapnutie voľby Centrovať.
Speed load – veľký obrázok sa kreslí postupne, ako sa načítava.
Voľby sa uložia do nastavení pri zatvorení okna.

Stavový riadok ukazuje adresár prehliadača od prvej zmeny adresára; políčka CETR, ZOOM a SPEED sú vtlačené, keď je voľba zapnutá.

Pracovný adresár...
Tlačidlo odovzdá adresár prehliadača hlavnému oknu ako pracovný adresár; hlavné okno hneď zostaví nový plán pre jeho súbory. Prehliadač zostane otvorený.)txt";

// The quoted captions keep their trailing dots and the > sign, as the reader looks for them on the
// buttons. Two behaviours depend on the options described further down: going to a time leaves the
// recording paused, and choosing a file does not start it, unless the matching option links the
// step with Play. A change to either default has to be made in both paragraphs.
constexpr std::string_view Player = R"txt(Prehrávač Kodrava Wav:

Prehrávač otvorí ponuka Prehliadač → Wav ... alebo tlačidlo prehrávača v hornej lište hlavného okna. Slúži na vypočutie zvukových súborov WAV pred premenovaním.

Displej
Hore je cesta k prehrávanému súboru, stav (Play, Pause, Stop) a tri časy v minútach a sekundách: Dĺžka celého záznamu, Odohrané a Choď na, čas vybraný posuvníkom. Pruh pod nimi ukazuje, koľko záznamu je odohrané.

Ovládanie
Vpravo vyberte jednotku, adresár a súbor a stlačte „Vyber zo zoznamu >“. „Play“ prehráva, „Pause“ pozastaví (a zostane nedostupné, kým znova nestlačíte „Play“, ktoré pokračuje od miesta pozastavenia), „Stop“ zastaví a ďalšie „Play“ hrá od začiatku. Posuvníkom vyberte čas a „Choď na ...“ naň záznam presunie a pozastaví; „Play“ potom pokračuje odtiaľ. Okno zatvorí „Koniec“ alebo krížik v rohu.

Prepojiť
Choď na + Play – „Choď na ...“ zároveň spustí prehrávanie od vybraného času.
Vyber zo zoznamu + Play – „Vyber zo zoznamu >“ zároveň spustí prehrávanie.
Obe voľby sa uložia do nastavení pri zatvorení okna.

Pracovný adresár ...
Tlačidlo odovzdá adresár prehrávača hlavnému oknu ako pracovný adresár; hlavné okno hneď zostaví nový plán. Prehrávač zostane otvorený.

Schovanie súborov
Pravým tlačidlom myši na okne vyberte „Schovaj súbory“: okno sa zúži a zoznam súborov skryje. „Zobraz súbory“ ho vráti.)txt";

// The order must be that of `helpTopics`, and the compiler cannot check it. Count positions, not
// the numbers in the control names, which skip one: index 4 is RenameMode, whose row there is
// Label7 with RichEdit6. A thirteenth text without a larger `HelpTopicCount` does not compile, but
// a missing one does, and leaves an empty view at the end, so the last topic would show nothing.
constexpr std::array<std::string_view, HelpTopicCount> texts = {
    Intro, Author, Mask, Controls, RenameMode, UndoMode, Messages, Import, Export, Printing, Viewer, Player};

} // namespace

// Takes the topic's position in the table of contents, from 0 to `HelpTopicCount` - 1; 0 gives
// Intro and 11 gives Player. The result is only a pointer and a length into static text, so
// returning it copies no text. The length counts UTF-8 bytes, not letters, which matters to a
// caller that cuts or measures the text.
std::string_view helpText(std::size_t topic) {
    // The checked `at` makes an index of 12 or more throw std::out_of_range, where plain brackets
    // would read past the end of the array.
    return texts.at(topic);
}

} // namespace kd2
