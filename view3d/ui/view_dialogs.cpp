/*
 * Dialogs that edit saved perspective and axonometric views, and a view placed on a print sheet.
 * In the view dialogs a camera field is an edit or a check box registered with a function that
 * reads it from the data and one that writes it back, and shared code fills, reads and writes them
 * in loops. Several elements can be edited at once: a value they do not share shows as an empty
 * edit, a grey box or a hidden slider, and what is left so is not written. The controls are read
 * in PrectiOvladace before ZapisDoPrvku uses the values. The view dialogs can also edit the
 * parameters of one open window instead of saved elements.
 */
#include "view3d/ui/view_dialogs.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "canvas/exif_info.h"
#include "core/plane_geometry.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/track_bar.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/ui/element_dialogs.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"
#include "view3d/saved_views.h"
#include "view3d/view_in_layout.h"

namespace {

// Ten significant digits hide the noise of binary fractions: 0.1 + 0.2 shows as 0.3.
QString Cislo(double v) { return QLocale().toString(v, 'g', 10); }

// Grey appears only when the values differ and grey is allowed. When they agree, the third state
// is switched off, so the user cannot click the box back to "leave as it is".
void Zaskrtnuti(QCheckBox* c, bool shodne, bool hodnota, bool smiSedou) {
    c->setTristate(!shodne && smiSedou);
    c->setCheckState(shodne || !smiSedou ? (hodnota ? Qt::Checked : Qt::Unchecked) : Qt::PartiallyChecked);
}

/// A number typed into the edit; false for an empty edit (the reader's error for a bad one).
bool Precti(QLineEdit* e, double& v) {
    // An empty edit is told apart from 0, because it stands for "keep the present value"; v is
    // then left untouched.
    if (!Vyplneno(e->text())) return false;
    v = EditFloatOrZero(e);
    return true;
}

}  // namespace

// ------------------------------------------------------------------ saved views

template <class V>
TPohledForm<V>::TPohledForm(QWidget* parent) : TVecForm(parent) {
    auto* f = new QFormLayout;
    eJmeno = new QLineEdit(pHlavni);
    eDelkaSipky = new QLineEdit(pHlavni);
    f->addRow(QString::fromUtf8("&Jméno pohledu:"), eJmeno);
    f->addRow(QString::fromUtf8("&Délka šipky:"), eDelkaSipky);
    fHlavniLayout->addLayout(f);
}

// Puts the group into the current column, or straight into the main layout when DalsiSloupec has
// not been called. The form layout made here is the one PridejCislo and PridejPriznak cast to, so
// they must be given a widget that has such a layout.
template <class V>
QWidget* TPohledForm<V>::Skupina(const char* aNadpis) {
    auto* g = new QGroupBox(QString::fromUtf8(aNadpis), pHlavni);
    new QFormLayout(g);
    if (fSloupec)
        fSloupec->addWidget(g);
    else
        fHlavniLayout->addWidget(g);
    return g;
}

template <class V>
void TPohledForm<V>::DalsiSloupec() {
    if (!fSloupce) {
        fSloupce = new QHBoxLayout;
        fHlavniLayout->addLayout(fSloupce);
    }
    // Closes the previous column, so that its groups stay together at the top. The last column
    // gets no stretch from here; the constructor that builds it has to add it.
    if (fSloupec) fSloupec->addStretch();
    fSloupec = new QVBoxLayout;
    fSloupce->addLayout(fSloupec);
}

// The two functions are all that connects the edit with the data, so a new camera number needs no
// change in the filling and writing loops. The order of the calls is also the order of writing,
// and the first edit added gets the focus when the name is disabled.
template <class V>
QLineEdit* TPohledForm<V>::PridejCislo(QWidget* aSkupina, const char* aPopisek, std::function<double(const D&)> aCti,
                                       std::function<void(D&, double)> aZapis) {
    auto* e = new QLineEdit(aSkupina);
    static_cast<QFormLayout*>(aSkupina->layout())->addRow(QString::fromUtf8(aPopisek), e);
    Cisla.push_back({e, std::move(aCti), std::move(aZapis)});
    return e;
}

template <class V>
QCheckBox* TPohledForm<V>::PridejPriznak(QWidget* aSkupina, const char* aPopisek, std::function<bool(const D&)> aCti,
                                         std::function<void(D&, bool)> aZapis) {
    auto* c = new QCheckBox(QString::fromUtf8(aPopisek), aSkupina);
    static_cast<QFormLayout*>(aSkupina->layout())->addRow(c);
    Priznaky.push_back({c, std::move(aCti), std::move(aZapis)});
    return c;
}

