/*
 * Shows the program's configuration on pages of controls and puts the edited values into force on
 * OK. The constructor builds the pages with the small helpers below, then Napln copies the current
 * configuration into the controls. On OK, Precti makes a new configuration from a copy of the
 * current one plus the controls, and aOkExecute installs it as a whole; until then Config() is
 * only read. Programove is raised while the code itself writes into linked controls, to keep their
 * handlers from answering each other. The language of the plant database takes its own way,
 * through the callbacks in fSluzby.
 */
#include "shell/ui/settings_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "document/ui/element_field_bindings.h"
#include "core/ini_file.h"
#include "core/number_format.h"
#include "core/ui/form_helpers.h"
#include "core/ui/number_edits.h"
#include "document/ui/opacity_frames.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/shell_open.h"
#include "platform/user_interaction.h"
#include "shell/config.h"
#include "shell/folders.h"
#include "shell/startup.h"
#include "shell/ui/colour_scheme_frame.h"

namespace {

QString U(const char* a) { return QString::fromUtf8(a); }

// Shared by the WMS, print and PDF lists. The WMS list offers nothing but these entries and Precti
// limits its value to 50 to 800, so an entry above 800 added here would be stored as 800.
const QStringList kRozliseni = {QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200"),
                                QStringLiteral("250"), QStringLiteral("300"), QStringLiteral("400"),
                                QStringLiteral("500"), QStringLiteral("600"), QStringLiteral("800")};

/// A page of the dialog: its controls in a form that scrolls when the
/// window is small.
QFormLayout* NovaStranka(QTabWidget* aStranky, const char* aJmeno, const char* aTitulek, int aKontext) {
    // The scroll area is the tab and owns obsah once setWidget has taken it; the form layout sits
    // on obsah, which is why Rodic(f) gives the parent for new controls. The content follows the
    // width of the page and there is no horizontal bar, so the fixed widths used below have to fit
    // the page.
    auto* obal = new QScrollArea(aStranky);
    obal->setObjectName(QString::fromLatin1(aJmeno));
    obal->setWidgetResizable(true);
    obal->setFrameShape(QFrame::NoFrame);
    obal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    obal->setProperty("HelpContext", aKontext);
    auto* obsah = new QWidget(obal);
    auto* f = new QFormLayout(obsah);
    f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    f->setRowWrapPolicy(QFormLayout::DontWrapRows);
    obal->setWidget(obsah);
    aStranky->addTab(obal, U(aTitulek));
    return f;
}

QWidget* Rodic(QFormLayout* f) { return f->parentWidget(); }

QLineEdit* Edit(QFormLayout* f, const char* aPopis, int aSirka = 80) {
    auto* e = new QLineEdit(Rodic(f));
    e->setFixedWidth(aSirka);
    // This form of addRow makes the field the buddy of the label it creates, so an & in aPopis
    // gives a keyboard shortcut: with "Šířka obrazu na &monitoru (mm):" Alt+M jumps to the edit.
    f->addRow(U(aPopis), e);
    return e;
}

QSpinBox* Cislo(QFormLayout* f, const char* aPopis, tRozsahNastaveni<int32_t> aRozsah) {
    auto* e = new QSpinBox(Rodic(f));
    // The spin box itself keeps the value within aRozsah, both when Napln sets one out of range
    // and when the user types; Precti therefore takes these values without limiting them again.
    e->setRange(aRozsah.Od, aRozsah.Do);
    e->setFixedWidth(70);
    f->addRow(U(aPopis), e);
    return e;
}

QCheckBox* Zaskrtavatko(QFormLayout* f, const char* aText) {
    auto* e = new QCheckBox(U(aText), Rodic(f));
    f->addRow(e);
    return e;
}

QComboBox* Seznam(QFormLayout* f, const char* aPopis, const QStringList& aPolozky, bool aEditovatelny = false) {
    auto* e = new QComboBox(Rodic(f));
    e->addItems(aPolozky);
    e->setEditable(aEditovatelny);
    f->addRow(U(aPopis), e);
    return e;
}

QStringList Polozky(std::initializer_list<const char*> a) {
    // The order matters: for the groups and lists whose index is stored, the position of a text
    // here is the number Napln selects and Precti writes, so moving an entry changes the meaning
    // of configurations already saved.
    QStringList l;
    for (const char* t : a) l << U(t);
    return l;
}

QLabel* Poznamka(QFormLayout* f, const char* aText) {
    auto* l = new QLabel(U(aText), Rodic(f));
    l->setWordWrap(true);
    QFont p = l->font();
    p.setItalic(true);
    l->setFont(p);
    // a wrapped label in a form gets the height of its width only when both are fixed
    l->setFixedWidth(620);
    // Measured last, because heightForWidth depends on the text, the wrapping and the italic font
    // set above; a font changed after this line could leave the text cut off or a gap below it.
    l->setFixedHeight(l->heightForWidth(620));
    f->addRow(l);
    return l;
}

bool JeCislo(const QString& aText, double& aHodnota) {
    return TryStrToFloat(aText.trimmed(), UserNumberFormat(), aHodnota);
}

int Omez(int v, int aOd, int aDo) { return std::clamp(v, aOd, aDo); }

/// A folder label that opens its folder when clicked, unless it shows "-".
QLabel* SlozkaVPouziti(QWidget* aRodic) {
    auto* l = new QLabel(aRodic);
    l->setTextFormat(Qt::RichText);
    // The link carries the folder itself, so the handler needs no state and keeps working when
    // UkazSlozku later puts another folder into the label. With "-" there is no link and nothing
    // to click.
    QObject::connect(l, &QLabel::linkActivated, l, [](const QString& slozka) { ShellOpen(slozka); });
    return l;
}

void UkazSlozku(QLabel* aStitek, const QString& aSlozka) {
    if (aSlozka.isEmpty()) {
        aStitek->setText(QStringLiteral("-"));
        return;
    }
    // Both texts are escaped because the label reads HTML, where a bare & or an angle bracket in a
    // folder name would be misread. The arg call with two strings fills both places in one pass,
    // so a "%2" inside the folder's name is not taken for a placeholder.
    aStitek->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(aSlozka.toHtmlEscaped(), aSlozka.toHtmlEscaped()));
}

}  // namespace

// ---- radio group ------------------------------------------------------------------

// ---- the dialog -------------------------------------------------------------------

TConfigForm::TConfigForm(tSluzbyNastaveni aSluzby, QWidget* parent)
    : TVzorBezPaneluOkForm(parent), fSluzby(std::move(aSluzby)) {
    // The services are already moved into fSluzby here, and VytvorStranky needs them for the names
    // of the price lists. The pages must exist before Napln, which writes into the controls
    // without testing their pointers.
    setObjectName(QStringLiteral("ConfigForm"));
    setWindowTitle(U("Nastavení programu"));
    setProperty("HelpContext", 89);
    auto* v = new QVBoxLayout(pHlavni);
    Stranky = new QTabWidget(pHlavni);
    v->addWidget(Stranky);
    VytvorStranky();
    Stranky->setCurrentIndex(0);
    // Confirming runs aOkExecute, which calls accept itself, so an entry refused by Precti leaves
    // the dialog open.
    NastavPotvrzeni([this] { aOkExecute(); });
    Programove = true;
    Napln();
    Programove = false;
    resize(980, 660);
}

TConfigForm::~TConfigForm() = default;

