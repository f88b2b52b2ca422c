#include "plantdb/plant_data_checks.h"

#include <cmath>

#include "core/read_values.h"
#include "plantdb/plant_data.h"

namespace {

/// The crown outline editor keeps up to five points, each within the
/// crown's box (0 to 100 per cent of its width and height).
bool ObrysKorunyZEditoru(const tTvar& t) {
    if (t.Pocet > t.x.size()) return false;
    for (size_t i = 0; i < t.Pocet; ++i)
        if (t.x[i] < 0 || t.x[i] > 100 || t.y[i] < 0 || t.y[i] > 100) return false;
    return true;
}

}  // namespace

void OverPrecteneHodnoty(tRostlinaObj& r) {
    // (a plant without a label place of its own holds the default one)
    if (r.Kota.Vlastni()) {
        const tKota vychozi;
        tKota& k = r.Kota.ProZapis();
        k.x1 = FiniteOr(k.x1, vychozi.x1, kNejvetsiRozmerPrvku);
        k.y1 = FiniteOr(k.y1, vychozi.y1, kNejvetsiRozmerPrvku);
        k.x2 = FiniteOr(k.x2, vychozi.x2, kNejvetsiRozmerPrvku);
        k.y2 = FiniteOr(k.y2, vychozi.y2, kNejvetsiRozmerPrvku);
        if (k.Zarovnani > 3) k.Zarovnani = vychozi.Zarovnani;
    }
    r.KotaUhel = FiniteOr(r.KotaUhel, 0, kNejvetsiUhelKoty);
    // an outline the editor cannot make is dropped, as the dialog drops an empty one
    if (!ObrysKorunyZEditoru(r.Tvar)) {
        r.Tvar = tTvar();
        r.Par &= ~tRostlinaObj::kVlastniTvar;
    }
    if (r.MulcovaniTloustka < 0 || r.MulcovaniTloustka > kNejtlustsiMulc) r.MulcovaniTloustka = 0;
    // the dialog keeps the radius's absolute value
    r.MulcovaniPolomer = std::fabs(FiniteOr(r.MulcovaniPolomer, 0, kNejvetsiRozmerPrvku));
    if (r.Inventarizace && r.Inventarizace->SadHodnota > kPosledniSadovnickaHodnota) r.Inventarizace->SadHodnota = 0;
}
