/*
 * Builds report bands from drawing elements, breaks them into pages and paints the pages. Stranky
 * places the title, header and body bands and is the one source of page breaks for painting, PDF
 * output, printing and text listing. The footer is not among the placed bands; it is added when a
 * page is drawn or listed. Layout stays in millimetres, and the private KresliStranku turns it
 * into pixels with one factor, so preview, PDF and printer share the same breaks.
 */
#include "canvas/report_bands.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <algorithm>

#include "core/atomic_save.h"
#include "core/bounded_integers.h"
#include "platform/errors.h"
#include "platform/installed_services.h"
#include "platform/printing.h"
#include "platform/user_interaction.h"

namespace {

tSluzba<const iNahledSestav, iNahledSestav> gNahled("náhled sestav");

// The closing bracket keeps the two marks apart, so the order of replacement does not matter: on
// page 2 of 5, "[Strana]/[Stran]" becomes "2/5".
QString Dosad(QString text, int cislo, int pocet) {
    text.replace(QLatin1String("[Strana]"), QString::number(cislo));
    text.replace(QLatin1String("[Stran]"), QString::number(pocet));
    return text;
}

}  // namespace

void iNahledSestav::Zobraz(const tSestava&) const { ShowNotAvailable(); }
const iNahledSestav& NahledSestav() { return gNahled(); }
void InstalujNahledSestav(const iNahledSestav* aSluzba) { gNahled.Instaluj(aSluzba); }

// The reference points into Prvky, so set further properties through it before adding another
// element, which may move the storage.
tPrvekPasu& tPasSestavy::Text(double x, double y, double w, double h, const QString& text, int zarovnani, bool tucne) {
    tPrvekPasu e;
    e.X = x, e.Y = y, e.Sirka = w, e.Vyska = h;
    e.Text = text;
    e.Zarovnani = zarovnani;
    e.Tucne = tucne;
    Prvky.push_back(e);
    return Prvky.back();
}

// Sirka and Vyska hold the signed run of the line and may be negative: from (10, 20) to (4, 20)
// gives X = 10 and Sirka = -6.
void tPasSestavy::Cara(double x1, double y1, double x2, double y2, double tloustka) {
    tPrvekPasu e;
    e.Druh = tPrvekPasu::tDruh::Cara;
    e.X = x1, e.Y = y1, e.Sirka = x2 - x1, e.Vyska = y2 - y1;
    e.TloustkaMm = tloustka;
    Prvky.push_back(e);
}

void tPasSestavy::Obdelnik(double x, double y, double w, double h, uint32_t barvaRgb) {
    tPrvekPasu e;
    e.Druh = tPrvekPasu::tDruh::Obdelnik;
    e.X = x, e.Y = y, e.Sirka = w, e.Vyska = h;
    e.BarvaRgb = barvaRgb;
    Prvky.push_back(e);
}

void tPasSestavy::Obrazek(double x, double y, double w, double h, const QImage& obrazek) {
    tPrvekPasu e;
    e.Druh = tPrvekPasu::tDruh::Obrazek;
    e.X = x, e.Y = y, e.Sirka = w, e.Vyska = h;
    e.Obrazek = obrazek;
    Prvky.push_back(e);
}

