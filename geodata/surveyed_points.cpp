/*
 * Reads surveyed points from JTSK text lists and GPX data, places them in a project's terrain and
 * writes terrain points back out as a text list. The Nacti functions fill plain lists and leave
 * the project alone; the range and estimate functions work on those lists, so a caller can choose
 * the conversion before anything changes. The two Importuj functions then convert each point, add
 * it to the terrain under one undo step, and take everything added back out if an exception
 * interrupts them. JTSK import, the origin calculation and the export share one sign convention,
 * so a change to the signs in one of them must be made in the others too.
 */
#include "geodata/surveyed_points.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "core/atomic_save.h"
#include "core/code_pages.h"
#include "core/number_format.h"
#include "core/text_utils.h"
#include "document/project.h"
#include "document/undo_step.h"
#include "core/jtsk_conversion.h"
#include "geodata/terrain_import_steps.h"
#include "geodata/utm_conversion.h"
#include "platform/errors.h"
#include "terrain/terrain_model.h"

namespace {

/// A number of a file: "." and "," both as the decimal separator.
bool CtiCislo(const QString& aText, double& aHodnota) {
    QString t = aText.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    aHodnota = t.toDouble(&ok);
    return ok && std::isfinite(aHodnota);
}

// Takes whole decimal numbers within the int range; "12.0" or an empty text fails. aHodnota is
// overwritten even on failure, so use it after checking the result.
bool CtiCeleCislo(const QString& aText, int32_t& aHodnota) {
    bool ok = false;
    aHodnota = aText.trimmed().toInt(&ok);
    return ok;
}

// Splits at line feeds and drops one carriage return from each end, so both Windows and Unix line
// ends work. Text ending with a line break yields a last empty line, which the callers pass over.
QStringList Radky(const QString& aText) {
    QStringList r = aText.split(QLatin1Char('\n'));
    for (QString& s : r)
        if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
    return r;
}

/// The line's items: each up to the next separator, the rest trimmed, so
/// that runs of separators count as one; at most aMax items.
QStringList Polozky(QString aRadek, QChar aOddelovac, int aMax) {
    QStringList r;
    while (!aRadek.isEmpty() && r.size() < aMax) {
        const qsizetype i = aRadek.indexOf(aOddelovac);
        r << (i < 0 ? aRadek : aRadek.left(i));
        // Trimming the rest swallows further separators: "1   2" split at a space gives "1", then
        // "2". With tabs an empty column disappears the same way and the later items move one
        // place to the left.
        aRadek = i < 0 ? QString() : aRadek.mid(i + 1).trimmed();
    }
    return r;
}

// Compares the element's local name, without a namespace prefix, in any letter case.
bool JeNazev(QXmlStreamReader& r, const char* aNazev) {
    return r.name().compare(QLatin1String(aNazev), Qt::CaseInsensitive) == 0;
}

/// The drawing's site position and zero altitude, undone and redone with the step.
void ZmenaPozice(tProjekt& aProjekt, tUndoKrok& aKrok, double aSirka, double aDelka, double aVyskaNuly) {
    tVykres& v = aProjekt.Vykres;
    // The old values must be read before the first call of nastav, because the undo action puts
    // exactly these back. Both actions hold copies of the numbers but a plain pointer to the
    // project, so the project must outlive the undo step.
    const double s0 = v.GpsPoziceSirka, d0 = v.GpsPoziceDelka, z0 = v.NadmorskaVyskaNuly;
    tProjekt* p = &aProjekt;
    auto nastav = [p](double s, double d, double z) {
        p->Vykres.GpsPoziceSirka = s;
        p->Vykres.GpsPoziceDelka = d;
        p->Vykres.NadmorskaVyskaNuly = z;
    };
    nastav(aSirka, aDelka, aVyskaNuly);
    aKrok.PridejDalsi([=] { nastav(s0, d0, z0); }, [=] { nastav(aSirka, aDelka, aVyskaNuly); });
}

}  // namespace