// Switches the dialog to saved elements by clearing ParOkna. The project has to be set before
// NaplnKameru, because the perspective dialog takes its project from CelyProjekt() there. When the
// selection holds no view of this kind, the controls are left unfilled.
template <class V>
void TPohledForm<V>::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    ParOkna = nullptr;
    const std::vector<V*> t = PrvkyDruhu<V>(v);
    if (t.empty()) return;
    // the project of the views, for its GPS position
    if (!CelyProjekt()) NastavProjekt(dynamic_cast<tProjekt*>(t.front()->DejProjekt()));
    eJmeno->setText(VsechnyShodne(t, [](const V& x) { return x.Jmeno; }) ? t.front()->Jmeno : QString());
    eDelkaSipky->setText(VsechnyShodne(t, [](const V& x) { return x.DelkaSipky; }) ? Cislo(t.front()->DelkaSipky)
                                                                                   : QString());
    std::vector<const D*> kamery;
    for (const V* x : t) kamery.push_back(&x->DataPohledu);
    // Grey boxes make sense only for several views; with a single one each box has a definite
    // state.
    NaplnKameru(kamery, t.size() > 1);
}

// Only a pointer to aPar is kept and PrectiOvladace writes through it, so the parameters must live
// at least as long as the dialog is in use. The name and the arrow length belong to a saved view,
// not to the window's parameters, so both edits are disabled.
template <class V>
void TPohledForm<V>::NastavOkno(D& aPar, const QString& aJmeno) {
    ParOkna = &aPar;
    eJmeno->setText(aJmeno);
    eJmeno->setEnabled(false);
    eDelkaSipky->clear();
    eDelkaSipky->setEnabled(false);
    NaplnKameru({&aPar}, false);
}

// Needs at least one camera, since the first is the one the others are compared with. The
// comparison is exact: two views turned by 90 and 90 show 90, while 90 and 120 leave the edit
// empty.
template <class V>
void TPohledForm<V>::NaplnKameru(const std::vector<const D*>& t, bool aSmiSedou) {
    auto shodne = [&](const auto& pole) {
        for (const D* x : t)
            if (!(pole(*x) == pole(*t.front()))) return false;
        return true;
    };
    for (tCiselnePolePohledu<D>& p : Cisla)
        p.Edit->setText(shodne(p.Cti) ? Cislo(p.Cti(*t.front())) : QString());
    for (tPriznakPohledu<D>& p : Priznaky) Zaskrtnuti(p.Box, shodne(p.Cti), p.Cti(*t.front()), aSmiSedou);
}

// All the numbers are read before the first one is written, so an error in a later edit cannot
// leave a camera half changed.
template <class V>
void TPohledForm<V>::PrectiKameru() {
    for (tCiselnePolePohledu<D>& p : Cisla) p.Drzeno = Precti(p.Edit, p.Hodnota);
}

// Relies on the values PrectiKameru has stored. Views with observer heights 1.7 and 5 show an
// empty edit, and unless something is typed there, each keeps its own height.
template <class V>
void TPohledForm<V>::ZapisKameru(D& d) {
    for (tCiselnePolePohledu<D>& p : Cisla)
        if (p.Drzeno) p.Zapis(d, p.Hodnota);
    for (tPriznakPohledu<D>& p : Priznaky)
        if (p.Box->checkState() != Qt::PartiallyChecked) p.Zapis(d, p.Box->checkState() == Qt::Checked);
}

// In the window mode the writing happens here, because the window's parameters are not an element
// that ZapisDoPrvku could be given. The arrow length is then not read at all.
template <class V>
void TPohledForm<V>::PrectiOvladace() {
    PrectiKameru();
    if (ParOkna) {
        // a window's view: every control was read, the window's parameters alone change
        ZapisKameru(*ParOkna);
        return;
    }
    fDelkaDrzena = Precti(eDelkaSipky, fDelka);
}

template <class V>
void TPohledForm<V>::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* x = dynamic_cast<V*>(&aPrvek);
    if (!x) return;
    // Compiled only for a view type that has both u1 and Nadhled(). It must stay above
    // ZapisKameru, which may change the value: u1 takes the one from before this edit.
    if constexpr (requires {
                      x->u1;
                      x->DataPohledu.Nadhled();
                  })
        x->u1 = x->DataPohledu.Nadhled();
    // An empty name keeps the name of each view, which matters when several views with different
    // names are edited together.
    if (Vyplneno(eJmeno->text())) x->Jmeno = eJmeno->text().trimmed();
    if (fDelkaDrzena) x->DelkaSipky = fDelka;
    ZapisKameru(x->DataPohledu);
}

