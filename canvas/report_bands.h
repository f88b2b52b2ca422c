#pragma once
// The program's small report layer: a report is a page set-up and bands of
// fixed heights (a title on the first page, a header repeated on every page,
// the body and a footer on every page) holding texts, lines, filled boxes and
// pictures placed in millimetres. The report lays its bands out on pages and draws a
// page on any painter: the preview's picture, a printer's page or a PDF
// page. The preview and the print dialog are the ui's (InstalujNahledSestav).
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

class QFont;
class QPainter;
class iTiskovaUloha;

/// One thing drawn in a band; positions in millimetres from the band's top-left.
struct tPrvekPasu {
    enum class tDruh : uint8_t { Text, Cara, Obdelnik, Obrazek };
    tDruh Druh = tDruh::Text;
    double X = 0, Y = 0, Sirka = 0, Vyska = 0;
    QString Text;              ///< "[Strana]" and "[Stran]" become the page number and count
    double VelikostMm = 3.44;  ///< font height (13 px at 96 dpi)
    bool Tucne = false, Kurziva = false;
    int Zarovnani = 0;  ///< 0 left, 1 centre, 2 right
    bool SvisleNaStred = false;
    uint32_t BarvaRgb = 0;    ///< text, line or fill colour as 0xRRGGBB
    double TloustkaMm = 0.2;  ///< line width
    QImage Obrazek;           ///< the picture, scaled into its box
};

struct tPasSestavy {
    double Vyska = 5;
    std::vector<tPrvekPasu> Prvky;
    /// The band stays on one page with the next one (a group header with its first row).
    bool DrzetSDalsim = false;

    tPrvekPasu& Text(double x, double y, double w, double h, const QString& text, int zarovnani = 0,
                     bool tucne = false);
    void Cara(double x1, double y1, double x2, double y2, double tloustka = 0.2);
    void Obdelnik(double x, double y, double w, double h, uint32_t barvaRgb);
    void Obrazek(double x, double y, double w, double h, const QImage& obrazek);
};

/// Where a band lies on a page.
struct tUmisteniPasu {
    const tPasSestavy* Pas = nullptr;
    double Y = 0;  ///< top, millimetres from the paper's top edge
};

class tSestava {
public:
    QString Nazev;  ///< the job's name
    double SirkaStrankyMm = 210, VyskaStrankyMm = 297;
    double OkrajVlevoMm = 25, OkrajVpravoMm = 20, OkrajNahoreMm = 10, OkrajDoleMm = 15;
    QString Pismo = QStringLiteral("Arial");

    std::vector<tPasSestavy> Titul;  ///< on the first page, above the header
    tPasSestavy Zahlavi;             ///< on every page; height 0 for none
    std::vector<tPasSestavy> Telo;
    tPasSestavy Paticka;  ///< at the bottom of every page; height 0 for none

    /// The pages, each a list of placed bands (computed at every call).
    std::vector<std::vector<tUmisteniPasu>> Stranky() const;
    int PocetStranek() const { return int(Stranky().size()); }
    /// Draws page i (from 0) on a painter whose device has aPxNaMm pixels
    /// per millimetre, with its origin at the paper's top-left corner.
    void KresliStranku(QPainter& p, int i, double aPxNaMm) const;
    /// Writes every page to a PDF file (atomically); throws tQuvError in Czech.
    void UlozPdf(const QString& aSoubor) const;
    /// Prints every page in the job; false with the job's message on failure.
    bool Tiskni(iTiskovaUloha& aUloha, QString& aChyba) const;
    /// The text of every page (tests and search): the texts in band order.
    QStringList TextyStranky(int i) const;
    /// How wide the text is drawn in the report's font (millimetres): the
    /// wider of the preview's and the printer's, whose hinting differ, so a
    /// box of that width holds it on either.
    double SirkaTextuMm(const QString& aText, double aVelikostMm, bool aTucne) const;

private:
    /// The report's font for a text of that height on a device of aPxNaMm.
    QFont PismoTextu(double aVelikostMm, bool aTucne, bool aKurziva, double aPxNaMm) const;
    void KresliStranku(QPainter& p, const std::vector<tUmisteniPasu>& strana, int cislo, int pocet,
                       double aPxNaMm) const;
};

/// The preview of a report, from which the user prints it or saves it as PDF.
class iNahledSestav {
public:
    virtual ~iNahledSestav() = default;
    /// Shows the report modally; the default says it is not available.
    virtual void Zobraz(const tSestava& aSestava) const;
};
const iNahledSestav& NahledSestav();
void InstalujNahledSestav(const iNahledSestav* aSluzba);
