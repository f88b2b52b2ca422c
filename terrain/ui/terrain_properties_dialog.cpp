#include "terrain/ui/terrain_properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "canvas/line_width_text.h"
#include "core/number_format.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/project_undo.h"
#include "document/project_view_window.h"
#include "platform/user_interaction.h"
#include "terrain/ui/terrain_colours_dialog.h"

namespace {

QString kUkazka() { return QStringLiteral("abcABCýřůÝŘŮ123+?!"); }

tBarva* Barva(QWidget* rodic, const QString& popis) {
    auto* b = new tBarva(rodic);
    b->SetCaption(popis);
    b->setMinimumSize(160, 20);
    return b;
}

QComboBox* SeznamTloustek(QWidget* rodic) {
    auto* c = new QComboBox(rodic);
    for (uint8_t i = 0; i < 13; ++i) c->addItem(LineWidthText(i, 100));
    return c;
}

/// The controls of one font group of the labels page.
struct tSkupinaPisma {
    QComboBox* Pismo;
    QLineEdit* Velikost;
    QCheckBox *Tucne, *Kurziva, *Podtrzene, *Skrtnute, *VsechnaVelka;
    QLabel* Ukazka;
};

tSkupinaPisma SkupinaPisma(QWidget* stranka, QVBoxLayout* l, const QString& nadpis, const QStringList& pisma) {
    auto* g = new QGroupBox(nadpis, stranka);
    auto* f = new QFormLayout(g);
    tSkupinaPisma s{};
    s.Pismo = new QComboBox(g);
    s.Pismo->setEditable(true);
    s.Pismo->addItems(pisma);
    s.Velikost = new QLineEdit(g);
    f->addRow(QStringLiteral("&Písmo:"), s.Pismo);
    f->addRow(QStringLiteral("&Velikost:"), s.Velikost);
    s.Tucne = new QCheckBox(QStringLiteral("&Tučné"), g);
    s.Kurziva = new QCheckBox(QStringLiteral("&Kurzíva"), g);
    s.Podtrzene = new QCheckBox(QStringLiteral("Po&dtržené"), g);
    s.Skrtnute = new QCheckBox(QStringLiteral("Př&eškrtnuté"), g);
    s.VsechnaVelka = new QCheckBox(QStringLiteral("Všech&na velká"), g);
    for (QCheckBox* c : {s.Tucne, s.Kurziva, s.Podtrzene, s.Skrtnute, s.VsechnaVelka}) f->addRow(c);
    s.Ukazka = new QLabel(kUkazka(), g);
    s.Ukazka->setToolTip(QStringLiteral("Ukázka písma, kontrola diakritiky"));
    f->addRow(s.Ukazka);
    QObject::connect(s.Pismo, &QComboBox::currentTextChanged, s.Ukazka, [u = s.Ukazka](const QString& n) {
        QFont p = u->font();
        p.setFamily(n);
        u->setFont(p);
    });
    l->addWidget(g);
    return s;
}

void NastavPismo(const tSkupinaPisma& s, const QString& pismo, double velikost, bool tucne, bool kurziva,
                 bool podtrzene, bool skrtnute, bool velka) {
    s.Pismo->setCurrentText(pismo);
    s.Velikost->setText(FloatToStr(velikost));
    s.Tucne->setChecked(tucne);
    s.Kurziva->setChecked(kurziva);
    s.Podtrzene->setChecked(podtrzene);
    s.Skrtnute->setChecked(skrtnute);
    s.VsechnaVelka->setChecked(velka);
}

}  // namespace

