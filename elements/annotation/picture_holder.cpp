/*
 * Holds a picture as kept bytes, a file name or both, and decodes it into a cached tObrazek when
 * one is requested. PripravObrazek prefers the kept bytes, then the file, and decodes again when
 * the options differ from those in fPripraveno. Methods that change the content drop the cache, so
 * the next request sees the new content. A file is opened when fSouborZvolenUzivatelem is set,
 * which SetSoubor does directly and Get does from the user's settings. DejObrazekAZamkni and
 * OdemkniObrazek must be called in pairs, since a second request under the lock gets null.
 */
#include "elements/annotation/picture_holder.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRect>
#include <cmath>

#include "canvas/drawing_target.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/main_thread_dispatcher.h"
#include "platform/settings_store.h"

namespace {

/// The largest picture file taken into a project.
constexpr qint64 kNejvetsiSouborObrazku = qint64(256) << 20;

/// The user's settings key listing the picture files chosen in this program
/// (value name the absolute path): only those are read again when a project
/// that names them is opened.
const QString kKlicZvolenychSouboru = QStringLiteral("ZvoleneObrazky");

// Writing and looking up a choice both go through this path form, so the same file finds the same
// settings value. Symbolic links are not resolved.
QString NormalizovanaCesta(const QString& aSoubor) { return QFileInfo(aSoubor).absoluteFilePath(); }

}  // namespace

void ZapamatujZvolenySoubor(const QString& aSoubor) {
    if (aSoubor.isEmpty()) return;
    SettingsStore().WriteBool(kKlicZvolenychSouboru, NormalizovanaCesta(aSoubor), true);
}

// A relative name is refused, as it would be completed from the current directory and could mean
// another file on each run. A path missing from the settings counts as not chosen.
bool JeSouborZvolenyUzivatelem(const QString& aSoubor) {
    if (aSoubor.isEmpty() || QFileInfo(aSoubor).isRelative()) return false;
    // The settings are the main thread's: a project read ahead on a worker
    // that names such a file is left to the main thread.
    tBezHlavnihoVlakna::OdmitniVRozsahu();
    return SettingsStore().ReadBool(kKlicZvolenychSouboru, NormalizovanaCesta(aSoubor)).value_or(false);
}

// Decides whether the cached picture can be reused. Sizes get a tiny tolerance because they are
// floating point; the other options must match exactly.
bool tVlozenyObrazek::tVolbyDekodovani::operator==(const tVolbyDekodovani& o) const {
    return std::fabs(Sirka - o.Sirka) <= 1e-12 && std::fabs(Vyska - o.Vyska) <= 1e-12 && Invertovat == o.Invertovat &&
           MinJas == o.MinJas && MaxJas == o.MaxJas && Prebarvit == o.Prebarvit && NovaBarva == o.NovaBarva &&
           Premultiply == o.Premultiply;
}

tVlozenyObrazek::tVlozenyObrazek() = default;
tVlozenyObrazek::~tVlozenyObrazek() = default;

// The source's decoded picture is not shared: this holder decodes its own from the copied bytes or
// file. Assigning to itself returns early and keeps the cache.
void tVlozenyObrazek::Assign(const tVlozenyObrazek& source) {
    if (&source == this) return;
    fObrazek.reset();
    fRawData = source.fRawData;
    fSoubor = source.fSoubor;
    fSouborZvolenUzivatelem = source.fSouborZvolenUzivatelem;
    fUlozitDoProjektu = source.fUlozitDoProjektu;
    fTypVlozenehoObrazku = source.fTypVlozenehoObrazku;
    AktualizovatPriOtevreni = source.AktualizovatPriOtevreni;
    DodrzetProporce = source.DodrzetProporce;
    fZadanaPuvodniSirka = source.fZadanaPuvodniSirka;
    fZadanaPuvodniVyska = source.fZadanaPuvodniVyska;
}

void tVlozenyObrazek::Put(tStream& s) const {
    // The flag goes to the stream as false when there are no bytes, so Get does not expect a count
    // and a block that were not written.
    const bool ulozit = fUlozitDoProjektu && fRawData.has_value();
    const_cast<tVlozenyObrazek*>(this)->fUlozitDoProjektu = ulozit;
    WriteStringToStream(s, fSoubor);
    s.WriteBool(ulozit);
    s.WriteBool(AktualizovatPriOtevreni);
    s.WriteBool(DodrzetProporce);
    s.WriteByte(uint8_t(fTypVlozenehoObrazku));
    s.WriteInt32(fZadanaPuvodniSirka);
    s.WriteInt32(fZadanaPuvodniVyska);
    if (ulozit) {
        s.WriteInt32(int32_t(fRawData->size()));
        s.WriteBytes(*fRawData);
    }
}

