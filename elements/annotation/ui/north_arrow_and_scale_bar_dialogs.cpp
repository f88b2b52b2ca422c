/*
 * Builds the property dialogs of the north arrow and the scale bar and registers both by type
 * code. Each constructor creates the controls and then hands fVazby a binding per element
 * property; a custom binding is three functions that show the values of the selected elements,
 * read the input once and write it to one element. PoNastaveni then sets what depends on the
 * selection or the project, such as units and visibility. The north angle bypasses the bindings:
 * Zkontroluj parses it and PoZapisu, which relies on that result, passes it to the project.
 */
#include "elements/annotation/ui/north_arrow_and_scale_bar_dialogs.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/ui/form_helpers.h"
#include "document/element_list.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "document/ui/element_dialog_project.h"
#include "document/ui/element_dialogs.h"

namespace {

// ObrazekSeverky draws indexes 0 to 4 by their own cases and 5 by the default one, so a higher
// count needs a new case or the star appears twice.
constexpr int kPocetSeverek = 6;
// Pixels. The sizes in the list derive from it: 48 gives icons of 44, grid cells of 54 by 52 and a
// list 62 high.
constexpr int kVyskaPolozkySeverky = 48;

/// An editable list of the screen's font names.
QComboBox* SeznamPisem(QWidget* aRodic) {
    auto* c = new QComboBox(aRodic);
    c->setEditable(true);
    // A typed name that is not in the list stays as plain text and adds no item.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(QFontDatabase::families());
    // Adding items to an empty combo box selects the first one, so the text is cleared to avoid
    // offering a font nobody chose.
    c->setEditText(QString());
    return c;
}

/// The font binding of an editable font list: written when its text is not empty.
template <class T>
void VazPismo(tVazbyPoli<T>& b, QComboBox* c) {
    const auto pole = tVazbyPoli<T>::Pristup(&T::Pismo);
    b.Pridej(
        [c, pole](const std::vector<T*>& t) {
            const QString s = tVazbyPoli<T>::Shodne(t, pole) ? t.front()->Pismo : QString();
            const int i = s.isEmpty() ? -1 : c->findText(s);
            c->setCurrentIndex(i);
            // Must come after setCurrentIndex: a font missing on this computer gives index -1,
            // which empties the edit, and only this call shows its name.
            c->setEditText(s);
        },
        [] {},
        [c](T& x, bool) {
            // Empty text leaves the element's font alone, so a mixed selection keeps its different
            // fonts and a font can't be erased here.
            if (Vyplneno(c->currentText())) x.Pismo = c->currentText().trimmed();
        });
}

/// True when the element lies in a print layout (its list belongs to one).
bool VRozvrzeniTisku(const tObjektQv* p) { return p && p->Rodic() && p->Rodic()->RozvrzeniTisku(); }

/// A small picture of the arrow design of that index: a needle, a plain
/// arrow, a compass rose, a half-filled needle, a circle with an arrow, a
/// star.
QIcon ObrazekSeverky(int aTyp) {
    QPixmap pm(kVyskaPolozkySeverky - 4, kVyskaPolozkySeverky - 4);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // With a 44 px picture the centre c is 22 and r is 18.48, so the north tip lies at y 3.52 and
    // the south tip at 40.48.
    const double s = pm.width(), c = s / 2, r = s * 0.42;
    p.setPen(QPen(Qt::black, 1.2));
    const QPointF sever(c, c - r), jih(c, c + r);
    // Draws a needle from two triangles that share the north-south axis: the right half is always
    // black, the left one black or white by plna.
    auto sipka = [&](double sirka, bool plna) {
        QPainterPath l, pr;
        l.moveTo(sever);
        l.lineTo(c - sirka, c);
        l.lineTo(jih);
        l.closeSubpath();
        pr.moveTo(sever);
        pr.lineTo(c + sirka, c);
        pr.lineTo(jih);
        pr.closeSubpath();
        p.setBrush(Qt::black);
        p.drawPath(pr);
        p.setBrush(plna ? Qt::black : Qt::white);
        p.drawPath(l);
    };
    switch (aTyp) {
        case 0: sipka(r * 0.3, true); break;
        case 1: {
            QPainterPath a;
            a.moveTo(sever);
            a.lineTo(c - r * 0.5, c);
            a.lineTo(c, c - r * 0.3);
            a.lineTo(c + r * 0.5, c);
            a.closeSubpath();
            p.setBrush(Qt::black);
            p.drawPath(a);
            p.drawLine(QPointF(c, c - r * 0.3), jih);
            break;
        }
        case 2:
            sipka(r * 0.25, false);
            p.save();
            // Turns the second needle about the picture's centre; without the two translations it
            // would turn about the top left corner and leave the picture.
            p.translate(c, c);
            p.rotate(90);
            p.translate(-c, -c);
            sipka(r * 0.25, false);
            p.restore();
            break;
        case 3: sipka(r * 0.35, false); break;
        case 4:
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(c, c), r, r);
            sipka(r * 0.3, false);
            break;
        default: {
            QPainterPath h;
            for (int i = 0; i < 16; ++i) {
                // Sixteen points, 22.5 degrees apart, with the radius alternating: i = 0 gives r,
                // i = 1 gives 0.35 r, i = 2 gives 0.7 r, i = 4 gives r again. That makes four long
                // and four short tips with notches between.
                const double u = i * M_PI / 8, d = i % 2 ? r * 0.35 : (i % 4 ? r * 0.7 : r);
                // The angle runs clockwise from north, hence sine for x and a subtracted cosine
                // for y, which grows downwards on screen.
                const QPointF b(c + d * std::sin(u), c - d * std::cos(u));
                i ? h.lineTo(b) : h.moveTo(b);
            }
            h.closeSubpath();
            p.setBrush(Qt::black);
            p.drawPath(h);
            break;
        }
    }
    return QIcon(pm);
}

