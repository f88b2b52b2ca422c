/*
 * Reads the atlas's folder list and photo list, joins them into full file paths, and builds the
 * page paths of the encyclopaedias. tAtlasJehlicnanu::Nacti fills Adresare and Fotky; SouborFotky
 * then looks up the folder by the photo's kind, and NaplnSbirku passes the resulting paths to a
 * photo collection. Both list parsers build a new list and move it in only when it is complete, so
 * a damaged file leaves the old one in place. Folder settings are written back only while Zmeneno
 * is set.
 */
#include "plantdb/photo_atlas_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/atomic_save.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "plantdb/plant_photo_sources.h"
#include "platform/error_causes.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

constexpr uint16_t kVerzeAtlasu = 6280;

QString S(const char* s) { return QString::fromUtf8(s); }

QString Oddelovac(QString d) {
    // An empty folder stays empty: a slash added to it would turn a relative name into one at the
    // root.
    if (!d.isEmpty() && !d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
    return d;
}

}  // namespace

// ---- folders

int tAdresareFotek::NajdiPoradi(tTypyFotek aTyp) const {
    // Compared as int, so kind 0 looks for -1, which no byte Kod equals; kind 3 finds the folder
    // with Kod 2.
    for (size_t i = 0; i < Polozky.size(); ++i)
        if (int(Polozky[i].Kod) == int(aTyp) - 1) return int(i);
    return -1;
}

const tAdresarFotekObj* tAdresareFotek::NajdiAdresar(tTypyFotek aTyp) const {
    const int i = NajdiPoradi(aTyp);
    // Points into Polozky, so it is valid only until the list changes.
    return i < 0 ? nullptr : &Polozky[size_t(i)];
}

void tAdresareFotek::CopyFrom(const tAdresareFotek* aZdroj) {
    Polozky.clear();
    if (!aZdroj) return;
    tMemoryStream m;
    aZdroj->Put(m);
    // Put leaves the position at the end, where Get would find fewer than 10 bytes and return
    // without reading.
    m.SetPosition(0);
    Get(m);
}

void tAdresareFotek::Put(tStream& s) const {
    s.WriteBytes(QByteArray("FO1\x1A", 4));
    s.WriteUInt16(kVerzeAtlasu);
    s.WriteUInt16(uint16_t(Polozky.size()));
    s.WriteUInt16(0);
    for (const tAdresarFotekObj& a : Polozky) {
        s.WriteByte(a.Kod);
        s.WriteByte(a.Typ);
        WriteStringToStream(s, a.Cesta);
    }
}

void tAdresareFotek::Get(tStream& s) {
    const int64_t zacatek = s.Position();
    if (s.Size() - zacatek < 10) return;
    const QByteArray podpis = s.ReadBytes(4);
    if (podpis != QByteArray("FO1\x1A", 4)) {
        // The caller gets the stream back at the position where it was handed in.
        s.SetPosition(zacatek);
        return;  // another kind of file: the list stays
    }
    const uint16_t verze = s.ReadUInt16();
    const uint16_t pocet = s.ReadUInt16();
    s.ReadUInt16();
    // each folder takes at least 2 bytes and its string (81 bytes or a 4-byte count)
    if (int64_t(pocet) * (verze <= 4890 ? 83 : 6) > s.Size() - s.Position())
        RaiseError(S("Seznam složek s fotografiemi je poškozen (počet složek)."));
    std::vector<tAdresarFotekObj> nove;
    try {
        for (uint16_t i = 0; i < pocet; ++i) {
            tAdresarFotekObj a;
            a.Kod = s.ReadByte();
            a.Typ = s.ReadByte();
            // Paths come in three forms: up to version 4890 a short string of at most 80
            // characters, from 4891 to 4899 a counted string in the ANSI code page, from 4900 on
            // UTF-16.
            a.Cesta = verze <= 4890 ? ReadShortStringFromStream(s, 80) : ReadStringFromStream(s, verze < 4900);
            nove.push_back(a);
        }
    } catch (const tStreamError&) {
        RaiseError(S("Seznam složek s fotografiemi je poškozen (zkrácený záznam)."));
    }
    Polozky = std::move(nove);
}

// ---- the atlas

