/*
 * Sets, compares, names and stores the records of a project's view windows. Writing and reading
 * follow the same nested path: the window list, one window with its form state, its number and
 * scale, and innermost what it shows. No lengths are stored, so a Put and its Get must change
 * together, field by field. In two places the version of the loaded file decides which bytes are
 * present. The Nastav methods begin with VymazVse and end with VytvorIdent.
 */
#include "document/project_windows.h"

#include <algorithm>

#include "core/file_version.h"
#include "core/stream.h"
#include "platform/errors.h"

// Leaves both ids and fIdent as they were, so code that sets a kind afterwards must bring fIdent
// up to date itself.
void tInfoOknaObj::VymazVse() {
    fAxonometrie_ParAxonObj.reset();
    fPerspektiva_ParPerspObj.reset();
    fTypOkna = tTypOkna::toPudorys;
}

void tInfoOknaObj::NastavPudorys() {
    VymazVse();
    VytvorIdent();
}

void tInfoOknaObj::NastavRozvrzeniTisku(uint32_t aCisloRozvrzeni) {
    VymazVse();
    fTypOkna = tTypOkna::toRozvrzeniTisku;
    fRozvrzeniTisku_CisloRozvrzeni = aCisloRozvrzeni;
    VytvorIdent();
}

void tInfoOknaObj::NastavTeren(uint32_t aCisloTerenu) {
    VymazVse();
    fTypOkna = tTypOkna::toTeren;
    fTeren_CisloTerenu = aCisloTerenu;
    VytvorIdent();
}

// aPar must not belong to this object: VymazVse frees the old parameters before the new copy is
// filled from it.
void tInfoOknaObj::NastavAxonometrii(const tParAxonometrie0Obj* aPar) {
    VymazVse();
    fTypOkna = tTypOkna::toAxonometrie;
    fAxonometrie_ParAxonObj = std::make_unique<tParAxonometrie0Obj>();
    fAxonometrie_ParAxonObj->Assign(aPar);
    VytvorIdent();
}

void tInfoOknaObj::NastavPerspektivu(const tParPerspektiva0Obj* aPar) {
    VymazVse();
    fTypOkna = tTypOkna::toPerspektiva;
    fPerspektiva_ParPerspObj = std::make_unique<tParPerspektiva0Obj>();
    fPerspektiva_ParPerspObj->Assign(aPar);
    VytvorIdent();
}

void tInfoOknaObj::Assign(const tInfoOknaObj* aSource) {
    // Without this test a 3D window assigned to itself would free its parameters before copying
    // them.
    if (aSource == this) return;
    if (!aSource) {
        NastavPudorys();
        return;
    }
    switch (aSource->fTypOkna) {
    case tTypOkna::toRozvrzeniTisku: NastavRozvrzeniTisku(aSource->fRozvrzeniTisku_CisloRozvrzeni); break;
    case tTypOkna::toTeren: NastavTeren(aSource->fTeren_CisloTerenu); break;
    case tTypOkna::toAxonometrie: NastavAxonometrii(aSource->fAxonometrie_ParAxonObj.get()); break;
    case tTypOkna::toPerspektiva: NastavPerspektivu(aSource->fPerspektiva_ParPerspObj.get()); break;
    default: NastavPudorys(); break;
    }
}

// Needs the kind and its id set beforehand. The kind fills the bits from 12 up and the id is laid
// over the low ones: a terrain with id 5 gets its kind's number plus 5.
void tInfoOknaObj::VytvorIdent() {
    fIdent = (int32_t(fTypOkna) + 1) << 12;
    if (fTypOkna == tTypOkna::toRozvrzeniTisku) fIdent |= int32_t(fRozvrzeniTisku_CisloRozvrzeni);
    if (fTypOkna == tTypOkna::toTeren) fIdent |= int32_t(fTeren_CisloTerenu);
}

