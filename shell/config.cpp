/*
 * Keeps the program's settings in one record that is written to and read from a binary stream
 * field by field. Reading starts from the defaults set by Nuluj; GetTelo then picks the fields by
 * the version number at the head of the stream and limits the numbers when it ends. Assign copies
 * through the same pair of methods, so Put and GetTelo must agree on the place and width of a
 * field. Config gives the one program-wide object, which NahradConfig can replace. The proxy
 * password is encrypted by Put and decrypted by GetTelo, with a key kept in a file of its own.
 */
#include "shell/config.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QScopeGuard>

#include "core/atomic_save.h"

#include "core/ini_file.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/clock.h"
#include "platform/error_causes.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"
#include "shell/folders.h"

namespace {

std::unique_ptr<tConfig> gConfig;
// 1 MiB, the most that NactiZeSouboru reads from a file.
constexpr qint64 kNejvetsiSoubor = 1 << 20;

/// A numeric field: a file that ends before it leaves the default (the
/// record grew over the years and short files are common).
template <class T>
void CtiCislo(tStream& s, T& pole) {
    // The leftover bytes are skipped so that no later, narrower field picks up part of this one.
    // With 3 bytes left and a 4-byte number wanted, all 3 go, and a one-byte field after it also
    // keeps its default.
    if (s.BytesLeft() < int64_t(sizeof(T))) {
        s.Skip(s.BytesLeft());
        return;
    }
    pole = s.ReadValue<T>();
}

void CtiBool(tStream& s, bool& pole) {
    // The present value goes in as the byte, so a file that ends here leaves it unchanged. Any
    // byte other than 0 counts as true.
    uint8_t b = pole ? 1 : 0;
    CtiCislo(s, b);
    pole = b != 0;
}

}  // namespace

// ---- colour schemes -------------------------------------------------------------

void NulujBarvy(tConfigBarvy& b, bool aSvetlePozadi) {
    if (aSvetlePozadi) {
        // GetTelo recognises an old scheme as light by exactly this background value, so the two
        // places must change together.
        b.BarvaPlochyBgra = 0xFFFFFFFF;
        b.BarvaVybranychBgra = 0xFFFF3300;
        b.BarvaBoduBgra = 0xFFFF3300;
        b.BarvaBodu1Bgra = 0xFF0000FF;
        b.BarvaAktBoduBgra = 0xFF0099FF;
    } else {
        b.BarvaPlochyBgra = 0xFF000000;
        b.BarvaVybranychBgra = 0xFFFF0000;
        b.BarvaBoduBgra = 0xFFFF0000;
        b.BarvaBodu1Bgra = 0xFF0000FF;
        b.BarvaAktBoduBgra = 0xFFFFFF00;
    }
    b.BarvaVodicichCarBgra = 0xFF3399FF;
}

// Six colours of 4 bytes each, 24 bytes in all, in the same order as GetBarvy reads them.
void PutBarvy(tStream& s, const tConfigBarvy& b) {
    for (uint32_t c : {b.BarvaPlochyBgra, b.BarvaVybranychBgra, b.BarvaBoduBgra, b.BarvaBodu1Bgra, b.BarvaAktBoduBgra,
                       b.BarvaVodicichCarBgra})
        s.WriteUInt32(c);
}

// Each colour is read by itself, so a stream cut in the middle of the scheme keeps the remaining
// colours as they were.
void GetBarvy(tStream& s, tConfigBarvy& b, uint16_t) {
    for (uint32_t* c : {&b.BarvaPlochyBgra, &b.BarvaVybranychBgra, &b.BarvaBoduBgra, &b.BarvaBodu1Bgra,
                        &b.BarvaAktBoduBgra, &b.BarvaVodicichCarBgra})
        CtiCislo(s, *c);
}

bool StejneBarvy(const tConfigBarvy& a, const tConfigBarvy& b) {
    return a.BarvaPlochyBgra == b.BarvaPlochyBgra && a.BarvaVybranychBgra == b.BarvaVybranychBgra &&
           a.BarvaBoduBgra == b.BarvaBoduBgra && a.BarvaBodu1Bgra == b.BarvaBodu1Bgra &&
           a.BarvaAktBoduBgra == b.BarvaAktBoduBgra && a.BarvaVodicichCarBgra == b.BarvaVodicichCarBgra;
}

// ---- the configuration ----------------------------------------------------------

