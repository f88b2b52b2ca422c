/*
 * Each of the two frames wraps one combo box and carries a value between it and the plant
 * elements. On loading, NastavZPrvku passes a field lookup to SpolecnaHodnota, which scans the
 * selection for a common value; on saving, ZapisDoPrvku writes to one element at a time. In the
 * first frame the item index is itself the stored value. The second translates the index through
 * fSeznamHodnot, because its list may or may not start with an extra item.
 */
#include "elements/plants/ui/plant_drawing_choice_frames.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "document/element_list.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/planting_polyline_base.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"

namespace {

// Installs a layout on aRodic, so it can be called once per widget. The zero margins let the frame
// line up with its neighbours in the host dialog.
QComboBox* Seznam(QWidget* aRodic, const char* aJmeno, const QString& aNapoveda) {
    auto* l = new QVBoxLayout(aRodic);
    l->setContentsMargins(0, 0, 0, 0);
    auto* c = new QComboBox(aRodic);
    c->setObjectName(QString::fromLatin1(aJmeno));
    c->setMaxVisibleItems(20);
    c->setToolTip(aNapoveda);
    l->addWidget(c);
    return c;
}

/// The common value of the elements that have the field (first against all
/// the others), or false when they differ or none has it.
template <class T, class F>
bool SpolecnaHodnota(const tPrvky& aVyber, F aPole, T& aHodnota) {
    // Elements for which aPole returns null are passed over: 2, none, 2 gives the common value 2,
    // while 2, 3 gives false. After false aHodnota may still hold the first value, so callers have
    // to check the result before using it.
    bool prvni = true;
    for (tObjektQv* p : aVyber) {
        const T* v = aPole(p);
        if (!v) continue;
        if (prvni) {
            aHodnota = *v;
            prvni = false;
        } else if (*v != aHodnota) {
            return false;
        }
    }
    // The flag is still set when the selection is empty or no element in it has the field.
    return !prvni;
}

}  // namespace

// ---- individual plants

TfrJednotliveRostlinyFrame::TfrJednotliveRostlinyFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TfrJednotliveRostlinyFrame"));
    eZnacka = Seznam(this, "eZnacka", QString::fromUtf8("Půdorysné značky pro rozmístění jednotlivých rostlin"));
    // The position in this list is the number stored in JednotliveRostliny, so a new item belongs
    // at the end; inserting or reordering would change the meaning of saved values.
    for (const char* t : {"- žádné -", "šikmé křížky malé", "šikmé křížky velké ", "rovné křížky malé",
                          "rovné křížky velké", "kolečka malá", "kolečka velká"})
        eZnacka->addItem(QString::fromUtf8(t));
    eZnacka->setCurrentIndex(-1);
}

int TfrJednotliveRostlinyFrame::Hodnota() const { return eZnacka->currentIndex(); }

void TfrJednotliveRostlinyFrame::SetHodnota(int i) {
    // A stored value that the list lacks shows as no selection, and ZapisDoPrvku then leaves it as
    // it is.
    eZnacka->setCurrentIndex(i >= 0 && i < eZnacka->count() ? i : -1);
}

void TfrJednotliveRostlinyFrame::NastavZPrvku(const tPrvky& aVyber) {
    int8_t v = 0;
    const bool spolecna = SpolecnaHodnota<int8_t>(
        aVyber,
        [](tObjektQv* p) -> const int8_t* {
            auto* l = dynamic_cast<tVysadbaLomenice*>(p);
            return l ? &l->JednotliveRostliny : nullptr;
        },
        v);
    SetHodnota(spolecna ? v : -1);
}

void TfrJednotliveRostlinyFrame::ZapisDoPrvku(tObjektQv& aPrvek) const {
    auto* l = dynamic_cast<tVysadbaLomenice*>(&aPrvek);
    if (l && Hodnota() >= 0) l->JednotliveRostliny = int8_t(Hodnota());
}

// ---- 3D drawing mode