void tVlozenyObrazek::Get(tStream& s) {
    fObrazek.reset();
    fSoubor = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    // A file the project names is read only when the user chose it in this
    // program (the settings remember it); otherwise the kept bytes are what it shows.
    fSouborZvolenUzivatelem = JeSouborZvolenyUzivatelem(fSoubor);
    fUlozitDoProjektu = s.ReadBool();
    AktualizovatPriOtevreni = s.ReadBool();
    DodrzetProporce = s.ReadBool();
    if (LoadedFileVersion() > 4660) {
        // a kind no picture has is one read from its file
        const uint8_t typ = s.ReadByte();
        fTypVlozenehoObrazku = typ <= uint8_t(tTypVlozenehoObrazku::tvoMetafile) ? tTypVlozenehoObrazku(typ)
                                                                                 : tTypVlozenehoObrazku::tvoZadny;
    }
    if (LoadedFileVersion() > 5030) {
        fZadanaPuvodniSirka = s.ReadInt32();
        fZadanaPuvodniVyska = s.ReadInt32();
    }
    if (fUlozitDoProjektu) {
        // A count of 0 gives an empty array, not an absent one; PripravObrazek treats both as no
        // kept bytes.
        const int32_t n = s.ReadCount(1);
        fRawData = n > 0 ? s.ReadBytes(n) : QByteArray();
    }
    // Comes last because it needs the name, the permission and the flags read above. If the file
    // may not or cannot be read, the bytes just loaded from the project stay.
    if (fUlozitDoProjektu && AktualizovatPriOtevreni) Aktualizuj();
}

// The cache is dropped even when no bytes are kept, so a picture shown from its file is read from
// there again.
void tVlozenyObrazek::Aktualizuj() {
    if (fUlozitDoProjektu) NactiRawDataZeSouboru();
    fObrazek.reset();
}

// Tells that a source exists, not that it decodes: metafile bytes count as content although
// DejObrazekAZamkni returns null for them.
bool tVlozenyObrazek::MaObsah() const {
    return (fRawData && !fRawData->isEmpty()) || (fSouborZvolenUzivatelem && !fSoubor.isEmpty());
}

// The file name and the update flag are cleared so that a later load cannot replace these bytes
// from a file. The store flag must be on, as the bytes are now the one source.
void tVlozenyObrazek::NastavRawData(tTypVlozenehoObrazku aTyp, const QByteArray& aData) {
    fObrazek.reset();
    fTypVlozenehoObrazku = aTyp;
    fSoubor.clear();
    fSouborZvolenUzivatelem = false;
    AktualizovatPriOtevreni = false;
    fUlozitDoProjektu = true;
    fRawData = aData;
}

// AktualizovatPriOtevreni and DodrzetProporce are settings rather than content and keep their
// values.
void tVlozenyObrazek::Vyprazdni() {
    fObrazek.reset();
    fRawData.reset();
    fSoubor.clear();
    fSouborZvolenUzivatelem = false;
    fUlozitDoProjektu = false;
    fTypVlozenehoObrazku = tTypVlozenehoObrazku::tvoZadny;
    fZadanaPuvodniSirka = fZadanaPuvodniVyska = 0;
}

void tVlozenyObrazek::SetSoubor(const QString& aSoubor) {
    // Set before the comparison below, so choosing the same name again makes a file named by a
    // loaded project readable without dropping its kept bytes. NactiRawDataZeSouboru also depends
    // on it.
    fSouborZvolenUzivatelem = true;
    ZapamatujZvolenySoubor(aSoubor);
    if (aSoubor == fSoubor) return;
    fObrazek.reset();
    fRawData.reset();
    fTypVlozenehoObrazku = tTypVlozenehoObrazku::tvoZadny;
    fSoubor = aSoubor;
    NactiRawDataZeSouboru();
}

void tVlozenyObrazek::SetUlozitDoProjektu(bool aHodnota) {
    if (aHodnota == fUlozitDoProjektu) return;
    // Raster and metafile bytes have no file to fall back on, so storing cannot be switched off
    // for them.
    if (!aHodnota && fTypVlozenehoObrazku != tTypVlozenehoObrazku::tvoZadny) return;
    // Set before loading, because NactiRawDataZeSouboru discards the bytes when the flag is off.
    // If none could be loaded, the flag goes back to false.
    fUlozitDoProjektu = aHodnota;
    if (aHodnota && !fRawData) NactiRawDataZeSouboru();
    if (!fRawData) fUlozitDoProjektu = false;
}