// Builds the pages in tab order. The variable f stands for the page being filled: each NovaStranka
// call moves it on, and the helper calls after it add their rows there from top to bottom, so the
// order of the calls is the order on the screen. The current settings come later, from Napln.
void TConfigForm::VytvorStranky() {
    // Zobrazení
    QFormLayout* f = NovaStranka(Stranky, "pgZobrazeni", "&Zobrazení", 85);
    SirkaMonitoru = Edit(f, "Šířka obrazu na &monitoru (mm):");
    // The position of each choice is the number stored in DalsiOkna2D, from 0 for redrawing on
    // activation to 2 for redrawing at once; the 3D group below has just the first two.
    d2 = new tSkupinaVoleb(U("Překreslování oken s 2D:"),
                           Polozky({"okna se překreslují až při jejich aktivaci",
                                    "okna se začnou překreslovat po dokončení každé operace",
                                    "okna se překreslují okamžitě"}),
                           Rodic(f));
    f->addRow(d2);
    d3 = new tSkupinaVoleb(U("Překreslování oken s 3D:"),
                           Polozky({"okna se překreslují až při jejich aktivaci",
                                    "okna se začnou překreslovat po dokončení každé operace"}),
                           Rodic(f));
    f->addRow(d3);
    eDXF_VelikostBodu = Cislo(f, "Podklady v DXF: velikost pro zobrazení bodů:", rozsahy::DXF_VelikostBodu);
    {
        auto* box = new QGroupBox(U("Šrafování vybraných prvků:"), Rodic(f));
        auto* s = new QVBoxLayout(box);
        frSrafyVybranychPrvkuKryti = new TfrKrytiFrame(box);
        s->addWidget(frSrafyVybranychPrvkuKryti);
        auto* l = new QLabel(U("Nastavte, jak má být zobrazeno šrafování prvků, které jsou vybrané. Hodnota 0 % "
                               "znamená, že šrafování nebude zobrazeno vůbec. Výchozí hodnota je 30 %, tj. během "
                               "práce s prvkem bude šrafování průsvitné."),
                             box);
        l->setWordWrap(true);
        l->setFixedWidth(540);
        l->setFixedHeight(l->heightForWidth(540));
        s->addWidget(l);
        box->setFixedWidth(570);
        f->addRow(box);
    }
    eVyhlazovani2D = Zaskrtavatko(f, "Vyhlazování čar ve 2D");
    eNejmensiTloustkaCaryPx = Edit(f, "Nejtenčí čára používaná pro zobrazení [px]:");
    Poznamka(f, "Hodnota v rozmezí 0,05 - 3; starší verze používaly hodnotu 1. Hodnoty větší než 1 jsou pro "
                "výjimečné použití, např. pro uživatele se špatným zrakem.");

    // Barvy
    f = NovaStranka(Stranky, "pgBarvy", "&Barvy", 81);
    // One set of texts serves the three lists. 0 is the dark and 1 the light working area, the
    // same numbers that index BarevnaSchemata and the two colour frames below.
    const QStringList schemata = Polozky({"tmavá pracovní plocha", "světlá pracovní plocha"});
    eBarevneSchemaPudorys = Seznam(f, "Půdorys:", schemata);
    eBarevneSchemaRozvrzeni = Seznam(f, "Rozvržení tisku:", schemata);
    eBarevneSchemaTeren = Seznam(f, "Terénní modelace:", schemata);
    {
        auto* radek = new QWidget(Rodic(f));
        auto* h = new QHBoxLayout(radek);
        h->setContentsMargins(0, 0, 0, 0);
        frBarevneSchema0 = new TfrBarevneSchemaFrame(U("Barvy pro tmavou pracovní plochu:"), radek);
        frBarevneSchema1 = new TfrBarevneSchemaFrame(U("Barvy pro světlou pracovní plochu:"), radek);
        h->addWidget(frBarevneSchema0);
        h->addWidget(frBarevneSchema1);
        f->addRow(radek);
    }

    // Písma
    f = NovaStranka(Stranky, "pgPisma", "Písma", 0);
    {
        auto* box = new QGroupBox(U("Standardní písma některých prvků:"), Rodic(f));
        auto* g = new QFormLayout(box);
        const QStringList pisma = QFontDatabase::families();
        // Each pair holds the address of a member pointer and a label; the loop creates the combo
        // box and stores it through that address. A further font needs a pair here, one in Napln
        // and a line in Precti.
        for (auto [pole, popis] : {std::pair{&ePismoText, "Text:"}, std::pair{&ePismoMeritko, "Měřítko:"},
                                   std::pair{&ePismoPopisovePole, "Popisové pole:"},
                                   std::pair{&ePismoPrurezTerenem, "Průřez terénem:"}}) {
            auto* c = new QComboBox(box);
            c->addItems(pisma);
            c->setMinimumWidth(260);
            g->addRow(U(popis), c);
            *pole = c;
        }
        f->addRow(box);
    }

    // Úpravy
    f = NovaStranka(Stranky, "pgUpravy", "Úp&ravy", 84);
    eTazeniLimit = Cislo(f, "O kolik se musí &pohnout myší pro zahájení přesunu [px]:", rozsahy::TazeniLimit);
    // Makes one row of an edit and a slider for the same number of pixels. The parameters edit and
    // tracker are references to the members, so the new controls are stored in the dialog, and
    // both must be assigned before SpojEditSTrackerem connects them.
    auto dvojice = [&](const char* popis, QLineEdit*& edit, QSlider*& tracker, int max, int krok) {
        auto* radek = new QWidget(Rodic(f));
        auto* h = new QHBoxLayout(radek);
        h->setContentsMargins(0, 0, 0, 0);
        edit = new QLineEdit(radek);
        edit->setFixedWidth(60);
        tracker = new QSlider(Qt::Horizontal, radek);
        // The slider counts thousandths of a pixel: it starts at 1000, that is 1 px; a max of
        // 250000 means 250 px with a page step of 1 px, one of 30000 means 30 px with a step of
        // 0.1 px. The edit may hold values outside that span, and Precti reads the edit, not the
        // slider.
        tracker->setRange(1000, max);
        tracker->setPageStep(krok);
        tracker->setFixedWidth(220);
        h->addWidget(edit);
        h->addWidget(tracker);
        f->addRow(U(popis), radek);
        SpojEditSTrackerem(edit, tracker);
    };
    dvojice("V jaké vzdálenosti je možné označit prvek [px]:", eVzdalenostProVyberPrvkuPx,
            eVzdalenostProVyberPrvkuPxTracker, 250000, 1000);
    dvojice("V jaké vzdálenosti je možné označit bod prvku [px]:", eVzdalenostProVyberBoduPx,
            eVzdalenostProVyberBoduPxTracker, 30000, 100);
    dvojice("Velikost bodů při úpravě prvků [px]:", eZakladniVelikostSymboluPx, eZakladniVelikostSymboluPxTracker,
            30000, 100);
    eKoleckoMeritko = Zaskrtavatko(f, "Otáčení kolečka myši použít pro změnu měřítka (jinak posouvá výkres)");
    eKoleckoStiskVzdyPosouva =
        Zaskrtavatko(f, "Prostřední tlačítko myši vždy posouvá výkres (jinak jen pokud nejsou vybrané prvky)");
    eOrtoZohlednitOtoceniRastru =
        Zaskrtavatko(f, "Při kreslení vodorovných/svislých čar pomocí klávesy Shift zohlednit otočení rastru");
    ePudorysOtaceniKot = Zaskrtavatko(f, "U vynesených kót rostlin při úpravách zobrazovat bod pro naklápění kóty");
    {
        auto* radek = new QWidget(Rodic(f));
        auto* h = new QHBoxLayout(radek);
        h->setContentsMargins(0, 0, 0, 0);
        eLevePudorys = new tSkupinaVoleb(
            U("Levé tlačítko v půdoryse:"),
            Polozky({"měření vzdáleností", "změna měřítka", "posun výkresu", "obdélníkový výběr prvků"}), radek);
        eLeve3D = new tSkupinaVoleb(U("Levé tlačítko ve 3D:"),
                                    Polozky({"otáčení pohledu", "změna měřítka", "posun výkresu"}), radek);
        h->addWidget(eLevePudorys);
        h->addWidget(eLeve3D, 0, Qt::AlignTop);
        h->addStretch(1);
        f->addRow(radek);
    }

    // Vodicí čáry
    f = NovaStranka(Stranky, "pgVodiciCary", "Vodicí čáry", 307);
    eVodiciCaryMaxKruznic = Cislo(f, "Počet kružnic pro zadání délky:", rozsahy::PocetVodicichCar);
    eVodiciCaryMaxSvislychPrimek =
        Cislo(f, "Počet přímek pro zadání vodorovné vzdálenosti:", rozsahy::PocetVodicichCar);
    eVodiciCaryMaxVodorovnychPrimek =
        Cislo(f, "Počet přímek pro zadání svislé vzdálenosti:", rozsahy::PocetVodicichCar);
    eVodiciCaryMaxSikmychPrimek = Cislo(f, "Počet přímek pro zadání úhlu:", rozsahy::PocetVodicichCar);
    eVodiciCaryVzdalenostPrichyceniPx = Cislo(
        f, "Vzdálenost, ve které funguje přichycení k vodicím čarám [px]:", rozsahy::VodiciCaryVzdalenostPrichyceniPx);
    Poznamka(f, "Potřebujete-li jen občas větší množství vodicích čar, podržte při jejich vytváření stisknutý Shift.");

    // Různé
    f = NovaStranka(Stranky, "pgRuzne", "Různé", 82);
    eDesMistaSouradnic =
        Cislo(f, "Počet desetinných míst pro zobrazení souřadnic na výkrese:", rozsahy::DesMistaSouradnic);
    eAutoSave = Zaskrtavatko(f, "Povolit &automatické ukládání projektů");
    // Built without Cislo because the label has to be kept as a member: NastavPovoleniAutoSave
    // greys it together with the spin box. For a label passed in ready-made addRow sets no buddy,
    // hence the setBuddy call for the shortcut.
    eAutoSaveDelay = new QSpinBox(Rodic(f));
    eAutoSaveDelay->setRange(rozsahy::AutoSave.Od, rozsahy::AutoSave.Do);
    eAutoSaveDelay->setFixedWidth(70);
    eAutoSaveDelay0 = new QLabel(U("&Interval automatického ukládání (min):"), Rodic(f));
    eAutoSaveDelay0->setBuddy(eAutoSaveDelay);
    f->addRow(eAutoSaveDelay0, eAutoSaveDelay);
    // The signal comes only on a change, so a box that stays unticked while Napln fills the dialog
    // would not reach this handler; Napln calls NastavPovoleniAutoSave itself for that case.
    connect(eAutoSave, &QCheckBox::toggled, this, [this] { NastavPovoleniAutoSave(); });
    eAutoSaveCfg = Zaskrtavatko(f, "Automaticky ukládat nastavení programu při každé jeho změně");
    eBublinkovaNapoveda = Zaskrtavatko(f, "Zobrazovat bublinkovou nápovědu");
    eZapnoutNahledPohledu = Zaskrtavatko(f, "V okně pro práci s pohledy automaticky zapnout náhled");
    // The fixed entry takes position 0, so the first name from NazvyCeniku has the stored number
    // 1. Without that callback the list holds just this entry.
    eStdCenik = Seznam(f, "Standardní ceník:", {QStringLiteral("---")});
    if (fSluzby.NazvyCeniku) eStdCenik->addItems(fSluzby.NazvyCeniku());
    eDatabankaStdSFotkami = Zaskrtavatko(f, "V databance rostlin standardně zobrazovat i fotografie");
    eDatabankaStdSPoznamkami = Zaskrtavatko(f, "V databance rostlin standardně zobrazovat i vlastní poznámky");
    eTiskWmsRozliseni = Seznam(f, "Rozlišení WMS podkladů při tisku [dpi]:", kRozliseni);
    eTiskRozliseni = Seznam(f, "Standardní rozlišení pro tisk půdorysu [dpi]:", kRozliseni, true);
    ePdfRozliseni = Seznam(f, "Standardní rozlišení pro export půdorysu do PDF [dpi]:", kRozliseni, true);
    eTiskRozliseniZmensovat = Zaskrtavatko(f, "Rozlišení pro tisk půdorysu zmenšit podle rozlišení tiskárny");
    eZalozkyProPrepinaniOken = Zaskrtavatko(f, "Zobrazovat záložky pro přepínání mezi otevřenými okny");

    // Umístění souborů
    f = NovaStranka(Stranky, "pgSoubory", "&Umístění souborů", 83);
    const QPixmap zamek = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16);
    // Adds a heading, a row with the edit and its lock mark, and a row with the folder in use. The
    // calls below must stay in the order projects, autosave, textures, data: each appends its mark
    // to Zamky, and showEvent finds the marks by position.
    auto slozka = [&](const char* popis, QLineEdit*& edit, QLabel*& akt, const char* napoveda) {
        auto* nadpis = new QLabel(U(popis), Rodic(f));
        f->addRow(nadpis);
        auto* radek = new QWidget(Rodic(f));
        auto* h = new QHBoxLayout(radek);
        h->setContentsMargins(0, 0, 0, 0);
        edit = new QLineEdit(radek);
        edit->setMinimumWidth(460);
        if (napoveda) edit->setToolTip(U(napoveda));
        auto* z = new QLabel(radek);
        z->setPixmap(zamek);
        z->setToolTip(U("Hodnotu nelze změnit, protože ji administrátor nastavil v konfiguračním souboru."));
        z->hide();
        Zamky.push_back(z);
        h->addWidget(edit);
        h->addWidget(z);
        h->addStretch(1);
        f->addRow(radek);
        akt = SlozkaVPouziti(Rodic(f));
        f->addRow(U("Používá se:"), akt);
        nadpis->setBuddy(edit);
    };
    slozka("Složka s &projekty:", eSlozka_Projekty, eSlozka_ProjektyAkt, nullptr);
    slozka("Složka pro automatické &ukládání:", eSlozka_AutoSave, eSlozka_AutoSaveAkt,
           "Případná změna se projeví až při příštím spuštění programu.");
    slozka("Složka s &texturami a kreslenými tvary dřevin:", eSlozka_Textury, eSlozka_TexturyAkt, nullptr);
    slozka("Složka s &datovými soubory (databanka dřevin, uživatelské značky, ceníky atd.):", eSlozka_Data,
           eSlozka_DataAkt, nullptr);
    eProjekty_SlozkaFotografieKPrvku =
        Edit(f, "Název složky pro fotografie pořízené k inventarizaci:", 200);
    Poznamka(f, "Tato složka se vždy založí ve složce, kde je uložený projekt, a měly by se do ní ukládat jen "
                "fotografie inventarizovaných rostlin.");

    // Propojení
    f = NovaStranka(Stranky, "pgPropojeni", "Propojení", 308);
    Poznamka(f, "Program může využívat vlastní fotografie a produkty firmy, pokud jsou nainstalované. Každé "
                "propojení je třeba povolit a obvykle také nastavit složku s jeho daty.");
    auto propojeni = [&](const char* text, QCheckBox*& box, const char* akce) {
        auto* radek = new QWidget(Rodic(f));
        auto* h = new QHBoxLayout(radek);
        h->setContentsMargins(0, 0, 0, 0);
        radek->setFixedWidth(640);
        box = new QCheckBox(U(text), radek);
        h->addWidget(box);
        h->addStretch(1);
        if (akce) {
            auto* b = new QPushButton(U("Nastavit propojení..."), radek);
            // Kept by value in the handler, which runs long after this lambda has returned. The
            // button does nothing when SpustAkci is not set.
            const QString jmeno = QString::fromLatin1(akce);
            connect(b, &QPushButton::clicked, this, Guarded([this, jmeno] {
                        if (fSluzby.SpustAkci) fSluzby.SpustAkci(jmeno);
                    }));
            h->addWidget(b);
        }
        f->addRow(radek);
    };
    propojeni("Povolit propojení na atlas jehličnanů firmy Keltaro", ePovolitJehlicnany, "aAtlasJehlicnanu");
    propojeni("Povolit propojení na CD-ROM Ostrel", ePovolitOstrel, "aOstrel");
    propojeni("Povolit propojení na CD-ROM Orvandis", ePovolitOrvandis, "aOrvandis");
    propojeni("Povolit propojení na fotografie Florvane", ePropojeni_FotkyQuv, nullptr);

    // OpenGL
    f = NovaStranka(Stranky, "pgOpenGl", "OpenGL", 309);
    // The stored number is the position in the list, each entry doubling the side: 0 is 64, 4 is
    // 1024, 6 is 4096. The list of new drawings starts at 256 instead, so the same 2 means 256 x
    // 256 here and 1024 x 1024 there.
    eTexturyMaxSize = Seznam(f, "Načítat textury pro 3D maximálně ve velikosti:",
                             Polozky({"64 x 64 bodů", "128 x 128 bodů", "256 x 256 bodů", "512 x 512 bodů",
                                      "1024 x 1024 bodů", "2048 x 2048 bodů", "4096 x 4096 bodů"}));
    eNoveKresbySize = Seznam(f, "Nové kresby rostlin načítat ve velikosti:",
                             Polozky({"256 x 256 bodů", "512 x 512 bodů", "1024 x 1024 bodů", "2048 x 2048 bodů"}));
    eTexturyCacheSize = Cislo(f, "Vyrovnávací paměť pro upravené textury [MB]:", rozsahy::TexturyCacheSize);
    eOpenGL_TexturyCacheCount = Cislo(f, "Počet textur ukládaných do videopaměti:", rozsahy::OpenGL_TextureCacheCount);
    eOpenGL_Velikost3D = Seznam(f, "Nastavený rozsah 3D zobrazení:",
                                Polozky({"automaticky (dle grafické karty)", "vždy použít velký rozsah"}));
    eOpenGL_HwPripravaNpotMipmap =
        Seznam(f, "Příprava NPOT mipmap:",
               Polozky({"určit automaticky (podle výrobce grafické karty)", "softwarově (spolehlivé, pomalejší)",
                        "pomocí grafické karty (rychlejší, některé grafické karty ale nepodporují správně)"}));
    Poznamka(f, "Pokud u některých textur ve 3D vidíte nadbytečné tmavé čáry, zapněte softwarovou přípravu NPOT "
                "mipmap.");
    eOpenGL_Bitmap = Zaskrtavatko(f, "Pro tisk a export 3D použít softwarové Open&GL");
    eOpenGL_SmiPBuffer = Zaskrtavatko(f, "Pokud je funkce dostupná, použít PBuffer pro tisk/export 3D pomocí OpenGL");
    eOpenGL_ScreenSw = Zaskrtavatko(f, "Pro zobrazení 3D na monitoru použít softwarové OpenGL");
    eOpenGL_ScreenSingleBuf = Zaskrtavatko(f, "Pro zobrazení 3D na monitoru nepoužívat zdvojenou vyrovnávací paměť");
    // Kept in the file for the other builds, but nothing here can follow them.
    eOpenGL_ScreenSw->setEnabled(false);
    eOpenGL_ScreenSw->setToolTip(
        U("Program kreslí okna 3D vždy tím OpenGL, které mu nabízí systém; softwarové "
          "OpenGL v něm nelze zvolit."));
    // Disabling only stops the user: Napln still ticks both boxes from the configuration and
    // Precti reads them back, so the stored values pass through the dialog unchanged.
    eOpenGL_ScreenSingleBuf->setEnabled(false);
    eOpenGL_ScreenSingleBuf->setToolTip(
        U("Okna 3D se kreslí mimo obrazovku a na monitor se přenáší až hotový obraz, "
          "zdvojená vyrovnávací paměť se proto nepoužívá."));
    eOpenGL_WrongPixelTransferSw = Zaskrtavatko(f, "U softwarové implementace OpenGL emulovat funkci glPixelTransfer");
    eOpenGL_WrongPixelTransferHw = Zaskrtavatko(f, "U hardwarové implementace OpenGL emulovat funkci glPixelTransfer");
    eOpenGL_Mipmap = Zaskrtavatko(f, "Používat \"jemné\" textury při pohledu z dálky (tzv. mipmapy)");

    // 3D
    f = NovaStranka(Stranky, "pg3D", "3D", 310);
    eSkryvatMys3D = Zaskrtavatko(f, "Během přípravy 3D zobrazení skrýt myš");
    eSnimkyMistoModeluOdVelikosti =
        Cislo(f, "Místo 3D modelů stromů použít ploché snímky, pokud je velikost menší než [px]:",
              rozsahy::VelikostModeluStromuPx);
    Poznamka(f, "Ploché snímky mají velikost 256x256 bodů, u větších velikostí proto budou patrné jednotlivé pixely.");
    eStinovaneMistoModeluOdVelikosti =
        Cislo(f, "Místo 3D modelů stromů použít stínované zobrazení, pokud je velikost menší než [px]:",
              rozsahy::VelikostModeluStromuPx);
    Poznamka(f, "Nechcete-li ploché snímky vůbec používat, zadejte 0.");

    // Jazyky
    f = NovaStranka(Stranky, "pgJazyky", "Jazyky", 311);
    // This choice bypasses Precti: Napln asks JazykDatabanky for it and aOkExecute hands it to
    // NastavJazykDatabanky. The group below is stored in the configuration, as JazykSestavy.
    eJazykDatabanka = new tSkupinaVoleb(U("Názvosloví v databance rostlin:"),
                                        Polozky({"české názvosloví", "slovenské názvosloví"}), Rodic(f));
    f->addRow(eJazykDatabanka);
    eJazykSestavy = new tSkupinaVoleb(U("Jazyk na sestavách:"), Polozky({"čeština", "slovenština"}), Rodic(f));
    f->addRow(eJazykSestavy);

    // Web
    f = NovaStranka(Stranky, "pgWeb", "Web", 312);
    {
        auto* box = new QGroupBox(U("Proxy server pro přístup k webovým stránkám:"), Rodic(f));
        box->setFixedWidth(640);
        auto* g = new QFormLayout(box);
        eHttpProxyServer = new QLineEdit(box);
        eHttpProxyServer->setMinimumWidth(260);
        eHttpProxyPort = new QLineEdit(box);
        eHttpProxyPort->setFixedWidth(80);
        eHttpProxyUser = new QLineEdit(box);
        eHttpProxyPassword = new QLineEdit(box);
        eHttpProxyPassword->setEchoMode(QLineEdit::Password);
        g->addRow(U("Proxy server:"), eHttpProxyServer);
        g->addRow(U("Port:"), eHttpProxyPort);
        g->addRow(U("Jméno:"), eHttpProxyUser);
        g->addRow(U("Heslo:"), eHttpProxyPassword);
        g->addRow(new QLabel(U("Pokud nepoužíváte proxy, nevyplňujte..."), box));
        f->addRow(box);
    }
    {
        auto* box = new QGroupBox(U("Dočasné soubory (cache):"), Rodic(f));
        box->setFixedWidth(640);
        auto* g = new QFormLayout(box);
        eHttpCacheVelikostMB = new QLineEdit(box);
        eHttpCacheMaxStariDni = new QLineEdit(box);
        eHttpCacheIntervalUkliduHodiny = new QLineEdit(box);
        for (QLineEdit* e : {eHttpCacheVelikostMB, eHttpCacheMaxStariDni, eHttpCacheIntervalUkliduHodiny})
            e->setFixedWidth(80);
        g->addRow(U("Velikost [MB]:"), eHttpCacheVelikostMB);
        g->addRow(U("Maximální doba uložení [dny]:"), eHttpCacheMaxStariDni);
        g->addRow(U("Jak často provádět \"úklid\" [hod.]:"), eHttpCacheIntervalUkliduHodiny);
        eHttpCacheUklidPriPraciNaBaterii = new QCheckBox(U("Uklízet dočasné soubory při práci na baterii?"), box);
        g->addRow(eHttpCacheUklidPriPraciNaBaterii);
        auto* uklid = new QPushButton(U("Spustit úklid dočasných souborů"), box);
        uklid->setToolTip(U("Úklid proběhne podle nastavení, které platí nyní (ne podle hodnot v tomto okně)."));
        connect(uklid, &QPushButton::clicked, this, Guarded([this] {
                    if (fSluzby.UklidCache)
                        fSluzby.UklidCache();
                    else
                        ShowNotAvailable();  // the download cache is not built yet
                }));
        g->addRow(uklid);
        f->addRow(box);
    }
}

