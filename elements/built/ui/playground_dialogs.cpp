#include "elements/built/ui/playground_dialogs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/ui/colour_swatch.h"
#include "document/ui/element_dialogs.h"

using namespace vazby_poli;

TLavickaForm::TLavickaForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    QGridLayout* g = NovaMrizka();
    QFormLayout* f = NovaSkupina(g, nullptr, 0, 0, 5);
    eDelka = PridejRealne(f, "&Délka:", &tLavicka::Delka);
    eSirka = PridejRealne(f, "&Šířka:", &tLavicka::Sirka);
    eVyska = PridejRealne(f, "&Výška:", &tLavicka::Vyska);
    eOperatko = PridejZaskrtnuti(f, "O&pěrátko", &tLavicka::Operatko);
    eNadTerenem = PridejRealne(f, "Nad terénem:", &tPrvekPudorysu::NadTerenem, kVyskaPrvku,
                               "Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro jeho umístění na "
                               "střešní zahradě apod.)");
    matSedatko = PridejMaterial(f, "&Materiál...", &tLavicka::MaterialSedatko);
    matNozicky = PridejMaterial(f, "&Nožičky...", &tLavicka::MaterialNozicky);
    frSrafovani = PridejSrafovani(new TfrSrafovaniFrame, &tLavicka::Srafovani);
    f->addRow(frSrafovani);

    QFormLayout* n = NovaSkupina(g, "Rozměry nožiček:", 0, 1);
    eNozickyDelka = PridejRealne(n, "Délka:", &tLavicka::NozickyDelka);
    eNozickySirka = PridejRealne(n, "Šířka:", &tLavicka::NozickySirka);
    QFormLayout* o = NovaSkupina(g, "Vzdálenost nožiček od kraje:", 1, 1);
    eOdsazeniNozicekDelka = PridejRealne(o, "Podélná:", &tLavicka::OdsazeniNozicekDelka);
    eOdsazeniNozicekSirka = PridejRealne(o, "Příčná:", &tLavicka::OdsazeniNozicekSirka);
    QFormLayout* s = NovaSkupina(g, "Sedátko:", 2, 1);
    eSedatkoTloustka = PridejRealne(s, "Tloušťka:", &tLavicka::SedatkoTloustka);
    QFormLayout* p = NovaSkupina(g, "Opěrátko:", 3, 1);
    eOperatkoTloustka = PridejRealne(p, "Tloušťka:", &tLavicka::OperatkoTloustka);
    eOperatkoSpodek = PridejRealne(p, "Spodek:", &tLavicka::OperatkoSpodek);
    eOperatkoVrsek = PridejRealne(p, "Vršek:", &tLavicka::OperatkoVrsek);
    g->setRowStretch(4, 1);
    NastavFormular("Lavička", 76, eDelka);
}

THoupackaForm::THoupackaForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    QFormLayout* f = NovaSkupina(NovaMrizka(), nullptr, 0, 0);
    eDelka = PridejRealne(f, "&Délka:", &tHoupacka::Delka);
    eBarva = PridejBarvu(f, "&Barva houpačky", &tHoupacka::Barva);
    fHlavniLayout->addStretch(1);
    NastavFormular("Houpačka", 53, eDelka);
}

TKolotocForm::TKolotocForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    QFormLayout* f = NovaSkupina(NovaMrizka(), nullptr, 0, 0);
    ePrumer = PridejRealne(f, "&Průměr:", &tKolotoc::Prumer);
    eVyska = PridejRealne(f, "&Výška:", &tKolotoc::vyska, {}, nullptr, tCteni::Povinne);
    // below 3 sides the platform is round; more than 100 draw as a circle anyway
    ePocetStran = PridejCele(f, "Počet &stran:", &tKolotoc::PocetStran, {}, 
                             "Zadejte 0 pro kulatý kolotoč, nebo číslo větší nebo rovno 3.", tCteni::Povinne,
                             [](int64_t x) -> int64_t { return x < 3 ? 0 : std::min<int64_t>(x, 100); });
    f->addRow(QString(), new QLabel(QString::fromUtf8("(0 = kulatý)")));
    eBarva = PridejBarvu(f, "&Barva kolotoče", &tKolotoc::barva);
    fHlavniLayout->addStretch(1);
    NastavFormular("Kolotoč", 68, ePrumer);
}

TProlezackaForm::TProlezackaForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    QFormLayout* f = NovaSkupina(NovaMrizka(), nullptr, 0, 0);
    eSirka = PridejRealne(f, "&Šířka:", &tProlezacka::Sirka);
    eDelka = PridejRealne(f, "&Délka:", &tProlezacka::Delka);
    eVyska = PridejRealne(f, "&Výška:", &tProlezacka::Vyska);
    eBarva = PridejBarvu(f, "&Barva prolézačky", &tProlezacka::BarvaBgra, true);
    fHlavniLayout->addStretch(1);
    NastavFormular("Prolézačka", 132, eSirka);
}

void InstalujDialogyHrist() {
    RegisterElementDialog(kKodLavicka, []() -> QDialog* { return new TLavickaForm; });
    RegisterElementDialog(kKodHoupacka, []() -> QDialog* { return new THoupackaForm; });
    RegisterElementDialog(kKodKolotoc, []() -> QDialog* { return new TKolotocForm; });
    RegisterElementDialog(kKodProlezacka, []() -> QDialog* { return new TProlezackaForm; });
}
