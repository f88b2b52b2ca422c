/*
 * Keeps a project's drawing settings and moves them to and from a stream, both inside a project
 * file and in a separate file of defaults. Put writes the current layout, and Get reads the same
 * sequence while skipping fields that the loaded file's version did not have yet. TryToRead and
 * SaveToFile wrap the pair with a file header. The rest copies settings between projects, reduces
 * them for a drawing target and offers a GPS position computed through the converters in
 * PrevodyGpsPozice.
 */
#include "document/drawing_settings.h"

#include <QFileInfo>

#include "canvas/drawing_target.h"
#include "core/atomic_save.h"
#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/user_interaction.h"

namespace {

// Colours of files before this code are palette bytes.
constexpr uint16_t kBarvyBgra = 5083;

}  // namespace

tPrevodyGpsPozice& PrevodyGpsPozice() {
    // One instance shared by the program, created at the first call. Returning a reference lets
    // start-up code fill in the converters that NabidniNastaveniPoziceJtsk later uses.
    static tPrevodyGpsPozice prevody;
    return prevody;
}

tVykres::tVykres()
    : PodkladLetoBarvaBgra(PaletaBgra[71]), PodkladZimaBarvaBgra(PaletaBgra[245]), OblohaBarvaBgra(PaletaBgra[116]) {
    PodkladLetoMaterial.SetTextInt(67);
    PodkladZimaMaterial.SetTextInt(11);
}

namespace {

tPlatnoRezimBarev RezimProPlatno(const tRezimBarev& r) { return {r.Rezim, r.Min, r.Max}; }

}  // namespace

tPlatnoVykres tVykres::ProPlatno() const {
    tPlatnoVykres v;
    v.SilneCaryObr = SilneCaryObr;
    v.SilneCaryPrn = SilneCaryPrn;
    v.SilneCaryNepouzivatPod = SilneCaryNepouzivatPod;
    v.BarvyRostliny = RezimProPlatno(BarvyRostliny);
    v.BarvyOstatni = RezimProPlatno(BarvyOstatni);
    v.BarvyTeren = RezimProPlatno(BarvyTeren);
    return v;
}

void tVykres::Assign(const tVykres* aZdroj) {
    // Assigning an object to itself is stopped here together with nullptr, as neither has anything
    // to copy.
    if (!aZdroj || aZdroj == this) return;
    // these four belong to the project, not to the settings being copied
    const tFormatSouradnic format = FormatSouradnic;
    const int16_t akt = AktTerenIndex, vychozi = VychoziTerenIndex;
    const auto znacky = StdZnacky;
    *this = *aZdroj;
    // The assignment above copied each member, so the saved values go back now. A new member is
    // copied without further work; one that should stay with the project must be saved and
    // restored here as well.
    FormatSouradnic = format;
    AktTerenIndex = akt;
    VychoziTerenIndex = vychozi;
    StdZnacky = znacky;
}

void tVykres::Put(tStream& s) const {
    // The order and width of these writes are the file format. A change here needs the matching
    // read in Get, guarded by a version test, or older files will be read out of step.
    s.WriteInt16(PomVelikost);
    s.WriteBool(Realna);
    s.WriteBool(OdlisitChybne);
    s.WriteBool(SkupinyJednoduse);
    s.WriteInt16(Stari);
    s.WriteBool(NLQ_Pudorys);
    s.WriteBool(NLQ_Tahne);
    s.WriteDouble(Sever);
    s.WriteInt16(AktDen);
    s.WriteInt16(AktMesic);
    s.WriteByte(Vykacene);
    s.WriteByte(0);  // reserved
    s.WriteBool(ZobrazitKvety);
    s.WriteBool(ZobrazitPlody);
    // The drawing modes are stored as single bytes; Get reads them raw and converts them at its
    // end.
    s.WriteByte(uint8_t(KreslitSolitery));
    s.WriteByte(uint8_t(KreslitSkupiny));
    s.WriteBool(DelkyPriNavrhu);
    s.WriteBool(PrubehTerenuTroj);
    s.WriteBool(PrubehTerenuVrst);
    s.WriteBool(PrubehTerenuBody);
    s.WriteBool(Dratene3D);
    s.WriteUInt32(BarvaObrysu3DBgra);
    s.WriteDouble(TloustkaObrysu3D);
    s.WriteBool(Bleskove3D);
    s.WriteBool(VybarvitHranicePozemku);
    s.WriteByte(PodkladTyp);
    s.WriteUInt32(PodkladLetoBarvaBgra);
    s.WriteUInt32(PodkladZimaBarvaBgra);
    s.WriteByte(OblohaTyp);
    s.WriteUInt32(OblohaBarvaBgra);
    s.WriteByte(OblohaNebe);
    s.WriteBool(SilneCaryObr);
    s.WriteBool(SilneCaryPrn);
    s.WriteBool(TexturyBarvou);
    s.WriteByte(0);  // reserved
    s.WriteBool(NLQ_D3);
    s.WriteDouble(SilneCaryNepouzivatPod);
    s.WriteInt32(ZobrazeneSrafovaniXXX);
    s.WriteBool(ZobrazitBezpecnostniZony);
    s.WriteBool(Teren3D);
    s.WriteInt16(AktTerenIndex);
    s.WriteInt16(VychoziTerenIndex);
    BarvyRostliny.Put(s);
    BarvyOstatni.Put(s);
    BarvyTeren.Put(s);
    for (int16_t z : StdZnacky) s.WriteInt16(z);
    PodkladLetoMaterial.Put(s);
    PodkladZimaMaterial.Put(s);
    ZaokrouhlovaniRostlin.Put(s);
    s.WriteBool(VlastniTexturyUlozit);
    OchrannaPasma.Put(s);
    s.WriteDouble(GpsPoziceSirka);
    s.WriteDouble(GpsPoziceDelka);
    s.WriteDouble(NadmorskaVyskaNuly);
    s.WriteByte(uint8_t(FormatSouradnic));
    WriteStringToStream(s, Poznamky);
    s.WriteBool(PoznamkyZobrazitPoOtevreni);
}