template <class V>
void TPohledForm<V>::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    // In the window mode the name is disabled and cannot take the focus, so the first camera
    // number gets it.
    QLineEdit* prvni = eJmeno->isEnabled() || Cisla.empty() ? eJmeno : Cisla.front().Edit;
    prvni->setFocus();
    prvni->selectAll();
}

// The member functions of the template are defined in this source file, so the kinds of view used
// elsewhere must be instantiated here. A new kind needs its own line.
template class TPohledForm<tPohledPerspektiva>;
template class TPohledForm<tPohledAxonometrie>;

namespace {

/// The shortest general form of a number.
QString Kratce(double v) { return QLocale().toString(v, 'g', QLocale::FloatingPointShortest); }

}  // namespace

// Most fields need just the registration. The pointers kept from it (both coordinates, the
// rotation, the photograph's angle and its switch) are those PripojFotografii fills from a
// picture. The density, the colour and the photograph's path are not plain numbers or flags, so
// the overrides of NaplnKameru and ZapisKameru look after them.
TPohledPerspektivaForm::TPohledPerspektivaForm(QWidget* parent) : TPohledForm(parent) {
    setWindowTitle(QString::fromUtf8("Pohled v perspektivě"));
    using P = tParPerspektiva0Obj;
    DalsiSloupec();
    QWidget* g = Skupina("Umístění pozorovatele:");
    eStredX = PridejCislo(
        g, "Souřadnice &X:", [](const P& v) { return v.StredX; }, [](P& v, double d) { v.StredX = d; });
    eStredY = PridejCislo(
        g, "Souřadnice &Y:", [](const P& v) { return v.StredY; }, [](P& v, double d) { v.StredY = d; });
    PridejCislo(
        g, "&Výška pozorování:", [](const P& v) { return v.StredZ; }, [](P& v, double d) { v.StredZ = d; });
    PridejPriznak(
        g, "Výška je zadána vzhledem k terénu", [](const P& v) { return v.VyskaDleTerenu; },
        [](P& v, bool b) { v.VyskaDleTerenu = b; });
    g = Skupina("Směr pohledu:");
    eOtoceni = PridejCislo(
        g, "O&točení (0° - 360°):", [](const P& v) { return v.Otoceni; },
        [](P& v, double d) { v.Otoceni = NormalizeAngleDeg(d); });
    PridejCislo(
        g, "&Sklon (-90° - 90°):", [](const P& v) { return v.SklonPohledu(); },
        [](P& v, double d) { v.SetSklonPohledu(d); });
    g = Skupina("Zorný úhel a umístění horizontu:");
    PridejCislo(
        g, "&Zorný úhel (15° - 120°):", [](const P& v) { return v.ZornyUhel(); },
        [](P& v, double d) { v.SetZornyUhel(d); });
    PridejCislo(
        g, "&Horizont (10 % - 90 %):", [](const P& v) { return v.Horizont(); },
        [](P& v, double d) { v.SetHorizont(d); });

    DalsiSloupec();
    g = Skupina("Vzdušná perspektiva:");
    PridejPriznak(
        g, "Zapnout &vzdušnou perspektivu", [](const P& v) { return v.MlhaObj.Zapnuta; },
        [](P& v, bool b) { v.MlhaObj.Zapnuta = b; });
    auto* hustota = new QHBoxLayout;
    eMlhaHustota = new tTrackBar(Qt::Horizontal, g);
    eMlhaHustota->setRange(0, 100);
    eMlhaHustota->setPageStep(5);
    eMlhaHustota->setTickInterval(5);
    eMlhaHustota->setTickPosition(QSlider::TicksBelow);
    eHustotaV = new QLabel(g);
    // Room for the widest value, so that the bar does not shift when the number goes from 9 to 10
    // or to 100.
    eHustotaV->setMinimumWidth(eHustotaV->fontMetrics().horizontalAdvance(QStringLiteral("100")) + 4);
    eHustotaV->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hustota->addWidget(eHustotaV);
    hustota->addWidget(eMlhaHustota, 1);
    static_cast<QFormLayout*>(g->layout())->addRow(QString::fromUtf8("Hustota:"), hustota);
    // whatever the user does to the bar shows its slider again
    auto ukaz = [this] {
        eMlhaHustota->SetSliderVisible(true);
        UkazHustotu();
    };
    // A hidden slider means that the densities differ. Watching valueChanged alone would miss an
    // action that leaves the value as it was, such as choosing 0 when the hidden slider already
    // stands at 0, so presses and actions make it visible too. A mere change of value only
    // refreshes the label.
    connect(eMlhaHustota, &tTrackBar::HiddenSliderPressed, this, ukaz);
    connect(eMlhaHustota, &QSlider::actionTriggered, this, ukaz);
    connect(eMlhaHustota, &QSlider::valueChanged, this, [this] { UkazHustotu(); });
    eMlhaBarva = new tBarva(g);
    eMlhaBarva->SetCaption(QString::fromUtf8("&Barva"));
    eMlhaBarva->PrepniDoBgra();
    eMlhaBarva->setMinimumSize(90, 23);
    static_cast<QFormLayout*>(g->layout())->addRow(QString(), eMlhaBarva);

    g = Skupina("Fotografie na pozadí:");
    eFotografieSoubor = new QLineEdit(g);
    // The path can be changed only through PripojFotografii, which also reads the picture's data.
    eFotografieSoubor->setReadOnly(true);
    eFotografieSoubor->setMinimumWidth(260);
    static_cast<QFormLayout*>(g->layout())->addRow(eFotografieSoubor);
    aVybratFotografii = new QAction(QString::fromUtf8("Vybrat fotografii"), this);
    connect(aVybratFotografii, &QAction::triggered, this, Guarded([this] { VyberFotografii(); }));
    auto* vybrat = new QToolButton(g);
    vybrat->setDefaultAction(aVybratFotografii);
    vybrat->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* tlacitko = new QHBoxLayout;
    tlacitko->addStretch();
    tlacitko->addWidget(vybrat);
    static_cast<QFormLayout*>(g->layout())->addRow(tlacitko);
    // The limits are applied on writing, not while typing: 150 in the edit is stored as 120, and 0
    // as 1.
    eFotografieZornyUhel = PridejCislo(
        g, "Zorný úhel fotografie:", [](const P& v) { return v.Fotografie.ZornyUhel; },
        [](P& v, double d) { v.Fotografie.ZornyUhel = std::clamp(d, 1.0, 120.0); });
    eFotografieZapnuta = PridejPriznak(
        g, "Zobrazovat &fotografii", [](const P& v) { return v.Fotografie.Zapnuta; },
        [](P& v, bool b) { v.Fotografie.Zapnuta = b; });

    g = Skupina("Zobrazení:");
    PridejPriznak(
        g, "Projekt zobrazit jako drátěný model", [](const P& v) { return v.Rezim == 1; },
        [](P& v, bool b) { v.Rezim = b ? 1 : 0; });
    // Closes the last column, which no further DalsiSloupec will do.
    fSloupec->addStretch();
    UkazHustotu();
}