// Hands back the row's label as well, because PoNastaveni later changes its unit or visibility.
QLineEdit* EditSPopiskem(QFormLayout* f, const char* aPopisek, QLabel*& aLabel, const char* aNapoveda = nullptr) {
    QLineEdit* e = PridejEditDoFormulare(f, aPopisek, aNapoveda);
    aLabel = qobject_cast<QLabel*>(f->labelForField(e));
    return e;
}

}  // namespace

TSeverkaForm::TSeverkaForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    setWindowTitle(QString::fromUtf8("Severka"));
    setProperty("HelpContext", 162);
    QFormLayout* f = PridejFormularDoDialogu(*this, fHlavniLayout);
    ePrumer = EditSPopiskem(f, "&Velikost [m]:", lVelikost,
                            "V půdorysu zadejte velikost v metrech, v rozvržení tisku v milimetrech");
    eTyp = new QListWidget(f->parentWidget());
    eTyp->setViewMode(QListView::IconMode);
    eTyp->setFlow(QListView::LeftToRight);
    eTyp->setWrapping(false);
    // Static stops the user from dragging pictures around, and the row number is what gets stored
    // as the design.
    eTyp->setMovement(QListView::Static);
    eTyp->setIconSize(QSize(kVyskaPolozkySeverky - 4, kVyskaPolozkySeverky - 4));
    eTyp->setGridSize(QSize(kVyskaPolozkySeverky + 6, kVyskaPolozkySeverky + 4));
    eTyp->setFixedHeight(kVyskaPolozkySeverky + 14);
    for (int i = 0; i < kPocetSeverek; ++i) eTyp->addItem(new QListWidgetItem(ObrazekSeverky(i), QString()));
    f->addRow(eTyp);
    ePismo = SeznamPisem(f->parentWidget());
    auto* lPismo = new QLabel(QString::fromUtf8("&Písmo:"), f->parentWidget());
    lPismo->setBuddy(ePismo);
    f->addRow(lPismo, ePismo);
    eZobrazitOznaceniSeveru = PridejZaskrtnutiDoFormulare(f, "Zobrazit označení severu");
    eOznaceniSeveru =
        PridejEditDoFormulare(f, "Označení severu:", "Zpravidla znak \"S\" (sever) nebo \"N\" (nord)");
    eRozvrzeniTiskuPrizpusobitSmer = PridejZaskrtnutiDoFormulare(
        f, "V rozvržení tisku přizpůsobit směr severky podle otočení (největší) oblasti tisku",
        "Pokud volbu zapnete, v rozvržení tisku severka zohlední otočení oblasti tisku. Máte-li v rozvržení více "
        "oblastí tisku, otočí se podle největší z nich.");
    eUhel = PridejEditDoFormulare(f, "&Úhel [°]:");
    auto* pozn = new QLabel(QString::fromUtf8("Zadaný úhel určuje, kde se nachází sever, ovlivní celý projekt včetně "
                                              "zobrazení stínů ve 3D apod."),
                            f->parentWidget());
    pozn->setWordWrap(true);
    f->addRow(pozn);
    eVarovaniUhel = new QLabel(f->parentWidget());
    eVarovaniUhel->setWordWrap(true);
    f->addRow(eVarovaniUhel);
    fHlavniLayout->addStretch(1);

    fVazby.Realne(ePrumer, &tSeverka::Prumer);
    const auto typ = tVazbyPoli<tSeverka>::Pristup(&tSeverka::Typ);
    fVazby.Pridej(
        [this, typ](const std::vector<tSeverka*>& t) {
            // Different designs in the selection give row -1, that is no current item.
            eTyp->setCurrentRow(tVazbyPoli<tSeverka>::Shodne(t, typ) ? t.front()->Typ : -1);
            if (eTyp->currentRow() < 0) eTyp->clearSelection();
        },
        [] {},
        [this](tSeverka& s, bool) {
            // An item can be current without being selected, for instance once the list gets the
            // focus. Requiring both keeps the designs of a mixed selection until the user really
            // picks one.
            if (eTyp->currentRow() >= 0 && eTyp->currentItem()->isSelected()) s.Typ = eTyp->currentRow();
        });
    VazPismo(fVazby, ePismo);
    fVazby.Zaskrtnuti(eZobrazitOznaceniSeveru, &tSeverka::ZobrazitOznaceniSeveru);
    fVazby.Text(eOznaceniSeveru, &tSeverka::OznaceniSeveru);
    fVazby.Zaskrtnuti(eRozvrzeniTiskuPrizpusobitSmer, &tSeverka::RozvrzeniTiskuPrizpusobitSmer);
    resize(460, sizeHint().height());
    ePrumer->setFocus();
}

