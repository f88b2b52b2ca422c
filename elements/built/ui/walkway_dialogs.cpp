#include "elements/built/ui/walkway_dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>

#include "document/ui/element_dialogs.h"

using namespace vazby_poli;

namespace {

const std::vector<const char*> kZabradli = {"- žádné -", "1 příčka", "2 příčky", "3 příčky"};

/// Puts the edit of a form row beside a pair of up-down buttons that step
/// its integer by one within 0 and aNejvice (an empty edit steps from 0).
std::pair<QToolButton*, QToolButton*> PridejNahoruDolu(QFormLayout* f, QLineEdit* e, int aNejvice) {
    int radek = -1;
    QFormLayout::ItemRole role{};
    f->getWidgetPosition(e, &radek, &role);
    f->removeWidget(e);
    auto* pole = new QWidget;
    auto* h = new QHBoxLayout(pole);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    h->addWidget(e, 1);
    auto* sipky = new QVBoxLayout;
    sipky->setSpacing(0);
    h->addLayout(sipky);
    QToolButton* tlacitka[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton;
        b->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setAutoRepeat(true);
        b->setFixedSize(16, 11);
        b->setFocusPolicy(Qt::NoFocus);
        const int krok = i == 0 ? 1 : -1;
        QObject::connect(b, &QToolButton::clicked, e, [e, krok, aNejvice] {
            const int x = e->text().trimmed().toInt();
            e->setText(QString::number(std::clamp(x + krok, 0, aNejvice)));
        });
        sipky->addWidget(b);
        tlacitka[i] = b;
    }
    f->setWidget(radek, QFormLayout::FieldRole, pole);
    return {tlacitka[0], tlacitka[1]};
}

}  // namespace

template <class T>
void TLavkaForm<T>::PridejSpolecneSkupiny(QGridLayout* g, const tTextyLavky& t) {
    QFormLayout* p = NovaSkupina(g, "Postranice:", 1, 0);
    eSirkaPostranic = this->PridejRealne(p, "Šířka postran&ic:", &T::SirkaPostranic);
    eVyskaPostranic = this->PridejRealne(p, t.VyskaPostranic, &T::VyskaPostranic, {}, t.VyskaPostranicNapoveda);
    eMaterialPostranic = this->PridejMaterial(p, "Mat. postranic...", &T::MaterialPostranic);
    QFormLayout* z = NovaSkupina(g, "Zábradlí:", 0, 1);
    eVyskaZabradli = this->PridejRealne(z, "Výšk&a zábradlí:", &T::VyskaZabradli, kNezaporne);
    eRoztecZabradli = this->PridejRealne(z, t.RoztecZabradli, &T::RoztecZabradli, {}, t.RoztecZabradliNapoveda);
    ePrumerSloupkuZabradli = this->PridejRealne(z, "Průměr sloupků zá&bradlí:", &T::PrumerSloupkuZabradli);
    eZabradliVlevo = this->PridejSeznam(z, "Zábradlí v&levo:", &T::ZabradliVlevo, kZabradli);
    eZabradliVpravo = this->PridejSeznam(z, "Zábradlí vp&ravo:", &T::ZabradliVpravo, kZabradli);
    eMaterialZabradli = this->PridejMaterial(z, "Materiál zábradlí...", &T::MaterialZabradli);
    eMaterialSloupkuZabradli = this->PridejMaterial(z, "Materiál sloupků...", &T::MaterialSloupkuZabradli);
    QFormLayout* v = NovaSkupina(g, t.Vyvyseni, 1, 1);
    eNadZemiZacatek =
        this->PridejRealne(v, "Výška nad terénem na &začátku:", &T::NadZemiZacatek, {}, t.NadZemiZacatekNapoveda);
    eNadZemiKonec =
        this->PridejRealne(v, "Výška nad terénem na &konci:", &T::NadZemiKonec, {}, t.NadZemiKonecNapoveda);
    g->setRowStretch(2, 1);
}

template class TLavkaForm<tMustek>;
template class TLavkaForm<tSchody>;