// Keeps an edit and a slider on the same value, in pixels in the edit and in thousandths in the
// slider. Each handler raises Programove before it writes into the other control, so the other's
// handler does not write back and the number being typed is not rewritten under the cursor.
void TConfigForm::SpojEditSTrackerem(QLineEdit* aEdit, QSlider* aTracker) {
    connect(aEdit, &QLineEdit::textChanged, this, [this, aEdit, aTracker] {
        if (Programove) return;
        double v = 0;
        // A half-typed or empty text is no number; the slider then stays where it was.
        if (!JeCislo(aEdit->text(), v)) return;
        Programove = true;
        // Typing 2.5 moves the slider to 2500. A value beyond its span stops it at the end, for
        // example 40 at 30000 on a 30 px slider, while the edit keeps 40 because Programove blocks
        // the way back.
        aTracker->setValue(std::clamp(int(std::lround(v * 1000)), aTracker->minimum(), aTracker->maximum()));
        Programove = false;
    });
    connect(aTracker, &QSlider::valueChanged, this, [this, aEdit, aTracker](int pozice) {
        // Set before the test of Programove, so the tooltip follows the slider also when the edit
        // or Napln moved it.
        aTracker->setToolTip(FloatToStr(pozice / 1000.0, UserNumberFormat()));
        if (Programove) return;
        Programove = true;
        aEdit->setText(FloatToStr(pozice / 1000.0, UserNumberFormat()));
        Programove = false;
    });
}

