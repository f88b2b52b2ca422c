#pragma once
// A one-sheet spreadsheet held in memory and written as an Office Open XML
// workbook (".xlsx"), which every spreadsheet program of the desktop opens.
// The program's tables are sent to the user's spreadsheet program this way.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <map>
#include <utility>

/// One cell: a text, an integer, a floating-point number or nothing.
struct tXlsxBunka {
    QVariant Hodnota;
    /// Hodnota is a formula (a text beginning with "=", English function
    /// names); any other text is written as the text it is.
    bool Vzorec = false;
    /// The formula's value, stored with it for the programs that show a
    /// workbook without computing it again.
    double Vysledek = 0;
    uint32_t Vypln = 0;  ///< fill as 0xRRGGBB; 0 none (black fills are not used)
    bool MaVypln = false;
    bool Tucne = false;
    uint8_t Okraje = 0;        ///< bits: 1 left, 2 right, 4 top, 8 bottom
    uint32_t BarvaOkraje = 0;  ///< 0xRRGGBB
    int TloustkaOkraje = 2;    ///< 1 hairline, 2 thin, 3 thick, -4138 medium
};

struct tXlsxList {
    /// Cells by (row, column), both from 1.
    std::map<std::pair<int, int>, tXlsxBunka> Bunky;
    std::map<int, double> SirkySloupcu;    ///< by column from 1, in character widths
    std::map<int, int> ZarovnaniSloupcu;   ///< 1 general, -4131 left, -4108 centre, -4152 right
    std::map<int, bool> TextoveSloupce;    ///< columns formatted as text
    bool TiskoutPrvniRadek = false;        ///< the first row repeats on every printed page
    bool ZamrazitPodPrvnimRadkem = false;  ///< the first row stays in view
};

/// Writes the sheet to the file atomically; throws tQuvError with a Czech
/// message when the workbook cannot be made or saved.
void UlozXlsx(const tXlsxList& aList, const QString& aSoubor);