void tAtlasJehlicnanu::CtiFotky(const QByteArray& aBajty) {
    if (aBajty.size() < 10 || !aBajty.startsWith(QByteArray("FO2\x1A", 4))) return;
    tMemoryStream s(aBajty);
    s.SetPosition(4);
    const uint16_t verze = s.ReadUInt16();
    const uint16_t pocet = s.ReadUInt16();
    s.SetPosition(10);
    // Three Words, the name, then three Bytes and a Word: 6 + 13 + 5 = 24 bytes with the
    // 12-character short string, 6 + 4 + 5 = 15 with an empty counted one.
    const int minimum = 6 + (verze < 4892 ? 13 : 4) + 5;
    if (int64_t(pocet) * minimum > s.Size() - s.Position())
        RaiseError(S("Soubor s fotografiemi atlasu je poškozen (počet fotografií)."));
    std::vector<tFotkaAtlasu> nove;
    try {
        for (uint16_t i = 0; i < pocet; ++i) {
            tFotkaAtlasu f;
            f.Zadal = s.ReadUInt16() & 0x7FFF;
            f.Cislo = s.ReadUInt16() & 0x7FFF;
            f.Rezerva = s.ReadUInt16();
            f.Nazev = verze < 4892 ? ReadShortStringFromStream(s, 12) : ReadStringFromStream(s, verze < 4900);
            f.Typ = s.ReadByte();
            f.Adresar = s.ReadByte();
            f.Zobrazovat = s.ReadByte();
            f.Rez = s.ReadUInt16();
            nove.push_back(f);
        }
    } catch (const tStreamError&) {
        RaiseError(S("Soubor s fotografiemi atlasu je poškozen (zkrácený záznam)."));
    }
    Fotky = std::move(nove);
}

QString tAtlasJehlicnanu::SouborFotky(const tFotkaAtlasu& aFotka) const {
    // The kind alone picks the folder; the record's own Adresar is not consulted.
    const tAdresarFotekObj* a = Adresare.NajdiAdresar(tTypyFotek(aFotka.Typ));
    // the name stays in its folder
    if (!a || aFotka.Nazev.contains(QLatin1Char('/')) || aFotka.Nazev.contains(QLatin1Char('\\')) ||
        aFotka.Nazev == QLatin1String(".."))
        return {};
    return Oddelovac(a->Cesta) + aFotka.Nazev;
}

void tAtlasJehlicnanu::NaplnSbirku(tPripojeneFotky& aSbirka) const {
    aSbirka.Clear();
    for (const tFotkaAtlasu& f : Fotky) {
        tFotka x;
        // A photo without a known folder is still added, with an empty file.
        x.Soubor = SouborFotky(f);
        x.Typ = f.Typ <= uint8_t(tTypyFotek::tfPuvod) ? tTypyFotek(f.Typ) : tTypyFotek::tfRuzne;
        x.RostlinaCislo = f.Cislo;
        x.RostlinaZadal = f.Zadal;
        aSbirka.AddItem(x);
    }
    // Cleared after the last AddItem, so that filling the collection does not count as a change to
    // it.
    aSbirka.Zmeneno = false;
}

void tAtlasJehlicnanu::Nacti(const QString& aSlozkaDat) {
    const QDir d(aSlozkaDat);
    for (const char* jmeno : {"Fotky1A.DAT", "Fotky1B.DAT"}) {
        const QString cesta = d.filePath(QString::fromLatin1(jmeno));
        // The folder list comes first, so without Fotky1A.DAT the photos are not read either.
        if (!QFileInfo::exists(cesta)) return;  // an atlas that is not there: no folders or no photos
        QFile f(cesta);
        if (!f.open(QIODevice::ReadOnly)) {
            ShowWarning(S("Soubor %1 nelze otevřít: %2").arg(cesta, PricinaChybySouboru(f)));
            return;
        }
        const QByteArray b = f.readAll();
        try {
            // Character 6 is the letter after "Fotky1", which tells the folder list from the
            // photos.
            if (jmeno[6] == 'A') {
                tMemoryStream s(b);
                Adresare.Get(s);
            } else {
                CtiFotky(b);
            }
        } catch (const tQuvError& e) {
            ShowWarning(e.Message());
            return;
        }
    }
    Zmeneno = false;
}