// Copies the installed configuration into the controls. Stored numbers may lie outside what a
// control offers, so each kind has its fallback: spin boxes limit them, the scheme lists are
// clamped, and the WMS and OpenGL lists are left without a selection, which Precti takes as a sign
// to keep the old value. Programove has to be set during the call.
void TConfigForm::Napln() {
    const tConfig& c = Config();
    const tNumberFormat nf = UserNumberFormat();
    SirkaMonitoru->setText(QString::number(c.SirkaMonitoru));
    d2->SetItemIndex(c.DalsiOkna2D);
    d3->SetItemIndex(c.DalsiOkna3D);
    eDXF_VelikostBodu->setValue(c.DXF_VelikostBodu);
    frSrafyVybranychPrvkuKryti->PripravPosuvnik(0x0000FF);
    // The configuration holds the opacity as a fraction, the frame in percent: 0.3 becomes 30, and
    // Precti divides by 100 again. Rounding is needed because a float fraction may come out a
    // little under the whole number, and a plain cast would then lose one percent.
    frSrafyVybranychPrvkuKryti->SetHodnota(int(std::lround(c.SrafyVybranychPrvkuKryti() * 100)));
    eVyhlazovani2D->setChecked(c.Vyhlazovani2D);
    eNejmensiTloustkaCaryPx->setText(FormatFloatValue(QStringLiteral("%.3f"), c.NejmensiTloustkaCaryPx, nf));

    // A number other than 0 and 1 would select no scheme; it is brought to the nearer end instead,
    // so 5 shows the light scheme, and OK then stores 1.
    eBarevneSchemaPudorys->setCurrentIndex(Omez(c.BarevneSchemaPudorys, 0, 1));
    eBarevneSchemaRozvrzeni->setCurrentIndex(Omez(c.BarevneSchemaRozvrzeni, 0, 1));
    eBarevneSchemaTeren->setCurrentIndex(Omez(c.BarevneSchemaTeren, 0, 1));
    frBarevneSchema0->NastavVychoziSchema(false);
    frBarevneSchema1->NastavVychoziSchema(true);
    frBarevneSchema0->Nastav(c.BarevnaSchemata[0]);
    frBarevneSchema1->Nastav(c.BarevnaSchemata[1]);

    for (auto [box, text] : {std::pair{ePismoText, &c.PismoText}, std::pair{ePismoMeritko, &c.PismoMeritko},
                             std::pair{ePismoPopisovePole, &c.PismoPopisovePole},
                             std::pair{ePismoPrurezTerenem, &c.PismoPrurezTerenem}}) {
        box->setEditable(true);  // a font the system lacks is still shown and kept
        box->setCurrentText(*text);
    }

    eTazeniLimit->setValue(c.TazeniLimit);
    eVzdalenostProVyberPrvkuPx->setText(FloatToStr(c.VzdalenostProVyberPrvkuPx, nf));
    eVzdalenostProVyberBoduPx->setText(FloatToStr(c.VzdalenostProVyberBoduPx, nf));
    eZakladniVelikostSymboluPx->setText(FloatToStr(c.ZakladniVelikostSymboluPx, nf));
    eKoleckoMeritko->setChecked(c.KoleckoMeritko);
    eKoleckoStiskVzdyPosouva->setChecked(c.KoleckoStiskVzdyPosouva);
    eOrtoZohlednitOtoceniRastru->setChecked(c.OrtoZohlednitOtoceniRastru);
    ePudorysOtaceniKot->setChecked(c.PudorysOtaceniKot);
    eLevePudorys->SetItemIndex(c.LevePudorys);
    eLeve3D->SetItemIndex(c.Leve3D);

    eVodiciCaryMaxKruznic->setValue(c.VodiciCaryMaxKruznic);
    eVodiciCaryMaxSvislychPrimek->setValue(c.VodiciCaryMaxSvislychPrimek);
    eVodiciCaryMaxVodorovnychPrimek->setValue(c.VodiciCaryMaxVodorovnychPrimek);
    eVodiciCaryMaxSikmychPrimek->setValue(c.VodiciCaryMaxSikmychPrimek);
    eVodiciCaryVzdalenostPrichyceniPx->setValue(c.VodiciCaryVzdalenostPrichyceniPx);

    eDesMistaSouradnic->setValue(c.DesMistaSouradnic);
    // AutoSave holds switch and interval in one number: 0 is off, 10 is on with 10 minutes. With 0
    // the spin box shows the nearest value its range allows.
    eAutoSave->setChecked(c.AutoSave != 0);
    eAutoSaveDelay->setValue(c.AutoSave);
    eAutoSaveCfg->setChecked(c.AutoSaveCfg);
    eBublinkovaNapoveda->setChecked(c.BublinkovaNapoveda);
    eZapnoutNahledPohledu->setChecked(c.ZapnoutNahledPohledu);
    // A number outside the present list falls back to entry 0, and OK then stores 0.
    eStdCenik->setCurrentIndex(c.StdCenik >= 0 && c.StdCenik < eStdCenik->count() ? c.StdCenik : 0);
    eDatabankaStdSFotkami->setChecked(c.DatabankaStdSFotkami);
    eDatabankaStdSPoznamkami->setChecked(c.DatabankaStdSPoznamkami);
    // findText returns -1 for a resolution that is not on the list, which clears the selection.
    // With 350 stored the list is empty and Precti, seeing no selection, leaves 350 in place.
    eTiskWmsRozliseni->setCurrentIndex(eTiskWmsRozliseni->findText(QString::number(c.TiskWmsRozliseni)));
    eTiskRozliseni->setCurrentText(QString::number(c.TiskRozliseni));
    ePdfRozliseni->setCurrentText(QString::number(c.PdfRozliseni));
    eTiskRozliseniZmensovat->setChecked(c.TiskRozliseniZmensovat);
    eZalozkyProPrepinaniOken->setChecked(c.ZalozkyProPrepinaniOken);

    eSlozka_Projekty->setText(c.Slozka_Projekty);
    eSlozka_AutoSave->setText(c.Slozka_AutoSave);
    eSlozka_Textury->setText(c.Slozka_Textury);
    eSlozka_Data->setText(c.Slozka_Data);
    // The edits above show what the configuration asks for, the labels below the folders the
    // running program uses. The two can differ, for example after a change of the autosave folder,
    // which waits for the next start.
    const tSlozkyProgramu& s = Slozky();
    UkazSlozku(eSlozka_ProjektyAkt, s.Projekty);
    UkazSlozku(eSlozka_AutoSaveAkt, s.AutoSave);
    UkazSlozku(eSlozka_TexturyAkt, s.Textury);
    UkazSlozku(eSlozka_DataAkt, s.Data);
    eProjekty_SlozkaFotografieKPrvku->setText(c.Projekty_SlozkaFotografieKPrvku);

    ePovolitJehlicnany->setChecked(c.Propojeni_Jehlicnany);
    ePovolitOstrel->setChecked(c.Propojeni_Ostrel);
    ePovolitOrvandis->setChecked(c.Propojeni_Orvandis);
    ePropojeni_FotkyQuv->setChecked(c.Propojeni_FotkyQuv);

    // A number past the end of the list selects nothing instead of a wrong size, and Precti then
    // keeps it: a stored 9 in this list of seven entries survives OK unchanged.
    eTexturyMaxSize->setCurrentIndex(c.TexturyMaxSize < eTexturyMaxSize->count() ? c.TexturyMaxSize : -1);
    eNoveKresbySize->setCurrentIndex(c.NoveKresbySize < eNoveKresbySize->count() ? c.NoveKresbySize : -1);
    eTexturyCacheSize->setValue(c.TexturyCacheSize);
    eOpenGL_TexturyCacheCount->setValue(c.OpenGL_TextureCacheCount);
    eOpenGL_Velikost3D->setCurrentIndex(c.OpenGL_Velikost3D < 2 ? c.OpenGL_Velikost3D : -1);
    eOpenGL_HwPripravaNpotMipmap->setCurrentIndex(c.OpenGL_HwPripravaNpotMipmap < 3 ? c.OpenGL_HwPripravaNpotMipmap
                                                                                    : -1);
    eOpenGL_Bitmap->setChecked(c.OpenGL_Bitmap);
    eOpenGL_SmiPBuffer->setChecked(c.OpenGL_SmiPBuffer);
    eOpenGL_ScreenSw->setChecked(c.OpenGL_ScreenSw);
    eOpenGL_ScreenSingleBuf->setChecked(c.OpenGL_ScreenSingleBuf);
    eOpenGL_WrongPixelTransferSw->setChecked(c.OpenGL_WrongPixelTransferSw);
    eOpenGL_WrongPixelTransferHw->setChecked(c.OpenGL_WrongPixelTransferHw);
    eOpenGL_Mipmap->setChecked(c.OpenGL_Mipmap);

    eSkryvatMys3D->setChecked(c.SkryvatMys3D);
    eSnimkyMistoModeluOdVelikosti->setValue(c.SnimkyMistoModeluOdVelikosti);
    eStinovaneMistoModeluOdVelikosti->setValue(c.StinovaneMistoModeluOdVelikosti);

    eJazykDatabanka->SetItemIndex(fSluzby.JazykDatabanky ? fSluzby.JazykDatabanky() : 0);
    // Just 1 selects Slovak; any other stored number shows Czech, and OK then stores 0.
    eJazykSestavy->SetItemIndex(c.JazykSestavy == 1 ? 1 : 0);

    eHttpProxyServer->setText(c.HttpProxyServer);
    eHttpProxyPort->setText(c.HttpProxyPort);
    eHttpProxyUser->setText(c.HttpProxyUser);
    eHttpProxyPassword->setText(c.HttpProxyPassword);
    eHttpCacheVelikostMB->setText(QString::number(c.HttpCacheVelikostMB));
    eHttpCacheMaxStariDni->setText(QString::number(c.HttpCacheMaxStariDni));
    eHttpCacheIntervalUkliduHodiny->setText(QString::number(c.HttpCacheIntervalUkliduHodiny));
    eHttpCacheUklidPriPraciNaBaterii->setChecked(c.HttpCacheUklidPriPraciNaBaterii);

    // the trackers follow their edits
    for (auto [e, t] : {std::pair{eVzdalenostProVyberPrvkuPx, eVzdalenostProVyberPrvkuPxTracker},
                        std::pair{eVzdalenostProVyberBoduPx, eVzdalenostProVyberBoduPxTracker},
                        std::pair{eZakladniVelikostSymboluPx, eZakladniVelikostSymboluPxTracker}}) {
        // With Programove raised the handlers of the edits did not move the sliders, so they are
        // placed here by the same rule: 12.5 px gives 12500, limited to the slider's span.
        double v = 0;
        if (JeCislo(e->text(), v)) t->setValue(std::clamp(int(std::lround(v * 1000)), t->minimum(), t->maximum()));
    }
    NastavPovoleniAutoSave();
    OldTexturyMaxSize = c.TexturyMaxSize;
    OldNoveKresbySize = c.NoveKresbySize;
    OldTexturyCacheSize = c.TexturyCacheSize;
}

