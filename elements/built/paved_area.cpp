#include "elements/built/paved_area.h"

#include "canvas/material.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/project_base.h"
#include "elements/built/path.h"

tZpevnenaPlocha::tZpevnenaPlocha(tProjektZaklad* pr) : tPlocha0(pr) {
    NastavMaterialNoveCesty(*Material, pr);
}

void tZpevnenaPlocha::Put(tStream& s) const {
    tPlocha0::Put(s);
    s.WriteDouble(Vyska);
    s.WriteBool(Mulcovani);
    WriteStringToStream(s, MulcovaniNazevMaterialu);
}

void tZpevnenaPlocha::Get(tStream& s) {
    tPlocha0::Get(s);
    if (LoadedFileVersion() > 3660) {  // older files: flat, no mulch
        Vyska = s.ReadDouble();
        Mulcovani = s.ReadBool();
    }
    if (LoadedFileVersion() > 4571) MulcovaniNazevMaterialu = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
}

void tZpevnenaPlocha::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPlocha0::ImportZeStareVerze_Get(s, ii);
    Material->SetTextInt(s.ReadByte());
}

void tZpevnenaPlocha::Assign(const tObjektQv* source) {
    if (!source) return;
    tPlocha0::Assign(source);
    const auto* z = dynamic_cast<const tZpevnenaPlocha*>(source);
    if (!z) return;
    Material->Assign(z->Material.get());
    Vyska = z->Vyska;
    Mulcovani = z->Mulcovani;
    MulcovaniNazevMaterialu = z->MulcovaniNazevMaterialu;
}

uint16_t tZpevnenaPlocha::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 3;
        info->KKat = 41;
        auto* ja = const_cast<tZpevnenaPlocha*>(this);
        info->Info1 = QString::asprintf("plocha %.2f m²", ja->SpocitejPlochu()) + QStringLiteral(", ") +
                      QString::asprintf("obvod %.2f m", ja->SpocitejDelku(false));
    }
    return kKodZpevnenaPlocha;
}

void tZpevnenaPlocha::DejVlastnostiMulce(QString& aMaterial, double& Plocha, double& Objem) {
    if (Vyska > 0 && Mulcovani) {
        aMaterial = MulcovaniNazevMaterialu;
        Plocha = SpocitejPlochu();
        Objem = Vyska * Plocha;
        return;
    }
    tPlocha0::DejVlastnostiMulce(aMaterial, Plocha, Objem);
}

bool tZpevnenaPlocha::SmiPripojit(tObjektQv* Prvek) const { return dynamic_cast<tCesta*>(Prvek) != nullptr; }