std::vector<std::vector<tUmisteniPasu>> tSestava::Stranky() const {
    // Starting with one page means that even a report without bands has a page.
    std::vector<std::vector<tUmisteniPasu>> stranky(1);
    // The lower limit for body bands is the top of the footer. With the default sizes it is 297 -
    // 15 - 5 = 277 mm; an unset footer still takes its default 5 mm.
    const double dno = VyskaStrankyMm - OkrajDoleMm - Paticka.Vyska;
    double y = OkrajNahoreMm;
    auto umisti = [&](const tPasSestavy& p) {
        // Stores the address of the report's own band, so the pages hold good only while the
        // report lives and its bands are not changed. Passing the band by value here would leave
        // dangling pointers.
        stranky.back().push_back({&p, y});
        y += p.Vyska;
    };
    auto novaStranka = [&] {
        stranky.emplace_back();
        y = OkrajNahoreMm;
        if (Zahlavi.Vyska > 0) umisti(Zahlavi);
    };
    for (const tPasSestavy& p : Titul) umisti(p);
    if (Zahlavi.Vyska > 0) umisti(Zahlavi);
    // Room for body bands on a page without the title: 277 - 10 - 5 = 262 mm by default, or 52
    // bands of 5 mm.
    const double volno = dno - OkrajNahoreMm - Zahlavi.Vyska;
    int naStrance = 0;  // body bands on the current page
    for (size_t i = 0; i < Telo.size(); ++i) {
        // A band kept with the next ones needs room for all of them, unless
        // they would not fit on any page.
        double potreba = Telo[i].Vyska;
        // A group header of 8 mm kept with a 5 mm row needs 13 mm: at y = 266 it would end at 279,
        // past 277, so both move to the next page although the header alone would fit.
        for (size_t j = i; j + 1 < Telo.size() && Telo[j].DrzetSDalsim; ++j) potreba += Telo[j + 1].Vyska;
        if (potreba > volno) potreba = Telo[i].Vyska;
        // The tolerance absorbs rounding in the summed heights, so a band that fits exactly stays.
        // Requiring a body band already on the page keeps a band taller than the page from leaving
        // a blank page before it.
        if (y + potreba > dno + 1e-9 && naStrance > 0) {
            novaStranka();
            naStrance = 0;
        }
        umisti(Telo[i]);
        ++naStrance;
    }
    return stranky;
}

// Takes the finished layout and page count, so a caller drawing many pages computes them once.
// Element positions are relative to their band; the left margin and the band's top are added here,
// before scaling by k pixels per millimetre.
void tSestava::KresliStranku(QPainter& p, const std::vector<tUmisteniPasu>& strana, int cislo, int pocet,
                             double k) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    auto kresliPas = [&](const tPasSestavy& pas, double y0) {
        for (const tPrvekPasu& e : pas.Prvky) {
            const QRectF r((OkrajVlevoMm + e.X) * k, (y0 + e.Y) * k, e.Sirka * k, e.Vyska * k);
            // fromRgb ignores the top byte and makes the colour opaque, which is why plain
            // 0xRRGGBB values work.
            const QColor barva = QColor::fromRgb(QRgb(e.BarvaRgb));
            switch (e.Druh) {
                case tPrvekPasu::tDruh::Obdelnik: p.fillRect(r, barva); break;
                case tPrvekPasu::tDruh::Obrazek:
                    if (!e.Obrazek.isNull()) {
                        p.setRenderHint(QPainter::SmoothPixmapTransform);
                        p.drawImage(r, e.Obrazek);
                    }
                    break;
                case tPrvekPasu::tDruh::Cara:
                    // At least one pixel wide: 0.2 mm is about 0.76 px at 96 dpi but 4.7 px at 600
                    // dpi.
                    p.setPen(QPen(barva, std::max(1.0, e.TloustkaMm * k)));
                    p.drawLine(r.topLeft(), r.topLeft() + QPointF(e.Sirka * k, e.Vyska * k));
                    break;
                case tPrvekPasu::tDruh::Text: {
                    p.setFont(PismoTextu(e.VelikostMm, e.Tucne, e.Kurziva, k));
                    p.setPen(barva);
                    const Qt::Alignment a = (e.Zarovnani == 1   ? Qt::AlignHCenter
                                             : e.Zarovnani == 2 ? Qt::AlignRight
                                                                : Qt::AlignLeft) |
                                            (e.SvisleNaStred ? Qt::AlignVCenter : Qt::AlignTop);
                    p.save();
                    // Text too long for its box is cut at the sides, while the extra 0.3 of the
                    // font height below leaves room for descenders. The inner save and restore
                    // keep this clip from the elements that follow.
                    p.setClipRect(r.adjusted(0, 0, 0, e.VelikostMm * k * 0.3));
                    p.drawText(r, int(a) | Qt::TextSingleLine, Dosad(e.Text, cislo, pocet));
                    p.restore();
                    break;
                }
            }
        }
    };
    for (const tUmisteniPasu& u : strana) kresliPas(*u.Pas, u.Y);
    if (Paticka.Vyska > 0) kresliPas(Paticka, VyskaStrankyMm - OkrajDoleMm - Paticka.Vyska);
    p.restore();
}