// Runs at each showing and sets both states, locked and unlocked, so the marks and edits agree
// with the ini file whatever they were before.
void TConfigForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    // Folders the administrator set in the ini file cannot be changed here.
    const tQuvIni& ini = QuvIni();
    // The two arrays and Zamky share one order, that of the slozka calls in VytvorStranky; a
    // further folder must be added to all three at the same place, and the count of 4 raised.
    const QString* nastavene[] = {&ini.DirProjects, &ini.DirAutoSave, &ini.DirTextures, &ini.DirData};
    QLineEdit* edity[] = {eSlozka_Projekty, eSlozka_AutoSave, eSlozka_Textury, eSlozka_Data};
    for (size_t i = 0; i < 4; ++i) {
        // A folder given in the ini file shows its mark and turns the edit read-only, yet Precti
        // still reads the text, so the folder stored in the configuration is not lost.
        const bool zamceno = !nastavene[i]->isEmpty();
        Zamky[i]->setVisible(zamceno);
        SetEditsReadOnly({edity[i]}, zamceno);
    }
}

// Called at each change of the tick box and once by Napln. The interval stays in the spin box, so
// ticking the box again brings it back while the dialog is open.
void TConfigForm::NastavPovoleniAutoSave() {
    eAutoSaveDelay0->setEnabled(eAutoSave->isChecked());
    eAutoSaveDelay->setEnabled(eAutoSave->isChecked());
}