QString VychoziPismoKonfigurace() {
    const QString arial = QStringLiteral("Arial");
    // The font database needs a running QGuiApplication; without one, as in a console run, the
    // name is returned unchecked.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return arial;
    const QStringList pisma = QFontDatabase::families();
    // fontconfig serves "Arial" with its metric twin, which the list names instead
    if (pisma.isEmpty() || pisma.contains(arial, Qt::CaseInsensitive) ||
        pisma.contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive))
        return arial;
    return pisma.first();
}

// Assigning a freshly built object first drops everything set before; the lines after it add the
// values that depend on the ini file, the installed fonts and the clock.
void tConfig::Nuluj() {
    *this = tConfig(tConfig::tBezNulovani{});
    // Slot 0 is the dark scheme and slot 1 the light one; the BarevneSchema choices are indices
    // into this array, and NastavBarevneSchema relies on the same numbering.
    NulujBarvy(BarevnaSchemata[0], false);
    NulujBarvy(BarevnaSchemata[1], true);
    Slozka_Projekty = QuvIni().DirProjects.isEmpty() ? QStringLiteral("Projekty") : QuvIni().DirProjects;
    Slozka_AutoSave = QuvIni().DirAutoSave.isEmpty() ? QStringLiteral("Autosave") : QuvIni().DirAutoSave;
    Slozka_Textury = QStringLiteral("Textury");
    Slozka_Data = QStringLiteral("Data");
    Projekty_SlozkaFotografieKPrvku = QStringLiteral("Fotografie");
    PismoText = PismoMeritko = PismoPopisovePole = PismoPrurezTerenem = VychoziPismoKonfigurace();
    ProgramSpusten = Now();
}

// The display flag is derived from the opacity, so the two stay in step only when changes go
// through here. 1.5 becomes 1 and shows the hatching; -0.2 becomes 0 and hides it.
void tConfig::SetSrafyVybranychPrvkuKryti(float aHodnota) {
    fSrafyVybranychPrvkuKryti = std::clamp(aHodnota, 0.0f, 1.0f);
    fSrafyVybranychPrvkuZobrazit = fSrafyVybranychPrvkuKryti > 0;
}

// The values go out without names or lengths, so a reader finds a field only by its position.
// Adding, moving or widening one calls for a new version number and a matching condition in
// GetTelo, otherwise everything behind it is read shifted.
void tConfig::Put(tStream& s) const {
    // The version must come first, because GetTelo chooses the layout of all that follows by it.
    s.WriteUInt16(VerzeKonfigurace);
    s.WriteUInt16(Rezerva);
    s.WriteInt32(SirkaMonitoru);
    s.WriteInt32(BarevneSchemaPudorys);
    s.WriteInt32(BarevneSchemaRozvrzeni);
    s.WriteInt32(BarevneSchemaTeren);
    PutBarvy(s, BarevnaSchemata[0]);
    PutBarvy(s, BarevnaSchemata[1]);
    s.WriteByte(DalsiOkna2D);
    s.WriteByte(DalsiOkna3D);
    s.WriteSingle(fSrafyVybranychPrvkuKryti);
    s.WriteBool(KoleckoMeritko);
    s.WriteInt8(LevePudorys);
    s.WriteInt8(Leve3D);
    s.WriteBool(Vyhlazovani2D);
    s.WriteSingle(NejmensiTloustkaCaryPx);
    s.WriteBool(PudorysOtaceniKot);
    s.WriteBool(OrtoZohlednitOtoceniRastru);
    for (const QString* t : {&Slozka_Projekty, &Slozka_AutoSave, &Slozka_Textury, &Slozka_Data,
                             &Projekty_SlozkaFotografieKPrvku})
        WriteStringToStream(s, *t);
    s.WriteInt32(AutoSave);
    s.WriteInt32(TazeniLimit);
    s.WriteDouble(ZakladniVelikostSymboluPx);
    s.WriteDouble(VzdalenostProVyberBoduPx);
    s.WriteDouble(VzdalenostProVyberPrvkuPx);
    s.WriteBool(Oprava_Via);
    s.WriteInt32(TiskWmsRozliseni);
    s.WriteInt32(TiskRozliseni);
    s.WriteBool(TiskRozliseniZmensovat);
    s.WriteInt32(PdfRozliseni);
    s.WriteByte(DesMistaSouradnic);
    for (bool b : {AutoSaveCfg, BublinkovaNapoveda, SkryvatMys3D, OpenGL_Bitmap, Propojeni_Jehlicnany,
                   Propojeni_Ostrel, Old_LzeVypnoutOpenGL, ZapnoutNahledPohledu, OpenGL_SmiPBuffer, OpenGL_ScreenSw,
                   OpenGL_ScreenSingleBuf, OpenGL_WrongPixelTransferHw, OpenGL_WrongPixelTransferSw})
        s.WriteBool(b);
    s.WriteByte(TexturyMaxSize);
    s.WriteByte(NoveKresbySize);
    s.WriteBool(Propojeni_Orvandis);
    s.WriteBool(Propojeni_FotkyQuv);
    s.WriteInt16(TexturyCacheSize);
    s.WriteInt16(JazykSestavy);
    s.WriteBool(OpenGL_Mipmap);
    s.WriteInt32(OpenGL_TextureCacheCount);
    s.WriteByte(OpenGL_HwPripravaNpotMipmap);
    for (const QString* t : {&PismoText, &PismoMeritko, &PismoPopisovePole, &PismoPrurezTerenem})
        WriteStringToStream(s, *t);
    s.WriteBool(KoleckoStiskVzdyPosouva);
    s.WriteInt16(DXF_VelikostBodu);
    s.WriteBool(DatabankaStdSFotkami);
    s.WriteByte(OpenGL_Velikost3D);
    s.WriteBool(DatabankaStdSPoznamkami);
    s.WriteBool(ZalozkyProPrepinaniOken);
    WriteStringToStream(s, HttpProxyServer);
    WriteStringToStream(s, HttpProxyPort);
    WriteStringToStream(s, HttpProxyUser);
    // ChranHeslo may create the key file or show a warning, so Put can do both although it is
    // const, also when called from Assign.
    WriteStringToStream(s, ChranHeslo(HttpProxyPassword));
    s.WriteInt32(HttpCacheVelikostMB);
    s.WriteInt32(HttpCacheMaxStariDni);
    s.WriteInt32(HttpCacheIntervalUkliduHodiny);
    s.WriteBool(HttpCacheUklidPriPraciNaBaterii);
    s.WriteInt32(SnimkyMistoModeluOdVelikosti);
    s.WriteInt32(StinovaneMistoModeluOdVelikosti);
    s.WriteInt32(VodiciCaryMaxKruznic);
    s.WriteInt32(VodiciCaryMaxVodorovnychPrimek);
    s.WriteInt32(VodiciCaryMaxSvislychPrimek);
    s.WriteInt32(VodiciCaryMaxSikmychPrimek);
    s.WriteInt32(VodiciCaryVzdalenostPrichyceniPx);
}

