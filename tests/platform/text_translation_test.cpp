// The translation table of the interface texts: a text the table has is
// translated as it stands; a line with placeholders ("%1", or a format's
// "%.2f", "%d" with its "%%") matches the text with the values filled in and
// puts them into the translation in its own order, a Czech value translated
// too; the most specific line wins; a text is translated without its
// trailing colon or "...", line by line, around its white space and as it
// reads without its mnemonic, as a tip shows it (no mnemonic, no "...") and
// as an item of a numbered list, and part by part; a translation is never translated again, and
// without a table every text stays.
#include <gtest/gtest.h>
#include <memory>

#include "platform/text_translation.h"

namespace {

std::shared_ptr<tTabulkaPrekladu> Tabulka() {
    auto t = std::make_shared<tTabulkaPrekladu>();
    const char* radky[][2] = {
        {"Uložit", "Uložiť"},
        {"Uložit j&ako...", "Uložiť &ako..."},
        {"&Barva", "&Farba"},
        {"Barva", "Farba"},
        {"Šířka", "Šírka"},
        {"Soubor %1 nelze otevřít (%2).", "Súbor %1 nemožno otvoriť (%2)."},
        {"Soubor %1 nelze otevřít.", "Súbor %1 nemožno otvoriť."},
        {"Naozaj %2 z %1", "Naozaj %1 z %2"},
        {"Chcete odstranit %1?", "Chcete odstrániť %1?"},
        {"velmi nízký, bez významu", "veľmi nízky, bez významu"},
        {"Projekt %1", "Projekt %1"},
        {" primární", " primárny"},
        {"Funkce tlačítka:\n", "Funkcia tlačidla:\n"},
        {"Délka %.2f, počet kůlů: %d", "Dĺžka %.2f, počet kolov: %d"},
        {"Krytí %.1f %% plochy", "Krytie %.1f %% plochy"},
        {"%1 (%2)", "%1 (%2)"},  // no letters: never a pattern
        {"Strom", "Ker"},        // "Ker" the table also has as a Czech text:
        {"Ker", "Kríky"},        // a text set twice must settle
    };
    for (const auto& r : radky) t->Pridej(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]));
    return t;
}

}  // namespace

TEST(TextTranslation, TextsOfTheTableAndOfItsPatterns) {
    const auto t = Tabulka();
    const char* pripady[][2] = {
        {"Uložit", "Uložiť"},
        {"&Barva", "&Farba"},
        // placeholders, the values kept, a Czech value translated
        {"Soubor zahrada.prj nelze otevřít (přístup odepřen).", "Súbor zahrada.prj nemožno otvoriť (přístup odepřen)."},
        {"Soubor a.prj nelze otevřít.", "Súbor a.prj nemožno otvoriť."},
        {"Naozaj B z A", "Naozaj A z B"},  // the translation's own order
        {"Chcete odstranit Barva?", "Chcete odstrániť Farba?"},
        {"Projekt 1 - Šířka", "Projekt 1 - Šírka"},  // a value translated as any text
        {"Funkce tlačítka:\nUložit", "Funkcia tlačidla:\nUložiť"},
        // a format's conversions and its "%%"
        {"Délka 2.50, počet kůlů: 7", "Dĺžka 2.50, počet kolov: 7"},
        {"Krytí 30.0 % plochy", "Krytie 30.0 % plochy"},
        // the core without its end, line by line, white space, no mnemonic
        {"Šířka:", "Šírka:"},
        {"Uložit...", "Uložiť..."},
        {"Uložit\n\nBarva", "Uložiť\n\nFarba"},
        {"  Šířka ", "  Šírka "},
        {"Šíř&ka", "Šírka"},
        {"Uložit jako", "Uložiť ako"},  // the tip of "Uložit j&ako..."
        {"1. Barva", "1. Farba"},
        {"12) Šířka:", "12) Šírka:"},
        {"Florvane - [Projekt 1 - Šířka]", "Florvane - [Projekt 1 - Šírka]"},
        {"Barva, Šířka: 5", "Farba, Šírka: 5"},
        {"5 - velmi nízký, bez významu", "5 - veľmi nízky, bez významu"},  // the rest as a whole
        {"Autoriz. proj. (Šířka)", "Autoriz. proj. (Šírka)"},
        {"800 x 600 @ 100 % primární", "800 x 600 @ 100 % primárny"},
        // a translation stays, whatever the table says of the same text
        {"Ker", "Ker"},
        {"Uložiť", "Uložiť"},
        {"Strom", "Ker"},
        // nothing to translate
        {"(5)", "(5)"},
        {"Acer platanoides", "Acer platanoides"},
        {"", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p[0]);
        EXPECT_EQ(t->Preloz(QString::fromUtf8(p[0])), QString::fromUtf8(p[1]));
        EXPECT_EQ(t->Preloz(QString::fromUtf8(p[0])), QString::fromUtf8(p[1]));  // the remembered answer is the same
    }
}

TEST(TextTranslation, TheTableInForce) {
    NastavPrekladTextu(nullptr);
    EXPECT_TRUE(PrekladTextu().Prazdna());
    EXPECT_EQ(PrelozenyText(QStringLiteral("Barva")), QStringLiteral("Barva"));
    NastavPrekladTextu(Tabulka());
    EXPECT_EQ(PrelozenyText(QStringLiteral("Barva")), QStringLiteral("Farba"));
    EXPECT_TRUE(PrekladTextu().JePreklad(QStringLiteral("Farba")));
    NastavPrekladTextu(nullptr);
    EXPECT_EQ(PrelozenyText(QStringLiteral("Barva")), QStringLiteral("Barva"));
}
