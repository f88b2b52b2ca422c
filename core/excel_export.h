#pragma once
// Sending a table to the user's spreadsheet program: a header row, then data
// rows one at a time, column formats, fills, borders and widths, kept in
// memory and written as a workbook at the end, either to the file the caller
// names or to a new file in a folder of the user's own that the desktop then
// opens in its spreadsheet program.
#include <QString>
#include <QVariant>
#include <vector>

#include "core/colour_conversions.h"
#include "core/xlsx_workbook.h"

/// One value per cell: a text, an integer, a floating-point number or null.
using tRadekBunek = std::vector<QVariant>;

class tExcelExport {
public:
    /// aSoubor empty: the workbook is shown to the user instead of saved.
    /// aTypyPoli has a letter per column: "T" or "C" a text column, any
    /// other a general one. aOwner is not used by the export.
    tExcelExport(const QString& aSoubor, void* aOwner, int aPocetPoli, const QString& aTypyPoli,
                 const tRadekBunek& aZahlavi);
    /// Finishes as Odpoj does.
    ~tExcelExport();
    tExcelExport(const tExcelExport&) = delete;
    tExcelExport& operator=(const tExcelExport&) = delete;

    /// Prepares the sheet: text columns, the header row filled with yellow
    /// (unless the header is empty or the single number 1), print titles.
    void Pripoj();
    /// Writes the row buffer (the first cells taken from aBunky, the rest
    /// empty) to the current row, filled with Barva (a TColor, blue in the
    /// high byte) when asked, and moves to the next row.
    void ZapisRadek(const tRadekBunek& aBunky, bool NastavitBarvu = false, uint32_t Barva = 0);
    void DalsiRadek() { ++fAktY; }
    /// Makes the current row bold.
    void RadekTucne();
    /// One cell; a negative yy is the current row; a colour other than 0 fills it.
    void ZapisBunku(int xx, int yy, const QString& aHodnota, TAlphaColor aBarvaBunky = 0);
    void ZapisBunku(int xx, int yy, int aHodnota, TAlphaColor aBarvaBunky = 0);
    /// A formula in one cell ("=D2+E2", "=SUMA(K2:K9)") with the value it
    /// gives, which the workbook keeps for the programs that show it without
    /// computing; the function names of the user's language are turned into
    /// the workbook's own. Texts written any other way stay texts, also when
    /// they begin with "=".
    void ZapisVzorec(int xx, int yy, const QString& aVzorec, double aVysledek);
    void OhranicBunku(int xx, int yy, TAlphaColor aBarvaRamecku, bool aNahore, bool aDole, bool aVlevo, bool aVpravo,
                      int aTloustka);
    void NastavSirkuSloupcu(int aSloupecOd, int aSloupecDo, double aSirka);
    void NastavZarovnaniSloupcu(int aSloupecOd, int aSloupecDo, int aZarovnani);
    /// Fits the widths of the columns to their contents.
    void AutoSirkySloupcu(int aSloupecOd, int aSloupecDo);
    double DejSirkuSloupce(int aSloupec) const;
    double DejMaxSirkuSloupce(int aSloupecOd, int aSloupecDo) const;
    /// Fits the widths when asked, freezes the header, then saves the
    /// workbook or shows it; safe to call twice. Throws tQuvError in Czech
    /// when the workbook cannot be written or shown.
    void Odpoj();

    /// "A1", or "$C$12" with abs; a negative yy is the current row; columns
    /// past ZZ get three letters (703 is AAA).
    QString GetCellName(int xx, int yy, bool abs) const;
    int AktRadek() const { return fAktY; }
    bool PriZavreniAutoSirkySloupcu() const { return fPriZavreniAutoSirkySloupcu; }
    void SetPriZavreniAutoSirkySloupcu(bool a) { fPriZavreniAutoSirkySloupcu = a; }
    /// The sheet as it stands (for the tests and for callers that check it).
    const tXlsxList& List() const { return fList; }
    /// What the table holds ("Legenda", "Inventarizace"): the name of the
    /// file a shown workbook is written to, in a folder of the user's own.
    void NastavNazev(const QString& aNazev) { fNazev = aNazev; }
    /// The file written by the last Odpoj.
    const QString& UlozenySoubor() const { return fUlozeno; }

private:
    tXlsxBunka& Bunka(int xx, int yy);
    int Radek(int yy) const { return yy < 0 ? fAktY : yy; }

    QString fSoubor;
    int fPocetPoli;
    QString fTypyPoli;
    tRadekBunek fZahlavi;
    bool fPriZavreniAutoSirkySloupcu = true;
    bool fPripojeno = false;
    tRadekBunek fRadek;
    int fAktY = 1;
    tXlsxList fList;
    std::vector<int> fTucneRadky;
    QString fUlozeno;
    QString fNazev = QStringLiteral("Tabulka");
};
