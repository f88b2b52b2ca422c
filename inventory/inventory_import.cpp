#include "inventory/inventory_import.h"

#include <QHash>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "core/number_format.h"
#include "core/read_values.h"
#include "core/text_utils.h"
#include "document/project.h"
#include "document/undo_step.h"
#include "elements/annotation/surveying_baseline.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "core/gps_text.h"
#include "geodata/spreadsheet_reader.h"
#include "geodata/utm_conversion.h"
#include "plantdb/plant_data_checks.h"
#include "plantsurvey/inventory_code_lists.h"
#include "inventory/inventory_table.h"
#include "plantsurvey/trunk_measures.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"

namespace {

constexpr int kNejviceBodu = 50;

QString U(const char* s) { return QString::fromUtf8(s); }

QString VelkaAZ(QString s) {
    for (QChar& c : s)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return s;
}

/// The position of the text in the list, case ignored; -1 when it is not there.
int PoziceVSeznamu(const QStringList& aSeznam, const QString& aText) {
    for (int i = 0; i < aSeznam.size(); ++i)
        if (aSeznam[i].compare(aText, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

/// Rounded to the nearest whole number, halves to even.
double ZaokrouhliSudo(double v) { return std::nearbyint(v); }

/// One row's protocol.
class tProtokolRadku {
public:
    tProtokolRadku(QStringList& aProtokol, int aRadek) : fProtokol(aProtokol), fRadek(aRadek) {}
    void Ok(const QString& t) { Pis(QStringLiteral("OK - ") + t); }
    void Upozorneni(const QString& t) { Pis(U("Upozornění: ") + t); }
    void Chyba(const QString& t) {
        Pis(QStringLiteral("CHYBA - ") + t);
        fChyba = true;
    }
    bool MaChybu() const { return fChyba; }

private:
    void Pis(const QString& t) { fProtokol << QStringLiteral("%1 - %2").arg(fRadek, 5).arg(t); }
    QStringList& fProtokol;
    int fRadek;
    bool fChyba = false;
};

/// The numbers of a list separated by ";" (or "/"), at most 50; an
/// unreadable part is reported and ends the list. With a GPS limit the parts
/// are degrees, none 0 and none beyond the limit; without it, plan metres
/// within the reach of a plan (a project saved with an element beyond it
/// could not be opened again).
std::vector<double> CtiSeznam(QString aText, double aZnamenko, const QString& aChyba, double aMezGps,
                              tProtokolRadku& aProtokol) {
    std::vector<double> hodnoty;
    aText.replace(QLatin1Char('/'), QLatin1Char(';'));
    const tNumberFormat f = UserNumberFormat();
    while (!aText.isEmpty() && int(hodnoty.size()) < kNejviceBodu) {
        const QString cast = TakeToken(aText, QLatin1Char(';')).trimmed();
        double v = 0;
        // a GPS degree is not 0 (not entered) and lies on the globe
        const bool ok = aMezGps > 0 ? (v = ParseGpsCoordinate(cast)) != 0 && std::abs(v) <= aMezGps
                                    : TryStrToFloat(cast, f, v) && std::fabs(v) <= kNejvetsiSouradnice;
        if (!ok) {
            aProtokol.Chyba(aChyba.arg(cast));
            break;
        }
        hodnoty.push_back(v * aZnamenko);
    }
    return hodnoty;
}

/// Pairs two lists, the shorter one extended by its last value; nothing when either is empty.
std::vector<QPointF> Sparuj(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<QPointF> body;
    if (a.empty() || b.empty()) return body;
    const size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) body.emplace_back(a[std::min(i, a.size() - 1)], b[std::min(i, b.size() - 1)]);
    return body;
}

/// A point of the row in plan coordinates: along the measuring line when the
/// row has one, else as it stands.
QPointF NaPlan(const tMerickaPrimka* aPrimka, QPointF aBod) {
    if (!aPrimka) return aBod;
    double x = aBod.x(), y = aBod.y();
    aPrimka->Lokalni2Absolutni(x, y);
    return {x, y};
}

/// The outline of a group given by fewer than three points and its area.
/// b holds the points in plan coordinates, aLokalni the same points as the
/// sheet gave them (offset and station along aPrimka when there is one).
std::vector<QPointF> ObrysSkupiny(const std::vector<QPointF>& b, const std::vector<QPointF>& aLokalni,
                                  const tMerickaPrimka* aPrimka, double aPlocha, bool aRovnobezny) {
    if (b.size() == 2 && std::hypot(b[1].x() - b[0].x(), b[1].y() - b[0].y()) > 0.05) {
        // a rectangle parallel to the measuring line, made in its coordinates
        const QPointF p0 = aLokalni[0], p1 = aLokalni[1];
        const double plochaObdelniku = std::fabs(p1.x() - p0.x()) * std::fabs(p1.y() - p0.y());
        if (aRovnobezny && plochaObdelniku >= 0.1 * aPlocha && plochaObdelniku <= 10 * aPlocha)
            return {b[0], NaPlan(aPrimka, {p1.x(), p0.y()}), b[1], NaPlan(aPrimka, {p0.x(), p1.y()})};
        // else a strip of the area along the two points; the line's frame is
        // the plan's turned and moved, so the strip is made in the plan's
        const QPointF a = b[0], c = b[1];
        const double d = std::hypot(c.x() - a.x(), c.y() - a.y());
        const QPointF n(-(c.y() - a.y()) / d, (c.x() - a.x()) / d);
        const double h = aPlocha / d / 2;
        return {a - h * n, a + h * n, c + h * n, c - h * n};
    }
    std::vector<QPointF> o;
    const double r = std::sqrt(aPlocha / std::numbers::pi);
    for (int k = 0; k < 16; ++k) {
        const double u = k * std::numbers::pi / 8;
        o.emplace_back(b[0].x() + r * std::cos(u), b[0].y() + r * std::sin(u));
    }
    return o;
}

void VyplnCaru(tVysadbaLomenice& e, const std::vector<QPointF>& aBody) {
    e.OdstranCaru(0, false);
    for (size_t i = 0; i < aBody.size(); ++i) e.PridejBod2(aBody[i].x(), aBody[i].y(), 0, int32_t(i) - 1, false);
}

/// The element of a row: a group with an area, a single plant for one
/// point or a count below 2, else a row planting through the points;
/// nothing for a group whose area puts its outline beyond the plan's reach.
std::unique_ptr<tObjektQv> VytvorPrvek(tProjekt& P, const tRostlinaObj& aData, const tDrevina& aDrevina,
                                       std::vector<QPointF> aBody, const std::vector<QPointF>& aLokalni,
                                       const tMerickaPrimka* aPrimka, double aPlocha, int aPocet, bool aRovnobezny) {
    const uint8_t vzrust = aDrevina.Cha.Vzrust;
    if (aPlocha > 0) {
        auto g = std::make_unique<tSkupina>(&P);
        g->r->Assign(&aData);
        g->X = aBody[0].x();
        g->Y = aBody[0].y();
        if (vzrust == 2) {
            g->Pokryv = true;
            g->r->OmezenaVyska = int16_t(std::min<int>(aDrevina.Cha.Vyska, 30));
        }
        if (aBody.size() < 3) aBody = ObrysSkupiny(aBody, aLokalni, aPrimka, aPlocha, aRovnobezny);
        // an outline beyond the plan's reach could not be read again
        if (!std::all_of(aBody.begin(), aBody.end(), [](QPointF b) {
                return std::fabs(b.x()) <= kNejvetsiSouradnice && std::fabs(b.y()) <= kNejvetsiSouradnice;
            }))
            return nullptr;
        VyplnCaru(*g, aBody);
        return g;
    }
    if (aPocet < 2 || aBody.size() == 1) {
        auto r = std::make_unique<tRostlina>(&P);
        r->r->Assign(&aData);
        r->X = aBody[0].x();
        r->Y = aBody[0].y();
        return r;
    }
    auto rv = std::make_unique<tRadovaVysadba>(&P);
    rv->r->Assign(&aData);
    rv->X = aBody[0].x();
    rv->Y = aBody[0].y();
    if (vzrust == 1) rv->Typ = 2;
    if (vzrust == 2) rv->Typ = 4;
    VyplnCaru(*rv, aBody);
    const double spon = std::clamp(rv->SpocitejDelku(true) / (aPocet - 1), 0.05, 300.0);
    rv->Spon = int16_t(std::lround(spon * 100));
    return rv;
}

}  // namespace

QStringList KlicovaSlovaPole(tPoleInventarizace aPole) {
    switch (aPole) {
        case tPoleInventarizace::InvKod: return {U("Kód"), U("Poř")};
        case tPoleInventarizace::Lat: return {U("Název")};
        case tPoleInventarizace::Kmen: return {U("Kmen")};
        case tPoleInventarizace::Vyska: return {U("Výška")};
        case tPoleInventarizace::Sirka: return {U("Průměr koruny"), U("Průměr")};
        case tPoleInventarizace::NasazeniKoruny: return {U("Nasaz")};
        case tPoleInventarizace::Vek: return {U("Věk")};
        case tPoleInventarizace::Plocha: return {U("Plocha")};
        case tPoleInventarizace::Pocet: return {U("Počet")};
        case tPoleInventarizace::SadHodnota: return {U("Sad")};
        case tPoleInventarizace::DidHodnota: return {U("Did")};
        case tPoleInventarizace::Primka: return {U("Přímk"), U("osa")};
        case tPoleInventarizace::SouradniceX: return {U("Kolm")};
        case tPoleInventarizace::SouradniceY: return {U("Stan"), U("Na ose")};
        case tPoleInventarizace::GpsSirka: return {U("GPS N"), U("GPS šířka")};
        case tPoleInventarizace::GpsDelka: return {U("GPS E"), U("GPS délka")};
        case tPoleInventarizace::ZdravotniStav: return {U("Zdrav")};
        case tPoleInventarizace::DoporucenyZasah: return {U("zásah"), U("opatření"), U("ošetření")};
        case tPoleInventarizace::Poznamka: return {U("Pozn")};
    }
    return {};
}

tSloupceInventarizace RozpoznejSloupce(const QStringList& aHlavicky, bool aGps) {
    tSloupceInventarizace s{};
    QStringList hlavicky;
    for (QString h : aHlavicky) hlavicky << VelkaAZ(h.remove(QLatin1Char('-')));
    for (int p = 0; p < kPocetPoliInventarizace; ++p) {
        const auto pole = tPoleInventarizace(p);
        if (!aGps && (pole == tPoleInventarizace::GpsSirka || pole == tPoleInventarizace::GpsDelka)) continue;
        for (const QString& slovo : KlicovaSlovaPole(pole)) {
            const QString k = VelkaAZ(slovo);
            for (int i = 0; i < hlavicky.size() && !s[size_t(p)]; ++i)
                if (hlavicky[i].contains(k)) s[size_t(p)] = i + 1;
            if (s[size_t(p)]) break;
        }
    }
    return s;
}

double CtiCisloCiRozpeti(const QString& aText) {
    const tNumberFormat f = UserNumberFormat();
    QString t = aText;
    t.remove(QLatin1Char(' '));
    t.remove(QLatin1Char('\t'));
    t.replace(QLatin1Char('.'), f.decimalSeparator);
    t += QChar(0);
    double soucet = 0;
    int pocet = 0;
    QString cislo;
    for (QChar c : t) {
        if ((c >= u'0' && c <= u'9') || f.decimalSeparator.contains(c)) {
            cislo += c;
            continue;
        }
        double v = 0;
        if (!cislo.isEmpty() && TryStrToFloat(cislo, f, v)) {
            soucet += v;
            ++pocet;
        }
        cislo.clear();
    }
    return pocet ? soucet / pocet : 0;
}

bool ImportInventarizaceLzeProvest(const tSloupceInventarizace& s, bool aGps) {
    auto ma = [&s](tPoleInventarizace p) { return s[size_t(p)] > 0; };
    return ma(tPoleInventarizace::Lat) &&
           ((ma(tPoleInventarizace::SouradniceX) && ma(tPoleInventarizace::SouradniceY)) ||
            (aGps && ma(tPoleInventarizace::GpsSirka) && ma(tPoleInventarizace::GpsDelka)));
}

QStringList ImportujInventarizaci(tProjekt& P, iOknoProjektu* aOkno, const tExcelImport& aList,
                                  const tSloupceInventarizace& aSloupce, const tVolbyImportuInventarizace& aVolby,
                                  tDreviny& aBanka, const std::function<void(int)>& aPrubeh) {
    QStringList protokol;
    const bool gps = P.Vykres.JeGpsPoziceZadana();
    const double znamenko = aVolby.KladnaXVpravo ? 1 : -1;
    const tNumberFormat f = UserNumberFormat();
    // The measuring lines the rows are placed along get the rows' points:
    // the step backs up each line before its first point.
    // A row's line is the first of the plan's lines of its name (trimmed,
    // a to z in capitals), looked up by that name.
    QHash<QString, tMerickaPrimka*> primky;
    for (tObjektQv* p : P.VsechnyPrvky)
        if (auto* m = dynamic_cast<tMerickaPrimka*>(p)) {
            const QString nazev = VelkaAZ(m->Nazev.trimmed());
            if (!primky.contains(nazev)) primky.insert(nazev, m);
        }
    P.Deselect(aOkno);
    tUndoKrok krok(P, aOkno);
    std::vector<tObjektQv*> nove;
    std::vector<tMerickaPrimka*> zmenenePrimky;
    // Rows whose columns of the import are all empty hold no tree: each run
    // of them gets one line (a sheet whose last value stands a million rows
    // below its trees would otherwise give two error lines for every row between).
    int prazdneOd = -1;
    auto konecPrazdnych = [&](int aPosledni) {
        if (prazdneOd < 0) return;
        tProtokolRadku pr(protokol, prazdneOd);
        pr.Upozorneni(aPosledni == prazdneOd ? U("Prázdný řádek přeskočen")
                                             : U("Prázdné řádky %1 až %2 přeskočeny").arg(prazdneOd).arg(aPosledni));
        prazdneOd = -1;
    };
    for (int r = 0; r <= aList.PocetRadku() - 2; ++r) {
        const int radek = r + 2;
        auto bunka = [&](tPoleInventarizace p) {
            const int s = aSloupce[size_t(p)];
            return s > 0 ? aList.Bunka(s, radek).trimmed() : QString();
        };
        if (std::all_of(aSloupce.begin(), aSloupce.end(),
                        [&](int s) { return s <= 0 || aList.Bunka(s, radek).trimmed().isEmpty(); })) {
            if (prazdneOd < 0) prazdneOd = radek;
            // Rows without a cell are passed over at once, not one by one.
            r = std::max(r, aList.RadekSBunkouOd(radek + 1) - 3);
            if (aPrubeh) aPrubeh(r + 1);
            continue;
        }
        konecPrazdnych(radek - 1);
        tProtokolRadku pr(protokol, radek);
        tRostlinaObj data;
        data.Par &= ~tRostlinaObj::kNovaVysadba;  // a surveyed tree exists already
        tInventarizaceRostliny& inv = data.InventarizaceProZapis();
        inv.InvKod = bunka(tPoleInventarizace::InvKod);
        const QString nazev = bunka(tPoleInventarizace::Lat);
        inv.NasazeniKoruny = bunka(tPoleInventarizace::NasazeniKoruny);
        inv.ZdravotniStavPoznamka = bunka(tPoleInventarizace::ZdravotniStav);
        inv.DoporucenyZasah = bunka(tPoleInventarizace::DoporucenyZasah);
        inv.PoznamkaKInventarizaci = bunka(tPoleInventarizace::Poznamka);
        const QString kmen = bunka(tPoleInventarizace::Kmen);
        inv.ObvodKmene = aVolby.Kmen == 0 ? kmen : TrunkDiametersToCircumferences(kmen, aVolby.Kmen == 2 ? 1000 : 1);
        auto hodnota = [&](tPoleInventarizace p, const QStringList& seznam, const char* zprava) {
            const QString t = bunka(p);
            if (t.isEmpty()) return uint8_t(0);
            const int i = PoziceVSeznamu(seznam, t);
            if (i < 0) pr.Upozorneni(U(zprava).arg(t));
            return uint8_t(std::max(i, 0));
        };
        inv.SadHodnota = hodnota(tPoleInventarizace::SadHodnota, yySadHodnoty(), "Neznámá sadovnická hodnota \"%1\"");
        inv.DidaktickaHodnota =
            hodnota(tPoleInventarizace::DidHodnota, yyDidHodnoty(), "Neznámá didaktická hodnota \"%1\"");
        auto rozmer = [&](tPoleInventarizace p, const char* zprava, double nasobek) {
            const QString t = bunka(p);
            if (t.isEmpty()) return int16_t(0);
            // A formula's text is no size: its digits are its operands.
            if (t.startsWith(QLatin1Char('='))) {
                pr.Upozorneni(U(zprava).arg(t));
                return int16_t(0);
            }
            // A number the sheet gives whole (a large or small one in its
            // exponent form too) is that number, not the mean of its digit runs.
            double v = 0;
            if (!TryStrToFloat(t, f, v)) v = CtiCisloCiRozpeti(t);
            // A value the plant cannot hold (the day count of a date cell, a
            // huge or negative number) is not taken for the nearest one.
            const double ulozena = ZaokrouhliSudo(v * nasobek);
            if (v == 0 || !(ulozena >= 0 && ulozena <= 32767)) {
                pr.Upozorneni(U(zprava).arg(t));
                return int16_t(0);
            }
            return int16_t(ulozena);
        };
        data.Vyska = rozmer(tPoleInventarizace::Vyska, "Nesprávně zadaná výška \"%1\"", 100);
        data.Sirka = rozmer(tPoleInventarizace::Sirka, "Nesprávně zadaná šířka \"%1\"", 100);
        data.Vek = rozmer(tPoleInventarizace::Vek, "Nesprávně zadaný věk \"%1\"", 1);
        if (data.Vyska || data.Sirka) data.SvazatHodnoty = false;

        double plocha = 0;
        int pocet = 0;
        if (const QString t = bunka(tPoleInventarizace::Plocha); !t.isEmpty() && !TryStrToFloat(t, f, plocha))
            pr.Chyba(U("Špatně zadaná plocha \"%1\"").arg(t));
        if (const QString t = bunka(tPoleInventarizace::Pocet); !t.isEmpty()) {
            bool ok = false;
            pocet = t.toInt(&ok);
            if (!ok) pr.Chyba(U("Špatně zadaný počet rostlin \"%1\"").arg(t));
        }
        const auto xs = CtiSeznam(bunka(tPoleInventarizace::SouradniceX), znamenko,
                                  U("Špatně zadaná souřadnice X (kótování) \"%1\""), 0, pr);
        const auto ys = CtiSeznam(bunka(tPoleInventarizace::SouradniceY), 1,
                                  U("Špatně zadaná souřadnice Y (staničení) \"%1\""), 0, pr);
        std::vector<double> sirky, delky;
        if (gps) {
            sirky = CtiSeznam(bunka(tPoleInventarizace::GpsSirka), 1, U("Špatně zadaná GPS šířka \"%1\""),
                              kNejvetsiSirkaGps, pr);
            delky = CtiSeznam(bunka(tPoleInventarizace::GpsDelka), 1, U("Špatně zadaná GPS délka \"%1\""),
                              kNejvetsiDelkaGps, pr);
        }
        std::vector<QPointF> body = Sparuj(xs, ys);
        std::vector<QPointF> lokalni;
        tMerickaPrimka* primka = nullptr;
        const std::vector<QPointF> gpsBody = Sparuj(sirky, delky);
        if (body.empty() && gpsBody.empty()) pr.Chyba(U("Chybí souřadnice i GPS pozice"));
        // A row without a name is not a plant of the databank: it would
        // become plant 0 without a word.
        const tDrevina* drevina = nullptr;
        if (nazev.isEmpty())
            pr.Chyba(U("Chybí název taxonu"));
        else {
            const int index = aBanka.NajdiNejpodobnejsi(nazev);
            drevina = index >= 0 ? aBanka.RStrom_P(index) : nullptr;
            if (!drevina)
                pr.Chyba(U("Název \"%1\" nenalezen v databance").arg(nazev));
            else
                data.Rost = int16_t(index);
        }
        if (!gpsBody.empty()) {
            body.clear();
            for (const QPointF& g : gpsBody) {
                double vychod = 0, sever = 0;
                GpsDifferenceToMetres(P.Vykres.GpsPoziceSirka, P.Vykres.GpsPoziceDelka, g.x(), g.y(), vychod, sever);
                body.emplace_back(vychod, sever);
            }
        } else if (const QString nazevPrimky = bunka(tPoleInventarizace::Primka); !nazevPrimky.isEmpty()) {
            primka = primky.value(VelkaAZ(nazevPrimky), nullptr);
            if (primka) {
                lokalni = body;
                for (QPointF& b : body) b = NaPlan(primka, b);
            } else {
                // Taking station and offset as plan coordinates would put the
                // trees somewhere else without a word, so the row is refused.
                pr.Chyba(U("Měřická přímka s označením \"%1\" nenalezena").arg(nazevPrimky));
            }
        }
        if (lokalni.empty()) lokalni = body;
        std::unique_ptr<tObjektQv> prvek;
        if (!pr.MaChybu()) {
            prvek = VytvorPrvek(P, data, *drevina, body, lokalni, primka, plocha, pocet, aVolby.ObdelnikRovnobezny);
            if (!prvek) pr.Chyba(U("Špatně zadaná plocha \"%1\"").arg(bunka(tPoleInventarizace::Plocha)));
        }
        if (prvek) {
            prvek->Vrstva = int16_t(std::clamp(aVolby.Vrstva, 0, std::max(P.PocetVrstev() - 1, 0)));
            bool ok = false;
            tObjektQv* p = prvek.release();
            P.PridejPrvek(&P.VsechnyPrvky, p, true, ok);
            if (ok) {
                p->Changed(tTypZmeny::chPresunBodu, 0, 0);
                nove.push_back(p);
                pr.Ok(U("Rostlina přidána (%1 -> %2)").arg(nazev, DrevinaLatinName(*drevina)));
                if (primka) {
                    // the surveyed points stay on their line, named by the plant
                    if (std::find(zmenenePrimky.begin(), zmenenePrimky.end(), primka) == zmenenePrimky.end()) {
                        tVyber zaloha(&P, nullptr, nullptr);
                        zaloha.Add(primka, false);
                        krok.Zaloha(zaloha);
                        zmenenePrimky.push_back(primka);
                    }
                    for (const QPointF& l : lokalni) primka->PridejOrtoBod(l.x(), l.y(), DrevinaLatinName(*drevina));
                }
            } else {
                delete p;
                pr.Chyba(U("Chyba při přidávání rostliny do půdorysu"));
            }
        }
        if (aPrubeh) aPrubeh(r + 1);
    }
    konecPrazdnych(aList.PocetRadku());
    for (tMerickaPrimka* m : zmenenePrimky) {
        m->SeradBodyMerickePrimky();
        m->Changed(tTypZmeny::chPresunBodu, 0, 0);
    }
    if (!nove.empty()) krok.Potvrd(nove);
    return protokol;
}