// Compares the ids themselves, not fIdent. The 3D parameters play no part, so two axonometric
// windows with different parameters count as the same.
bool tInfoOknaObj::JeDruheOknoStejne(const tInfoOknaObj* aDruheInfo) const {
    if (!aDruheInfo || aDruheInfo->fTypOkna != fTypOkna) return false;
    if (fTypOkna == tTypOkna::toRozvrzeniTisku)
        return aDruheInfo->fRozvrzeniTisku_CisloRozvrzeni == fRozvrzeniTisku_CisloRozvrzeni;
    if (fTypOkna == tTypOkna::toTeren) return aDruheInfo->fTeren_CisloTerenu == fTeren_CisloTerenu;
    return true;
}

QString tInfoOknaObj::DejTypOknaSlovne(const QString& aNazev) const {
    auto sNazvem = [&](const char* druh) {
        const QString d = QString::fromUtf8(druh);
        // Both texts go into one arg call, so a "%1" inside the name is not replaced.
        return aNazev.isEmpty() ? d : QStringLiteral("%1 %2").arg(d, aNazev);
    };
    switch (fTypOkna) {
    case tTypOkna::toPudorys: return QString::fromUtf8("půdorys");
    case tTypOkna::toRozvrzeniTisku: return sNazvem("rozvržení");
    case tTypOkna::toTeren: return sNazvem("terén");
    case tTypOkna::toAxonometrie: return QStringLiteral("axonometrie");
    case tTypOkna::toPerspektiva: return QStringLiteral("perspektiva");
    }
    return QString();
}

void tInfoOknaObj::Put(tStream& s) const {
    s.WriteByte(uint8_t(fTypOkna));
    s.WriteInt32(fIdent);
    switch (fTypOkna) {
    case tTypOkna::toRozvrzeniTisku: s.WriteUInt32(fRozvrzeniTisku_CisloRozvrzeni); break;
    case tTypOkna::toTeren: s.WriteUInt32(fTeren_CisloTerenu); break;
    case tTypOkna::toAxonometrie: {
        // Written when the record holds no parameters, because Get expects a parameter block for
        // this kind and has no flag to tell it otherwise.
        const tParAxonometrie0Obj vychozi;
        (fAxonometrie_ParAxonObj ? *fAxonometrie_ParAxonObj : vychozi).Put(s);
        break;
    }
    case tTypOkna::toPerspektiva: {
        const tParPerspektiva0Obj vychozi;
        (fPerspektiva_ParPerspObj ? *fPerspektiva_ParPerspObj : vychozi).Put(s);
        break;
    }
    case tTypOkna::toPudorys: break;
    }
}

void tInfoOknaObj::Get(tStream& s) {
    VymazVse();
    const uint8_t typ = s.ReadByte();
    // The kind decides which fields follow, so an unknown one is refused before the cast. The test
    // relies on toPerspektiva having the highest value.
    if (typ > uint8_t(tTypOkna::toPerspektiva)) RaiseError(QString::fromUtf8("Neznámý druh okna (%1).").arg(typ));
    fTypOkna = tTypOkna(typ);
    fIdent = s.ReadInt32();
    switch (fTypOkna) {
    case tTypOkna::toRozvrzeniTisku: fRozvrzeniTisku_CisloRozvrzeni = s.ReadUInt32(); break;
    case tTypOkna::toTeren: fTeren_CisloTerenu = s.ReadUInt32(); break;
    case tTypOkna::toAxonometrie:
        fAxonometrie_ParAxonObj = std::make_unique<tParAxonometrie0Obj>();
        fAxonometrie_ParAxonObj->Get(s, true);
        break;
    case tTypOkna::toPerspektiva:
        fPerspektiva_ParPerspObj = std::make_unique<tParPerspektiva0Obj>();
        // For older files nothing is read here and the default parameters just created remain.
        if (LoadedFileVersion() >= 322) fPerspektiva_ParPerspObj->Get(s, true);
        break;
    case tTypOkna::toPudorys: break;
    }
}