void tVlozenyObrazek::NactiRawDataZeSouboru() {
    if (!fUlozitDoProjektu) {
        fRawData.reset();
        return;
    }
    // From here each early return leaves the bytes already held as they were.
    if (fSoubor.isEmpty() || !fSouborZvolenUzivatelem) return;
    QFile f(fSoubor);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kNejvetsiSouborObrazku) return;
    QByteArray data = f.readAll();
    // The bytes are replaced after a complete read, so an error halfway does not leave a cut
    // picture.
    if (f.error() == QFileDevice::NoError) fRawData = std::move(data);
}

void tVlozenyObrazek::PripravObrazek(bool aDalsiParametryNepodstatne, tPlatnoChybyPriVykreslovani* aChyby,
                                     const tVolbyDekodovani& aVolby) {
    // A caller that accepts any options takes the last ones used, so asking for a size or a
    // preview does not replace the picture decoded for drawing.
    const tVolbyDekodovani v = aDalsiParametryNepodstatne ? fPripraveno : aVolby;
    if (fObrazek && v == fPripraveno) return;
    // A picture that failed to decode is kept and not tried again for other options; dropping the
    // cache, as Obnov does, allows a new attempt.
    if (fObrazek && fObrazek->Chyba()) return;
    fObrazek.reset();
    // Kept bytes decode; an empty kept stream (a count of 0) counts as none.
    if (fUlozitDoProjektu && fRawData && !fRawData->isEmpty()) {
        tMemoryStream m(*fRawData);
        fObrazek = std::make_unique<tObrazek>(m, v.Premultiply, v.Sirka, v.Vyska, v.Invertovat, v.MinJas, v.MaxJas,
                                              v.Prebarvit, v.NovaBarva);
    } else if (!fSoubor.isEmpty() && fSouborZvolenUzivatelem) {
        fObrazek = std::make_unique<tObrazek>(fSoubor, v.Premultiply, v.Sirka, v.Vyska, v.Invertovat, v.MinJas,
                                              v.MaxJas, v.Prebarvit, v.NovaBarva);
    }
    if (fObrazek && aChyby) aChyby->PoznamenejChybu(fObrazek->ChybaText());
    fPripraveno = v;
}

tObrazek* tVlozenyObrazek::DejObrazekAZamkni(bool aDalsiParametryNepodstatne, tPlatnoChybyPriVykreslovani* aChyby,
                                             double aSirkaNeproporcniho, double aVyskaNeproporcniho, bool aInvertovat,
                                             uint8_t aMinJas, uint8_t aMaxJas, bool aPrebarvit, TColor aNovaBarva,
                                             bool aPremultiply) {
    // A nested request gets null instead of a picture decoded with other options, which would free
    // the one the first caller is still using.
    if (fZamceno || fTypVlozenehoObrazku == tTypVlozenehoObrazku::tvoMetafile) return nullptr;
    fZamceno = true;
    PripravObrazek(aDalsiParametryNepodstatne, aChyby,
                   {aSirkaNeproporcniho, aVyskaNeproporcniho, aInvertovat, aMinJas, aMaxJas, aPrebarvit, aNovaBarva,
                    aPremultiply});
    return fObrazek.get();
}

// The null of a refused request does not equal the cached picture, so handing it back leaves the
// first caller's lock in place.
void tVlozenyObrazek::OdemkniObrazek(const tObrazek* aPuvodniObrazek) {
    if (aPuvodniObrazek == fObrazek.get()) fZamceno = false;
}

void tVlozenyObrazek::DejPuvodniRozmery(int32_t& aSirka, int32_t& aVyska) {
    aSirka = aVyska = 0;
    tObrazek* o = DejObrazekAZamkni(true, nullptr);
    if (o) {
        aSirka = o->Width();
        aVyska = o->Height();
    }
    OdemkniObrazek(o);
}

void tVlozenyObrazek::NakresliNahled(QPainter& aCanvas, const QRect& aRect, int aZarovnaniX, int aZarovnaniY) {
    aCanvas.fillRect(aRect, Qt::white);
    tObrazek* o = DejObrazekAZamkni(true, nullptr);
    if (o && o->JePlatny()) {
        // QRect's right and bottom are the last pixels inside, hence the + 1: a rectangle from 0
        // with width 100 has right 99 and x2 100.
        int32_t x1 = aRect.left(), y1 = aRect.top(), x2 = aRect.right() + 1, y2 = aRect.bottom() + 1;
        if (DodrzetProporce) FitIntRectToAspectRatio(x1, y1, x2, y2, o->Width(), o->Height(), aZarovnaniX, aZarovnaniY);
        o->DrawToDc(aCanvas, QRect(x1, y1, x2 - x1, y2 - y1));
    }
    // Follows the drawing, so the picture stays locked while it is in use.
    OdemkniObrazek(o);
}