// The project must be assigned after NastavOkno, which calls NaplnKameru, and that replaces
// fProjekt with CelyProjekt().
void TPohledPerspektivaForm::Nastav2(tParPerspektiva0Obj& aPer, tProjekt* aProjekt) {
    NastavOkno(aPer, QString::fromUtf8("Pohled v perspektivě"));
    fProjekt = aProjekt;
}

// Adds the controls that are not in the registered lists. Each of them marks differing values in
// its own way, and ZapisKameru tests the same mark: a hidden slider, a colour not flagged as
// changed, a path equal to the remembered one.
void TPohledPerspektivaForm::NaplnKameru(const std::vector<const tParPerspektiva0Obj*>& t, bool aSmiSedou) {
    TPohledForm::NaplnKameru(t, aSmiSedou);
    fProjekt = CelyProjekt();
    const tParPerspektiva0Obj& a = *t.front();
    auto shodne = [&](const auto& pole) {
        for (const tParPerspektiva0Obj* x : t)
            if (!(pole(*x) == pole(a))) return false;
        return true;
    };
    const bool hustota = shodne([](const tParPerspektiva0Obj& x) { return x.MlhaObj.Hustota; });
    {
        // Signals are blocked so that filling does not look like a change by the user; the label
        // is therefore refreshed by hand below. Densities 30 and 30 show 30, while 30 and 70 set a
        // 0 that is never stored, because the slider is then hidden.
        const QSignalBlocker tichy(eMlhaHustota);
        eMlhaHustota->setValue(hustota ? a.MlhaObj.Hustota : 0);
    }
    if (hustota)
        ShowTrackBarSlider(eMlhaHustota, eMlhaHustota->value());
    else
        HideTrackBarSlider(eMlhaHustota);
    UkazHustotu();
    eMlhaBarva->SetBarvaBgra(shodne([](const tParPerspektiva0Obj& x) { return x.MlhaObj.BarvaBgra; })
                                 ? a.MlhaObj.BarvaBgra
                                 : 0);
    // Cleared after the colour has been set, so that only a later change counts. Without it the 0
    // shown for differing colours could be written to all the views.
    eMlhaBarva->SetZmenil(false);
    eFotografieSoubor->setText(shodne([](const tParPerspektiva0Obj& x) { return x.Fotografie.Soubor; })
                                   ? a.Fotografie.Soubor
                                   : QString());
    // The text as it was filled in. For differing photographs it is empty, so the views keep their
    // own files until one is picked.
    OrgFotografieSoubor = eFotografieSoubor->text();
}