void TSeverkaForm::PoNastaveni() {
    // The first element decides the unit for the whole selection; a missing or empty list counts
    // as not being in a print layout.
    SetLabelLengthUnit(lVelikost, v && v->Count() > 0 && VRozvrzeniTisku((*v)[0]));
    const tVykres* vykres = NastaveniVykresu(Projekt());
    MinulySever = vykres ? vykres->Sever : 0;
    // The exact text is kept for PoZapisu to compare with: a north of 12.3456 is shown as 12.35,
    // and the unchanged text must not be taken for a new angle.
    fZobrazenyUhel = FormatFloatValue(QStringLiteral("%.2f"), MinulySever, UserNumberFormat());
    eUhel->setText(fZobrazenyUhel);
    QPalette pal = eVarovaniUhel->palette();
    if (vykres && vykres->JeGpsPoziceZadana()) {
        eVarovaniUhel->setText(QString::fromUtf8(
            "Projekt má zadanou GPS pozici. Aby fungovalo správně propojení na webové mapové služby, převod do "
            "WGS-84 či JTSK souřadnic apod., je nutné mít sever nahoře, tj. úhel = 0°!"));
        pal.setColor(QPalette::WindowText, Qt::red);
    } else {
        eVarovaniUhel->setText(QString::fromUtf8(
            "Jestliže u tohoto projektu plánujete využití GPS pozice, propojení na webové mapové služby či převod "
            "souřadnic do systému WGS-84 či JTSK apod., nechte sever nahoře, tj. úhel = 0°."));
        // Takes the colour from the dialog itself, so a red set by an earlier call does not
        // remain.
        pal.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    }
    eVarovaniUhel->setPalette(pal);
}

// An empty edit is told apart from a typed zero only in PoZapisu, which checks the text before
// using this number.
void TSeverkaForm::Zkontroluj() { fUhel = EditFloatOrZero(eUhel); }

void TSeverkaForm::PoZapisu() {
    // The north direction belongs to the whole project, not to the arrow. The
    // angle shown is rounded: left as shown, it keeps the direction exact.
    if (!ProjektDialogu() || !Vyplneno(eUhel->text()) || eUhel->text() == fZobrazenyUhel) return;
    // Text that differs but means the same number, such as 45 typed over 45.00, gets this far and
    // still leaves the project untouched.
    if (fUhel != MinulySever) ProjektDialogu()->ZmenSever(fUhel);
}

