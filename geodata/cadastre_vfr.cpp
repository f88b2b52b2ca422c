/*
 * Reads a cadastral XML stream into names and parcels, then turns the parcels into plan elements.
 * One streaming reader passes through all the reading functions, and each must leave it at the end
 * of the element it was given, or its caller's loop loses its place. A bad number costs only the
 * parcel it stands in, while an XML error discards everything read. The import converts the points
 * before it touches the project, then adds the elements inside one undo step.
 */
#include "geodata/cadastre_vfr.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>

#include "core/number_format.h"
#include "document/project.h"
#include "document/undo_step.h"
#include "geodata/cadastral_parcel.h"
#include "core/jtsk_conversion.h"
#include "geodata/utm_conversion.h"
#include "platform/errors.h"

namespace {

// The local name is compared, so a namespace prefix in the file plays no part, and neither does
// letter case.
bool JeNazev(const QXmlStreamReader& r, const char* aNazev) {
    return r.name().compare(QLatin1String(aNazev), Qt::CaseInsensitive) == 0;
}

// Unexpected child elements are skipped instead of raising a reader error; afterwards the reader
// stands on the element's end tag.
QString Text(QXmlStreamReader& r) { return r.readElementText(QXmlStreamReader::SkipChildElements).trimmed(); }

int32_t CeleCislo(QXmlStreamReader& r) {
    bool ok = false;
    const int32_t c = Text(r).toInt(&ok);
    // Empty text and values beyond 32 bits, such as 3000000000, raise here just as letters do.
    if (!ok) throw tConversionError(QStringLiteral("Hodnota (celé číslo) je chybně zadána."));
    return c;
}

/// The name of every child element of the given name (each one's "Nazev").
void Nazvy(QXmlStreamReader& r, const char* aPrvek, QStringList& aNazvy) {
    while (r.readNextStartElement()) {
        if (!JeNazev(r, aPrvek)) {
            r.skipCurrentElement();
            continue;
        }
        while (r.readNextStartElement()) {
            if (JeNazev(r, "Nazev"))
                aNazvy << Text(r);
            else
                r.skipCurrentElement();
        }
    }
}

/// Goes into the first child of the name; false (and the element skipped) when there is none.
bool Do(QXmlStreamReader& r, const char* aNazev) {
    // After true the reader stands on the child's start tag, and the caller must read the child
    // and its later siblings. After false it already stands on the parent's end tag.
    while (r.readNextStartElement()) {
        if (JeNazev(r, aNazev)) return true;
        r.skipCurrentElement();
    }
    return false;
}

}  // namespace

void tGmlSeznamHodnot::Add(double aHodnota) {
    if (fCount == fCapacity) {
        // From empty the capacity goes 4, 128, 256. A list trimmed to 2 values jumps straight to
        // 128 on the next Add, because every capacity from 1 to 127 leads there.
        const int32_t nova = fCapacity == 0 ? 4 : fCapacity < 128 ? 128 : fCapacity * 2;
        auto h = std::make_unique<double[]>(size_t(nova));
        if (fCount > 0) std::memcpy(h.get(), fValues.get(), sizeof(double) * size_t(fCount));
        fValues = std::move(h);
        fCapacity = nova;
    }
    fValues[size_t(fCount++)] = aHodnota;
}

// The buffer and its capacity stay for refilling; Trim gives the memory back.
void tGmlSeznamHodnot::Clear() { fCount = 0; }

void tGmlSeznamHodnot::Trim() {
    if (fCount == fCapacity) return;
    if (fCount == 0) {
        fValues.reset();
        fCapacity = 0;
        return;
    }
    auto h = std::make_unique<double[]>(size_t(fCount));
    std::memcpy(h.get(), fValues.get(), sizeof(double) * size_t(fCount));
    fValues = std::move(h);
    fCapacity = fCount;
}

double tGmlSeznamHodnot::GetValues(int32_t aIndex) const {
    if (aIndex < 0 || aIndex >= fCount) throw tQuvError(QStringLiteral("GmlSeznamHodnot - out of range"));
    return fValues[size_t(aIndex)];
}