// Tries the encodings from the most certain to the least: a byte order mark, then UTF-8 without
// errors, then Windows-1250. The order matters, because UTF-8 bytes would also pass as wrong
// Windows-1250 letters, while Czech text in Windows-1250 rarely forms valid UTF-8.
QString DekodujTextSouboru(const QByteArray& aData) {
    if (auto kod = QStringConverter::encodingForData(aData)) {
        QStringDecoder d(*kod, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString t = d.decode(aData);
        if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
        if (*kod != QStringConverter::Utf8 || aData.startsWith("\xEF\xBB\xBF")) return t;
    }
    // Stateless makes a sequence cut off at the end of the data count as an error as well, so such
    // text falls through to Windows-1250.
    QStringDecoder utf8(QStringConverter::Utf8, QStringDecoder::Flag::Stateless);
    const QString t = utf8.decode(aData);
    if (!utf8.hasError()) return t;
    return Windows1250ToString(aData);
}

// Looks just at the opening of the XML declaration; whether the document can be read is decided
// later by NactiGpx.
bool JeSouborGpx(const QByteArray& aZacatek) {
    return QString::fromUtf8(aZacatek.left(5)).toUpper() == QLatin1String("<?XML");
}

void NactiBodyJtsk(const QString& aText, const tSloupceJtsk& aSloupce, std::vector<tJtskBodObj>& aBody,
                   int32_t& aChybnych) {
    aBody.clear();
    aChybnych = 0;
    // A note of several space-separated items ends before the next used column after it.
    int32_t konec = kMaxPolozekNaRadku;
    // Columns count from 1 and 0 means not used. konec becomes the last item before the nearest
    // used column behind the note: with the note in 2, X in 5 and Y in 6 it is 4, so items 2 to 4
    // form the note.
    if (aSloupce.Poznamka > 0)
        for (int32_t c : {aSloupce.Cislo, aSloupce.X, aSloupce.Y, aSloupce.Vyska})
            if (c - 1 >= aSloupce.Poznamka && c - 1 <= konec) konec = c - 1;
    for (QString radek : Radky(aText)) {
        // A semicolon starts a comment that runs to the end of the line; a line holding nothing
        // else is skipped and not counted as faulty.
        const qsizetype strednik = radek.indexOf(QLatin1Char(';'));
        if (strednik >= 0) radek.truncate(strednik);
        radek = radek.trimmed();
        if (radek.isEmpty()) continue;
        // The separator is chosen for each line separately. One tab is enough to make it
        // tab-separated, and spaces then belong to the items, such as a note of several words.
        const QChar odd = radek.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(' ');
        const QStringList polozky = Polozky(radek, odd, kMaxPolozekNaRadku - 1);
        tJtskBodObj b;
        bool chyba = false;
        // An unused column, or one past the end of a short line, leaves the point's default value
        // and is no error. Only a text that is present but unreadable as a number spoils the line.
        auto hodnota = [&](int32_t c, double& v) {
            if (c <= 0 || c > polozky.size()) return;
            if (!CtiCislo(polozky[c - 1], v)) chyba = true;
        };
        hodnota(aSloupce.Cislo, b.n);
        hodnota(aSloupce.X, b.x);
        hodnota(aSloupce.Y, b.y);
        hodnota(aSloupce.Vyska, b.z);
        // A line counts once however many of its values are unreadable, and no part of it is kept.
        if (chyba) {
            ++aChybnych;
            continue;
        }
        if (aSloupce.Poznamka > 0 && aSloupce.Poznamka <= polozky.size()) {
            b.Poznamka = polozky[aSloupce.Poznamka - 1];
            // Splitting at spaces broke the note into words, so they are joined again up to konec.
            // In a tab-separated line the note is already whole in its one item.
            if (odd == QLatin1Char(' '))
                for (int32_t i = aSloupce.Poznamka + 1; i <= konec && i <= polozky.size(); ++i)
                    b.Poznamka += QLatin1Char(' ') + polozky[i - 1];
            b.Poznamka = b.Poznamka.trimmed();
        }
        aBody.push_back(std::move(b));
    }
}

// Takes an edge from the first two whole numbers of a line and ignores what follows them. Other
// lines, and edges from a point to itself, are passed over silently. Edges are appended, so the
// caller must clear the list first.
void NactiSpojniceDmh(const QString& aText, std::vector<tJtskSpojniceObj>& aSpojnice) {
    for (QString radek : Radky(aText)) {
        radek.replace(QLatin1Char('\t'), QLatin1Char(' '));
        const QStringList p = radek.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        tJtskSpojniceObj s;
        if (p.size() >= 2 && CtiCeleCislo(p[0], s.CisloBodu1) && CtiCeleCislo(p[1], s.CisloBodu2) &&
            s.CisloBodu1 != s.CisloBodu2)
            aSpojnice.push_back(s);
    }
}

// Collects an edge from the two numbers after a line starting with ".L": the lines ".L", "12",
// "15" give the edge 12 to 15, and a following "18" is ignored until the next ".L". Like
// NactiSpojniceDmh it appends to the list without clearing it.
void NactiSpojnicePsp(const QString& aText, std::vector<tJtskSpojniceObj>& aSpojnice) {
    bool sbirat = false;
    int pocet = 0;
    tJtskSpojniceObj s;
    for (const QString& r : Radky(aText)) {
        const QString radek = r.trimmed().toUpper();
        if (radek.startsWith(QLatin1Char('.'))) {
            if (radek.size() > 1 && radek[1] == QLatin1Char('L')) {
                sbirat = true;
                // A new ".L" drops a first number that is still waiting for its partner.
                pocet = 0;
            }
            continue;
        }
        int32_t c = 0;
        if (!sbirat || !CtiCeleCislo(radek, c)) continue;
        if (pocet++ == 0) {
            s.CisloBodu1 = c;
        } else {
            s.CisloBodu2 = c;
            aSpojnice.push_back(s);
            sbirat = false;
        }
    }
}

// Derives the name of the edge file that belongs to a point file: "a.pbd" gives "a.PSP" and
// "a.dmb" gives "a.DMH". The base keeps its dot because just the suffix is cut off. Any other
// extension gives an empty name, meaning there is no companion.
QString DoprovodnySoubor(const QString& aSoubor) {
    const QFileInfo fi(aSoubor);
    const QString pripona = fi.suffix().toUpper();
    const QString zaklad = aSoubor.left(aSoubor.size() - fi.suffix().size());
    if (pripona == QLatin1String("PBD")) return zaklad + QStringLiteral("PSP");
    if (pripona == QLatin1String("DMB")) return zaklad + QStringLiteral("DMH");
    return {};
}

// Fails only when the point file itself cannot be opened. A missing companion leaves the edges
// empty and still returns true, and unreadable lines show up in aChybnych.
bool NactiSouborBodu(const QString& aSoubor, const tSloupceJtsk& aSloupce, std::vector<tJtskBodObj>& aBody,
                     std::vector<tJtskSpojniceObj>& aSpojnice, int32_t& aChybnych, QString& aChyba) {
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly)) {
        aChyba = QStringLiteral("Soubor %1 nelze otevřít.").arg(aSoubor);
        return false;
    }
    NactiBodyJtsk(DekodujTextSouboru(f.readAll()), aSloupce, aBody, aChybnych);
    aSpojnice.clear();
    const QString druhy = DoprovodnySoubor(aSoubor);
    // Both spellings of the companion's extension: the files come from another system.
    for (const QString& jmeno : {druhy, druhy.left(druhy.size() - 3) + druhy.right(3).toLower()}) {
        QFile d(jmeno);
        if (jmeno.isEmpty() || !d.open(QIODevice::ReadOnly)) continue;
        const QString text = DekodujTextSouboru(d.readAll());
        // The format is judged by druhy, whose extension is in capitals, and not by jmeno, which
        // may be the lower-case spelling.
        if (druhy.endsWith(QLatin1String("PSP")))
            NactiSpojnicePsp(text, aSpojnice);
        else
            NactiSpojniceDmh(text, aSpojnice);
        // Stops at the first file that opens. Where the file system ignores letter case both
        // spellings name the same file, and going on would append every edge twice.
        break;
    }
    return true;
}