void TPohledPerspektivaForm::ZapisKameru(tParPerspektiva0Obj& d) {
    TPohledForm::ZapisKameru(d);
    if (eMlhaHustota->SliderVisible()) d.MlhaObj.Hustota = eMlhaHustota->value();
    if (eMlhaBarva->Zmenil()) d.MlhaObj.BarvaBgra = eMlhaBarva->BarvaBgra();
    if (eFotografieSoubor->text() != OrgFotografieSoubor) d.Fotografie.Soubor = eFotografieSoubor->text();
}

void TPohledPerspektivaForm::UkazHustotu() {
    eHustotaV->setText(eMlhaHustota->SliderVisible() ? QString::number(eMlhaHustota->value())
                                                       : QStringLiteral("-"));
}

void TPohledPerspektivaForm::VyberFotografii() {
    QString soubor;
    // When fDialogFotografie is set, it takes the place of the file dialog; false from it means
    // cancelled, and nothing changes.
    if (fDialogFotografie) {
        if (!fDialogFotografie(soubor)) return;
    } else {
        QFileDialog d(this, QString::fromUtf8("Připojení fotografie"), QFileInfo(eFotografieSoubor->text()).path(),
                      QString::fromUtf8("Snímky ve formátu JPG (*.jpg *.JPG *.jpeg *.JPEG)"));
        d.setFileMode(QFileDialog::ExistingFile);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
        soubor = d.selectedFiles().front();
    }
    PripojFotografii(soubor);
}

// Changes the controls only; the view gets the values when the dialog writes them. The path is set
// first, so a picture without EXIF data is still attached and just the angle is left for the user
// to fill in.
void TPohledPerspektivaForm::PripojFotografii(const QString& aSoubor) {
    eFotografieSoubor->setText(aSoubor);
    const tQuvExifInfo i = ReadExifInfo(aSoubor);
    if (!i.HasExifInfo) {
        ShowWarning(QString::fromUtf8(
            "Soubor neobsahuje dodatečné informace ve formátu EXIF. Prosím vyplňte zorný úhel ručně."));
        return;
    }
    const QString crlf = QStringLiteral("\r\n");
    // The three texts are put in by one call, so a percent sign with a digit inside a camera's
    // name is not taken for another placeholder.
    QString t = QString::fromUtf8("EXIF informace (v. %1):\r\n\r\nVýrobce: %2\r\nModel: %3\r\n\r\n")
                    .arg(i.ExifVersion, i.CameraMaker, i.CameraModel);
    if (i.FocalLength35mm != 0)
        t += QString::fromUtf8("Ohnisková vzdálenost pro 35 mm film: %1 mm").arg(Kratce(i.FocalLength35mm)) + crlf;
    else
        t += QString::fromUtf8("Soubor neobsahuje dostatek informací, aby mohl být dopočítán zorný úhel. Prosím "
                               "vyplňte zorný úhel ručně.") +
             crlf;
    if (i.FocalLength != 0)
        t += QString::fromUtf8("Ohnisková vzdálenost skutečná: %1 mm").arg(Kratce(i.FocalLength)) + crlf;
    if (i.DigitalZoom != 0)
        t += QString::fromUtf8("Digitální zoom: %1 x").arg(Kratce(i.DigitalZoom)) + crlf;
    else
        t += QString::fromUtf8("Digitální zoom nebyl použit") + crlf;
    // Zero stands for "not computed", and the edit for the angle then keeps its text.
    double uhel = 0;
    if (i.FocalLength35mm != 0) {
        // A zoom of 0 means that none was used, so it counts as 1; this also keeps the divisor
        // from being zero.
        const double zoom = i.DigitalZoom <= 0 ? 1 : i.DigitalZoom;
        // Half the 36 mm width of a 35 mm film frame over the focal length gives the tangent of
        // half the angle. For 50 mm without zoom it is 2 * atan(18 / 50) = 39.60 degrees, with
        // zoom 2 it is 2 * atan(18 / 100) = 20.41.
        uhel = 2 * std::atan(18 / (zoom * i.FocalLength35mm)) * 180 / M_PI;
        t += crlf + QString::fromUtf8("Vypočítaný zorný úhel: %1°").arg(QLocale().toString(uhel, 'f', 2));
    }
    ShowWarning(t);
    // Only the decimal point is adapted to the user's locale. The limit comes later, on writing:
    // 10 mm puts 121.89 into the edit, but 120 is stored.
    if (uhel != 0)
        eFotografieZornyUhel->setText(QString::number(uhel, 'f', 2).replace(QLatin1Char('.'), QLocale().decimalPoint()));
    // A grey box stays grey, so views that differ in showing the photograph keep their own
    // setting.
    if (eFotografieZapnuta->checkState() != Qt::PartiallyChecked) eFotografieZapnuta->setChecked(true);
    if (i.SmerPohleduVyplnen) eOtoceni->setText(Cislo(i.SmerPohledu));
    double vychod = 0, sever = 0;
    // The position is taken over only when both the project and the picture have GPS coordinates
    // and the conversion succeeds. The conversion stands last, because it needs fProjekt and fills
    // vychod and sever. East becomes X and north Y, both as offsets in metres from the project's
    // GPS position.
    if (fProjekt && fProjekt->Vykres.JeGpsPoziceZadana() && i.GpsPoziceVyplnena &&
        PolohyPrikazu().GpsDifferenceToMetres(fProjekt->Vykres.GpsPoziceSirka, fProjekt->Vykres.GpsPoziceDelka,
                                              i.GpsSirka, i.GpsDelka, vychod, sever)) {
        eStredX->setText(Cislo(vychod));
        eStredY->setText(Cislo(sever));
        ShowWarning(QString::fromUtf8("Pozice pohledu byla nastavena podle GPS souřadnic uložených v připojené fotografii."));
    }
}

