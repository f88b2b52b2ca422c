/*
 * Sets up the property dialogs of the clothes dryer, the parasol and the pennant and registers
 * their factories. Each row is described by one call that names the label, the element's field
 * and, for numbers, mostly the limits and a hint, so control and field cannot drift apart. Rows go
 * into groups placed on a grid, and NastavFormular closes each constructor.
 */
#include "elements/built/ui/garden_equipment_dialogs.h"

#include <QFormLayout>
#include <QGridLayout>
#include <algorithm>

#include "document/ui/element_dialogs.h"

using namespace vazby_poli;

namespace {
// A lower limit above zero is for sizes that must not vanish. Fields where 0 has a meaning of its
// own, such as a hidden pole, use kNezaporne instead.
constexpr tMez kAspon1cm{0.01, kBezMeze};
// Shared by unlike fields: the number of wires of the dryer and the heights and width of the
// pennant. Changing it for one changes it for the others.
constexpr tMez kDo100{0, 100};
constexpr const char* kBezPodstavce = "Zadejte 0, pokud podstavec nechcete zobrazit";
}  // namespace

TSusakForm::TSusakForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    QFormLayout* f = NovaSkupina(NovaMrizka(), nullptr, 0, 0);
    eVyskaSloupku = PridejRealne(f, "&Výška upevnění ramen:", &tSusak::VyskaSloupku, kAspon1cm,
                                 "V jaké výšce nad zemí jsou upevněna ramena sušáku");
    // Limited on its own and not compared with the mounting height, because the arms may slope
    // down as well as up.
    eVyska = PridejRealne(f, "Výška, v níž končí &ramena:", &tSusak::Vyska, kAspon1cm,
                          "Výška, v níž se nacházejí volné konce ramen; výška může být i nižší než upevnění ramen");
    // This is a distance above the arms and not a height above the ground, so zero is allowed.
    eVyskaVzper = PridejRealne(
        f, "Výška sloupku pro v&zpěry:", &tSusak::VyskaVzper, kNezaporne,
        "Pokud jsou ramena držena vzpěrami, zadejte, v jaké výšce nad rameny jsou vzpěry ukotveny");
    eSirka = PridejRealne(f, "&Šířka sušáku:", &tSusak::Sirka, kAspon1cm);
    eDelka = PridejRealne(f, "&Délka sušáku:", &tSusak::Delka, kAspon1cm);
    ePrumerSloupku = PridejRealne(f, "&Tloušťka sloupku:", &tSusak::PrumerSloupku, kAspon1cm);
    ePocetDratu = PridejCele(f, "&Počet drátů:", &tSusak::PocetDratu, kDo100);
    Mat = PridejMaterial(f, "&Materiál...", &tSusak::Material);
    eBarvaDratu = PridejBarvu(f, "&Barva drátů", &tSusak::BarvaDratuBgra, true);
    fHlavniLayout->addStretch(1);
    // Comes last because the edit passed to it must already exist.
    NastavFormular("Sušák na prádlo", 242, eVyskaSloupku);
}

TSlunecnikForm::TSlunecnikForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    QGridLayout* g = NovaMrizka();
    // The upper part fills the left column over two rows, beside the pole and the base stacked in
    // the right column.
    QFormLayout* h = NovaSkupina(g, "Horní část slunečníku:", 0, 0, 2);
    eVyska = PridejRealne(h, "&Výška (u kraje):", &tSlunecnik::Vyska, kAspon1cm,
                          "V jaké výšce nad zemí končí ramena slunečníku (volán se nepočítá)");
    ePrumer = PridejRealne(h, "&Průměr:", &tSlunecnik::Prumer, {0.1, kBezMeze},
                           "Průměr slunečníku (průměr kružnice opsané)");
    // Three sides are the fewest that form a polygon.
    ePocetStran = PridejCele(h, "Poč&et stran:", &tSlunecnik::PocetStran, {3, kBezMeze});
    // The slope is measured from the horizontal and has to stay short of 90 degrees, where the
    // rise has no finite value. At 85 degrees the rise is already about 11.4 times the radius.
    eSklonStrechy = PridejRealne(h, "Sk&lon [°]:", &tSlunecnik::SklonStrechy, {0, 85},
                                 "Sklon horní části slunečníku; 0° by byla vodorovná horní část");
    eVyskaVolanu = PridejRealne(
        h, "Výška volánu:", &tSlunecnik::VyskaVolanu, kNezaporne,
        "Volán je látka visíci z okraje slunečníku; zadejte 0, pokud je slunečník bez volánu");
    MatSlunecniku = PridejMaterial(h, "Materiál pota&hu...", &tSlunecnik::MaterialSlunecniku);
    QFormLayout* t = NovaSkupina(g, "Středová tyč:", 0, 1);
    ePrumerSloupku = PridejRealne(t, "Průměr středové tyče:", &tSlunecnik::PrumerSloupku, kNezaporne,
                                  "Zadejte 0, pokud tyč nechcete zobrazit");
    MatSloupku = PridejMaterial(t, "Materiál tyče...", &tSlunecnik::MaterialSloupku);
    QFormLayout* p = NovaSkupina(g, "Podstavec:", 1, 1);
    eVyskaPodstavce = PridejRealne(p, "Výška podstavce:", &tSlunecnik::VyskaPodstavce, kNezaporne, kBezPodstavce);
    // One field serves both shapes: the diameter of a round base or the side of a square one, as
    // the check box below decides.
    ePrumerPodstavce =
        PridejRealne(p, "Průměr/strana podstavce:", &tSlunecnik::PrumerPodstavce, kNezaporne, kBezPodstavce);
    eKulatyPodstavec = PridejZaskrtnuti(p, "Kulatý podstavec", &tSlunecnik::KulatyPodstavec);
    MatPodstavce = PridejMaterial(p, "Mat. podstavce...", &tSlunecnik::MaterialPodstavce);
    // Row 2 holds no group and takes the spare height, which keeps the groups at the top; the
    // other two dialogs use a stretch in the main layout for this.
    g->setRowStretch(2, 1);
    NastavFormular("Slunečník", 243);
}

TPraporekForm::TPraporekForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    QFormLayout* f = NovaSkupina(NovaMrizka(), nullptr, 0, 0);
    eVyskaTyce = PridejRealne(f, "&Výška tyče:", &tPraporek::VyskaTyce, kDo100);
    ePrumerTyce = PridejRealne(f, "&Průměr tyče:", &tPraporek::PrumerTyce, {0, 2});
    MatTyce = PridejMaterial(f, "&Materiál tyče...", &tPraporek::MaterialTyce);
    eVyskaPraporku = PridejRealne(f, "Výšk&a praporku:", &tPraporek::VyskaPraporku, kDo100);
    eSirkaPraporku = PridejRealne(f, "Šíř&ka praporku:", &tPraporek::SirkaPraporku, kDo100);
    MatPraporku = PridejMaterial(f, "Mat. prapork&u...", &tPraporek::MaterialPraporku);
    // No limits are passed here, unlike for the pennant's other numbers.
    eNadZemi = PridejRealne(f, "&Nad terénem:", &tPraporek::NadZemi);
    fHlavniLayout->addStretch(1);
    NastavFormular("Praporek", 244, eVyskaTyce);
}

void InstalujDialogyZahradnihoVybaveni() {
    RegisterElementDialog(kKodSusak, []() -> QDialog* { return new TSusakForm; });
    RegisterElementDialog(kKodSlunecnik, []() -> QDialog* { return new TSlunecnikForm; });
    RegisterElementDialog(kKodPraporek, []() -> QDialog* { return new TPraporekForm; });
}