// Reads the waypoints that lie directly under the root element, whose own name is not checked.
// Other children of the root, such as tracks and routes, are skipped whole.
bool NactiGpx(const QByteArray& aData, std::vector<tGpxBod>& aBody, int32_t& aChybnych, QString& aChyba) {
    aBody.clear();
    aChybnych = 0;
    QXmlStreamReader r(aData);
    if (!r.readNextStartElement()) {
        aChyba = QStringLiteral("Soubor GPX se nepodařilo přečíst (není to dokument XML).");
        return false;
    }
    while (r.readNextStartElement()) {
        if (!JeNazev(r, "wpt")) {
            r.skipCurrentElement();
            continue;
        }
        tGpxBod b;
        const QXmlStreamAttributes a = r.attributes();
        // The attributes have to be evaluated here, before the loop below moves the reader on to
        // the child elements. A missing, unreadable or out-of-range coordinate makes the waypoint
        // faulty, but its children are still read so that the reader ends behind it.
        const bool poloha = a.hasAttribute(QStringLiteral("lat")) && a.hasAttribute(QStringLiteral("lon")) &&
                            CtiCislo(a.value(QStringLiteral("lat")).toString(), b.Sirka) &&
                            CtiCislo(a.value(QStringLiteral("lon")).toString(), b.Delka) &&
                            std::abs(b.Sirka) <= 90 && std::abs(b.Delka) <= 180;
        while (r.readNextStartElement()) {
            if (JeNazev(r, "ele")) {
                const QString t = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                // A height of "0" counts as given, while a missing, empty or unreadable one does
                // not. The flag is what tells them apart later, since Vyska alone cannot.
                b.VyskaZadana = !t.isEmpty() && CtiCislo(t, b.Vyska);
            } else if (JeNazev(r, "name")) {
                b.Jmeno = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            } else if (JeNazev(r, "desc")) {
                b.Popis = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            } else if (JeNazev(r, "cmt")) {
                b.Komentar = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            } else {
                r.skipCurrentElement();
            }
        }
        if (poloha)
            aBody.push_back(std::move(b));
        else
            ++aChybnych;
    }
    // The loops above end in the same way at the end of the document and at a syntax error, so the
    // error must be asked for here. The waypoints read before it are thrown away rather than
    // returned as a partial list.
    if (r.hasError()) {
        aBody.clear();
        aChyba = QStringLiteral("Soubor GPX se nepodařilo přečíst: chyba zápisu XML na řádku %1.").arg(r.lineNumber());
        return false;
    }
    return true;
}

