/*
 * Edits the numbering settings of one plant element or of several at once, for which two records
 * stand. Nastav copies both records and shows a field's value only where they agree; otherwise the
 * field shows a blank or mixed state. ZapisNastaveniDoPrvku later reads the fields into a
 * temporary record and uses the same two copies to decide which of them may overwrite the target.
 * Nastav therefore has to run before writing, and Init before Nastav.
 */
#include "document/ui/plant_numbering_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "core/number_format.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/number_edits.h"
#include "document/plant_numbering_settings.h"
#include "core/ui/nullable_combobox_util.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The tolerance is relative: at size 2.5 a difference up to 2.5e-12 counts as equal. Two zeros
// compare equal because the test is not strict.
bool StejneVelikosti(double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

/// A small picture of a font style: the letter "a" drawn so.
QPixmap ObrazekStylu(int aStyl) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    QFont f(QStringLiteral("Sans"));
    f.setPixelSize(13);
    f.setBold(aStyl == 0);
    f.setItalic(aStyl == 1);
    f.setUnderline(aStyl == 2);
    f.setStrikeOut(aStyl == 3);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("a"));
    return p;
}

}  // namespace

TfrCislovaniUPrvkuFrame::TfrCislovaniUPrvkuFrame(QWidget* parent)
    : QWidget(parent), fPrvniNastaveni(std::make_unique<tCislovaniRostlinUPrvku>()),
      fDruheNastaveni(std::make_unique<tCislovaniRostlinUPrvku>()) {
    setObjectName(QStringLiteral("frCislovaniUPrvku"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* g = new QGroupBox(U("Číslování - vlastní formát:"), this);
    l->addWidget(g);
    auto* m = new QGridLayout(g);
    eZapnuto = new QCheckBox(QStringLiteral("Povolit"), g);
    eZapnuto->setToolTip(U("Zapněte, chcete-li toto nastavení používat"));
    m->addWidget(eZapnuto, 0, 0, 1, 3);
    auto radek = [&](int r, const char* popis, QWidget* w) {
        auto* lb = new QLabel(U(popis), g);
        lb->setBuddy(w);
        m->addWidget(lb, r, 1);
        m->addWidget(w, r, 2);
    };
    eOznaceni = new QLineEdit(g);
    eOznaceni->setToolTip(U("Uveďte popis rostlin. Znakem * (hvězdička) vložíte číslo rostliny na výkrese. Standardně "
                            "*'s pro stávající, * pro nové rostliny."));
    radek(1, "Popis:", eOznaceni);
    eBarvaPisma = new tBarva(g);
    eBarvaPisma->SetCaption(U("Barva písma"));
    eBarvaPisma->SetSmiBezBarvy(true);
    // Both swatches are switched to BGRA here because the frame reads and sets them only through
    // BarvaBgra and SetBarvaBgra.
    eBarvaPisma->PrepniDoBgra();
    eBarvaCary = new tBarva(g);
    eBarvaCary->SetCaption(U("Barva čáry"));
    eBarvaCary->SetSmiBezBarvy(true);
    eBarvaCary->PrepniDoBgra();
    auto* barvy = new QHBoxLayout;
    for (tBarva* b : {eBarvaPisma, eBarvaCary}) {
        b->setMinimumSize(150, 24);
        barvy->addWidget(b);
    }
    barvy->addStretch(1);
    m->addLayout(barvy, 2, 1, 1, 2);
    eVelikostPisma = new QLineEdit(g);
    radek(3, "Velikost písma:", eVelikostPisma);
    ePismo = new QComboBox(g);
    ePismo->setEditable(true);
    ePismo->setMaxVisibleItems(20);
    radek(4, "Písmo:", ePismo);
    const char* const styly[4] = {"Tučné písmo:", "Kurzíva:", "Podtržené:", "Škrtnuté:"};
    // The order bold, italic, underline, strike-out is shared by the captions, these pointers and
    // the aStyl numbers of ObrazekStylu; change all three together.
    QComboBox** volby[4] = {&eTucne, &eKurziva, &ePodtrzene, &eSkrtnute};
    for (int i = 0; i < 4; ++i) {
        fObrazkyStylu[size_t(i)] = new QLabel(g);
        m->addWidget(fObrazkyStylu[size_t(i)], 5 + i, 0);
        *volby[i] = new QComboBox(g);
        (*volby[i])->installEventFilter(this);
        FillNullableBooleanItems(*volby[i], false);
        radek(5 + i, styly[i], *volby[i]);
    }
}

// Defined here, where the record type held by the unique pointers is complete.
TfrCislovaniUPrvkuFrame::~TfrCislovaniUPrvkuFrame() = default;

void TfrCislovaniUPrvkuFrame::Init() {
    // The families are loaded once, on the first call. Filling an empty list makes its first item
    // current and so replaces the edit text, which is why a font name set by Nastav beforehand
    // would be lost.
    if (ePismo->count() == 0) ePismo->addItems(QFontDatabase::families());
    for (int i = 0; i < 4; ++i) fObrazkyStylu[size_t(i)]->setPixmap(ObrazekStylu(i));
}

bool TfrCislovaniUPrvkuFrame::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
    if (aUdalost->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(aUdalost);
        auto* c = qobject_cast<QComboBox*>(aObjekt);
        // Only a plain Delete counts; with a modifier, which includes the keypad flag, the key
        // goes on to the list itself.
        if (c && k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            // If no item carries the data 255, findData gives -1 and the selection is cleared.
            c->setCurrentIndex(c->findData(255));
            return true;
        }
    }
    return QWidget::eventFilter(aObjekt, aUdalost);
}

void TfrCislovaniUPrvkuFrame::Nastav(const tCislovaniRostlinUPrvku* a, const tCislovaniRostlinUPrvku* b,
                                     bool aVicePrvku) {
    if (!a) return;
    // With one record it is compared with itself, so every field counts as common and is shown.
    if (!b) b = a;
    // The copies keep the values as they were at opening, for the comparison when writing back.
    fPrvniNastaveni->Assign(a);
    fDruheNastaveni->Assign(b);
    fVicePrvku = aVicePrvku;
    // The third state can be clicked back to only when several elements are edited, where it means
    // leave each as it is.
    eZapnuto->setTristate(aVicePrvku);
    eZapnuto->setCheckState(a->fZapnuto != b->fZapnuto ? Qt::PartiallyChecked
                                                        : (a->fZapnuto ? Qt::Checked : Qt::Unchecked));
    eOznaceni->setText(a->fOznaceni == b->fOznaceni ? a->fOznaceni : QString());
    ePismo->setCurrentText(a->fPismo == b->fPismo ? a->fPismo : QString());
    // Differing colours are shown as 0, the same value a common 0 gives; only the changed flag
    // separates the two when writing.
    eBarvaPisma->SetBarvaBgra(a->fBarvaPismaBgra == b->fBarvaPismaBgra ? a->fBarvaPismaBgra : 0);
    eBarvaCary->SetBarvaBgra(a->fBarvaCaryBgra == b->fBarvaCaryBgra ? a->fBarvaCaryBgra : 0);
    // Cleared after the colours are set, so that Zmenil speaks of the changes made from here on.
    eBarvaPisma->SetZmenil(false);
    eBarvaCary->SetZmenil(false);
    const std::pair<QComboBox*, std::pair<uint8_t, uint8_t>> styly[] = {
        {eTucne, {a->fTucne.fValue, b->fTucne.fValue}},
        {eKurziva, {a->fKurziva.fValue, b->fKurziva.fValue}},
        {ePodtrzene, {a->fPodtrzene.fValue, b->fPodtrzene.fValue}},
        {eSkrtnute, {a->fSkrtnute.fValue, b->fSkrtnute.fValue}}};
    for (const auto& [c, v] : styly) {
        // The items depend on aVicePrvku, so the list is refilled on each call and the selection
        // must come after it.
        FillNullableBooleanItems(c, aVicePrvku);
        SelectNullableBoolean(c, v.first, v.second);
    }
    // A common size of zero or less is shown as an empty field too.
    eVelikostPisma->setText(StejneVelikosti(a->fVelikostPisma, b->fVelikostPisma) && a->fVelikostPisma > 0
                                ? FloatToStr(a->fVelikostPisma)
                                : QString());
}

// The number is dropped: the call is made only for what EditFloatOrZero does with the text.
// NactiDoZaznamu reads the size through the same function, so both treat a text alike.
void TfrCislovaniUPrvkuFrame::OverVelikostPisma() const { EditFloatOrZero(eVelikostPisma); }

void TfrCislovaniUPrvkuFrame::NactiDoZaznamu(tCislovaniRostlinUPrvku& r) const {
    // The partial state becomes false here, so the caller must test the check box itself before
    // using fZapnuto.
    r.fZapnuto = eZapnuto->checkState() == Qt::Checked;
    r.fOznaceni = eOznaceni->text();
    r.fPismo = ePismo->currentText();
    r.fBarvaPismaBgra = eBarvaPisma->BarvaBgra();
    r.fBarvaCaryBgra = eBarvaCary->BarvaBgra();
    r.fTucne.fValue = GetNullableBoolean(eTucne);
    r.fKurziva.fValue = GetNullableBoolean(eKurziva);
    r.fPodtrzene.fValue = GetNullableBoolean(ePodtrzene);
    r.fSkrtnute.fValue = GetNullableBoolean(eSkrtnute);
    r.fVelikostPisma = EditFloatOrZero(eVelikostPisma);
}

void TfrCislovaniUPrvkuFrame::ZapisNastaveniDoPrvku(tCislovaniRostlinUPrvku* aCil) const {
    if (!aCil) return;
    tCislovaniRostlinUPrvku r;
    NactiDoZaznamu(r);
    const tCislovaniRostlinUPrvku& a = *fPrvniNastaveni;
    const tCislovaniRostlinUPrvku& b = *fDruheNastaveni;
    const bool jeden = !fVicePrvku;
    if (eZapnuto->checkState() != Qt::PartiallyChecked) aCil->fZapnuto = r.fZapnuto;
    // An empty text is written only when it cannot mean differing values. With descriptions "A"
    // and "B" the field opens empty: left so, the target keeps its own, while typing "C" writes
    // "C". With "A" in both, clearing the field writes the empty text.
    if (!r.fOznaceni.isEmpty() || a.fOznaceni == b.fOznaceni || jeden) aCil->fOznaceni = r.fOznaceni;
    // A colour of 0 is written only if the user changed the swatch; untouched, it may merely stand
    // for differing colours.
    if (r.fBarvaPismaBgra != 0 || eBarvaPisma->Zmenil()) aCil->fBarvaPismaBgra = r.fBarvaPismaBgra;
    if (r.fBarvaCaryBgra != 0 || eBarvaCary->Zmenil()) aCil->fBarvaCaryBgra = r.fBarvaCaryBgra;
    // A style list without a chosen value leaves the target's style alone.
    if (IsNullableBooleanChosen(eTucne)) aCil->fTucne = r.fTucne;
    if (IsNullableBooleanChosen(eKurziva)) aCil->fKurziva = r.fKurziva;
    if (IsNullableBooleanChosen(ePodtrzene)) aCil->fPodtrzene = r.fPodtrzene;
    if (IsNullableBooleanChosen(eSkrtnute)) aCil->fSkrtnute = r.fSkrtnute;
    // Follows the rule of the description, with a size above zero in place of a text that is not
    // empty: sizes 2 and 3 left blank stay as they are, and entering 4 replaces them.
    if (r.fVelikostPisma > 0 || StejneVelikosti(a.fVelikostPisma, b.fVelikostPisma) || jeden)
        aCil->fVelikostPisma = r.fVelikostPisma;
    if (!r.fPismo.isEmpty() || a.fPismo == b.fPismo || jeden) aCil->fPismo = r.fPismo;
}