TMeritkoForm::TMeritkoForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    setWindowTitle(QString::fromUtf8("Měřítko na výkrese"));
    setProperty("HelpContext", 80);
    QFormLayout* f = PridejFormularDoDialogu(*this, fHlavniLayout);
    eSirka = EditSPopiskem(f, "&Šířka měřítka [m]:", lSirka);
    eVelikostPisma = EditSPopiskem(f, "&Velikost písma [m]:", lVelikostPisma);
    ePismo = SeznamPisem(f->parentWidget());
    auto* lPismo = new QLabel(QString::fromUtf8("&Písmo:"), f->parentWidget());
    lPismo->setBuddy(ePismo);
    f->addRow(lPismo, ePismo);
    eUmisteni = new tSkupinaVoleb(QString::fromUtf8("Umístění popisu:"),
                                  {QString::fromUtf8("&nahoře"), QString::fromUtf8("&dole")}, f->parentWidget());
    f->addRow(eUmisteni);
    eNejmensiDilek = EditSPopiskem(f, "&Nejmenší dílek měřítka [m]:", lNejmensiDilek);
    eDvojitaCara = PridejZaskrtnutiDoFormulare(f, "Dvojitá čára");
    eVybarvitPrvnich10 = PridejZaskrtnutiDoFormulare(f, "Barevně zvýraznit prvních 10 polí");
    ePouzitMeritko = EditSPopiskem(
        f, "Pro měřítko 1 : XXX:", lPouzitMeritko,
        "Pokud je měřítko vloženo do rozvržení tisku, můžete zde zadat, pro jaké měřítko se má zobrazit (např. 1 : "
        "200). Necháte-li pole prázdné, použije se měřítko dle největší oblasti tisku.");
    fHlavniLayout->addStretch(1);

    fVazby.Realne(eSirka, &tMeritko::Sirka);
    fVazby.Realne(eVelikostPisma, &tMeritko::VelikostPisma);
    VazPismo(fVazby, ePismo);
    fVazby.Volba(eUmisteni, &tMeritko::Umisteni);
    fVazby.Realne(eNejmensiDilek, &tMeritko::NejmensiDilek);
    fVazby.Zaskrtnuti(eDvojitaCara, &tMeritko::DvojitaCara);
    fVazby.Zaskrtnuti(eVybarvitPrvnich10, &tMeritko::VybarvitPrvnich10);
    // Carries the parsed number from the reading function to the writing one. Both outlive this
    // constructor, so they share ownership of it instead of referring to a local variable.
    auto hodnota = std::make_shared<double>(0);
    const auto pouzit = tVazbyPoli<tMeritko>::Pristup(&tMeritko::PouzitMeritko);
    fVazby.Pridej(
        [this, pouzit](const std::vector<tMeritko*>& t) {
            // Read before the values are compared, so the list must hold at least one element.
            const double m = t.front()->PouzitMeritko;
            // Zero means no scale of its own and is shown as an empty field, the same as differing
            // values.
            ePouzitMeritko->setText(tVazbyPoli<tMeritko>::Shodne(t, pouzit) && m > 0 ? FloatToStr(m) : QString());
        },
        [this, hodnota] { *hodnota = EditFloatOrZero(ePouzitMeritko); },
        [this, hodnota](tMeritko& m, bool jediny) {
            // empty: the largest print area's scale for one bar; several bars keep theirs
            if (Vyplneno(ePouzitMeritko->text()))
                m.PouzitMeritko = *hodnota;
            else if (jediny)
                m.PouzitMeritko = 0;
        });
    eSirka->setFocus();
}

// Run after the elements are set, since the units and the last row depend on where the first of
// them lies.
void TMeritkoForm::PoNastaveni() {
    const bool tisk = v && v->Count() > 0 && VRozvrzeniTisku((*v)[0]);
    // The label of the 1 : XXX field is left out because a ratio has no length unit.
    for (QLabel* l : {lSirka, lVelikostPisma, lNejmensiDilek}) SetLabelLengthUnit(l, tisk);
    lPouzitMeritko->setVisible(tisk);
    // Hiding does not switch off the binding: in a plan the field is still filled, read and
    // written back.
    ePouzitMeritko->setVisible(tisk);
}

// Each factory call creates a new form without a parent, so its lifetime is up to the caller. The
// codes must be registered before a dialog is requested for them.
void InstalujDialogySeveruAMeritka() {
    RegisterElementDialog(kKodSeverka, []() -> QDialog* { return new TSeverkaForm(); });
    RegisterElementDialog(kKodMeritko, []() -> QDialog* { return new TMeritkoForm(); });
}