tRozsahZamerenychBodu RozsahBodu(const std::vector<tJtskBodObj>& aBody) {
    tRozsahZamerenychBodu r;
    if (aBody.empty()) return r;
    r.MinX = r.MaxX = aBody[0].x;
    r.MinY = r.MaxY = aBody[0].y;
    r.MaxZ = aBody[0].z;
    for (const tJtskBodObj& b : aBody) {
        r.MinX = std::min(r.MinX, b.x);
        r.MaxX = std::max(r.MaxX, b.x);
        r.MinY = std::min(r.MinY, b.y);
        r.MaxY = std::max(r.MaxY, b.y);
        r.MaxZ = std::max(r.MaxZ, b.z);
        // A zero height is treated as not given and kept out of the minimum: heights 0, 312 and
        // 298 give 0, then 312, then 298. MinZ stays 0 when all heights are zero.
        if (r.MinZ == 0)
            r.MinZ = b.z;
        else if (b.z != 0 && b.z < r.MinZ)
            r.MinZ = b.z;
    }
    return r;
}

// Both ends of both ranges must fit, so a single point far outside gives Ne. A range such as Y
// -745000 to -744000 with X -1045000 to -1044000 gives VychodSever, the same numbers without the
// minus give Kladne, and mixed signs give Ne.
tOdhadJtsk OdhadniJtsk(const tRozsahZamerenychBodu& r) {
    auto mezi = [](double a, double b, double od, double po) { return a >= od && a <= po && b >= od && b <= po; };
    if (mezi(r.MinY, r.MaxY, -910000, -100000) && mezi(r.MinX, r.MaxX, -1500000, -920000))
        return tOdhadJtsk::VychodSever;
    if (mezi(r.MinY, r.MaxY, 100000, 910000) && mezi(r.MinX, r.MaxX, 920000, 1500000)) return tOdhadJtsk::Kladne;
    return tOdhadJtsk::Ne;
}

// The terrain's X comes from the list's y and its Y from the list's x. The height shift applies in
// both modes. A false result means the point has no usable place, and the outputs may already be
// partly written.
bool PrevedBod(const tPrevodBodu& aPrevod, double y, double x, double z, double& aX, double& aY, double& aZ) {
    aZ = z - aPrevod.PosunVyska;
    if (!aPrevod.PrevadetZJtsk) {
        // The origin is taken off before the sign is applied: y 740100 with origin 740000 and sign
        // -1 gives -100. SestavExportBodu reverses exactly this.
        aX = (y - aPrevod.PosunVodorovne) * aPrevod.SigVodorovne;
        aY = (x - aPrevod.PosunSvisle) * aPrevod.SigSvisle;
        return JeMistoVTerenu(aX, aY, aZ);
    }
    JtskPoint j;
    // The signs bring the list's values to positive JTSK coordinates: -740000 with sign 1 and
    // 740000 with sign -1 both give 740000.
    j.Y = -aPrevod.SigVodorovne * y;
    j.X = -aPrevod.SigSvisle * x;
    double sirka = 0, delka = 0;
    // Each step needs the result of the one before it, so the chain stops at the first failure.
    return JtskToWgs(j, sirka, delka) && GpsDifferenceToMetres(aPrevod.Sirka0, aPrevod.Delka0, sirka, delka, aX, aY) &&
           JeMistoVTerenu(aX, aY, aZ);
}