// The view centre and Pohled are left alone; 0 lies below the valid window numbers, which start at
// 1.
void tOkno::Clear() {
    CisloOkna = 0;
    Meritko = -1;
    Info.VymazVse();
}

void tOkno::Put(tStream& s) const {
    s.WriteInt32(CisloOkna);
    s.WriteDouble(Meritko);
    Info.Put(s);
    s.WriteDouble(PosunX);
    s.WriteDouble(PosunY);
}

void tOkno::Get(tStream& s) {
    CisloOkna = s.ReadInt32();
    Meritko = s.ReadDouble();
    Info.Get(s);
    PosunX = s.ReadDouble();
    PosunY = s.ReadDouble();
}

uint16_t tZaznamOkna::KodFormy() const {
    switch (Okno.Info.fTypOkna) {
    case tTypOkna::toAxonometrie: return kKodAxonometrie;
    case tTypOkna::toPerspektiva: return kKodPerspektiva;
    default: return kKodPudorys;
    }
}

void tZaznamOkna::Put(tStream& s) const {
    Okno.Put(s);
    s.WriteInt16(StavOkna);
    for (int32_t v : {Left, Top, Width, Height}) s.WriteInt32(v);
}

void tZaznamOkna::Get(tStream& s) {
    Okno.Clear();
    Okno.Get(s);
    StavOkna = s.ReadInt16();
    for (int32_t* v : {&Left, &Top, &Width, &Height}) *v = s.ReadInt32();
    const uint16_t v = LoadedFileVersion();
    // Both ends are included: 5010 still has the values, 5011 does not. Left unread, they would be
    // taken for the next window's form code.
    if (v >= 223 && v <= 5010) {
        s.RequireBytes(8);  // two values of an older form
        s.Skip(8);
    }
}

void tZaznamyOken::Put(tStream& s) const {
    s.WriteInt32(int32_t(Okna.size()));
    for (const auto& o : Okna) {
        s.WriteUInt16(o->KodFormy());
        o->Put(s);
    }
}

void tZaznamyOken::Get(tStream& s) {
    Okna.clear();
    // The smallest entry, 53 bytes: form code 2, number 4, scale 8, kind 1, ident 4, centre 16,
    // state 2, bounds 16. A plan window adds nothing to it.
    const int32_t n = s.ReadCount(2 + 4 + 8 + 1 + 4 + 16 + 2 + 16);
    for (int32_t i = 0; i < n; ++i) {
        const uint16_t kod = s.ReadUInt16();
        // The code is only checked here; the kind comes from the record, and Put derives the code
        // from that again.
        if (kod != tZaznamOkna::kKodPudorys && kod != tZaznamOkna::kKodAxonometrie &&
            kod != tZaznamOkna::kKodPerspektiva)
            RaiseError(QString::fromUtf8("Neznámý druh okna (%1).").arg(kod));
        auto o = std::make_unique<tZaznamOkna>();
        o->Get(s);
        Okna.push_back(std::move(o));
    }
}

// Takes a copy because it sorts and trims the list. For 3, 1, 1, 0 it is left with 1, 3; the
// second place holds 3 instead of 2, so 2 is returned.
int32_t VolneCisloOkna(std::vector<int32_t> aCisla) {
    // numbers below 1 and repeated numbers (a damaged file) never block a free one
    std::erase_if(aCisla, [](int32_t c) { return c < 1; });
    if (aCisla.empty()) return 1;
    std::sort(aCisla.begin(), aCisla.end());
    // A repeated number would shift the later ones: 1, 1, 2 would give 2 although it is in use.
    aCisla.erase(std::unique(aCisla.begin(), aCisla.end()), aCisla.end());
    for (size_t p = 0; p < aCisla.size(); ++p)
        if (aCisla[p] != int32_t(p + 1)) return int32_t(p + 1);
    // Reached only when the numbers run from 1 without a gap, so 1, 2 gives 3.
    return aCisla.back() + 1;
}