// Starts from a copy of the installed configuration, so a setting without a control here, or one
// whose list has no selection, keeps its value. An entry that cannot be accepted raises;
// unique_ptr then frees the copy and Config() stays as it was.
std::unique_ptr<tConfig> TConfigForm::Precti() const {
    auto n = std::make_unique<tConfig>();
    n->Assign(&Config());
    // For the editable lists, where any text may stand. The whole trimmed text must be an integer:
    // "300" gives 300, while "300 dpi" or an empty text puts the focus on the list and raises.
    auto celeCislo = [](QComboBox* c) {
        bool ok = false;
        const int v = c->currentText().trimmed().toInt(&ok);
        if (!ok) {
            c->setFocus();
            RaiseError(QStringLiteral("'%1' není platná celočíselná hodnota").arg(c->currentText()));
        }
        return v;
    };
    auto cacheCislo = [](QLineEdit* e, tRozsahNastaveni<int32_t> r) { return Omez(ControlIntOrZero(e), r.Od, r.Do); };
    // Text that is no number leaves pole alone, and as n began as a copy of the current
    // configuration, the earlier value remains. A number outside the range is moved to its nearer
    // end.
    auto hodnotaPx = [](QLineEdit* e, tRozsahNastaveni<double> r, double& pole) {
        double v = 0;
        if (JeCislo(e->text(), v)) pole = std::clamp(v, r.Od, r.Do);
    };

    // Zobrazení
    n->SirkaMonitoru = EditInteger(SirkaMonitoru, true);
    // the true scale on the monitor divides by it
    if (n->SirkaMonitoru < rozsahy::SirkaMonitoru.Od || n->SirkaMonitoru > rozsahy::SirkaMonitoru.Do) {
        // Refused with a message, not limited like the line thickness below: a silently changed
        // width would give a wrong scale without the user noticing. The focus is set first because
        // RaiseError leaves the function.
        SirkaMonitoru->setFocus();
        RaiseError(QString::fromUtf8("Šířka obrazu na monitoru musí být od %1 do %2 mm.")
                       .arg(rozsahy::SirkaMonitoru.Od)
                       .arg(rozsahy::SirkaMonitoru.Do));
    }
    // A group without a choice gives a negative index. The copied value then stays, and -1 is not
    // cast to uint8_t, where it would become 255.
    if (d2->ItemIndex() >= 0) n->DalsiOkna2D = uint8_t(d2->ItemIndex());
    if (d3->ItemIndex() >= 0) n->DalsiOkna3D = uint8_t(d3->ItemIndex());
    n->DXF_VelikostBodu = int16_t(eDXF_VelikostBodu->value());
    if (frSrafyVybranychPrvkuKryti->HodnotaZadana())
        n->SetSrafyVybranychPrvkuKryti(float(frSrafyVybranychPrvkuKryti->Hodnota() / 100.0));
    n->Vyhlazovani2D = eVyhlazovani2D->isChecked();
    n->NejmensiTloustkaCaryPx =
        float(std::clamp(EditFloat(eNejmensiTloustkaCaryPx, true), rozsahy::NejmensiTloustkaCaryPx.Od,
                         rozsahy::NejmensiTloustkaCaryPx.Do));
    // Barvy
    if (eBarevneSchemaPudorys->currentIndex() >= 0) n->BarevneSchemaPudorys = Omez(eBarevneSchemaPudorys->currentIndex(), 0, 1);
    if (eBarevneSchemaRozvrzeni->currentIndex() >= 0)
        n->BarevneSchemaRozvrzeni = Omez(eBarevneSchemaRozvrzeni->currentIndex(), 0, 1);
    if (eBarevneSchemaTeren->currentIndex() >= 0) n->BarevneSchemaTeren = Omez(eBarevneSchemaTeren->currentIndex(), 0, 1);
    frBarevneSchema0->Ziskej(n->BarevnaSchemata[0]);
    frBarevneSchema1->Ziskej(n->BarevnaSchemata[1]);
    // Písma
    n->PismoText = ePismoText->currentText();
    n->PismoMeritko = ePismoMeritko->currentText();
    n->PismoPopisovePole = ePismoPopisovePole->currentText();
    n->PismoPrurezTerenem = ePismoPrurezTerenem->currentText();
    // Úpravy
    n->TazeniLimit = eTazeniLimit->value();
    hodnotaPx(eZakladniVelikostSymboluPx, rozsahy::ZakladniVelikostSymboluPx, n->ZakladniVelikostSymboluPx);
    hodnotaPx(eVzdalenostProVyberBoduPx, rozsahy::VzdalenostProVyberBoduPx, n->VzdalenostProVyberBoduPx);
    hodnotaPx(eVzdalenostProVyberPrvkuPx, rozsahy::VzdalenostProVyberPrvkuPx, n->VzdalenostProVyberPrvkuPx);
    n->KoleckoMeritko = eKoleckoMeritko->isChecked();
    n->KoleckoStiskVzdyPosouva = eKoleckoStiskVzdyPosouva->isChecked();
    n->OrtoZohlednitOtoceniRastru = eOrtoZohlednitOtoceniRastru->isChecked();
    n->PudorysOtaceniKot = ePudorysOtaceniKot->isChecked();
    if (eLevePudorys->ItemIndex() >= 0) n->LevePudorys = int8_t(eLevePudorys->ItemIndex());
    if (eLeve3D->ItemIndex() >= 0) n->Leve3D = int8_t(eLeve3D->ItemIndex());
    // Vodicí čáry
    n->VodiciCaryMaxKruznic = eVodiciCaryMaxKruznic->value();
    n->VodiciCaryMaxSvislychPrimek = eVodiciCaryMaxSvislychPrimek->value();
    n->VodiciCaryMaxVodorovnychPrimek = eVodiciCaryMaxVodorovnychPrimek->value();
    n->VodiciCaryMaxSikmychPrimek = eVodiciCaryMaxSikmychPrimek->value();
    n->VodiciCaryVzdalenostPrichyceniPx = eVodiciCaryVzdalenostPrichyceniPx->value();
    // Různé
    n->DesMistaSouradnic = uint8_t(eDesMistaSouradnic->value());
    // The counterpart of the AutoSave lines in Napln. Switching off stores 0, so the interval
    // itself is not kept in the configuration.
    n->AutoSave = eAutoSave->isChecked() ? eAutoSaveDelay->value() : 0;
    n->AutoSaveCfg = eAutoSaveCfg->isChecked();
    n->BublinkovaNapoveda = eBublinkovaNapoveda->isChecked();
    n->ZapnoutNahledPohledu = eZapnoutNahledPohledu->isChecked();
    n->DatabankaStdSFotkami = eDatabankaStdSFotkami->isChecked();
    n->DatabankaStdSPoznamkami = eDatabankaStdSPoznamkami->isChecked();
    // A selected entry is a number from kRozliseni; with no selection the copied value stays and
    // is just limited by the step after this block, so 350 remains 350 but 1200 becomes 800.
    if (eTiskWmsRozliseni->currentIndex() >= 0) {
        bool ok = false;
        const int v = eTiskWmsRozliseni->currentText().toInt(&ok);
        if (ok) n->TiskWmsRozliseni = v;
    }
    n->TiskWmsRozliseni = Omez(n->TiskWmsRozliseni, 50, 800);
    // This line and the next raise on text that is no integer and limit an integer to the same
    // range; a typed number off the list, such as 350, is accepted as far as the range allows it.
    n->TiskRozliseni = Omez(celeCislo(eTiskRozliseni), rozsahy::TiskRozliseni.Od, rozsahy::TiskRozliseni.Do);
    n->PdfRozliseni = Omez(celeCislo(ePdfRozliseni), rozsahy::TiskRozliseni.Od, rozsahy::TiskRozliseni.Do);
    n->TiskRozliseniZmensovat = eTiskRozliseniZmensovat->isChecked();
    n->ZalozkyProPrepinaniOken = eZalozkyProPrepinaniOken->isChecked();
    // Umístění souborů
    n->Slozka_Projekty = eSlozka_Projekty->text().trimmed();
    n->Slozka_AutoSave = eSlozka_AutoSave->text().trimmed();
    n->Slozka_Textury = eSlozka_Textury->text().trimmed();
    n->Slozka_Data = eSlozka_Data->text().trimmed();
    // The name is used for a folder beside the project, and a colon is not allowed in a folder
    // name on Windows: "Foto: 2" is stored as "Foto_ 2".
    n->Projekty_SlozkaFotografieKPrvku =
        eProjekty_SlozkaFotografieKPrvku->text().trimmed().replace(QLatin1Char(':'), QLatin1Char('_'));
    // Propojení
    n->Propojeni_Jehlicnany = ePovolitJehlicnany->isChecked();
    n->Propojeni_Ostrel = ePovolitOstrel->isChecked();
    n->Propojeni_Orvandis = ePovolitOrvandis->isChecked();
    n->Propojeni_FotkyQuv = ePropojeni_FotkyQuv->isChecked();
    // OpenGL
    if (eTexturyMaxSize->currentIndex() >= 0) n->TexturyMaxSize = uint8_t(eTexturyMaxSize->currentIndex());
    // No selection means no change, so a size number this list does not know is preserved; the
    // lists below follow the same rule.
    if (eNoveKresbySize->currentIndex() >= 0) n->NoveKresbySize = uint8_t(eNoveKresbySize->currentIndex());
    n->TexturyCacheSize = int16_t(eTexturyCacheSize->value());
    n->OpenGL_TextureCacheCount = eOpenGL_TexturyCacheCount->value();
    if (eOpenGL_Velikost3D->currentIndex() >= 0) n->OpenGL_Velikost3D = uint8_t(eOpenGL_Velikost3D->currentIndex());
    if (eOpenGL_HwPripravaNpotMipmap->currentIndex() >= 0)
        n->OpenGL_HwPripravaNpotMipmap = uint8_t(eOpenGL_HwPripravaNpotMipmap->currentIndex());
    n->OpenGL_Bitmap = eOpenGL_Bitmap->isChecked();
    n->OpenGL_SmiPBuffer = eOpenGL_SmiPBuffer->isChecked();
    n->OpenGL_ScreenSw = eOpenGL_ScreenSw->isChecked();
    n->OpenGL_ScreenSingleBuf = eOpenGL_ScreenSingleBuf->isChecked();
    n->OpenGL_WrongPixelTransferSw = eOpenGL_WrongPixelTransferSw->isChecked();
    n->OpenGL_WrongPixelTransferHw = eOpenGL_WrongPixelTransferHw->isChecked();
    n->OpenGL_Mipmap = eOpenGL_Mipmap->isChecked();
    // 3D
    n->SkryvatMys3D = eSkryvatMys3D->isChecked();
    n->SnimkyMistoModeluOdVelikosti = eSnimkyMistoModeluOdVelikosti->value();
    n->StinovaneMistoModeluOdVelikosti = eStinovaneMistoModeluOdVelikosti->value();
    // Jazyky
    if (eJazykSestavy->ItemIndex() >= 0) n->JazykSestavy = int16_t(eJazykSestavy->ItemIndex());
    // Web
    n->HttpProxyServer = eHttpProxyServer->text().trimmed();
    n->HttpProxyPort = eHttpProxyPort->text().trimmed();
    n->HttpProxyUser = eHttpProxyUser->text().trimmed();
    n->HttpProxyPassword = eHttpProxyPassword->text().trimmed();
    n->HttpCacheVelikostMB = cacheCislo(eHttpCacheVelikostMB, rozsahy::HttpCacheVelikostMB);
    n->HttpCacheMaxStariDni = cacheCislo(eHttpCacheMaxStariDni, rozsahy::HttpCacheDniAHodiny);
    n->HttpCacheIntervalUkliduHodiny = cacheCislo(eHttpCacheIntervalUkliduHodiny, rozsahy::HttpCacheDniAHodiny);
    n->HttpCacheUklidPriPraciNaBaterii = eHttpCacheUklidPriPraciNaBaterii->isChecked();
    // A list without a selection has index -1, which max turns into 0, the fixed first entry.
    n->StdCenik = int16_t(std::max(0, eStdCenik->currentIndex()));
    return n;
}