TTerenForm::TTerenForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QStringLiteral("Vlastnosti modelace terénu"));
    Stranky = new QTabWidget(pHlavni);
    fHlavniLayout->addWidget(Stranky);

    auto* zakladni = new QWidget(Stranky);
    auto* zl = new QVBoxLayout(zakladni);
    auto* obecne = new QFormLayout();
    eNazev = new QLineEdit(zakladni);
    eChceMinZ = new QLineEdit(zakladni);
    eChceMaxZ = new QLineEdit(zakladni);
    obecne->addRow(QStringLiteral("&Název modelace terénu:"), eNazev);
    obecne->addRow(QStringLiteral("Nejmenší výška na pozemku:"), eChceMinZ);
    obecne->addRow(QStringLiteral("Největší výška na pozemku:"), eChceMaxZ);
    bBarvyVysek = new QPushButton(QStringLiteral("Nastavit barvy pro odlišení výšek..."), zakladni);
    bBarvyVysek->setToolTip(QStringLiteral("Nastavení barev, které se používají pro odlišení různých výšek"));
    obecne->addRow(bBarvyVysek);
    zl->addLayout(obecne);

    auto* gv = new QGroupBox(QStringLiteral("Vrstevnice"), zakladni);
    auto* vl = new QGridLayout(gv);
    eKrokVrstevnic = new QLineEdit(gv);
    eZvyrazneniVrstevnicPo = new QComboBox(gv);
    eZvyrazneniVrstevnicPo->setEditable(true);
    eZvyrazneniVrstevnicPo->addItems({QStringLiteral("- žádné -"), QStringLiteral("2"), QStringLiteral("4"),
                                      QStringLiteral("5"), QStringLiteral("10")});
    eBarvaVrstevnice = Barva(gv, QStringLiteral("Základní vrstevnice"));
    eTloustkaVrstevnicZakladni = SeznamTloustek(gv);
    eBarvaVrstevniceZvyraznena = Barva(gv, QStringLiteral("Zvýrazněné vrstevnice"));
    eTloustkaVrstevnicZvyraznena = SeznamTloustek(gv);
    vl->addWidget(new QLabel(QStringLiteral("Rozteč vykreslovaných vrstevnic:"), gv), 0, 0);
    vl->addWidget(eKrokVrstevnic, 0, 1);
    vl->addWidget(new QLabel(QStringLiteral("Zvýraznění vrstevnic:"), gv), 1, 0);
    vl->addWidget(eZvyrazneniVrstevnicPo, 1, 1);
    vl->addWidget(eBarvaVrstevnice, 2, 0, 1, 2);
    vl->addWidget(new QLabel(QStringLiteral("Tloušťka čáry:"), gv), 2, 2);
    vl->addWidget(eTloustkaVrstevnicZakladni, 2, 3);
    vl->addWidget(eBarvaVrstevniceZvyraznena, 3, 0, 1, 2);
    vl->addWidget(new QLabel(QStringLiteral("Tloušťka čáry:"), gv), 3, 2);
    vl->addWidget(eTloustkaVrstevnicZvyraznena, 3, 3);
    zl->addWidget(gv);

    auto* gk = new QGroupBox(QStringLiteral("Odkop a násyp"), zakladni);
    auto* kl = new QGridLayout(gk);
    eKrokCarVykopu = new QLineEdit(gk);
    eBarvaOdkop = Barva(gk, QStringLiteral("Barva pro odkop"));
    eBarvaNasyp = Barva(gk, QStringLiteral("Barva pro násyp"));
    eBarvaTerenBezeZmeny = Barva(gk, QStringLiteral("Nezměněný terén"));
    kl->addWidget(new QLabel(QStringLiteral("Rozteč vykreslovaných čar:"), gk), 0, 0);
    kl->addWidget(eKrokCarVykopu, 0, 1);
    int r = 1;
    for (tBarva* b : {eBarvaOdkop, eBarvaNasyp, eBarvaTerenBezeZmeny}) kl->addWidget(b, r++, 0, 1, 2);
    zl->addWidget(gk);

    auto* g3 = new QGroupBox(QStringLiteral("Mřížka a 3D"), zakladni);
    auto* tl = new QGridLayout(g3);
    eKrokMrizky = new QLineEdit(g3);
    eBarvaMrizka = Barva(g3, QStringLiteral("Barva mřížky"));
    eBarvaUsecky3D = Barva(g3, QStringLiteral("Úsečky"));
    eBarvaDulUsecky3D = Barva(g3, QStringLiteral("Důležité úsečky"));
    tl->addWidget(new QLabel(QStringLiteral("Velikost vykreslované mřížky:"), g3), 0, 0);
    tl->addWidget(eKrokMrizky, 0, 1);
    r = 1;
    for (tBarva* b : {eBarvaMrizka, eBarvaUsecky3D, eBarvaDulUsecky3D}) tl->addWidget(b, r++, 0, 1, 2);
    zl->addWidget(g3);

    auto* gp = new QGroupBox(QStringLiteral("Prvky výkresu"), zakladni);
    auto* pl = new QGridLayout(gp);
    ePrvkyPrevadetBarvy = new QCheckBox(QStringLiteral("Převádět barvy prvků"), gp);
    ePrvkyBarvaNejtmavsi = Barva(gp, QStringLiteral("Nejtmavší"));
    ePrvkyBarvaNejsvetlejsi = Barva(gp, QStringLiteral("Nejsvětlejší"));
    pl->addWidget(ePrvkyPrevadetBarvy, 0, 0, 1, 2);
    pl->addWidget(ePrvkyBarvaNejtmavsi, 1, 0);
    pl->addWidget(ePrvkyBarvaNejsvetlejsi, 1, 1);
    zl->addWidget(gp);
    Stranky->addTab(zakladni, QStringLiteral("Základní nastavení"));

    auto* popisky = new QWidget(Stranky);
    auto* ppl = new QVBoxLayout(popisky);
    const QStringList pisma = QFontDatabase::families();
    const tSkupinaPisma vysky = SkupinaPisma(popisky, ppl, QStringLiteral("Výšky bodů"), pisma);
    const tSkupinaPisma poznamky = SkupinaPisma(popisky, ppl, QStringLiteral("Poznámky bodů"), pisma);
    eVyskyPismo = vysky.Pismo;
    eVyskyVelikost = vysky.Velikost;
    eVyskyTucne = vysky.Tucne;
    eVyskyKurziva = vysky.Kurziva;
    eVyskyPodtrzene = vysky.Podtrzene;
    eVyskySkrtnute = vysky.Skrtnute;
    eVyskyVsechnaVelka = vysky.VsechnaVelka;
    VyskyUkazka = vysky.Ukazka;
    ePoznamkyPismo = poznamky.Pismo;
    ePoznamkyVelikost = poznamky.Velikost;
    ePoznamkyTucne = poznamky.Tucne;
    ePoznamkyKurziva = poznamky.Kurziva;
    ePoznamkyPodtrzene = poznamky.Podtrzene;
    ePoznamkySkrtnute = poznamky.Skrtnute;
    ePoznamkyVsechnaVelka = poznamky.VsechnaVelka;
    PoznamkyUkazka = poznamky.Ukazka;
    Stranky->addTab(popisky, QStringLiteral("Popisky terénu"));
    Stranky->setCurrentIndex(0);

    connect(bBarvyVysek, &QPushButton::clicked, this, [this] { aBarvyVysekExecute(); });
}

