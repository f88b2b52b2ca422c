#pragma once
// "Přehled rostlin použitých v projektu": the list of a project's plant
// elements the overview window shows, filtered by the project's plant
// filter and sorted by Latin name (Czech collation), with its ten cells per
// row and its tab-separated copy. The window is the main window's; the
// command opens it through an installed service.
#include <QHash>
#include <QList>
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

/// The name patterns of a plant filter by what the first word of each asks
/// of a name's first word, so that a name is matched only with the patterns
/// that can match it: the overview tested every plant with every line of
/// the filter.
class tVzoryNazvu {
public:
    explicit tVzoryNazvu(QStringList aVzory);
    bool Prazdne() const { return fVzory.isEmpty(); }
    /// Whether one of the patterns matches the name (normalised).
    bool Splnuje(const QString& aNazev) const;

private:
    QStringList fVzory;
    QHash<QString, QList<int>> fCela;      ///< by their plain first word
    QHash<QString, QList<int>> fZkracena;  ///< by the letters before the dot of an abbreviated one
    QList<int> fVzdy;                      ///< "*" first: every name
    qsizetype fNejdelsiZkratka = 0;
};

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
    static bool ProslaFiltrem(const tRostlinyFiltr& aFiltr, const tVzoryNazvu& aVzory, const tRostlinaObj& aRostlina,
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