QFont tSestava::PismoTextu(double aVelikostMm, bool aTucne, bool aKurziva, double aPxNaMm) const {
    QFont f(Pismo);
    // A pixel size depends only on the given scale, not on the resolution the device reports: 3.44
    // mm gives 13 px at 96 dpi and 81 px at 600 dpi. The lower bound of 1 is needed because Qt
    // does not accept a size of zero.
    f.setPixelSize(RoundedWithin(aVelikostMm * aPxNaMm, 1, 100000));
    f.setBold(aTucne);
    f.setItalic(aKurziva);
    return f;
}

double tSestava::SirkaTextuMm(const QString& aText, double aVelikostMm, bool aTucne) const {
    double w = 0;
    // Whole-pixel font sizes also make the widths differ: 3 mm becomes 11 px at 96 dpi, which is
    // 2.91 mm, but 71 px at 600 dpi, which is 3.01 mm.
    for (const double dpi : {96.0, 600.0}) {
        const double k = dpi / 25.4;
        w = std::max(w, QFontMetricsF(PismoTextu(aVelikostMm, aTucne, false, k)).horizontalAdvance(aText) / k);
    }
    return w;
}

// Lays out the whole report at each call; an index outside the pages draws nothing.
void tSestava::KresliStranku(QPainter& p, int i, double aPxNaMm) const {
    const auto s = Stranky();
    if (i < 0 || i >= int(s.size())) return;
    KresliStranku(p, s[size_t(i)], i + 1, int(s.size()), aPxNaMm);
}

QStringList tSestava::TextyStranky(int i) const {
    const auto s = Stranky();
    QStringList t;
    if (i < 0 || i >= int(s.size())) return t;
    auto texty = [&](const tPasSestavy& pas) {
        for (const tPrvekPasu& e : pas.Prvky)
            if (e.Druh == tPrvekPasu::tDruh::Text && !e.Text.isEmpty()) t << Dosad(e.Text, i + 1, int(s.size()));
    };
    for (const tUmisteniPasu& u : s[size_t(i)]) texty(*u.Pas);
    texty(Paticka);
    return t;
}

void tSestava::UlozPdf(const QString& aSoubor) const {
    QByteArray obsah;
    {
        QBuffer b(&obsah);
        b.open(QIODevice::WriteOnly);
        QPdfWriter w(&b);
        w.setTitle(Nazev);
        w.setCreator(QStringLiteral("Florvane"));
        w.setPageSize(QPageSize(QSizeF(SirkaStrankyMm, VyskaStrankyMm), QPageSize::Millimeter));
        // Zero margins put the painter's origin at the paper's corner, since the report adds its
        // own margins. The resolution set next must match the 600 in k below, or the page would be
        // drawn at the wrong scale.
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        w.setResolution(600);
        QPainter p;
        if (!p.begin(&w)) RaiseError(QStringLiteral("Soubor PDF nelze vytvořit."));
        const auto stranky = Stranky();
        const double k = 600 / 25.4;
        for (size_t i = 0; i < stranky.size(); ++i) {
            if (i > 0) w.newPage();
            KresliStranku(p, stranky[i], int(i) + 1, int(stranky.size()), k);
        }
        p.end();
    }
    SaveFileAtomically(aSoubor, obsah, tZaloha::Bez);
}

bool tSestava::Tiskni(iTiskovaUloha& aUloha, QString& aChyba) const {
    const tPopisTiskarny t = aUloha.Popis();
    // A printer that reports no vertical resolution is driven at 300 dpi; the same value starts
    // the job and scales both axes of the drawing.
    const int dpi = t.DpiY > 0 ? t.DpiY : 300;
    QPainter* p = aUloha.ZacniUlohu(Nazev, SirkaStrankyMm, VyskaStrankyMm, dpi);
    if (!p) {
        aChyba = aUloha.PopisChyby();
        return false;
    }
    const auto stranky = Stranky();
    for (size_t i = 0; i < stranky.size(); ++i) {
        // The job opens on its first page, so a page is requested only from the second on. If that
        // fails, the message is fetched first and the job is then cancelled.
        if (i > 0 && !aUloha.DalsiStranka()) {
            aChyba = aUloha.PopisChyby();
            aUloha.ZrusUlohu();
            return false;
        }
        KresliStranku(*p, stranky[i], int(i) + 1, int(stranky.size()), dpi / 25.4);
    }
    if (!aUloha.DokonciUlohu()) {
        aChyba = aUloha.PopisChyby();
        return false;
    }
    return true;
}