// Applies the dialog in a fixed order: read everything, install it, tell the rest of the program,
// close. accept comes last, so an exception on the way leaves the dialog open.
void TConfigForm::aOkExecute() {
    std::unique_ptr<tConfig> nova = Precti();  // an invalid value raises; nothing has changed yet
    // Installed in one step, with the views' settings, the texture caches
    // and "Config.dat" (when the configuration is saved automatically).
    PouzijPotvrzenouKonfiguraci(std::move(nova));
    // Taken only after the installation, so that the steps below see the new values; a reference
    // fetched earlier might refer to the replaced configuration. The new tooltip setting acts on
    // tooltips yet to come, so one already on the screen has to be hidden by hand.
    const tConfig& c = Config();
    // the program's tooltip filter reads BublinkovaNapoveda at every tooltip
    if (!c.BublinkovaNapoveda) QToolTip::hideText();
    // Passed on before PoZmeneKonfigurace, so that whoever reacts to the changed configuration
    // already finds the new language of the database.
    if (fSluzby.NastavJazykDatabanky && eJazykDatabanka->ItemIndex() >= 0)
        fSluzby.NastavJazykDatabanky(eJazykDatabanka->ItemIndex());
    if (fSluzby.PoZmeneKonfigurace) fSluzby.PoZmeneKonfigurace();
    accept();
}