TMustekForm::TMustekForm(QWidget* parent) : TLavkaForm(parent) {
    QGridLayout* g = NovaMrizka();
    QFormLayout* f = NovaSkupina(g, "Základní parametry:", 0, 0);
    eSirkaMustku = PridejRealne(f, "Celková &šířka můstku:", &tMustek::SirkaMustku, {kNejuzsiMustek, kNejsirsiMustek},
                                "Šířka můstku včetně případných postranic");
    eSirkaPrkna =
        PridejRealne(f, "Šířka jednoho &segmentu (prkna):", &tMustek::SirkaPrkna, {kNejuzsiPrkno, kNejsirsiPrkno},
                     "U prkenného můstku zadejte šířku prkna, v ostatních případech šířku segmentu, po "
                     "níž se bude můstek kreslit; doporučené hodnoty 0,2 - 0,5 m");
    eSirkaMezery = PridejRealne(f, "Šířka &mezery mezi segmenty:", &tMustek::SirkaMezery, {0, kNejsirsiMezera},
                                "0 - segmenty přiléhají těsně k sobě, čísla větší než 0 slouží pro vytvoření "
                                "mezery mezi jednotlivými prkny můstku");
    eTloustkaPrkna =
        PridejRealne(f, "&Tloušťka můstku:", &tMustek::TloustkaPrkna, {kNejtenciMustek, kNejtlustsiMustek});
    eVyskaOblouku = PridejRealne(f, "&Výška oblouku (japonský m.)", &tMustek::VyskaOblouku, {},
                                 "Výška oblouku může být kladná (oblouk nahoru), záporná (oblouk dolů) nebo 0 "
                                 "(rovný můstek)");
    eMaterial = PridejMaterial(f, "Materiál můstku...", &tMustek::Material);
    PridejSpolecneSkupiny(
        g, {"Výška pos&tranic:", "Měla by být vyšší než tloušťka můstku", "Rozt&eč sloupků zábradlí:",
            "Přibližná hodnota - sloupky budou umísťovány jen na rozhraní segmentů", "Vyvýšení můstku nad terén:",
            "Zadejte číslo větší než 0, chcete-li, aby začátek můstku byl umístěn nad terénem",
            "Zadejte číslo větší než 0, chcete-li, aby konec můstku byl umístěn nad terénem"});
    NastavFormular("Můstek, lávka", 223, eSirkaMustku);
}

void TMustekForm::ZapisNavic(tMustek& m) {
    if (m.SirkaPostranic > m.SirkaMustku) m.SirkaPostranic = m.SirkaMustku / 2;
}

TSchodyForm::TSchodyForm(QWidget* parent) : TLavkaForm(parent) {
    QGridLayout* g = NovaMrizka();
    QFormLayout* f = NovaSkupina(g, "Základní parametry:", 0, 0);
    eSirkaSchoduNaZacatku =
        PridejRealne(f, "Celková &šířka na začátku:", &tSchody::SirkaSchoduNaZacatku, {kNejuzsiSchody, kNejsirsiSchody},
                     "Šířka schodiště včetně případných postranic");
    eSirkaSchoduNaKonci =
        PridejRealne(f, "Celková &šířka na konci:", &tSchody::SirkaSchoduNaKonci, {kNejuzsiSchody, kNejsirsiSchody},
                     "Šířka schodiště včetně případných postranic");
    // a typed interval outside the up-down range is clamped into it
    ePodestaPo0 = PridejCele(f, "Po kolika stupních dát pod&estu:", &tSchody::PodestaPo, {0, kNejviceStupnuDoPodesty},
                             "0 znamená, že podesty nebudou do schodiště vkládány vůbec. POZOR - pokud podesty "
                             "použijete, doporučujeme vyvýšit schodiště nad terén, nebo pod ním terén snížit, aby "
                             "se část schodiště nezobrazovala pod povrchem terénu.");
    std::tie(ePodestaPoNahoru, ePodestaPoDolu) = PridejNahoruDolu(f, ePodestaPo0, kNejviceStupnuDoPodesty);
    eTloustkaStupne = PridejRealne(f, "&Tloušťka stupňů (0 = plné):", &tSchody::TloustkaStupne, {0, kNejtlustsiStupen},
                                   "0 = plné stupně, jinak zadejte tloušťku stupně (např. prken apod.)");
    eDelkaKroku = PridejRealne(f, "&Délka kroku (pro výpočty):", &tSchody::DelkaKroku,
                               {kNejkratsiKrokSchodu, kNejdelsiKrokSchodu},
                               "Délka kroků se používá pro výpočet stupňů a určuje délku případných podest");
    eMaterial = PridejMaterial(f, "Materiál stupňů...", &tSchody::Material);
    PridejSpolecneSkupiny(
        g, {"Vý&ška postranic:", nullptr, "Rozte&č sloupků zábradlí:",
            "Přibližná hodnota - sloupky budou umísťovány jen uprostřed stupňů či podest",
            "Vyvýšení schodiště nad terén:",
            "Zadejte číslo větší než 0, chcete-li, aby začátek schodiště byl umístěn nad terénem",
            "Zadejte číslo větší než 0, chcete-li, aby konec schodiště byl umístěn nad terénem"});
    NastavFormular("Schody", 237, eSirkaSchoduNaZacatku);
}

void TSchodyForm::ZapisNavic(tSchody& s) {
    const double uzsi = std::min(s.SirkaSchoduNaZacatku, s.SirkaSchoduNaKonci);
    if (2 * s.SirkaPostranic > uzsi) s.SirkaPostranic = uzsi / 2;
}

void InstalujDialogyChodniku() {
    RegisterElementDialog(kKodMustek, []() -> QDialog* { return new TMustekForm; });
    RegisterElementDialog(kKodSchody, []() -> QDialog* { return new TSchodyForm; });
}