// The defaults must be set before the reading, since GetTelo touches only the fields that the
// stream's version contains.
void tConfig::Get(tStream& s) {
    Nuluj();
    GetTelo(s);
    VerzeKonfigurace = kVerze;
}

// Expects an object already reset by Nuluj. The stream's version stays in the local V, and a
// condition such as V > 235 means that the field is present from version 236 on. The order of the
// reads is the file format and cannot be rearranged.
void tConfig::GetTelo(tStream& s) {
    uint16_t V = 0;
    CtiCislo(s, V);
    CtiCislo(s, Rezerva);
    // Strings in files before version 4900 are in the ANSI encoding, and the flag applies to each
    // string read through str.
    const bool ansi = V < 4900;
    auto str = [&](QString& t) { t = ReadStringFromStream(s, ansi); };

    // Files before 6041 hold one colour scheme of seven colours (two unused),
    // one byte each (palette entries) before 5094.
    tConfigBarvy stare;
    NulujBarvy(stare, false);
    // Reads one colour of the old scheme in the width its version uses. A null target still
    // consumes the bytes, which keeps the position right for unused colours; at the end of the
    // stream the default in stare stays.
    auto staraBarva = [&](uint32_t* kam) {
        uint32_t c = 0;
        if (V < 5094) {
            if (s.BytesLeft() < 1) return;
            c = ReadPaletteColorFromStream(s);
        } else {
            if (s.BytesLeft() < 4) return;
            c = s.ReadUInt32();
        }
        if (kam) *kam = c;
    };
    // The old scheme goes where its background says, also after a failed read.
    const auto ulozStare = qScopeGuard([this, &stare, aktivni = V < 6041] {
        if (aktivni) BarevnaSchemata[stare.BarvaPlochyBgra == 0xFFFFFFFF ? 1 : 0] = stare;
    });
    // A file from elsewhere (or a cut one) gives no value the dialog would not take.
    const auto omez = qScopeGuard([this] { OmezNaRozsahyDialogu(); });

    CtiCislo(s, SirkaMonitoru);
    // This condition leaves out 6041 while the next one includes it: a file of version 6041 has
    // both schemes but not yet the choice for each window type, which keeps its default.
    if (V > 6041) {
        CtiCislo(s, BarevneSchemaPudorys);
        CtiCislo(s, BarevneSchemaRozvrzeni);
        CtiCislo(s, BarevneSchemaTeren);
    }
    if (V >= 6041) {
        GetBarvy(s, BarevnaSchemata[0], V);
        GetBarvy(s, BarevnaSchemata[1], V);
    } else {
        for (uint32_t* kam : {&stare.BarvaPlochyBgra, &stare.BarvaVybranychBgra, (uint32_t*)nullptr,
                              &stare.BarvaBoduBgra, &stare.BarvaBodu1Bgra, (uint32_t*)nullptr, &stare.BarvaAktBoduBgra})
            staraBarva(kam);
    }
    CtiCislo(s, DalsiOkna2D);
    CtiCislo(s, DalsiOkna3D);
    // Three layouts meet here: after 6044 an opacity is stored, 6044 itself has nothing, and older
    // files have two bytes that are no longer used.
    if (V > 6044) {
        float k = fSrafyVybranychPrvkuKryti;
        CtiCislo(s, k);
        // Goes through the setter so that the value is limited and the display flag follows it.
        SetSrafyVybranychPrvkuKryti(k);
    } else if (V < 6044) {
        s.Skip(2);
    }
    if (V > 311) {
        CtiBool(s, KoleckoMeritko);
        CtiCislo(s, LevePudorys);
        CtiCislo(s, Leve3D);
    }
    if (V > 6090) CtiBool(s, Vyhlazovani2D);
    if (V > 6092) CtiCislo(s, NejmensiTloustkaCaryPx);
    if (V > 6051) CtiBool(s, PudorysOtaceniKot);
    if (V > 458) CtiBool(s, OrtoZohlednitOtoceniRastru);
    if (V > 235) {
        str(Slozka_Projekty);
        str(Slozka_AutoSave);
    }
    if (V > 274) {
        str(Slozka_Textury);
        str(Slozka_Data);
    } else if (V > 235) {
        Slozka_Textury.clear();
        Slozka_Data.clear();
    }
    if (V > 6174) str(Projekty_SlozkaFotografieKPrvku);
    if (V > 235) CtiCislo(s, AutoSave);
    if (V > 237) CtiCislo(s, TazeniLimit);
    if (V > 6054) {
        CtiCislo(s, ZakladniVelikostSymboluPx);
        CtiCislo(s, VzdalenostProVyberBoduPx);
    }
    if (V > 6055) CtiCislo(s, VzdalenostProVyberPrvkuPx);
    if (V > 256) CtiBool(s, Oprava_Via);
    if (V > 460) {
        CtiCislo(s, TiskWmsRozliseni);
        // Limited here because OmezNaRozsahyDialogu does not cover this field; a stored 5000
        // becomes 800.
        TiskWmsRozliseni = std::clamp(TiskWmsRozliseni, 50, 800);
    }
    if (V > 6050) {
        CtiCislo(s, TiskRozliseni);
        CtiBool(s, TiskRozliseniZmensovat);
        CtiCislo(s, PdfRozliseni);
    }
    if (V > 272) CtiCislo(s, DesMistaSouradnic);
    if (V > 274) CtiBool(s, AutoSaveCfg);
    if (V > 303) CtiBool(s, BublinkovaNapoveda);
    if (V > 324) CtiBool(s, SkryvatMys3D);
    if (V > 326) CtiBool(s, OpenGL_Bitmap);
    if (V > 328) {
        CtiBool(s, Propojeni_Jehlicnany);
        CtiBool(s, Propojeni_Ostrel);
        CtiBool(s, Old_LzeVypnoutOpenGL);
    }
    if (V > 329) CtiBool(s, ZapnoutNahledPohledu);
    if (V > 330) CtiBool(s, OpenGL_SmiPBuffer);
    if (V > 331) {
        CtiBool(s, OpenGL_ScreenSw);
        CtiBool(s, OpenGL_ScreenSingleBuf);
        CtiBool(s, OpenGL_WrongPixelTransferHw);
        CtiBool(s, OpenGL_WrongPixelTransferSw);
    }
    if (V > 335) {
        CtiCislo(s, TexturyMaxSize);
        // Files before 6106 may hold a smaller number, which is raised to 4; from 6106 on the
        // stored number is kept as it is.
        if (V < 6106 && TexturyMaxSize < 4) TexturyMaxSize = 4;
    }
    if (V > 4700) CtiCislo(s, NoveKresbySize);
    if (V > 335) CtiBool(s, Propojeni_Orvandis);
    if (V > 360) CtiBool(s, Propojeni_FotkyQuv);
    if (V > 336) {
        CtiCislo(s, TexturyCacheSize);
        // The stored number is read to move the position forward, then replaced for files up to
        // version 6140.
        if (V <= 6140) TexturyCacheSize = 200;
    }
    // Versions 350 to 6043 have one byte here that no field takes any more.
    if (V > 349 && V < 6044) s.Skip(1);
    if (V > 351) {
        CtiCislo(s, JazykSestavy);
        CtiBool(s, OpenGL_Mipmap);
        CtiCislo(s, OpenGL_TextureCacheCount);
    }
    if (V > 6120) CtiCislo(s, OpenGL_HwPripravaNpotMipmap);
    // For these versions the four values are fixed regardless of what was just read. The reads
    // above must still take place, or the fonts below would start at the wrong byte.
    if (V >= 6110 && V <= 6140) {
        JazykSestavy = 0;
        OpenGL_Mipmap = true;
        OpenGL_TextureCacheCount = 50;
        OpenGL_HwPripravaNpotMipmap = 0;
    }
    if (V > 356) {
        str(PismoText);
        str(PismoMeritko);
        str(PismoPopisovePole);
    }
    if (V > 4670) str(PismoPrurezTerenem);
    if (V > 357) {
        CtiBool(s, KoleckoStiskVzdyPosouva);
        CtiCislo(s, DXF_VelikostBodu);
    }
    if (V > 360) CtiBool(s, DatabankaStdSFotkami);
    if (V > 362) CtiCislo(s, OpenGL_Velikost3D);
    if (V > 403) CtiBool(s, DatabankaStdSPoznamkami);
    if (V > 6211) CtiBool(s, ZalozkyProPrepinaniOken);
    if (V > 450) {
        str(HttpProxyServer);
        str(HttpProxyPort);
        str(HttpProxyUser);
        str(HttpProxyPassword);
        // A password stored without the mark passes through unchanged, so files written before the
        // encryption still load.
        HttpProxyPassword = OdkryjHeslo(HttpProxyPassword);
        CtiCislo(s, HttpCacheVelikostMB);
        CtiCislo(s, HttpCacheMaxStariDni);
        CtiCislo(s, HttpCacheIntervalUkliduHodiny);
        CtiBool(s, HttpCacheUklidPriPraciNaBaterii);
    }
    if (V > 453) {
        CtiCislo(s, SnimkyMistoModeluOdVelikosti);
        CtiCislo(s, StinovaneMistoModeluOdVelikosti);
    }
    if (V > 461) {
        CtiCislo(s, VodiciCaryMaxKruznic);
        CtiCislo(s, VodiciCaryMaxVodorovnychPrimek);
        CtiCislo(s, VodiciCaryMaxSvislychPrimek);
        CtiCislo(s, VodiciCaryMaxSikmychPrimek);
        // In the old layout the guide line colour is stored here, between the counts and the
        // snapping distance, not with the other colours.
        if (V < 6041) staraBarva(&stare.BarvaVodicichCarBgra);
        CtiCislo(s, VodiciCaryVzdalenostPrichyceniPx);
    }
}