void tVykres::Get(tStream& s) {
    // The version comes from the scope set by the caller, not from the stream, so it must be in
    // place before Get runs. Fields absent from an older file keep the value the object already
    // had, for a fresh object the defaults.
    const uint16_t v = LoadedFileVersion();
    PomVelikost = s.ReadInt16();
    Realna = s.ReadBool();
    OdlisitChybne = s.ReadBool();
    // Each test names the last version without the field: a file of version 3321 goes straight on
    // to Stari, while 3322 has the flag first.
    if (v > 3321) SkupinyJednoduse = s.ReadBool();
    Stari = s.ReadInt16();
    NLQ_Pudorys = s.ReadBool();
    NLQ_Tahne = s.ReadBool();
    Sever = s.ReadDouble();
    // Leaves before the conversions at the end as well, so the plant drawing modes and the
    // thick-line switch keep their present values.
    if (v <= 226) return;  // the oldest files end here

    AktDen = s.ReadInt16();
    AktMesic = s.ReadInt16();
    Vykacene = s.ReadByte();
    s.ReadByte();  // reserved
    ZobrazitKvety = s.ReadBool();
    ZobrazitPlody = s.ReadBool();
    // Held as raw bytes, because their meaning depends on the version and is settled after the
    // last read.
    const uint8_t solitery = s.ReadByte();
    const uint8_t skupiny = s.ReadByte();
    DelkyPriNavrhu = s.ReadBool();
    PrubehTerenuTroj = s.ReadBool();
    if (v > 3302) PrubehTerenuVrst = s.ReadBool();
    if (v > 5011) PrubehTerenuBody = s.ReadBool();
    Dratene3D = s.ReadBool();
    if (v > 3322) {
        // The helper gets the version limit because older files hold a palette byte where newer
        // ones hold a full colour.
        BarvaObrysu3DBgra = ReadLoadedFileColour(s, kBarvyBgra);
        TloustkaObrysu3D = s.ReadDouble();
    }
    Bleskove3D = s.ReadBool();
    VybarvitHranicePozemku = s.ReadBool();
    if (v > 3331) PodkladTyp = s.ReadByte();
    PodkladLetoBarvaBgra = ReadLoadedFileColour(s, kBarvyBgra);
    PodkladZimaBarvaBgra = ReadLoadedFileColour(s, kBarvyBgra);
    if (v > 3330) OblohaTyp = s.ReadByte();
    OblohaBarvaBgra = ReadLoadedFileColour(s, kBarvyBgra);
    if (v > 3330) OblohaNebe = s.ReadByte();
    SilneCaryObr = s.ReadBool();
    SilneCaryPrn = s.ReadBool();
    if (v > 227) {
        TexturyBarvou = s.ReadBool();
        s.ReadByte();  // reserved
    }
    if (v > 228) NLQ_D3 = s.ReadBool();
    if (v > 253) SilneCaryNepouzivatPod = s.ReadDouble();
    if (v > 3353) {
        // Versions 3354 to 6045 stored one byte: a nonzero value becomes 0 (shown) and zero
        // becomes -1 (hidden). From 6046 the number is stored directly as 32 bits.
        if (v < 6046)
            ZobrazeneSrafovaniXXX = s.ReadByte() != 0 ? 0 : -1;  // was a "shown" flag
        else
            ZobrazeneSrafovaniXXX = s.ReadInt32();
    }
    if (v > 4824) ZobrazitBezpecnostniZony = s.ReadBool();
    if (v > 264) Teren3D = s.ReadBool();
    if (v > 3354) AktTerenIndex = s.ReadInt16();
    if (v > 3500) VychoziTerenIndex = s.ReadInt16();
    if (v > 3323) {
        BarvyRostliny.Get(s);
        BarvyOstatni.Get(s);
        BarvyTeren.Get(s);
    }
    // The count is not stored; the array size of 40 fixes it, so changing kPocetStdZnacek would
    // shift what follows in existing files.
    if (v > 3532)
        for (int16_t& z : StdZnacky) z = s.ReadInt16();
    if (v > 3629) {
        PodkladLetoMaterial.Get(s);
        PodkladZimaMaterial.Get(s);
    }
    if (v > 3661) ZaokrouhlovaniRostlin.Get(s);
    if (v > 4034) VlastniTexturyUlozit = s.ReadBool();
    if (v > 4111) OchrannaPasma.Get(s);
    if (v > 4501) {
        GpsPoziceSirka = s.ReadDouble();
        GpsPoziceDelka = s.ReadDouble();
        NadmorskaVyskaNuly = s.ReadDouble();
    }
    if (v > 4503)
        FormatSouradnic = EnumFromByte(s.ReadByte(), tFormatSouradnic::souUtm, tFormatSouradnic::souLokalni);
    if (v > 5021) Poznamky = ReadStringFromStream(s, false);
    if (v > 5022) PoznamkyZobrazitPoOtevreni = s.ReadBool();

    // conversions of older meanings
    if (v <= 4121) {
        // old 0 = shaded, old 1 = old drawings
        KreslitSolitery = tKresleniRostlin((solitery & 1) + 1);
        // Only the lowest bit counts in these files: 0 gives mode 1, while 1 and 3 both give mode
        // 2.
        KreslitSkupiny = tKresleniRostlin((skupiny & 1) + 1);
    } else {
        KreslitSolitery = EnumFromByte(solitery, tKresleniRostlin::kr_Nezadano, tKresleniRostlin::kr_NoveKresby);
        KreslitSkupiny = EnumFromByte(skupiny, tKresleniRostlin::kr_Nezadano, tKresleniRostlin::kr_Stinovane);
    }
    // Overrides the value read above: files up to 6093 get thick lines on screen whatever they
    // stored.
    if (v <= 6093) SilneCaryObr = true;
    // Versions 228 to 3322 do contain this flag. It had to be read to keep the stream position,
    // but its value is replaced here.
    if (v > 227 && v < 3323) TexturyBarvou = false;
}

