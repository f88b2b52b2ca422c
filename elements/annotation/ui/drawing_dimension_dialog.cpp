#include "elements/annotation/ui/drawing_dimension_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <vector>

#include "core/number_format.h"
#include "core/ui/multi_selection_widgets.h"
#include "core/ui/number_edits.h"
#include "document/element_list.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/ui/line_end_mark_picker.h"

namespace {

constexpr int kSklonSvahu = 8;
constexpr int kProcenta = 5;

QComboBox* Seznam(QWidget* rodic, const QStringList& polozky) {
    auto* c = new QComboBox(rodic);
    c->addItems(polozky);
    c->setMaxVisibleItems(20);
    c->setCurrentIndex(-1);
    return c;
}

}  // namespace

TKotaVykresuForm::TKotaVykresuForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QString::fromUtf8("Kóta na výkrese"));
    setObjectName(QStringLiteral("TKotaVykresuForm"));
    auto* sloupce = new QHBoxLayout();
    fHlavniLayout->addLayout(sloupce);
    auto* vlevo = new QVBoxLayout();
    auto* vpravo = new QVBoxLayout();
    sloupce->addLayout(vlevo, 1);
    sloupce->addLayout(vpravo, 1);

    auto radek = [](QFormLayout* f, const QString& popis, QWidget* w, const char* jmeno) {
        w->setObjectName(QString::fromLatin1(jmeno));
        auto* l = new QLabel(popis);
        l->setBuddy(w);
        f->addRow(l, w);
    };
    auto edit = [this](const QString& napoveda = QString()) {
        auto* e = new QLineEdit(pHlavni);
        e->setToolTip(napoveda);
        return e;
    };
    auto* hodnota = new QGroupBox(QString::fromUtf8("Kóta:"), pHlavni);
    auto* fHodnota = new QFormLayout(hodnota);
    eDruh = Seznam(hodnota, {QString::fromUtf8("šikmá"), QString::fromUtf8("vodorovná"), QString::fromUtf8("svislá"),
                             QString::fromUtf8("jednoduchá"), QString::fromUtf8("souřadnice X"),
                             QString::fromUtf8("souřadnice Y"), QString::fromUtf8("souřadnice X a Y"),
                             QString::fromUtf8("výška relativní (Z)"), QString::fromUtf8("sklon svahu (%)"),
                             QString::fromUtf8("souřadnice JTSK"), QString::fromUtf8("výška nadmořská")});
    eDruh->setToolTip(QString::fromUtf8(
        "Jednoduchá kóta neobsahuje žádné vynášecí čáry. Vodorovná a svislá neměří přímou vzdálenost bodů, ale "
        "jen vzdálenost ve vodorovném resp. svislém směru."));
    radek(fHodnota, QString::fromUtf8("&Druh kóty:"), eDruh, "eDruh");
    ePocetDesetinnychMist = edit();
    radek(fHodnota, QString::fromUtf8("Počet desetinných &míst:"), ePocetDesetinnychMist, "ePocetDesetinnychMist");
    ePonechatKoncoveNuly = new QCheckBox(QString::fromUtf8("Ponechat koncové &nuly"), hodnota);
    ePonechatKoncoveNuly->setToolTip(
        QString::fromUtf8("Zapněte, pokud chcete v číselném údaji ponechat všechny nuly za desetinným oddělovačem"));
    fHodnota->addRow(ePonechatKoncoveNuly);
    eJednotka = Seznam(hodnota, {QString::fromUtf8("m - metr"), QString::fromUtf8("km - kilometr"),
                                 QString::fromUtf8("dm - decimetr"), QString::fromUtf8("cm - centimetr"),
                                 QString::fromUtf8("mm - milimetr"), QString::fromUtf8("% - procenta")});
    eJednotka->setToolTip(QString::fromUtf8("Jednotka, ve které se má údaj vyjádřit"));
    radek(fHodnota, QString::fromUtf8("Vyjádřit v jednotce:"), eJednotka, "eJednotka");
    eUvadetJednotku = new QCheckBox(QString::fromUtf8("Uvádět jednotku"), hodnota);
    fHodnota->addRow(eUvadetJednotku);
    eHodnota = edit(QString::fromUtf8("Zapsáním hodnoty můžete upravit velikost či umístění kóty (podle druhu kóty)"));
    radek(fHodnota, QString::fromUtf8("Př&esná hodnota:"), eHodnota, "eHodnota");
    vlevo->addWidget(hodnota);

    auto* text = new QGroupBox(QString::fromUtf8("Text:"), pHlavni);
    auto* fText = new QFormLayout(text);
    ePismo = new QComboBox(text);
    ePismo->setEditable(true);
    ePismo->addItems(QFontDatabase::families());
    ePismo->setMaxVisibleItems(20);
    ePismo->setCurrentIndex(-1);
    radek(fText, QString::fromUtf8("&Písmo:"), ePismo, "ePismo");
    eVelikostPisma = edit();
    radek(fText, QString::fromUtf8("&Velikost písma:"), eVelikostPisma, "eVelikostPisma");
    ePredponaTextu = edit(QString::fromUtf8("Text, který bude vytištěn před číselným údajem kóty"));
    radek(fText, QString::fromUtf8("Text před kótou:"), ePredponaTextu, "ePredponaTextu");
    ePriponaTextu = edit(QString::fromUtf8("Text, který bude vytištěn za číselným údajem kóty"));
    radek(fText, QString::fromUtf8("Text za kótou:"), ePriponaTextu, "ePriponaTextu");
    eOdsazeniTextu = edit(QString::fromUtf8("Mezera mezi textem a kótovací čarou; 0 = žádná mezera"));
    radek(fText, QString::fromUtf8("Odsazení textu od kótovací čáry:"), eOdsazeniTextu, "eOdsazeniTextu");
    eZarovnaniHorizontalni = Seznam(text, {QString::fromUtf8("- ručně -"), QString::fromUtf8("doleva"),
                                           QString::fromUtf8("na střed"), QString::fromUtf8("doprava")});
    radek(fText, QString::fromUtf8("Vodorovné umístění textu:"), eZarovnaniHorizontalni, "eZarovnaniHorizontalni");
    eZarovnaniVertikalni = Seznam(text, {QString::fromUtf8("nad čarou"), QString::fromUtf8("pod čarou")});
    radek(fText, QString::fromUtf8("Svislé umístění textu:"), eZarovnaniVertikalni, "eZarovnaniVertikalni");
    vlevo->addWidget(text);
    vlevo->addStretch(1);

    auto* cary = new QGroupBox(QString::fromUtf8("Čáry a hraniční značky:"), pHlavni);
    auto* fCary = new QFormLayout(cary);
    frSipka1 = NovyVyberZnacky(cary);
    radek(fCary, QString::fromUtf8("1. značka:"), frSipka1, "frSipka1");
    frSipka2 = NovyVyberZnacky(cary);
    radek(fCary, QString::fromUtf8("2. značka:"), frSipka2, "frSipka2");
    eVelikostSipky = edit();
    radek(fCary, QString::fromUtf8("&Velikost hraničních značek:"), eVelikostSipky, "eVelikostSipky");
    const QString napovedaVynaseci = QString::fromUtf8("U jednoduché kóty se vynášecí čáry neuplatní");
    eVynaseciCara1 = new QCheckBox(QString::fromUtf8("1. vynášecí čára"), cary);
    eVynaseciCara2 = new QCheckBox(QString::fromUtf8("2. vynášecí čára"), cary);
    eKotovaciCara = new QCheckBox(QString::fromUtf8("Kótovací čára"), cary);
    for (QCheckBox* c : {eVynaseciCara1, eVynaseciCara2}) c->setToolTip(napovedaVynaseci);
    for (QCheckBox* c : {eVynaseciCara1, eVynaseciCara2, eKotovaciCara}) fCary->addRow(c);
    ePresahVynaseciCary = edit(QString::fromUtf8("O kolik budou vynášecí čáry přesahovat přes čáru kótovací"));
    radek(fCary, QString::fromUtf8("Přesah vynášecích čár:"), ePresahVynaseciCary, "ePresahVynaseciCary");
    eOdsazeniVynaseciCary =
        edit(QString::fromUtf8("Jak daleko od zaměřených bodů budou vynášecí čáry začínat (0 = přesně v bodech)"));
    radek(fCary, QString::fromUtf8("Odsazení vynášecích čar:"), eOdsazeniVynaseciCary, "eOdsazeniVynaseciCary");
    vpravo->addWidget(cary);
    vpravo->addStretch(1);

    for (QComboBox* c : {eDruh, eZarovnaniHorizontalni, eZarovnaniVertikalni})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!Programove) eDruhChange();
        });
}