void tGmlSeznamHodnot::NactiHodnoty(const QString& aZdroj) {
    Clear();
    const tNumberFormat f = UserNumberFormat();
    auto oddelovac = [](QChar c) {
        return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char(' ');
    };
    qsizetype i = 0;
    const qsizetype n = aZdroj.size();
    while (i < n) {
        while (i < n && oddelovac(aZdroj[i])) ++i;
        // Separators at the end of the text bring the scan here with no number left to read.
        if (i >= n) break;
        qsizetype j = i;
        while (j < n && !oddelovac(aZdroj[j])) ++j;
        QString cislo = aZdroj.mid(i, j - i);
        const qsizetype tecka = cislo.indexOf(QLatin1Char('.'));
        // StrToFloat expects the user's own decimal separator: with a decimal comma "12.5" must
        // become "12,5" first.
        if (tecka >= 0) cislo.replace(tecka, 1, f.decimalSeparator);
        Add(StrToFloat(cislo, f));
        i = j;
    }
    Trim();
}

void tGmlPoint::NactiZXml(QXmlStreamReader& r) {
    id.clear();
    while (r.readNextStartElement()) {
        if (JeNazev(r, "id")) {
            id = Text(r);
        } else if (JeNazev(r, "pos")) {
            tGmlSeznamHodnot h;
            h.NactiHodnoty(Text(r));
            // Numbers after the second are ignored.
            if (h.Count() >= 2) {
                x = h.GetValues(0);
                y = h.GetValues(1);
            }
        } else {
            r.skipCurrentElement();
        }
    }
}

bool tGmlPoint::PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni& aFunkceProPrevod) {
    // Without a function the point counts as converted and stays as it is. The inputs go in by
    // value, so the same two members can receive the results.
    return !aFunkceProPrevod || aFunkceProPrevod(x, y, x, y);
}

void tCuzkVfrParcela::Vynuluj() {
    KmenoveCislo = PododdeleniCisla = 0;
    VymeraParcely = 0;
    DefinicniBod.reset();
}

void tCuzkVfrParcela::NactiZXml(QXmlStreamReader& r) {
    // Clearing first keeps a reused record from holding values whose elements are absent from this
    // parcel.
    Vynuluj();
    while (r.readNextStartElement()) {
        if (JeNazev(r, "KmenoveCislo")) {
            KmenoveCislo = CeleCislo(r);
        } else if (JeNazev(r, "PododdeleniCisla")) {
            PododdeleniCisla = CeleCislo(r);
        } else if (JeNazev(r, "VymeraParcely")) {
            QString t = Text(r);
            t.replace(QLatin1Char('.'), UserNumberFormat().decimalSeparator);
            VymeraParcely = StrToFloat(t, UserNumberFormat());
        } else if (JeNazev(r, "Geometrie")) {
            // The loops that skip the rest sit inside the ifs on purpose. When Do finds nothing
            // the parent's end tag has already been read, and one more loop would swallow the
            // elements that follow it.
            if (Do(r, "DefinicniBod")) {
                if (Do(r, "Point")) {
                    DefinicniBod = std::make_unique<tGmlPoint>();
                    DefinicniBod->NactiZXml(r);
                    while (r.readNextStartElement()) r.skipCurrentElement();  // the rest of DefinicniBod
                }
                while (r.readNextStartElement()) r.skipCurrentElement();  // the rest of Geometrie
            }
        } else {
            r.skipCurrentElement();
        }
    }
}

bool tCuzkVfrParcela::PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni& aFunkceProPrevod) {
    return !DefinicniBod || DefinicniBod->PrevedNaLokalniSouradnice(aFunkceProPrevod);
}

bool NactiVfr(QIODevice& aZdroj, tObsahVfr& aObsah, QString& aChyba) {
    aObsah = {};
    QXmlStreamReader r(&aZdroj);
    // The root's name is not tested. A well-formed XML file of another kind still returns true,
    // and only JeVfr, left false, tells it apart.
    if (r.readNextStartElement()) {
        while (r.readNextStartElement()) {
            if (!JeNazev(r, "Data")) {
                r.skipCurrentElement();
                continue;
            }
            while (r.readNextStartElement()) {
                if (JeNazev(r, "Obce")) {
                    aObsah.JeVfr = true;
                    Nazvy(r, "Obec", aObsah.Obce);
                } else if (JeNazev(r, "KatastralniUzemi")) {
                    aObsah.JeVfr = true;
                    // The list and its items bear the same element name, so the same word is
                    // looked for one level deeper.
                    Nazvy(r, "KatastralniUzemi", aObsah.KatastralniUzemi);
                } else if (JeNazev(r, "Parcely")) {
                    aObsah.JeVfr = true;
                    while (r.readNextStartElement()) {
                        if (!JeNazev(r, "Parcela")) {
                            r.skipCurrentElement();
                            continue;
                        }
                        tCuzkVfrParcela p;
                        try {
                            p.NactiZXml(r);
                            aObsah.Parcely.push_back(std::move(p));
                        } catch (const tQuvError&) {
                            // The exception leaves the reader somewhere inside the parcel. It is
                            // moved on to the parcel's end tag so that the enclosing loop finds
                            // the next one; the atEnd test ends the search in a file that breaks
                            // off.
                            ++aObsah.ChybnychParcel;
                            while (!r.atEnd() && !(r.isEndElement() && JeNazev(r, "Parcela"))) r.readNext();
                        }
                    }
                } else {
                    r.skipCurrentElement();
                }
            }
        }
    }
    // An XML error ends the loops above just as a normal end does, so the two are told apart only
    // here. Partial content is dropped so that the caller never sees half a file.
    if (r.hasError()) {
        aObsah = {};
        aChyba = QStringLiteral("Soubor se nepodařilo přečíst: chyba zápisu XML na řádku %1.").arg(r.lineNumber());
        return false;
    }
    return true;
}