// The edits of the section are also collected in eRez, so that Nastav2 can disable them together.
TPohledAxonometrieForm::TPohledAxonometrieForm(QWidget* parent) : TPohledForm(parent) {
    setWindowTitle(QString::fromUtf8("Pohled v axonometrii"));
    using A = tParAxonometrie0Obj;
    QWidget* g = Skupina("Střed pohledu:");
    PridejCislo(
        g, "Souřadnice &X:", [](const A& v) { return v.StredX; }, [](A& v, double d) { v.StredX = d; });
    PridejCislo(
        g, "Souřadnice &Y:", [](const A& v) { return v.StredY; }, [](A& v, double d) { v.StredY = d; });
    PridejCislo(
        g, "O&točení (0° - 360°):", [](const A& v) { return v.Otoceni; },
        [](A& v, double d) { v.Otoceni = NormalizeAngleDeg(d); });
    PridejCislo(
        g, "&Nadhled (0° - 90°):", [](const A& v) { return v.Nadhled(); }, [](A& v, double d) { v.SetNadhled(d); });
    PridejCislo(
        g, "&Měřítko 1 : xxx:", [](const A& v) { return v.Meritko(); }, [](A& v, double d) { v.SetMeritko(d); });
    g = Skupina("Řez:");
    eRezZapnout = PridejPriznak(
        g, "Z&apnout řez", [](const A& v) { return v.RezZapnout; }, [](A& v, bool b) { v.RezZapnout = b; });
    eRez.push_back(PridejCislo(
        g, "Souřadnice 1. bodu řezu (X):", [](const A& v) { return v.Rez[0].xx; },
        [](A& v, double d) { v.Rez[0].xx = d; }));
    eRez.push_back(PridejCislo(
        g, "Souřadnice 1. bodu řezu (Y):", [](const A& v) { return v.Rez[0].yy; },
        [](A& v, double d) { v.Rez[0].yy = d; }));
    eRez.push_back(PridejCislo(
        g, "Souřadnice 2. bodu řezu (X):", [](const A& v) { return v.Rez[1].xx; },
        [](A& v, double d) { v.Rez[1].xx = d; }));
    eRez.push_back(PridejCislo(
        g, "Souřadnice 2. bodu řezu (Y):", [](const A& v) { return v.Rez[1].yy; },
        [](A& v, double d) { v.Rez[1].yy = d; }));
    eRez.push_back(PridejCislo(
        g, "&Délka čar v půdoryse:", [](const A& v) { return v.RezDelka; }, [](A& v, double d) { v.RezDelka = d; }));
}

void TPohledAxonometrieForm::Nastav2(tParAxonometrie0Obj& aAx) {
    NastavOkno(aAx, QString::fromUtf8("Pohled v axonometrii"));
    // turning the window has moved the section away from its marks: the box stays off and counts as held
    eRezZapnout->setTristate(false);
    eRezZapnout->setChecked(false);
    eRezZapnout->setEnabled(false);
    for (QLineEdit* e : eRez) e->setEnabled(false);
}