QList<QCheckBox*> TKotaVykresuForm::Zaskrtavatka() const {
    return {ePonechatKoncoveNuly, eUvadetJednotku, eVynaseciCara1, eVynaseciCara2, eKotovaciCara};
}

void TKotaVykresuForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const std::vector<tKotaVykresu*> k = PrvkyDruhu<tKotaVykresu>(v);
    if (k.empty()) return;
    Programove = true;
    const tKotaVykresu& a = *k.front();

    auto seznam = [&](QComboBox* c, bool shodne, int hodnota) {
        c->setCurrentIndex(shodne && hodnota >= 0 && hodnota < c->count() ? hodnota : -1);
    };
    seznam(eDruh, VsechnyShodne(k, [](const tKotaVykresu& x) { return x.Druh; }), a.Druh);
    seznam(eJednotka, VsechnyShodne(k, [](const tKotaVykresu& x) { return x.Jednotka; }), a.Jednotka);
    seznam(eZarovnaniHorizontalni, VsechnyShodne(k, [](const tKotaVykresu& x) { return x.ZarovnaniHorizontalni; }),
           a.ZarovnaniHorizontalni);
    seznam(eZarovnaniVertikalni, VsechnyShodne(k, [](const tKotaVykresu& x) { return x.ZarovnaniVertikalni; }),
           a.ZarovnaniVertikalni);
    seznam(frSipka1, VsechnyShodne(k, [](const tKotaVykresu& x) { return x.Sipka1; }), int(a.Sipka1));
    seznam(frSipka2, VsechnyShodne(k, [](const tKotaVykresu& x) { return x.Sipka2; }), int(a.Sipka2));

    auto cislo = [&](QLineEdit* e, double tKotaVykresu::*pole) {
        e->setText(VsechnyShodne(k, [pole](const tKotaVykresu& x) { return x.*pole; }) ? FloatToStr(a.*pole)
                                                                                       : QString());
    };
    cislo(eVelikostPisma, &tKotaVykresu::VelikostPisma);
    cislo(eVelikostSipky, &tKotaVykresu::VelikostSipky);
    cislo(ePresahVynaseciCary, &tKotaVykresu::PresahVynaseciCary);
    cislo(eOdsazeniVynaseciCary, &tKotaVykresu::OdsazeniVynaseciCary);
    cislo(eOdsazeniTextu, &tKotaVykresu::OdsazeniTextu);
    ePocetDesetinnychMist->setText(VsechnyShodne(k, [](const tKotaVykresu& x) { return x.PocetDesetinnychMist; })
                                       ? QString::number(a.PocetDesetinnychMist)
                                       : QString());
    const bool pismo = VsechnyShodne(k, [](const tKotaVykresu& x) { return x.Pismo; });
    ePismo->setCurrentIndex(pismo ? ePismo->findText(a.Pismo) : -1);
    ePismo->setEditText(pismo ? a.Pismo : QString());
    ePredponaTextu->setText(VsechnyShodne(k, [](const tKotaVykresu& x) { return x.PredponaTextu; }) ? a.PredponaTextu
                                                                                                    : QString());
    ePriponaTextu->setText(VsechnyShodne(k, [](const tKotaVykresu& x) { return x.PriponaTextu; }) ? a.PriponaTextu
                                                                                                  : QString());

    SetCheckBoxesAllowGrayed(Zaskrtavatka(), k.size() > 1);
    auto priznak = [&](QCheckBox* c, bool tKotaVykresu::*pole) {
        ShowCommonCheck(c, a.*pole,
                        VsechnyShodne(k, [pole](const tKotaVykresu& x) { return x.*pole; }) ? a.*pole : !(a.*pole));
    };
    priznak(ePonechatKoncoveNuly, &tKotaVykresu::PonechatKoncoveNuly);
    priznak(eUvadetJednotku, &tKotaVykresu::UvadetJednotku);
    priznak(eVynaseciCara1, &tKotaVykresu::VynaseciCara1);
    priznak(eVynaseciCara2, &tKotaVykresu::VynaseciCara2);
    priznak(eKotovaciCara, &tKotaVykresu::KotovaciCara);

    // The value: the second dimension's, replaced by each further one that
    // differs from the first; shown when the two agree within the tolerance.
    const double hA = a.HodnotaKoty(0, true);
    double hB = k.size() > 1 ? k[1]->HodnotaKoty(0, true) : hA;
    for (size_t i = 2; i < k.size(); ++i) {
        const double h = k[i]->HodnotaKoty(0, true);
        if (h != hA) hB = h;
    }
    const bool stejne = std::abs(hA - hB) <= std::max(1e-12 * std::min(std::abs(hA), std::abs(hB)), 1e-12);
    eHodnota->setText(stejne ? FloatToStr(hA) : QString());

    oPredponaTextu = ePredponaTextu->text();
    oPriponaTextu = ePriponaTextu->text();
    oHodnotaPuvodni = eHodnota->text();
    PovolHodnotu();
    Programove = false;
}