// Uses the same PrevedBod as the import, so the range and the number of omitted points match what
// the import will do with the same settings. Returns false when no point can be placed; Min and
// Max then describe nothing.
bool RozsahPrevedenychBodu(const tPrevodBodu& aPrevod, const std::vector<tJtskBodObj>& aBody,
                           tRozsahImportu& aRozsah) {
    aRozsah = {};
    bool nejaky = false;
    for (const tJtskBodObj& b : aBody) {
        double v[3];
        if (!PrevedBod(aPrevod, b.y, b.x, b.z, v[0], v[1], v[2])) {
            ++aRozsah.Vynechanych;
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            // The first placed point sets both limits; starting from zero would wrongly stretch
            // the range to include the origin.
            aRozsah.Min[i] = nejaky ? std::min(aRozsah.Min[i], v[i]) : v[i];
            aRozsah.Max[i] = nejaky ? std::max(aRozsah.Max[i], v[i]) : v[i];
        }
        nejaky = true;
    }
    return nejaky;
}

// Gives the project's own position in the signed coordinates of the list, undoing the signs that
// PrevedBod applies. A zero latitude or longitude is taken as no position set. On failure the
// outputs keep their values.
bool PocatekPodlePozice(double aSirka0, double aDelka0, int aSigVodorovne, int aSigSvisle, double& aVodorovne,
                        double& aSvisle) {
    if (aSirka0 == 0 || aDelka0 == 0) return false;
    double sirka = 0, delka = 0;
    JtskPoint j;
    if (!MetresToGpsPosition(aSirka0, aDelka0, 0, 0, sirka, delka) || !WgsToJtsk(sirka, delka, j)) return false;
    aVodorovne = -aSigVodorovne * j.Y;
    aSvisle = -aSigSvisle * j.X;
    return true;
}