// ------------------------------------------------------------------ a view on a sheet

TPohledVTiskuForm::TPohledVTiskuForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QString::fromUtf8("3D pohled v rozvržení tisku"));
    auto* f = new QFormLayout;
    ePohled = new QComboBox(pHlavni);
    ePohled->setMaxVisibleItems(16);
    ePohled->setToolTip(QString::fromUtf8(
        "Pohled musí již existovat - vytvořit jej můžete v půdorysu nebo během práce ve 3D zobrazení"));
    f->addRow(QString::fromUtf8("&Použít pohled:"), ePohled);
    eSirka = new QLineEdit(pHlavni);
    eVyska = new QLineEdit(pHlavni);
    eX = new QLineEdit(pHlavni);
    eY = new QLineEdit(pHlavni);
    f->addRow(QString::fromUtf8("&Šířka snímku [mm]:"), eSirka);
    f->addRow(QString::fromUtf8("Výšk&a snímku [mm]:"), eVyska);
    auto* rozmery = new QHBoxLayout;
    for (const auto& [s, v] : {std::pair{60, 40}, {90, 60}, {150, 100}, {180, 120}}) {
        auto* b = new QPushButton(QStringLiteral("%1 x %2 mm").arg(s).arg(v), pHlavni);
        // The size is captured by value, because the loop variables are gone by the time the
        // button is clicked.
        connect(b, &QPushButton::clicked, this, [this, s, v] { NastavRozmery(s, v); });
        rozmery->addWidget(b);
    }
    f->addRow(rozmery);
    f->addRow(QString::fromUtf8("&Vodorovné umístění [mm]:"), eX);
    f->addRow(QString::fromUtf8("&Svislé umístění [mm]:"), eY);
    eRamecek = new QCheckBox(QString::fromUtf8("&Tisknout rámeček okolo"), pHlavni);
    eTisknoutBezPozadi = new QCheckBox(QString::fromUtf8("Pozadí ponechat &bílé"), pHlavni);
    f->addRow(eRamecek);
    f->addRow(eTisknoutBezPozadi);
    fHlavniLayout->addLayout(f);
    auto* axon = new QGroupBox(QString::fromUtf8("Axonometrický pohled:"), pHlavni);
    auto* al = new QVBoxLayout(axon);
    fMeritko = new QButtonGroup(this);
    const char* polozky[2] = {"tisknout tak, jak byl pohled zobrazen na monitoru (měřítko se změní)",
                              "dodržet přesně měřítko zadané u pohledu (může se vytisknout jen část)"};
    for (int i = 0; i < 2; ++i) {
        eDodrzetMeritkoAxon[i] = new QRadioButton(QString::fromUtf8(polozky[i]), axon);
        // The button's id is the stored choice: 1 means that DodrzetMeritkoAxon is true. With no
        // button checked the group returns -1, which ZapisDoPrvku takes as "leave as it is".
        fMeritko->addButton(eDodrzetMeritkoAxon[i], i);
        al->addWidget(eDodrzetMeritkoAxon[i]);
    }
    fHlavniLayout->addWidget(axon);
    auto* m = new QFormLayout;
    eMesic = new QComboBox(pHlavni);
    eMesic->setMaxVisibleItems(16);
    // This entry takes index 0, so the index of a month is its number, March being 3, and
    // VlastniMesic can hold the index directly.
    eMesic->addItem(QString::fromUtf8("- podle nastavení projektu -"));
    for (int i = 1; i <= 12; ++i) eMesic->addItem(QLocale().standaloneMonthName(i, QLocale::LongFormat));
    m->addRow(QString::fromUtf8("&Měsíc:"), eMesic);
    fHlavniLayout->addLayout(m);
}

void TPohledVTiskuForm::NastavRozmery(int aSirka, int aVyska) {
    eSirka->setText(QString::number(aSirka));
    eVyska->setText(QString::number(aVyska));
}