void TKotaVykresuForm::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    PovolHodnotu();
}

void TKotaVykresuForm::PovolHodnotu() {
    const int druh = eDruh->currentIndex();
    eHodnota->setEnabled(druh >= 0 && druh <= 5);
}

void TKotaVykresuForm::eDruhChange() {
    const int druh = eDruh->currentIndex();
    if (druh == kSklonSvahu) {
        eJednotka->setCurrentIndex(kProcenta);
        eUvadetJednotku->setCheckState(Qt::Checked);
    } else if (druh >= 0 && druh <= 7 && eJednotka->currentIndex() == kProcenta) {
        eJednotka->setCurrentIndex(0);
    }
    PovolHodnotu();
}

void TKotaVykresuForm::PrectiOvladace() {
    // The value is read only where it can be used: a disabled edit keeps
    // whatever it holds out of the way.
    fHodnota = eHodnota->isEnabled() ? EditFloatOrZero(eHodnota) : 0;
    fVelikostPisma = EditSizeOrZero(eVelikostPisma);
    fVelikostSipky = EditSizeOrZero(eVelikostSipky);
    fPresah = EditSizeOrZero(ePresahVynaseciCary);
    fOdsazeniVynaseci = EditSizeOrZero(eOdsazeniVynaseciCary);
    fOdsazeniTextu = EditSizeOrZero(eOdsazeniTextu);
    fPocetDesetinnychMist = ControlInt16OrZero(ePocetDesetinnychMist);
}

void TKotaVykresuForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* k = dynamic_cast<tKotaVykresu*>(&aPrvek);
    if (!k) return;
    if (eDruh->currentIndex() >= 0) k->Druh = int16_t(eDruh->currentIndex());
    if (Vyplneno(eVelikostPisma->text())) k->VelikostPisma = fVelikostPisma;
    if (Vyplneno(ePismo->currentText())) k->Pismo = ePismo->currentText().trimmed();
    if (frSipka1->currentIndex() >= 0) k->Sipka1 = tSipkaKoty(frSipka1->currentIndex());
    if (frSipka2->currentIndex() >= 0) k->Sipka2 = tSipkaKoty(frSipka2->currentIndex());
    if (Vyplneno(eVelikostSipky->text())) k->VelikostSipky = fVelikostSipky;
    auto priznak = [](const QCheckBox* c, bool& pole) {
        if (c->checkState() != Qt::PartiallyChecked) pole = c->checkState() == Qt::Checked;
    };
    priznak(eVynaseciCara1, k->VynaseciCara1);
    priznak(eVynaseciCara2, k->VynaseciCara2);
    priznak(eKotovaciCara, k->KotovaciCara);
    if (Vyplneno(ePresahVynaseciCary->text())) k->PresahVynaseciCary = fPresah;
    if (Vyplneno(eOdsazeniVynaseciCary->text())) k->OdsazeniVynaseciCary = fOdsazeniVynaseci;
    if (Vyplneno(eOdsazeniTextu->text())) k->OdsazeniTextu = fOdsazeniTextu;
    // A text is written when the user changed it: clearing a shown one clears it everywhere.
    if (ePredponaTextu->text() != oPredponaTextu) k->PredponaTextu = ePredponaTextu->text();
    if (ePriponaTextu->text() != oPriponaTextu) k->PriponaTextu = ePriponaTextu->text();
    // The value is taken in the unit the dimension was shown in, before the unit changes.
    if (eHodnota->isEnabled() && Vyplneno(eHodnota->text()) && eHodnota->text() != oHodnotaPuvodni)
        k->NastavKotuNaHodnotu(fHodnota);
    if (Vyplneno(ePocetDesetinnychMist->text())) k->PocetDesetinnychMist = fPocetDesetinnychMist;
    priznak(ePonechatKoncoveNuly, k->PonechatKoncoveNuly);
    if (eJednotka->currentIndex() >= 0) k->Jednotka = int16_t(eJednotka->currentIndex());
    priznak(eUvadetJednotku, k->UvadetJednotku);
    if (eZarovnaniHorizontalni->currentIndex() >= 0)
        k->ZarovnaniHorizontalni = uint8_t(eZarovnaniHorizontalni->currentIndex());
    if (eZarovnaniVertikalni->currentIndex() >= 0)
        k->ZarovnaniVertikalni = uint8_t(eZarovnaniVertikalni->currentIndex());
}