tVysledekImportu ImportujBodyJtsk(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren,
                                  const std::vector<tJtskBodObj>& aBody,
                                  const std::vector<tJtskSpojniceObj>& aSpojnice, const tPrevodBodu& aPrevod,
                                  const tVolbyImportuBodu& aVolby) {
    tVysledekImportu v;
    // A list point with its converted place. b points into aBody, which must not change while the
    // import runs.
    struct tUmisteny {
        const tJtskBodObj* b;
        double X, Y, Z;
    };
    std::vector<tUmisteny> umistene;
    umistene.reserve(aBody.size());
    for (const tJtskBodObj& b : aBody) {
        tUmisteny u{&b, 0, 0, 0};
        if (PrevedBod(aPrevod, b.y, b.x, b.z, u.X, u.Y, u.Z))
            umistene.push_back(u);
        else
            ++v.Vynechanych;
    }
    // Converting everything first means that a list with no usable point returns before the
    // terrain or the undo step is touched.
    if (umistene.empty()) {
        v.Chyba = QStringLiteral("Žádný z bodů nelze umístit do projektu (body leží mimo oblast systému JTSK).");
        return v;
    }
    // The terrain's state before the import. It must be taken before the first point is added,
    // because both the clean-up after an exception and the finishing step work from it.
    const auto pred = Snimek(aTeren);
    tUndoKrok krok(aProjekt, aOkno);
    try {
        std::unordered_map<int32_t, tBodTerenu*> podleCisla;
        std::vector<tBodTerenu*> nove;
        nove.reserve(umistene.size());
        for (const tUmisteny& u : umistene) {
            auto n = std::make_unique<tBodTerenu>(&aProjekt);
            n->X = u.X;
            n->Y = u.Y;
            n->Z = u.Z;
            n->Poznamka = u.b->Poznamka;
            // The number was read as a floating-point value, so it is limited to the int32_t range
            // before rounding; converting a value out of range would have no defined result. 12.6
            // becomes 13.
            n->CisloBodu = int32_t(std::llround(std::clamp(u.b->n, -2147483648.0, 2147483647.0)));
            if (aVolby.VsechnyJenPomocne) {
                n->Pomocny = true;
            } else if (aVolby.NuloveJenPomocne && std::abs(u.b->z) <= 0.0001) {
                n->Pomocny = true;
                // The test above uses the height from the list, not the shifted one: a height of 0
                // with a shift of 300 has become -300 in Z, and is set back to 0 here.
                n->Z = 0;
            }
            tBodTerenu* b = PridejDoTerenu(aProjekt, aTeren, std::move(n));
            nove.push_back(b);
            podleCisla.emplace(b->CisloBodu, b);  // the first point of a number wins
            ++v.Bodu;
        }
        // Called once for the whole batch, after all points are in and before any edge is built on
        // them.
        aTeren.PoVlozeniBodu(nove);
        if (aVolby.ImportovatUsecky && !aVolby.VsechnyJenPomocne && !aSpojnice.empty()) {
            tUseckyImportu usecky(aTeren);
            // The points stay while the edges are added: closing each edge's
            // triangles asks the points near a triangle, as a change of many
            // elements keeps them by place, instead of walking every point.
            const tPrvky::tHromadnaZmena mnoho(&aTeren.Prvky);
            for (const tJtskSpojniceObj& s : aSpojnice) {
                const auto a = podleCisla.find(s.CisloBodu1), b = podleCisla.find(s.CisloBodu2);
                // Edges that name an unknown or omitted point are skipped without being counted,
                // as are those whose two numbers lead to the same point.
                if (a == podleCisla.end() || b == podleCisla.end() || a->second == b->second) continue;
                tBodTerenu *p = a->second, *q = b->second;
                // Auxiliary points carry no edges. MuzeUsecku is asked for each pair just before
                // the edge is made, and usecky is told of every edge added, so the next question
                // can take it into account.
                if (p->Pomocny || q->Pomocny || !usecky.MuzeUsecku(p, q)) continue;
                auto n = std::make_unique<tUseckaTerenu>(&aProjekt);
                // The edge holds its end points both by id and by pointer; the two must agree. The
                // points in turn get the edge's id below, before the triangles are completed.
                n->b1 = p->IdPrvku();
                n->b2 = q->IdPrvku();
                n->Bod1 = p;
                n->Bod2 = q;
                n->Vyhladit = aVolby.Vyhladit;
                tUseckaTerenu* e = PridejDoTerenu(aProjekt, aTeren, std::move(n));
                usecky.Pridej(e);
                p->PridejUseckuDoSeznamu(e->IdPrvku(), true);
                q->PridejUseckuDoSeznamu(e->IdPrvku(), true);
                e->DoplnTrojuhelniky();
                ++v.Usecek;
            }
        }
        // The height taken off the points becomes the drawing's zero altitude: a point at 312 with
        // a shift of 300 lies at 12 above a zero of 300. The latitude and longitude are passed
        // unchanged.
        if (aPrevod.PosunVyska > 0)
            ZmenaPozice(aProjekt, krok, aProjekt.Vykres.GpsPoziceSirka, aProjekt.Vykres.GpsPoziceDelka,
                        aPrevod.PosunVyska);
    } catch (const std::exception& e) {
        OdeberNove(aProjekt, aTeren, pred);
        // Clears the counts as well, so a failed import does not report points that were removed
        // again.
        v = {};
        v.Chyba = ExceptionMessage(e);
        return v;
    }
    DokonciImport(aProjekt, aTeren, krok, pred);
    v.Hotovo = true;
    return v;
}

// The result points into aBody, so that list must stay alive and unchanged while the pointers are
// used.
std::vector<const tGpxBod*> GpxBodyKImportu(const std::vector<tGpxBod>& aBody, bool aImportovatIBezVysky) {
    std::vector<const tGpxBod*> r;
    for (const tGpxBod& b : aBody)
        if (aImportovatIBezVysky || b.VyskaZadana) r.push_back(&b);
    return r;
}