// The list of views is built from the project first, with the element's id as the data of each
// entry, so that the stored CisloPohledu can be looked up in it.
void TPohledVTiskuForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    ePohled->clear();
    if (tProjekt* projekt = CelyProjekt())
        for (tObjektQv* p : projekt->VsechnyPrvky)
            if (auto* pohled = dynamic_cast<tUlozenyPohled*>(p))
                ePohled->addItem(QStringLiteral("%1 - %2").arg(pohled->DejTypPohledu(), pohled->Jmeno),
                                 pohled->IdPrvku());
    // A combo box selects its first entry by itself when it is filled. Without this reset the
    // first view would be written to elements whose views differ.
    ePohled->setCurrentIndex(-1);
    const std::vector<tPohledVTisku*> t = PrvkyDruhu<tPohledVTisku>(v);
    if (t.empty()) return;
    const tPohledVTisku& a = *t.front();
    if (VsechnyShodne(t, [](const tPohledVTisku& x) { return x.CisloPohledu; }))
        ePohled->setCurrentIndex(ePohled->findData(a.CisloPohledu));
    auto cislo = [&](QLineEdit* e, auto pole) { e->setText(VsechnyShodne(t, pole) ? Cislo(pole(a)) : QString()); };
    cislo(eSirka, [](const tPohledVTisku& x) { return x.Sirka; });
    cislo(eVyska, [](const tPohledVTisku& x) { return x.Vyska; });
    cislo(eX, [](const tPohledVTisku& x) { return x.X; });
    cislo(eY, [](const tPohledVTisku& x) { return x.Y; });
    const bool vice = t.size() > 1;
    Zaskrtnuti(eRamecek, VsechnyShodne(t, [](const tPohledVTisku& x) { return x.Ramecek; }), a.Ramecek, vice);
    Zaskrtnuti(eTisknoutBezPozadi, VsechnyShodne(t, [](const tPohledVTisku& x) { return x.TisknoutBezPozadi; }),
               a.TisknoutBezPozadi, vice);
    if (VsechnyShodne(t, [](const tPohledVTisku& x) { return x.DodrzetMeritkoAxon; }))
        eDodrzetMeritkoAxon[a.DodrzetMeritkoAxon ? 1 : 0]->setChecked(true);
    if (VsechnyShodne(t, [](const tPohledVTisku& x) { return x.VlastniMesic; }))
        eMesic->setCurrentIndex(std::clamp<int>(a.VlastniMesic, 0, 12));
    else
        eMesic->setCurrentIndex(-1);
}

void TPohledVTiskuForm::PrectiOvladace() {
    // A new element has no earlier view to fall back on, so one must be chosen. For existing
    // elements an empty selection means that each keeps its own.
    if (Novy && ePohled->currentIndex() < 0)
        ShowWarningAndAbort(
            QString::fromUtf8("Musíte vybrat pohled.\r\n\r\rJestliže je seznam prázdný, přepněte do "
                              "půdorysu nebo 3D a pohled(y) nejprve vytvořte."));
    // The order matters: ZapisDoPrvku picks width, height, X and Y by the same indices 0 to 3.
    QLineEdit* edity[4] = {eSirka, eVyska, eX, eY};
    for (int i = 0; i < 4; ++i) fDrzeno[i] = Precti(edity[i], fHodnoty[i]);
}

// Writes just the controls with a definite state, so elements edited together keep the values in
// which they differ. It depends on fDrzeno and fHodnoty from PrectiOvladace.
void TPohledVTiskuForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* x = dynamic_cast<tPohledVTisku*>(&aPrvek);
    if (!x) return;
    if (fDrzeno[0]) x->Sirka = fHodnoty[0];
    if (fDrzeno[1]) x->Vyska = fHodnoty[1];
    if (fDrzeno[2]) x->X = fHodnoty[2];
    if (fDrzeno[3]) x->Y = fHodnoty[3];
    if (ePohled->currentIndex() >= 0) x->CisloPohledu = ePohled->currentData().toInt();
    if (eRamecek->checkState() != Qt::PartiallyChecked) x->Ramecek = eRamecek->isChecked();
    if (eTisknoutBezPozadi->checkState() != Qt::PartiallyChecked)
        x->TisknoutBezPozadi = eTisknoutBezPozadi->isChecked();
    if (fMeritko->checkedId() >= 0) x->DodrzetMeritkoAxon = fMeritko->checkedId() == 1;
    if (eMesic->currentIndex() >= 0) x->VlastniMesic = int16_t(eMesic->currentIndex());
    // the preview is made again from what was written
    x->ZrusNahled();
}

// Ties the code of each kind of element to a function that makes its dialog. Each call makes a new
// dialog, so no state is carried over from an earlier edit; it has no parent widget that would
// delete it.
void InstalujDialogy3D() {
    RegisterElementDialog(kKodPohledPerspektiva, []() -> QDialog* { return new TPohledPerspektivaForm(); });
    RegisterElementDialog(kKodPohledAxonometrie, []() -> QDialog* { return new TPohledAxonometrieForm(); });
    RegisterElementDialog(kKodPohledVTisku, []() -> QDialog* { return new TPohledVTiskuForm(); });
}