namespace {

template <typename T, typename R>
void Omez(T& aHodnota, tRozsahNastaveni<R> aRozsah, T aVychozi) {
    if constexpr (std::is_floating_point_v<T>) {
        // The test must precede the clamp: comparisons with NaN are false, so clamp would let it
        // through. Infinity goes to the default too, not to the nearer limit.
        if (!std::isfinite(aHodnota)) {
            aHodnota = aVychozi;
            return;
        }
    }
    // The clamp works in the type of the range, and only the limited result is converted back to
    // the type of the field.
    aHodnota = T(std::clamp<R>(R(aHodnota), aRozsah.Od, aRozsah.Do));
}

}  // namespace

void tConfig::OmezNaRozsahyDialogu() {
    // Supplies the fallback for a value that is not finite, without running Nuluj and its folder
    // and font lookups.
    const tConfig v(tBezNulovani{});
    // each field within its range, a value that is not a number to its default
    auto pole = [&](auto tConfig::*aPole, auto aRozsah) { Omez(this->*aPole, aRozsah, v.*aPole); };
    using namespace rozsahy;
    using C = tConfig;
    // The range needs its prefix although the namespace is opened above: inside a member function
    // the plain name would mean the field. Ranges whose names match no field are written without
    // it.
    pole(&C::SirkaMonitoru, rozsahy::SirkaMonitoru);
    pole(&C::DXF_VelikostBodu, rozsahy::DXF_VelikostBodu);
    pole(&C::NejmensiTloustkaCaryPx, rozsahy::NejmensiTloustkaCaryPx);
    pole(&C::TazeniLimit, rozsahy::TazeniLimit);
    pole(&C::ZakladniVelikostSymboluPx, rozsahy::ZakladniVelikostSymboluPx);
    pole(&C::VzdalenostProVyberBoduPx, rozsahy::VzdalenostProVyberBoduPx);
    pole(&C::VzdalenostProVyberPrvkuPx, rozsahy::VzdalenostProVyberPrvkuPx);
    for (auto p : {&C::VodiciCaryMaxKruznic, &C::VodiciCaryMaxVodorovnychPrimek, &C::VodiciCaryMaxSvislychPrimek,
                   &C::VodiciCaryMaxSikmychPrimek})
        pole(p, PocetVodicichCar);
    pole(&C::VodiciCaryVzdalenostPrichyceniPx, rozsahy::VodiciCaryVzdalenostPrichyceniPx);
    pole(&C::DesMistaSouradnic, rozsahy::DesMistaSouradnic);
    pole(&C::AutoSave, rozsahy::AutoSave);
    for (auto p : {&C::TiskRozliseni, &C::PdfRozliseni}) pole(p, rozsahy::TiskRozliseni);
    pole(&C::TexturyCacheSize, rozsahy::TexturyCacheSize);
    pole(&C::OpenGL_TextureCacheCount, rozsahy::OpenGL_TextureCacheCount);
    for (auto p : {&C::SnimkyMistoModeluOdVelikosti, &C::StinovaneMistoModeluOdVelikosti})
        pole(p, VelikostModeluStromuPx);
    pole(&C::HttpCacheVelikostMB, rozsahy::HttpCacheVelikostMB);
    for (auto p : {&C::HttpCacheMaxStariDni, &C::HttpCacheIntervalUkliduHodiny}) pole(p, HttpCacheDniAHodiny);
}