bool tVykres::TryToRead(const QString& aSoubor) {
    // A missing file is not reported, unlike the failures below.
    if (!QFileInfo::exists(aSoubor)) return false;
    try {
        tFileStream f(aSoubor, tFileStream::tMode::Read);
        const tFileHeader h = ReadFileHeader(f);
        // The error is raised inside the try block, so a wrong signature reaches the user as the
        // same warning as a read failure and the caller gets false.
        if (!h.HasSignature(kPodpis))
            RaiseError(QStringLiteral("Soubor \"%1\" neobsahuje výchozí nastavení projektu.").arg(aSoubor));
        // Get asks for the loaded version, so this scope must exist before the call and last until
        // it ends.
        tLoadedFileVersionScope verze(h);
        Get(f);
        return true;
    } catch (const std::exception& e) {
        ShowWarning(QStringLiteral("Chyba při načítání výchozího nastavení parametrů projektu (%1).")
                        .arg(ExceptionMessage(e)));
        return false;
    }
}

void tVykres::SaveToFile(const QString& aSoubor) const {
    // The contents are built in memory first, so an exception while they are written to the stream
    // leaves the existing file untouched.
    tMemoryStream s;
    WriteFileHeader(s, kPodpis);
    Put(s);
    SaveFileAtomically(aSoubor, s.Data());
}

bool tVykres::NabidniNastaveniPoziceJtsk(const QString& aUvodDotazu, double aJtskY, double aJtskX) {
    const tPrevodyGpsPozice& p = PrevodyGpsPozice();
    double sirka = 0, delka = 0;
    // Both coordinates change sign for the converter, so a point given as -740000, -1040000 is
    // passed as 740000, 1040000. An unset converter is caught before the call and gives the same
    // warning as a refused conversion.
    if (!p.JtskToWgs || !p.JtskToWgs(-aJtskY, -aJtskX, sirka, delka)) {
        ShowWarning(QStringLiteral("Převod souřadnic z JTSK do WGS-84 se nezdařil."));
        return false;
    }
    // Without a formatter the angle is shown as a plain number, so the question can still be
    // asked.
    const auto format = [&](double a) { return p.FormatGpsCoordinate ? p.FormatGpsCoordinate(a, 3) : QString::number(a); };
    QString dotaz = QStringLiteral("Opravdu chcete GPS pozici pozemku nastavit na %1?")
                        .arg(format(sirka) + QStringLiteral("N, ") + format(delka) + QStringLiteral("E"));
    if (!aUvodDotazu.isEmpty()) dotaz = aUvodDotazu + QStringLiteral("\n\n") + dotaz;
    // Only answer 1 sets the position. Up to here the results are in local variables, so any other
    // answer leaves the old position intact.
    if (AskYesNoCancel(dotaz) != 1) return false;
    GpsPoziceSirka = sirka;
    GpsPoziceDelka = delka;
    return true;
}