void TTerenForm::aBarvyVysekExecute() { UpravBarvyTerenu(Ter, Barvy, this); }

void TTerenForm::Nastav2(tTeren* aTeren, bool aNovy) {
    Novy = aNovy;
    Ter = aTeren;
    if (!Ter) return;
    Barvy = Ter->BarvyListy;
    eNazev->setText(Ter->Nazev);
    eChceMinZ->setText(FloatToStr(Ter->ChceMinZ));
    eChceMaxZ->setText(FloatToStr(Ter->ChceMaxZ));
    eKrokVrstevnic->setText(FloatToStr(Ter->KrokVrstevnic));
    if (Ter->ZvyrazneniVrstevnicPo > 1)
        eZvyrazneniVrstevnicPo->setCurrentText(QString::number(Ter->ZvyrazneniVrstevnicPo));
    else
        eZvyrazneniVrstevnicPo->setCurrentIndex(0);
    eBarvaVrstevnice->SetBarvaBgra(Ter->BarvaVrstevniceBgra);
    eTloustkaVrstevnicZakladni->setCurrentIndex(Ter->TloustkaVrstevnicZakladni < 13 ? Ter->TloustkaVrstevnicZakladni
                                                                                    : 0);
    eBarvaVrstevniceZvyraznena->SetBarvaBgra(Ter->BarvaVrstevniceZvyraznenaBgra);
    eTloustkaVrstevnicZvyraznena->setCurrentIndex(
        Ter->TloustkaVrstevnicZvyraznena < 13 ? Ter->TloustkaVrstevnicZvyraznena : 0);
    eKrokCarVykopu->setText(FloatToStr(Ter->KrokCarVykopu));
    eBarvaOdkop->SetBarvaBgra(Ter->BarvaOdkopBgra);
    eBarvaNasyp->SetBarvaBgra(Ter->BarvaNasypBgra);
    eBarvaTerenBezeZmeny->SetBarvaBgra(Ter->BarvaTerenBezeZmenyBgra);
    eBarvaUsecky3D->SetBarvaBgra(Ter->BarvaUsecky3DBgra);
    eBarvaDulUsecky3D->SetBarvaBgra(Ter->BarvaDulUsecky3DBgra);
    eKrokMrizky->setText(FloatToStr(Ter->KrokMrizky));
    eBarvaMrizka->SetBarvaBgra(Ter->BarvaMrizkaBgra);
    ePrvkyPrevadetBarvy->setChecked(Ter->PrvkyPrevadetBarvy);
    ePrvkyBarvaNejtmavsi->SetBarvaBgra(Ter->PrvkyBarvaNejtmavsiBgra);
    ePrvkyBarvaNejsvetlejsi->SetBarvaBgra(Ter->PrvkyBarvaNejsvetlejsiBgra);
    const auto skupina = [](QComboBox* p, QLineEdit* v, QCheckBox* t, QCheckBox* k, QCheckBox* d, QCheckBox* s,
                            QCheckBox* n) { return tSkupinaPisma{p, v, t, k, d, s, n, nullptr}; };
    NastavPismo(skupina(eVyskyPismo, eVyskyVelikost, eVyskyTucne, eVyskyKurziva, eVyskyPodtrzene, eVyskySkrtnute,
                        eVyskyVsechnaVelka),
                Ter->VyskyPismo, Ter->VyskyVelikost, Ter->VyskyTucne, Ter->VyskyKurziva, Ter->VyskyPodtrzene,
                Ter->VyskySkrtnute, Ter->VyskyVsechnaVelka);
    NastavPismo(skupina(ePoznamkyPismo, ePoznamkyVelikost, ePoznamkyTucne, ePoznamkyKurziva, ePoznamkyPodtrzene,
                        ePoznamkySkrtnute, ePoznamkyVsechnaVelka),
                Ter->PoznamkyPismo, Ter->PoznamkyVelikost, Ter->PoznamkyTucne, Ter->PoznamkyKurziva,
                Ter->PoznamkyPodtrzene, Ter->PoznamkySkrtnute, Ter->PoznamkyVsechnaVelka);
}