// Copies just what Put writes and GetTelo reads; other fields get the values from Nuluj, and the
// numbers are limited on the way. A null source changes nothing.
void tConfig::Assign(const tConfig* aZdroj) {
    if (!aZdroj) return;
    tMemoryStream m;
    aZdroj->Put(m);
    // After writing, the position is at the end; without the rewind Get would find no bytes and
    // leave the defaults.
    m.SetPosition(0);
    Get(m);
}

// The first folder in this order that contains the file decides. If reading it fails, the later
// folders are not tried, and if none has the file, the object stays as it was.
void tConfig::NactiZeSouboru(const QString& aSoubor, bool aHlasitChyby) {
    const tSlozkyProgramu& sl = Slozky();
    for (const QString& slozka : {sl.Konfigurace, sl.UzivatelRoaming, sl.SpolecnaData, sl.Zakladni}) {
        if (slozka.isEmpty()) continue;
        const QString cesta = slozka + aSoubor;
        if (!QFileInfo(cesta).isFile()) continue;
        try {
            QFile f(cesta);
            if (!f.open(QIODevice::ReadOnly))
                RaiseError(QString::fromUtf8("Soubor %1 nelze otevřít (%2).").arg(cesta, PricinaChybySouboru(f)));
            // the record is a few hundred bytes; a foreign giant is read no further than this
            tMemoryStream m(f.read(kNejvetsiSoubor));
            // The reset comes after the file was opened and read, so a file that cannot be opened
            // leaves the present settings untouched.
            Nuluj();
            GetTelo(m);
        } catch (...) {
            // what was read before the failure stays
            if (aHlasitChyby) HandleCurrentException();
        }
        // Needed after a failed read as well: Put writes the current layout, and the number at its
        // head must say so.
        VerzeKonfigurace = kVerze;
        return;
    }
}