tVysledekImportuParcel ImportujParcely(tProjekt& aProjekt, const std::vector<tCuzkVfrParcela>& aParcely) {
    tVysledekImportuParcel v;
    if (aParcely.empty()) {  // nothing to place: done
        v.Hotovo = true;
        return v;
    }
    const tVykres& vy = aProjekt.Vykres;
    if (!vy.JeGpsPoziceZadana()) {
        v.Chyba = QStringLiteral(
            "Pozemek nemá zadanou GPS pozici. Před importem parcel nastavte GPS pozici pozemku v nastavení projektu.");
        return v;
    }
    const double s0 = vy.GpsPoziceSirka, d0 = vy.GpsPoziceDelka;
    // The file's numbers come with the sign opposite to JtskPoint: -743100 and -1043000 become Y
    // 743100 and X 1043000. These turn into latitude and longitude, then into metres from the site
    // position.
    const tPrevodSouradnicZJtskNaLokalni prevod = [s0, d0](double aY, double aX, double& aVx, double& aVy) {
        JtskPoint j;
        j.Y = -aY;
        j.X = -aX;
        double sirka = 0, delka = 0;
        return JtskToWgs(j, sirka, delka) && GpsDifferenceToMetres(s0, d0, sirka, delka, aVx, aVy);
    };
    std::vector<std::unique_ptr<tRuianParcela>> nove;
    for (const tCuzkVfrParcela& p : aParcely) {
        auto e = std::make_unique<tRuianParcela>(&aProjekt);
        // A parcel without a definition point is kept, at the position a new element has, and is
        // not counted as left out.
        if (p.DefinicniBod) {
            // The conversion works on a copy, since the parcels are const and a failed conversion
            // may leave changed coordinates behind.
            tGmlPoint b = *p.DefinicniBod;
            if (!b.PrevedNaLokalniSouradnice(prevod)) {
                ++v.Vynechanych;
                continue;
            }
            e->X = b.x;
            e->Y = b.y;
        }
        nove.push_back(std::move(e));
    }
    // An empty input has returned earlier, so this means that every parcel failed to convert.
    if (nove.empty()) {
        v.Chyba = QStringLiteral("Žádnou z parcel nelze umístit do projektu (body leží mimo oblast systému JTSK).");
        return v;
    }
    // The undo step opens only after all the checks, so a refused import never starts one.
    tUndoKrok krok(aProjekt, nullptr);
    std::vector<tObjektQv*> pridane;
    for (auto& e : nove) {
        bool ok = false;
        aProjekt.PridejPrvek(&aProjekt.VsechnyPrvky, e.get(), true, ok);
        if (!ok) {
            // Elements already added were released to the project, so each is taken out of its
            // list and then deleted. The one that failed and those not yet tried still belong to
            // nove, which frees them.
            for (tObjektQv* p : pridane) {
                aProjekt.VsechnyPrvky.Remove(p);
                delete p;
            }
            v.Chyba = QStringLiteral("Parcelu se nepodařilo přidat do projektu; import byl vrácen.");
            v.Vynechanych = 0;
            return v;
        }
        e->Inicializace(&aProjekt);
        // Ownership passes to the project only after a successful add; releasing earlier would
        // leak the element when the add is refused.
        pridane.push_back(e.release());
    }
    krok.Potvrd(pridane);
    aProjekt.SetZmeneno(true);
    aProjekt.EndOp();
    v.Hotovo = true;
    v.Parcel = int32_t(pridane.size());
    return v;
}