void TTerenForm::PrectiOvladace() {
    if (!Ter) return;
    // Every number is read before the first field is written, so a bad one
    // leaves the whole terrain unchanged.
    const double chceMin = EditFloatOrZero(eChceMinZ);
    const double chceMax = EditFloatOrZero(eChceMaxZ);
    const double krokVrstevnic = EditFloatOrZero(eKrokVrstevnic);
    const double krokMrizky = EditFloatOrZero(eKrokMrizky);
    const double krokCarVykopu = EditFloatOrZero(eKrokCarVykopu);
    const double vyskyVelikost = EditFloatOrZero(eVyskyVelikost);
    const double poznamkyVelikost = EditFloatOrZero(ePoznamkyVelikost);
    bool jeCislo = false;
    int zvyrazneni = eZvyrazneniVrstevnicPo->currentText().trimmed().toInt(&jeCislo);
    if (!jeCislo || zvyrazneni <= 1) zvyrazneni = 0;

    Ter->Nazev = eNazev->text();
    Ter->ChceMinZ = chceMin;
    Ter->ChceMaxZ = chceMax;
    Ter->KrokVrstevnic = krokVrstevnic;
    Ter->ZvyrazneniVrstevnicPo = zvyrazneni;
    Ter->KrokMrizky = krokMrizky;
    Ter->PrvkyPrevadetBarvy = ePrvkyPrevadetBarvy->isChecked();
    Ter->PrvkyBarvaNejtmavsiBgra = ePrvkyBarvaNejtmavsi->BarvaBgra();
    Ter->PrvkyBarvaNejsvetlejsiBgra = ePrvkyBarvaNejsvetlejsi->BarvaBgra();
    Ter->BarvyListy = Barvy;
    Ter->ZjistiMeze();
    Ter->BarvaVrstevniceBgra = eBarvaVrstevnice->BarvaBgra();
    Ter->BarvaVrstevniceZvyraznenaBgra = eBarvaVrstevniceZvyraznena->BarvaBgra();
    Ter->BarvaMrizkaBgra = eBarvaMrizka->BarvaBgra();
    Ter->BarvaUsecky3DBgra = eBarvaUsecky3D->BarvaBgra();
    Ter->BarvaDulUsecky3DBgra = eBarvaDulUsecky3D->BarvaBgra();
    Ter->BarvaOdkopBgra = eBarvaOdkop->BarvaBgra();
    Ter->BarvaNasypBgra = eBarvaNasyp->BarvaBgra();
    Ter->BarvaTerenBezeZmenyBgra = eBarvaTerenBezeZmeny->BarvaBgra();
    Ter->KrokCarVykopu = krokCarVykopu;
    Ter->TloustkaVrstevnicZakladni = uint8_t(eTloustkaVrstevnicZakladni->currentIndex());
    Ter->TloustkaVrstevnicZvyraznena = uint8_t(eTloustkaVrstevnicZvyraznena->currentIndex());
    Ter->VyskyPismo = eVyskyPismo->currentText();
    Ter->VyskyVelikost = vyskyVelikost;
    Ter->VyskyTucne = eVyskyTucne->isChecked();
    Ter->VyskyKurziva = eVyskyKurziva->isChecked();
    Ter->VyskyPodtrzene = eVyskyPodtrzene->isChecked();
    Ter->VyskySkrtnute = eVyskySkrtnute->isChecked();
    Ter->VyskyVsechnaVelka = eVyskyVsechnaVelka->isChecked();
    Ter->PoznamkyPismo = ePoznamkyPismo->currentText();
    Ter->PoznamkyVelikost = poznamkyVelikost;
    Ter->PoznamkyTucne = ePoznamkyTucne->isChecked();
    Ter->PoznamkyKurziva = ePoznamkyKurziva->isChecked();
    Ter->PoznamkyPodtrzene = ePoznamkyPodtrzene->isChecked();
    Ter->PoznamkySkrtnute = ePoznamkySkrtnute->isChecked();
    Ter->PoznamkyVsechnaVelka = ePoznamkyVsechnaVelka->isChecked();
}

bool UpravTeren(tProjekt& aProjekt, iOknoProjektu* aOkno, QWidget* aRodic) {
    auto* t = aOkno ? dynamic_cast<tTeren*>(aOkno->TerenOkna()) : nullptr;
    if (!t) t = dynamic_cast<tTeren*>(aProjekt.AktivniTeren());
    if (!t) {
        ShowWarning(QStringLiteral("Projekt neobsahuje žádnou modelaci terénu."));
        return false;
    }
    const QString nazev = t->Nazev;
    TTerenForm f(aRodic);
    f.Nastav2(t, false);
    if (f.exec() != QDialog::Accepted) return false;
    if (t->Nazev != nazev) {
        tInfoOknaObj info;
        info.NastavTeren(uint32_t(t->IdPrvku()));
        PojmenovanoZobrazene(aProjekt, info, t->Nazev);
    }
    return true;
}