// The result is empty when both folders are, and UlozKonfiguraciKdyzSeUklada then saves nothing.
QString tConfig::SlozkaProUlozeni() {
    return Slozky().Konfigurace.isEmpty() ? Slozky().UzivatelRoaming : Slozky().Konfigurace;
}

bool tConfig::UlozDoSouboru(const QString& aSlozka, const QString& aSoubor) const {
    const QString cesta = aSlozka + aSoubor;
    QString chyba;
    // mkpath also succeeds when the folder already exists, so only a real failure gets to the
    // warning.
    if (!QDir().mkpath(aSlozka)) {
        chyba = QString::fromUtf8("složku nelze vytvořit");
    } else {
        try {
            SaveFileAtomically(cesta, [this](tStream& s) { Put(s); }, tZaloha::Bez);
        } catch (const std::exception& e) {
            // The failure is turned into text for the one warning below, so the caller gets false
            // instead of an exception.
            chyba = ExceptionMessage(e);
        }
    }
    if (chyba.isEmpty()) return true;
    ShowWarning(QString::fromUtf8("Nepodařilo se uložit konfiguraci do souboru \"%1\" (%2), nastavení proto "
                                  "zůstane v platnosti jen do ukončení aplikace.")
                    .arg(cesta, chyba));
    return false;
}

