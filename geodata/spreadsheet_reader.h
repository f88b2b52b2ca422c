#pragma once
// Reading the cells of a spreadsheet's first worksheet: Office Open XML
// workbooks (".xlsx"), OpenDocument spreadsheets (".ods") and the older
// binary workbooks (".xls"). Rows and columns count from 1 as in the
// spreadsheet, over the used range from A1 to the last row and column that
// hold a value. A cell reads as its text: numbers in the user's number
// format, a formula as its text ("=A1+1").
#include <QString>
#include <QStringList>
#include <map>
#include <utility>

class tExcelImport {
public:
    /// Nothing is opened yet; aOwner is not used.
    explicit tExcelImport(const QString& aSoubor, void* aOwner = nullptr);

    /// Opens the file and reads its first worksheet; throws tQuvError with a
    /// Czech message when the file cannot be read as a workbook.
    void Pripoj();
    /// Forgets the cells.
    void Odpoj();
    int PocetRadku() const { return fRadku; }
    int PocetSloupcu() const { return fSloupcu; }
    /// The texts of the row's columns 1 .. aPocetSloupcu into aKam (cleared
    /// first); nothing for nullptr.
    void NactiHodnoty(int aRadek, int aPocetSloupcu, QStringList* aKam) const;
    /// The text of one cell; empty outside the used range.
    QString Bunka(int aSloupec, int aRadek) const;
    /// The first row from aRadek on that has a cell (blank text included),
    /// PocetRadku() + 1 past the last: rows between hold nothing.
    int RadekSBunkouOd(int aRadek) const;
    /// "A1", "AA3", "$C$7"; columns past 676 all give "ZZ", 0 and less "A".
    static QString GetCellName(int xx, int yy, bool abs = false);

private:
    /// A zipped workbook: ".xlsx" or ".ods".
    void NactiBalik();
    void NactiXls();
    void Nastav(int aRadek, int aSloupec, const QString& aText);

    QString fSoubor;
    std::map<std::pair<int, int>, QString> fBunky;  ///< by (row, column)
    int fRadku = 0;
    int fSloupcu = 0;
};