tKresleniRostlin* KreslitPrvku(tObjektQv* aPrvek) {
    // The result points into the element itself, which lets NastavZPrvku read and ZapisDoPrvku
    // write through the same lookup. It is valid no longer than the element.
    if (auto* r = dynamic_cast<tRostlina*>(aPrvek)) return &r->Kreslit;
    if (auto* r = dynamic_cast<tRadovaVysadba*>(aPrvek)) return &r->Kreslit;
    if (auto* s = dynamic_cast<tSkupina*>(aPrvek)) return &s->Kreslit;
    return nullptr;
}

TfrKreslitVe3dVyberFrame::TfrKreslitVe3dVyberFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TfrKreslitVe3dVyberFrame"));
    eKreslit = Seznam(this, "eKreslit", QString::fromUtf8("Zvolte, jaký způsob zobrazení se použije pro 3D"));
    NaplnSeznam();
}

void TfrKreslitVe3dVyberFrame::NaplnSeznam() {
    eKreslit->clear();
    fPocetHodnot = 0;
    // Adds the text and its mode together, so item i of the combo box matches fSeznamHodnot[i].
    // The array has room for five entries, which is exactly the longest list below.
    auto pridej = [this](const char* text, tKresleniRostlin v) {
        eKreslit->addItem(QString::fromUtf8(text));
        fSeznamHodnot[size_t(fPocetHodnot++)] = v;
    };
    if (fSmiDleNastaveni) pridej("- dle nastavení -", tKresleniRostlin::kr_DleNastaveni);
    pridej("stínované", tKresleniRostlin::kr_Stinovane);
    pridej("staré kresby", tKresleniRostlin::kr_StareKresby);
    pridej("nové kresby", tKresleniRostlin::kr_NoveKresby);
    pridej("3D model", tKresleniRostlin::kr_3dModely);
    eKreslit->setCurrentIndex(-1);
}

tKresleniRostlin TfrKreslitVe3dVyberFrame::Hodnota() const {
    const int i = eKreslit->currentIndex();
    return i >= 0 && i < fPocetHodnot ? fSeznamHodnot[size_t(i)] : tKresleniRostlin::kr_Nezadano;
}

void TfrKreslitVe3dVyberFrame::SetHodnota(tKresleniRostlin v) {
    int vybrana = -1;
    // kr_Nezadano is not among the listed modes, so passing it clears the selection;
    // ZrusitNastaveni relies on this.
    for (int i = 0; i < fPocetHodnot; ++i)
        if (fSeznamHodnot[size_t(i)] == v) vybrana = i;
    eKreslit->setCurrentIndex(vybrana);
}

void TfrKreslitVe3dVyberFrame::SetSmiDleNastaveni(bool b) {
    if (b == fSmiDleNastaveni) return;
    // The mode has to be read while the old list still stands, since indexes shift: "nové kresby"
    // moves from 3 to 2 when the first item goes. If that first item was the chosen one, nothing
    // is selected afterwards.
    const tKresleniRostlin puvodni = Hodnota();
    fSmiDleNastaveni = b;
    NaplnSeznam();
    SetHodnota(puvodni);
}

void TfrKreslitVe3dVyberFrame::NastavZPrvku(const tPrvky& aVyber) {
    tKresleniRostlin v = tKresleniRostlin::kr_Nezadano;
    const bool spolecna = SpolecnaHodnota<tKresleniRostlin>(
        aVyber, [](tObjektQv* p) -> const tKresleniRostlin* { return KreslitPrvku(p); }, v);
    SetHodnota(spolecna ? v : tKresleniRostlin::kr_Nezadano);
}

void TfrKreslitVe3dVyberFrame::ZapisDoPrvku(tObjektQv& aPrvek) const {
    tKresleniRostlin* k = KreslitPrvku(&aPrvek);
    // Without the second test an empty selection would overwrite the element's mode with
    // kr_Nezadano.
    if (k && JeNastaveno()) *k = Hodnota();
}