int tConfig::NoveKresbyVelikostPx() const {
    static constexpr int kVelikosti[] = {256, 512, 1024, 2048};
    // The setting is an index, not a size: 0 gives 256 and 3 gives 2048. The file can hold a
    // larger number, and for that 1024 is used.
    return NoveKresbySize < 4 ? kVelikosti[NoveKresbySize] : 1024;
}

// Any window type other than the print layout and the terrain uses the choice of the plan. The
// result refers into this object, so writing through it changes the scheme for each window that
// shares it.
tConfigBarvy& tConfig::DejBarevneSchemaOdkaz(tTypOkna aTypOkna) {
    int32_t volba = BarevneSchemaPudorys;
    if (aTypOkna == tTypOkna::toRozvrzeniTisku) volba = BarevneSchemaRozvrzeni;
    if (aTypOkna == tTypOkna::toTeren) volba = BarevneSchemaTeren;
    // The stored choice is not limited on reading, so it is limited before it serves as an index;
    // 7 selects slot 1.
    return BarevnaSchemata[size_t(std::clamp(volba, 0, 1))];
}

tConfigBarvy tConfig::DejBarevneSchema(tTypOkna aTypOkna) const {
    // The cast is harmless because the called method only looks up the scheme, and the result is
    // returned as a copy.
    return const_cast<tConfig*>(this)->DejBarevneSchemaOdkaz(aTypOkna);
}

void tConfig::NastavBarevneSchema(tTypOkna aTypOkna, bool aSvetle, bool& Zmena) {
    Zmena = false;
    int32_t* volba = nullptr;
    if (aTypOkna == tTypOkna::toPudorys) volba = &BarevneSchemaPudorys;
    if (aTypOkna == tTypOkna::toRozvrzeniTisku) volba = &BarevneSchemaRozvrzeni;
    if (aTypOkna == tTypOkna::toTeren) volba = &BarevneSchemaTeren;
    // Unlike in DejBarevneSchemaOdkaz, another window type does not fall back to the plan: nothing
    // is set and Zmena stays false.
    if (!volba) return;
    const int32_t nova = aSvetle ? 1 : 0;
    Zmena = *volba != nova;
    *volba = nova;
}

tConfig& Config() {
    // Created at the first call, so start-up code needs no separate step before using the
    // settings.
    if (!gConfig) gConfig = std::make_unique<tConfig>();
    return *gConfig;
}

// Takes ownership and destroys the previous object, so references obtained from Config before this
// call must not be used afterwards. A null pointer is ignored.
void NahradConfig(std::unique_ptr<tConfig> aNovy) {
    if (aNovy) gConfig = std::move(aNovy);
}

void UlozKonfiguraciKdyzSeUklada() {
    if (const QString slozka = tConfig::SlozkaProUlozeni(); Config().AutoSaveCfg && !slozka.isEmpty())
        Config().UlozDoSouboru(slozka, QStringLiteral("Config.dat"));
}

int32_t tConfig::LimitUpravenychTextur() const {
    // Megabytes to bytes, multiplied in 64 bits: 200 gives 209715200, while 2048 would be
    // 2147483648, one more than int32_t holds, and is cut to 2147483647. A negative size gives 0.
    return int32_t(std::clamp<int64_t>(int64_t(TexturyCacheSize) * 1048576, 0, INT32_MAX));
}

// ---- the proxy password -------------------------------------------------------------
//
// Stored as "QUVP1:" + base64(tag + cipher): tag = first 16 bytes of
// HMAC-SHA256(key, text), cipher = text XOR SHA-256(key | tag | block number)
// blocks. The tag doubles as the nonce, so the same password gives the same
// bytes (a file read and written again stays as it was) and a wrong key or a
// damaged value is recognised.

