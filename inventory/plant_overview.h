#pragma once
// "Přehled rostlin použitých v projektu": the list of a project's plant
// elements the overview window shows, filtered by the project's plant
// filter and sorted by Latin name (Czech collation), with its ten cells per
// row and its tab-separated copy. The window is the main window's; the
// command opens it through an installed service.
#include <QString>
#include <QStringList>
#include <vector>

class tProjekt;
class tObjektQv;
class tRostlinaObj;
class tRostlinyFiltr;
class iOknoProjektu;
class tDreviny;
struct tDrevina;

/// One listed element with its plant data and the record it names (nil when none).
struct tPolozkaPrehleduRostlin {
    tObjektQv* Prvek = nullptr;
    tRostlinaObj* Rostlina = nullptr;
    int Pocet = 0;
    const tDrevina* Drevina = nullptr;
};

class tPrehledRostlinProjektu {
public:
    static constexpr int kPocetSloupcu = 10;

    /// Rebuilds the list from the project's visible plant elements; with
    /// aFiltrovat the project's plant filter decides which are shown.
    void Sestav(tProjekt& aProjekt, bool aFiltrovat, const tDreviny* aBanka);

    /// The name patterns of the filter's name lines (normalised, ".*" appended);
    /// empty lines and lines starting with "-" or ";" are headings.
    static QStringList VzoryNazvu(const QString& aNazvy);
    /// Whether the plant passes the filter's size, age, value and name conditions.
    static bool ProslaFiltrem(const tRostlinyFiltr& aFiltr, const QStringList& aVzory, const tRostlinaObj& aRostlina,
                              const tDrevina* aDrevina);

    /// Cell of the grid: row 0 the header, rows from 1 the elements.
    QString Bunka(int aRadek, int aSloupec) const;
    /// The header and every element row, cells joined by tabs, each row ended by CR LF.
    QString TextProSchranku() const;

    const std::vector<tPolozkaPrehleduRostlin>& Polozky() const { return fPolozky; }
    int Celkem() const { return fCelkem; }

private:
    std::vector<tPolozkaPrehleduRostlin> fPolozky;
    int fCelkem = 0;
    tProjekt* fProjekt = nullptr;
};

/// Czech collation order of two texts ("ch" after "h"), case-sensitive; < 0, 0, > 0.
int PorovnejCesky(const QString& a, const QString& b);

/// The main window's part: opens the overview window of the project for the
/// view window, or raises the open one; the default says it is not available.
class iOknoPrehleduRostlin {
public:
    virtual ~iOknoPrehleduRostlin() = default;
    virtual void Otevri(tProjekt& aProjekt, iOknoProjektu* aOkno) const;
};
void InstalujOknoPrehleduRostlin(const iOknoPrehleduRostlin* aSluzba);
void OtevriPrehledRostlin(tProjekt& aProjekt, iOknoProjektu* aOkno);