tVysledekImportu ImportujBodyGpx(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren,
                                 const std::vector<tGpxBod>& aBody, bool aImportovatIBezVysky, bool aJenPomocne,
                                 bool aNastavitPozici, double aPosunVyska) {
    tVysledekImportu v;
    const std::vector<const tGpxBod*> body = GpxBodyKImportu(aBody, aImportovatIBezVysky);
    if (body.empty()) {
        v.Chyba = QStringLiteral("V souboru nebyl nalezen žádný bod s vyplněnou nadmořskou výškou.");
        return v;
    }
    const auto pred = Snimek(aTeren);
    // Kept for the catch block: unlike the JTSK import, this one can change the position before
    // the points are added, and a later exception must put it back.
    const double sirka0 = aProjekt.Vykres.GpsPoziceSirka, delka0 = aProjekt.Vykres.GpsPoziceDelka,
                 nula0 = aProjekt.Vykres.NadmorskaVyskaNuly;
    tUndoKrok krok(aProjekt, aOkno);
    std::vector<tBodTerenu*> nove;
    try {
        if (aNastavitPozici) {
            double ps = 0, pd = 0;
            // The mean is taken over all waypoints read, even those left out for want of a height,
            // but the position is then picked from the ones being imported. Latitudes 50.0, 50.2
            // and 50.1 at one longitude average 50.1, so the third point is chosen. aBody cannot
            // be empty here, as body was drawn from it.
            for (const tGpxBod& b : aBody) {
                ps += b.Sirka;
                pd += b.Delka;
            }
            ps /= double(aBody.size());
            pd /= double(aBody.size());
            const tGpxBod* stred = nullptr;
            double nejmene = 1e20;
            for (const tGpxBod* b : body) {
                // The squared difference in degrees serves just to rank the points, so no
                // conversion to metres is needed.
                const double d = (b->Sirka - ps) * (b->Sirka - ps) + (b->Delka - pd) * (b->Delka - pd);
                if (d < nejmene) {
                    nejmene = d;
                    stred = b;
                }
            }
            if (stred)
                ZmenaPozice(aProjekt, krok, stred->Sirka, stred->Delka, stred->VyskaZadana ? stred->Vyska : 0);
        }
        // A reference, so the conversion below works from the position that may have been set a
        // moment ago.
        const tVykres& vy = aProjekt.Vykres;
        if (!vy.JeGpsPoziceZadana()) throw tQuvError(QStringLiteral("Pozemek nemá zadanou GPS pozici."));
        for (const tGpxBod* b : body) {
            double x = 0, y = 0;
            // A waypoint without a height is put at 0 and not shifted. The shift is the caller's
            // value, independent of the altitude set above.
            const double z = b->VyskaZadana ? b->Vyska - aPosunVyska : 0;
            if (!GpsDifferenceToMetres(vy.GpsPoziceSirka, vy.GpsPoziceDelka, b->Sirka, b->Delka, x, y) ||
                !JeMistoVTerenu(x, y, z)) {
                ++v.Vynechanych;
                continue;
            }
            auto n = std::make_unique<tBodTerenu>(&aProjekt);
            n->X = x;
            n->Y = y;
            n->Z = z;
            n->Pomocny = aJenPomocne;
            n->Poznamka = JoinNonEmpty({b->Jmeno, b->Popis, b->Komentar}, QStringLiteral(", "));
            nove.push_back(PridejDoTerenu(aProjekt, aTeren, std::move(n)));
            ++v.Bodu;
        }
        // Thrown rather than returned, so that the catch block also takes back the changed
        // position.
        if (v.Bodu == 0) throw tQuvError(QStringLiteral("Žádný z bodů nelze umístit do projektu."));
        aTeren.PoVlozeniBodu(nove);
    } catch (const std::exception& e) {
        OdeberNove(aProjekt, aTeren, pred);
        krok.Zrus();
        aProjekt.Vykres.GpsPoziceSirka = sirka0;
        aProjekt.Vykres.GpsPoziceDelka = delka0;
        aProjekt.Vykres.NadmorskaVyskaNuly = nula0;
        v = {};
        v.Chyba = ExceptionMessage(e);
        return v;
    }
    DokonciImport(aProjekt, aTeren, krok, pred);
    v.Hotovo = true;
    return v;
}