void tAtlasJehlicnanu::Uloz(const QString& aSlozkaDat) {
    if (!Zmeneno || aSlozkaDat.isEmpty()) return;
    try {
        SaveFileAtomically(QDir(aSlozkaDat).filePath(QStringLiteral("Fotky1A.DAT")),
                           [this](tStream& s) { Adresare.Put(s); });
    } catch (const tQuvError& e) {
        ShowError(e.Message());
    }
    Zmeneno = false;
}

// ---- encyclopaedias

QString tEncyklopedie::DejHtmlSouborProDrevinu(const QString& aLatinskyNazev, bool aMusiExistovat) const {
    auto rozdel = [](const QString& t, QString& prvni, QString& zbytek) {
        const int i = t.indexOf(QLatin1Char(' '));
        prvni = i < 0 ? t : t.left(i);
        zbytek = i < 0 ? QString() : t.mid(i + 1).trimmed().left(255);
    };
    const QString nazev = aLatinskyNazev.toLower().trimmed();
    QString rod, zbytek, druh, dalsi;
    rozdel(nazev, rod, zbytek);
    // The commas put around both sides let only whole genera match: the mask "abies,picea" covers
    // "abies" but not "abi".
    if (!Maska.isEmpty() && !(QLatin1Char(',') + Maska + QLatin1Char(',')).contains(QLatin1Char(',') + rod + QLatin1Char(',')))
        return {};
    rozdel(zbytek, druh, dalsi);
    // A hybrid has "x" as its second word and its own name as the third: "abies x arnoldiana"
    // gives x_arnoldiana, and the stem below becomes abies_x_arnoldiana.
    if (druh == QLatin1String("x")) {
        QString krizenec, nic;
        rozdel(dalsi, krizenec, nic);
        druh = QStringLiteral("x_") + krizenec;
    }
    // a name of other characters than a plant's never leaves the folder
    for (const QString& c : {rod, druh})
        if (c.contains(QLatin1Char('/')) || c.contains(QLatin1Char('\\')) || c.contains(QLatin1String(".."))) return {};
    const QString kmen = rod + QLatin1Char('_') + druh;
    // "Abies alba" gives orvandis/rody/abies/abies_alba/abies_alba_ramy.htm under the disc folder;
    // words after the species play no part.
    const QString cesta = Oddelovac(Adresar) + QStringLiteral("orvandis/rody/") + rod + QLatin1Char('/') + kmen +
                          QLatin1Char('/') + kmen + QStringLiteral("_ramy.htm");
    if (aMusiExistovat && !QFileInfo::exists(cesta)) return {};
    return cesta;
}

void tEncyklopedie::Nacti(const QString& aSlozkaDat, const QString& aNahradni) {
    QFile f(QDir(aSlozkaDat).filePath(Soubor + QStringLiteral("A.DAT")));
    if (f.open(QIODevice::ReadOnly)) {
        tMemoryStream s(f.readAll());
        try {
            const int32_t n = s.ReadInt32();
            // The count is read only to see that it fits the file; the string is then read from
            // position 0, because its reader takes the count itself.
            if (n >= 0 && n <= s.Size() - s.Position()) {
                s.SetPosition(0);
                Adresar = ReadStringFromStream(s, true);
                Zmeneno = false;
                return;
            }
        } catch (const tStreamError&) {
        }
    }
    // Reached when the file cannot be opened, is too short for a count, or holds a count that does
    // not fit. Zmeneno makes the next Uloz store the replacement.
    Adresar = Oddelovac(aNahradni.isEmpty() ? QStringLiteral("/media/cdrom/") : aNahradni);
    Zmeneno = true;
}

bool tEncyklopedie::Uloz(const QString& aSlozkaDat) {
    if (!Zmeneno || aSlozkaDat.isEmpty()) return true;
    try {
        SaveFileAtomically(QDir(aSlozkaDat).filePath(Soubor + QStringLiteral("A.DAT")),
                           [this](tStream& s) { WriteAnsiStringToStream(s, Adresar); });
    } catch (const tQuvError& e) {
        ShowWarning(e.Message());
        // Zmeneno stays set here, so the next call tries to write the folder again.
        return false;
    }
    Zmeneno = false;
    return true;
}