namespace {

const QByteArray kZnackaHesla = QByteArrayLiteral("QUVP1:");

// Returns the 32-byte key, or an empty array when there is none. Reading a password passes false,
// so that merely loading a configuration creates no key file.
QByteArray KlicHesla(bool vytvorit) {
    const QString slozka = Slozky().UzivatelRoaming.isEmpty()
                               ? QDir::homePath() + QStringLiteral("/.config/QUV/")
                               : Slozky().UzivatelRoaming;
    const QString soubor = slozka + QStringLiteral("ProxyKlic.bin");
    QFile f(soubor);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray k = f.readAll();
        // A file of another length does not count as a key; when saving, it is replaced by a new
        // one.
        if (k.size() == 32) return k;
        // Closed before UlozKlicHesla below replaces this same file.
        f.close();
    }
    if (!vytvorit) return {};
    if (!QDir().mkpath(slozka)) {
        ShowWarning(QStringLiteral("Složku \"%1\" nelze vytvořit, heslo proto nebude uloženo.").arg(slozka));
        return {};
    }
    QByteArray k(32, Qt::Uninitialized);
    // The range is given as 32-bit words, so the 32 bytes are filled as 8 numbers from the system
    // generator.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(k.data()),
                                         reinterpret_cast<quint32*>(k.data() + k.size()));
    // A key that could not be stored is not used either, because what it encrypts could not be
    // read in the next run.
    return UlozKlicHesla(soubor, k) ? k : QByteArray();
}

// Each block gives 32 bytes; for 40 bytes two blocks are made and the 64 bytes are cut to 40. The
// same key, tag and length repeat the same bytes, which decryption depends on.
QByteArray Proud(const QByteArray& klic, const QByteArray& tag, qsizetype delka) {
    QByteArray out;
    for (quint32 blok = 0; out.size() < delka; ++blok) {
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(klic);
        h.addData(tag);
        h.addData(QByteArrayView(reinterpret_cast<const char*>(&blok), sizeof blok));
        out += h.result();
    }
    return out.left(delka);
}

// Serves both directions, since a second pass with the same bytes restores the text. b must be at
// least as long as a; the callers request exactly that length from Proud.
QByteArray Xor(QByteArray a, const QByteArray& b) {
    for (qsizetype i = 0; i < a.size(); ++i) a[i] = char(a[i] ^ b[i]);
    return a;
}

}  // namespace

bool UlozKlicHesla(const QString& aSoubor, const QByteArray& aKlic) {
    try {
        // The key alone opens the stored password, so the file is created with access for its
        // owner only.
        SaveFileAtomically(aSoubor, aKlic, tZaloha::Bez, tPristup::JenVlastnik);
        return true;
    } catch (const std::exception& e) {
        ShowWarning(QStringLiteral("Klíč k ochraně hesla nelze uložit, heslo proto nebude uloženo. %1")
                        .arg(ExceptionMessage(e)));
        return false;
    }
}

QString ChranHeslo(const QString& aHeslo) {
    if (aHeslo.isEmpty()) return {};
    const QByteArray klic = KlicHesla(true);
    if (klic.isEmpty()) return {};  // never in the clear: without a key the password is not kept
    const QByteArray text = aHeslo.toUtf8();
    // The tag is computed from the plain text before encryption, because the cipher bytes depend
    // on it.
    const QByteArray tag = QMessageAuthenticationCode::hash(text, klic, QCryptographicHash::Sha256).left(16);
    // The tag goes in front of the cipher so that OdkryjHeslo can split them by length. A 5-byte
    // password makes 21 bytes, which is 28 base64 characters, or 34 with the mark.
    return QString::fromLatin1(kZnackaHesla + (tag + Xor(text, Proud(klic, tag, text.size()))).toBase64());
}

// A value that has no mark, cannot be split or does not match its tag is returned exactly as
// stored, without a warning.
QString OdkryjHeslo(const QString& aUlozene) {
    if (!aUlozene.startsWith(QLatin1String(kZnackaHesla))) return aUlozene;
    const QByteArray data = QByteArray::fromBase64(aUlozene.mid(kZnackaHesla.size()).toLatin1());
    const QByteArray klic = KlicHesla(false);
    // Fewer than 16 bytes cannot hold a whole tag, and an empty key means that no usable key file
    // was found.
    if (data.size() < 16 || klic.isEmpty()) return aUlozene;
    const QByteArray tag = data.left(16);
    const QByteArray text = Xor(data.mid(16), Proud(klic, tag, data.size() - 16));
    // The tag covers the plain text, so it can be compared only after decryption; a different key
    // or a changed byte shows up here.
    if (QMessageAuthenticationCode::hash(text, klic, QCryptographicHash::Sha256).left(16) != tag) return aUlozene;
    return QString::fromUtf8(text);
}