QString SestavExportBodu(const tTeren& aTeren, const tVolbyExportuBodu& aVolby, int32_t& aMimo) {
    aMimo = 0;
    // Each line runs to the highest used column, with at least one column and at most
    // kMaxPolozekNaRadku.
    const int32_t sloupcu = std::clamp(std::max({aVolby.Cislo, aVolby.Y, aVolby.X, aVolby.Vyska}), 1,
                                       kMaxPolozekNaRadku);
    int32_t dalsi = 0;
    if (aVolby.PouzitCislaBodu) {
        int32_t pocet = 0, nejmensi = 0, nejvetsi = 0;
        for (const tObjektQv* p : aTeren.Prvky)
            if (auto* b = dynamic_cast<const tBodTerenu*>(p)) {
                ++pocet;
                if (b->CisloBodu <= 0) continue;
                if (nejmensi == 0 || b->CisloBodu < nejmensi) nejmensi = b->CisloBodu;
                nejvetsi = std::max(nejvetsi, b->CisloBodu);
            }
        // Points without a number are counted on from dalsi. With three points, two of them
        // numbered 1 and 7, the third gets 8. With 1001 and 1002 it gets 1, because counting three
        // points from 1 cannot reach 1001.
        if (nejmensi > 0 && pocet >= nejmensi) dalsi = nejvetsi;
    }
    const QString odd(aVolby.Oddelovac);
    auto cislo = [&](double a) {
        return FloatToStr(a, FixedNumberFormat()).replace(QLatin1Char('.'), aVolby.OddelovacDesetin);
    };
    QString vystup;
    for (const tObjektQv* p : aTeren.Prvky) {
        auto* b = dynamic_cast<const tBodTerenu*>(p);
        if (!b) continue;
        double y = 0, x = 0;
        if (aVolby.Automaticky) {
            double sirka = 0, delka = 0;
            JtskPoint j;
            // The way back from terrain metres through latitude and longitude to JTSK. A point
            // that fails either step is left out of the text and counted in aMimo.
            if (!MetresToGpsPosition(aVolby.Sirka0, aVolby.Delka0, b->X, b->Y, sirka, delka) ||
                !WgsToJtsk(sirka, delka, j)) {
                ++aMimo;
                continue;
            }
            y = -j.Y * aVolby.SigVodorovne;
            x = -j.X * aVolby.SigSvisle;
        } else {
            // Reverses PrevedBod's plain mode for signs of 1 and -1: X -100 with sign -1 and
            // origin 740000 gives 740100.
            y = b->X * aVolby.SigVodorovne + aVolby.PocatekVodorovne;
            x = b->Y * aVolby.SigSvisle + aVolby.PocatekSvisle;
        }
        // Unused columns are filled with "0" because readers may join neighbouring separators, and
        // an empty column would then shift the values after it.
        QStringList sloupce(sloupcu, QStringLiteral("0"));
        auto dej = [&](int32_t c, const QString& t) {
            // Column 0 means the value is not wanted. If two values share a column, the one
            // written later stays.
            if (c > 0 && c <= sloupcu) sloupce[c - 1] = t;
        };
        dej(aVolby.Cislo, QString::number(b->CisloBodu > 0 ? b->CisloBodu : ++dalsi));
        dej(aVolby.Y, cislo(y));
        dej(aVolby.X, cislo(x));
        dej(aVolby.Vyska, cislo(b->Z + aVolby.PocatekVyska));
        vystup += sloupce.join(odd);
        if (aVolby.PridatPoznamku) {
            QString poznamka = b->Poznamka;
            // A ";" would start a comment for the readers of point lists (ours
            // too) and lose the rest of the note: it is written as a comma.
            // Neither the separator nor a line break may split the line.
            poznamka.replace(QLatin1Char(';'), QLatin1Char(','));
            poznamka.remove(aVolby.Oddelovac).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            vystup += odd + poznamka;
        }
        vystup += QStringLiteral("\r\n");
    }
    return vystup;
}

// Writes the list in Windows-1250, which DekodujTextSouboru falls back to when a file is neither
// marked nor valid UTF-8. The whole text is built before saving starts, and an exception from
// either step ends up as the message in aChyba.
bool ZapisExportBodu(const tTeren& aTeren, const tVolbyExportuBodu& aVolby, const QString& aSoubor,
                     int32_t& aMimo, QString& aChyba) {
    try {
        SaveFileAtomically(aSoubor, StringToWindows1250(SestavExportBodu(aTeren, aVolby, aMimo)));
        return true;
    } catch (const std::exception& e) {
        aChyba = ExceptionMessage(e);
        return false;
    }
}
