#include "elements/plants/ui/mulch_frame.h"

#include <QAction>
#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "canvas/material.h"
#include "canvas/ui/material_chooser.h"
#include "core/expression.h"
#include "core/number_format.h"
#include "core/ui/number_edits.h"
#include "document/ui/element_dialog_base.h"
#include "document/ui/element_dialog_project.h"
#include "platform/errors.h"
#include "plantdb/plant_data.h"

namespace {

/// A built-in mulch: its name and the material it sets.
struct tVestavenyMulc {
    const char* Nazev;
    int16_t Textura;  ///< catalogue index; -1 for the colour
    int8_t Meritko;
    int16_t Odstin;
    int8_t Sytost;
    int8_t Jas;
};

// Codes 1 to 14 in this order.
constexpr tVestavenyMulc kVestaveneMulce[] = {
    {"fólie", -1, 0, 0, 0, 0},
    {"kačírek", 105, -10, 0, 0, 0},
    {"kamínky", 7, 0, 0, 0, 0},
    {"kůra hrubá", 101, 0, 0, 0, 0},
    {"kůra jemná", 74, 0, 0, 0, 0},
    {"listí", 102, 0, 0, 0, 0},
    {"netkaná textilie", 185, 0, 0, 0, -47},
    {"oblázky", 105, 0, 0, 0, 0},
    {"piliny", 102, 0, 30, -3, 21},
    {"pokosená tráva", 117, 0, 0, 0, 10},
    {"rašelina", 102, 0, 10, 33, -38},
    {"sláma", 301, 0, 10, -23, 54},
    {"štěpka", 121, 0, 302, 29, 19},
    {"štěrk", 104, 0, 0, 0, 0},
};
constexpr int kPocetVestavenych = int(std::size(kVestaveneMulce));
constexpr uint8_t kBarvaFolie = 234;

/// Inserts the name where it belongs in the list's Czech order.
void PridejSerazene(QComboBox* aSeznam, const QString& aNazev, int aKod) {
    QCollator razeni{QLocale(QLocale::Czech)};
    int i = 0;
    while (i < aSeznam->count() && razeni.compare(aSeznam->itemText(i), aNazev) <= 0) ++i;
    aSeznam->insertItem(i, aNazev, aKod);
}

/// Two small arrow buttons stacked beside an edit.
QWidget* SipkyEditu(QWidget* aRodic, const QString& aNapoveda, std::function<void(int)> aKrok) {
    auto* w = new QWidget(aRodic);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (int smer : {1, -1}) {
        auto* b = new QToolButton(w);
        b->setArrowType(smer > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(aNapoveda);
        b->setObjectName(smer > 0 ? QStringLiteral("Nahoru") : QStringLiteral("Dolu"));
        b->setFixedSize(16, 11);
        b->setIconSize(QSize(8, 5));
        QObject::connect(b, &QToolButton::clicked, w, [aKrok, smer] { aKrok(smer); });
        l->addWidget(b);
    }
    return w;
}

}  // namespace

TfrMulcovaniFrame::TfrMulcovaniFrame(QWidget* parent)
    : QWidget(parent), mMulcovaciMaterial(std::make_unique<tMaterial>()) {
    setObjectName(QStringLiteral("TfrMulcovaniFrame"));
    auto* m = new QGridLayout(this);
    m->setContentsMargins(0, 0, 0, 0);
    m->setHorizontalSpacing(6);

    const QString napovedaTloustky = QString::fromUtf8("Zadejte tloušťku mulčovací vrstvy (v metrech)");
    auto* lTloustka = new QLabel(QString::fromUtf8("Tloušťka mulčování (0 = žádné) [m]:"), this);
    eMulcovaniTloustka = new QLineEdit(this);
    eMulcovaniTloustka->setObjectName(QStringLiteral("eMulcovaniTloustka"));
    eMulcovaniTloustka->setToolTip(napovedaTloustky);
    lTloustka->setBuddy(eMulcovaniTloustka);
    eMulcovaniTloustkaSpin = SipkyEditu(this, napovedaTloustky, [this](int smer) {
        Spin(eMulcovaniTloustka, 0.01 * smer, 1, 0.01);
    });

    const QString napovedaPolomeru = QString::fromUtf8(
        "U jednotlivých rostlin je třeba zadat poloměr kruhu, který bude pokrytý mulčováním. Pokud je však "
        "rostlina umístěna uvnitř skupiny, která má již mulčování nastaveno, pak jednotlivé rostlině mulčování "
        "nezadávejte - bylo by započítáno dvakrát.");
    auto* lPolomer = new QLabel(QString::fromUtf8("Poloměr kruhu s mulčováním [m]:"), this);
    eMulcovaniPolomer = new QLineEdit(this);
    eMulcovaniPolomer->setObjectName(QStringLiteral("eMulcovaniPolomer"));
    eMulcovaniPolomer->setToolTip(napovedaPolomeru);
    lPolomer->setBuddy(eMulcovaniPolomer);
    eMulcovaniPolomerSpin = SipkyEditu(this, napovedaPolomeru, [this](int smer) {
        Spin(eMulcovaniPolomer, 0.1 * smer, 100, 0);
    });

    auto* lMaterial = new QLabel(QString::fromUtf8("Použitý materiál:"), this);
    eMulcovaniNazevMaterialu = new QComboBox(this);
    eMulcovaniNazevMaterialu->setObjectName(QStringLiteral("eMulcovaniNazevMaterialu"));
    eMulcovaniNazevMaterialu->setEditable(true);
    eMulcovaniNazevMaterialu->setInsertPolicy(QComboBox::NoInsert);
    eMulcovaniNazevMaterialu->setMaxVisibleItems(20);
    eMulcovaniNazevMaterialu->setToolTip(QString::fromUtf8("Napište nebo vyberte materiál použitý pro mulčování"));
    lMaterial->setBuddy(eMulcovaniNazevMaterialu);
    VyplnNazvyMulcovani(eMulcovaniNazevMaterialu);
    eMulcovaniNazevMaterialu->setCurrentIndex(-1);
    connect(eMulcovaniNazevMaterialu, &QComboBox::activated, this, [this] {
        if (!Programove) DoplnTexturuPodleNazvuMulcovani();
    });

    MatMulcovani = new TfrMaterialUkazkaFrame(this);
    MatMulcovani->setObjectName(QStringLiteral("MatMulcovani"));
    MatMulcovani->Nastav(mMulcovaciMaterial.get());
    MatMulcovani->Ukazka->setMinimumHeight(26);
    // The sample area is seen also while it has no material to show.
    MatMulcovani->setFrameShape(QFrame::StyledPanel);
    MatMulcovani->layout()->setContentsMargins(2, 2, 2, 2);

    // The quick thickness buttons.
    auto* rychle = new QHBoxLayout();
    rychle->setSpacing(2);
    auto tlacitko = [&](QAction*& a, const QString& popis, const QString& napoveda, double hodnota) {
        a = new QAction(popis, this);
        a->setToolTip(napoveda);
        connect(a, &QAction::triggered, this,
                [this, hodnota] { eMulcovaniTloustka->setText(FloatToStr(hodnota)); });
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        b->setFocusPolicy(Qt::NoFocus);
        rychle->addWidget(b);
    };
    tlacitko(aMulc0, QString::fromUtf8("Žádné"), QString::fromUtf8("Bez mulčování"), 0);
    tlacitko(aMulc5, QStringLiteral("5 cm"), QString::fromUtf8("Mulč 5 cm"), 0.05);
    tlacitko(aMulc7, QStringLiteral("7 cm"), QString::fromUtf8("Mulč 7 cm"), 0.07);
    tlacitko(aMulc10, QStringLiteral("10 cm"), QString::fromUtf8("Mulč 10 cm"), 0.1);
    rychle->addStretch(1);

    aPouzitMinulyMaterial = new QAction(QString::fromUtf8("Jako minule"), this);
    aPouzitMinulyMaterial->setToolTip(QString::fromUtf8("Použít stejný mulčovací materiál jako minule"));
    aPouzitMinulyMaterial->setEnabled(false);
    connect(aPouzitMinulyMaterial, &QAction::triggered, this, [this] { aPouzitMinulyMaterialExecute(); });
    auto* bMinuly = new QToolButton(this);
    bMinuly->setObjectName(QStringLiteral("bPouzitMinulyMaterial"));
    bMinuly->setDefaultAction(aPouzitMinulyMaterial);
    bMinuly->setFocusPolicy(Qt::NoFocus);

    auto editSeSipkami = [&](QLineEdit* e, QWidget* sipky) {
        auto* h = new QHBoxLayout();
        h->setSpacing(1);
        e->setMaximumWidth(90);
        h->addWidget(e);
        h->addWidget(sipky);
        return h;
    };
    m->addWidget(lTloustka, 0, 0);
    m->addLayout(editSeSipkami(eMulcovaniTloustka, eMulcovaniTloustkaSpin), 0, 1);
    m->addLayout(rychle, 0, 2);
    m->addWidget(lPolomer, 1, 0);
    m->addLayout(editSeSipkami(eMulcovaniPolomer, eMulcovaniPolomerSpin), 1, 1);
    m->addWidget(lMaterial, 2, 0);
    auto* nazev = new QHBoxLayout();
    nazev->setSpacing(2);
    nazev->addWidget(eMulcovaniNazevMaterialu, 1);
    nazev->addWidget(bMinuly);
    m->addLayout(nazev, 2, 1, 1, 2);
    auto* lVzhled = new QLabel(QString::fromUtf8("Vzhled v plánu:"), this);
    m->addWidget(lVzhled, 3, 0);
    m->addWidget(MatMulcovani, 3, 1, 1, 2);
    m->setColumnStretch(2, 1);
}

TfrMulcovaniFrame::~TfrMulcovaniFrame() {
    // The sample must not paint a material that is gone.
    if (MatMulcovani) MatMulcovani->Nastav(nullptr);
}

void TfrMulcovaniFrame::VyplnNazvyMulcovani(QComboBox* aSeznam) {
    if (!aSeznam) return;
    for (int i = 0; i < kPocetVestavenych; ++i)
        PridejSerazene(aSeznam, QString::fromUtf8(kVestaveneMulce[i].Nazev), i + 1);
}

void TfrMulcovaniFrame::PridejNazevSerazene(QComboBox* aSeznam, const QString& aNazev, int aKod) {
    PridejSerazene(aSeznam, aNazev, aKod);
}

void TfrMulcovaniFrame::NastavTexturuPodleNazvu(QComboBox* aVyber, tMaterial* aMulcovaciMaterial,
                                                TfrMaterialUkazkaFrame* aMaterialFrame) {
    if (!aVyber || !aMulcovaciMaterial) return;
    const int i = aVyber->currentIndex();
    // A typed text that is not an item has no code.
    const bool polozka = i >= 0 && aVyber->currentText() == aVyber->itemText(i);
    const int kod = polozka ? aVyber->itemData(i).toInt() : -1;
    if (kod >= 1 && kod <= kPocetVestavenych) {
        const tVestavenyMulc& v = kVestaveneMulce[kod - 1];
        if (v.Textura < 0) {
            aMulcovaciMaterial->SetBarva(kBarvaFolie, 0, 0);
        } else {
            aMulcovaciMaterial->SetTextInt(v.Textura);
            aMulcovaciMaterial->SetUpravyTextury(v.Meritko, 0, v.Odstin, v.Sytost, v.Jas);
        }
    }
    if (aMaterialFrame) aMaterialFrame->Prekresli();
}

void TfrMulcovaniFrame::DoplnTexturuPodleNazvuMulcovani() {
    NastavTexturuPodleNazvu(eMulcovaniNazevMaterialu, mMulcovaciMaterial.get(), MatMulcovani);
}

void TfrMulcovaniFrame::Init(iProjektDialoguPrvku* aProjekt) {
    fProjekt = aProjekt;
    if (!aProjekt) return;
    Programove = true;
    PridejNazvyProjektu(eMulcovaniNazevMaterialu, *aProjekt);
    MinulyMulcovaciMaterial = aProjekt->MinulyMulcovaciMaterial();
    aPouzitMinulyMaterial->setEnabled(!MinulyMulcovaciMaterial.isEmpty());
    Programove = false;
}

void TfrMulcovaniFrame::aPouzitMinulyMaterialExecute() {
    if (MinulyMulcovaciMaterial.isEmpty()) return;
    VyberNazev(eMulcovaniNazevMaterialu, MinulyMulcovaciMaterial);
    DoplnTexturuPodleNazvuMulcovani();
}

void TfrMulcovaniFrame::PridejNazvyProjektu(QComboBox* aSeznam, iProjektDialoguPrvku& aProjekt) {
    const QString text = aSeznam->currentText();
    for (const QString& n : aProjekt.NazvyMulcovacihoMaterialu())  // a project's own name has no code
        if (!n.isEmpty() && aSeznam->findText(n, Qt::MatchFixedString) < 0) PridejSerazene(aSeznam, n, 0);
    aSeznam->setEditText(text);
}

void TfrMulcovaniFrame::VyberNazev(QComboBox* aSeznam, const QString& aNazev) {
    const int i = aSeznam->findText(aNazev);
    if (i >= 0)
        aSeznam->setCurrentIndex(i);
    else
        aSeznam->setEditText(aNazev);
}

void TfrMulcovaniFrame::Spin(QLineEdit* aEdit, double aKrok, double aMax, double aNahoruPriChybe) {
    double v = 0;
    try {
        v = EvaluateExpression(aEdit->text().trimmed());
    } catch (const tQuvError&) {
        // A text that is no number: down gives 0, up the given start.
        aEdit->setText(FloatToStr(aKrok > 0 ? aNahoruPriChybe : 0));
        return;
    }
    // Steps keep to the grid of the step (0.995 + 0.01 is 1, not 1.005).
    v = aKrok > 0 ? std::min(v + aKrok, aMax) : std::max(v + aKrok, 0.0);
    aEdit->setText(FloatToStr(std::round(v * 1e9) / 1e9));
}

void TfrMulcovaniFrame::Nastav(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana) {
    Programove = true;
    const bool tloustka = aPrvni.MulcovaniTloustka == aKombinovana.MulcovaniTloustka;
    eMulcovaniTloustka->setText(tloustka ? FloatToStr(aPrvni.MulcovaniTloustka / 1000.0) : QString());
    const bool polomer = aPrvni.MulcovaniPolomer == aKombinovana.MulcovaniPolomer;
    eMulcovaniPolomer->setText(polomer ? FloatToStr(aPrvni.MulcovaniPolomer) : QString());
    const bool nazev = aPrvni.MulcovaniNazevMaterialu == aKombinovana.MulcovaniNazevMaterialu;
    const QString n = nazev ? aPrvni.MulcovaniNazevMaterialu : QString();
    eMulcovaniNazevMaterialu->setCurrentIndex(n.isEmpty() ? -1 : eMulcovaniNazevMaterialu->findText(n));
    eMulcovaniNazevMaterialu->setEditText(n);
    mMulcovaciMaterial->Assign(&aKombinovana.DejMulcovaniMaterial());
    MatMulcovani->Prekresli();
    Programove = false;
}

void TfrMulcovaniFrame::PrectiOvladace() {
    const double tloustka = EditFloatInRange(eMulcovaniTloustka, 0, 1, true);
    fTloustkaMm = int16_t(std::nearbyint(tloustka * 1000));
    fPolomer = std::abs(EditFloatOrZero(eMulcovaniPolomer));
}

void TfrMulcovaniFrame::ZapisDoRostliny(tRostlinaObj& aRostlina, bool aJediny) const {
    if (Vyplneno(eMulcovaniTloustka->text())) aRostlina.MulcovaniTloustka = fTloustkaMm;
    if (Vyplneno(eMulcovaniPolomer->text())) aRostlina.MulcovaniPolomer = fPolomer;
    const QString nazev = NazevMaterialu();
    if (!nazev.isEmpty() || aJediny) aRostlina.MulcovaniNazevMaterialu = nazev;
    if (mMulcovaciMaterial->Typ != tTypMaterialu::tmNezadany)
        aRostlina.MulcovaniMaterialProZapis().Assign(mMulcovaciMaterial.get());
}

QString TfrMulcovaniFrame::NazevMaterialu() const { return eMulcovaniNazevMaterialu->currentText().trimmed(); }

void TfrMulcovaniFrame::ZapamatujMaterial() const {
    if (fProjekt) fProjekt->PouzilMulcovaciMaterial(NazevMaterialu());
}
