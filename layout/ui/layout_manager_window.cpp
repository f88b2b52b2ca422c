#include "layout/ui/layout_manager_window.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/palette.h"
#include "core/text_utils.h"
#include "document/project.h"
#include "document/project_view_window.h"
#include "layout/layout_commands.h"
#include "layout/page_metrics.h"
#include "layout/pdf_export.h"
#include "layout/print_layout_sheet.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

struct tBarvaOdliseni {
    const char* Nazev;
    uint8_t Index;
};
const tBarvaOdliseni kBarvy[8] = {{"Zvýraznění - žádné", 255},    {"Zvýraznění - červená", 210},
                                  {"Zvýraznění - oranžová", 214}, {"Zvýraznění - žlutá", 228},
                                  {"Zvýraznění - zelená", 157},   {"Zvýraznění - modrá", 153},
                                  {"Zvýraznění - fialová", 183},  {"Zvýraznění - šedá", 243}};

QString Milimetry(tMm4 v) { return QLocale().toString(Mm4NaMm(v), 'g', 15); }

}  // namespace

TRozvrzeniForm::TRozvrzeniForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(U("Rozvržení tisku"));
    setObjectName(QStringLiteral("TRozvrzeniForm"));
    resize(900, 420);
    auto* l = new QVBoxLayout(this);
    auto* nadpis = new QLabel(U("&Rozvržení tisku vytvořená v projektu:"), this);
    l->addWidget(nadpis);
    auto* lista = new QToolBar(this);
    l->addWidget(lista);
    grRozvrzeni = new QTableWidget(1, 7, this);
    nadpis->setBuddy(grRozvrzeni);
    grRozvrzeni->setHorizontalHeaderLabels({U("Výběr"), U("Název rozvržení"), U("Šířka [mm]"), U("Výška [mm]"),
                                            U("Otevřeno"), U("Standardní formát"), U("Vrstvy")});
    grRozvrzeni->setSelectionBehavior(QAbstractItemView::SelectRows);
    grRozvrzeni->setSelectionMode(QAbstractItemView::SingleSelection);
    grRozvrzeni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grRozvrzeni->verticalHeader()->hide();
    grRozvrzeni->verticalHeader()->setDefaultSectionSize(18);
    const int sirky[7] = {50, 300, 64, 64, 64, 120, 64};
    // never narrower than the heading: the desktop's font may be wider than the one the widths were made for
    QFont tucne = grRozvrzeni->horizontalHeader()->font();
    tucne.setBold(true);  // the style may draw headings bold
    const QFontMetrics hm(tucne);
    for (int i = 0; i < 7; ++i)
        grRozvrzeni->setColumnWidth(i, std::max(sirky[i] * logicalDpiX() / 96,
                                                hm.horizontalAdvance(grRozvrzeni->horizontalHeaderItem(i)->text()) + 16));
    l->addWidget(grRozvrzeni);
    auto* poznamka = new QLabel(
        U("Standardní formát nezohledňuje vlastnosti Vaší tiskárny - jedná se o formát, na který by se rozvržení "
          "tisku s požadovanými minimálními okraji mohlo vejít. Údaj může posloužit jako orientační hodnota při "
          "nastavování tiskárny, PDF exportu apod."),
        this);
    poznamka->setWordWrap(true);
    l->addWidget(poznamka);

    auto akce = [this](const char* text, const char* hint, const char* zkratka) {
        auto* a = new QAction(U(text), this);
        if (hint) a->setToolTip(U(hint));
        if (zkratka) a->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(zkratka)));
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    aNove = akce("&Nové...", "Vytvořit nové rozvržení tisku", "Ins");
    aKopie = akce("&Kopie...", "Vytvořit kopii", nullptr);
    aUpravit = akce("&Parametry...", "Upravit parametry (rozměry atd.)", nullptr);
    aOdstranit = akce("O&dstranit", "Odstranit rozvržení tisku", "Del");
    aSchrankaKopirovat = akce("Kopírovat", "Kopírovat do schránky", "Ctrl+C");
    aSchrankaVlozit = akce("Vložit", "Vložit ze schránky", "Ctrl+V");
    aOtevrit = akce("&Otevřít", nullptr, nullptr);
    aTisk = akce("&Tisk...", nullptr, "F9; Ctrl+P");
    aNahled = akce("Ná&hled...", "Náhled před tiskem", "F8");
    aExportovatObrazek = akce("&Exportovat obrázek...", "Exportovat jako obrázek", nullptr);
    aExportovatPdf = akce("Exportovat do PDF...", "Exportovat aktuální rozvržení tisku do PDF", "F2; Ctrl+E");
    aExportovatOznaceneJednoPdf =
        akce("Vybraná do jednoho PDF...",
             "Exportovat všechna vybraná rozvržení tisku do jednoho vícestránkového souboru PDF", "Ctrl+F2");
    aExportovatOznaceneVicePdf =
        akce("Vybraná do samostatných PDF...", "Exportovat všechna vybraná rozvržení tisku do samostatných souborů PDF",
             "Shift+F2");
    aPosunoutNahoru = akce("Posunout nahoru", nullptr, "Ctrl+Up");
    aPosunoutDolu = akce("Posunout dolů", nullptr, "Ctrl+Down");
    aSeraditAbecedneAZ = akce("Seřadit od A do Z", "Seřadit vzestupně podle názvu (od A do Z)", nullptr);
    aSeraditAbecedneZA = akce("Seřadit od Z do A", "Seřadit sestupně podle názvu (od Z do A)", nullptr);
    aNajitPredchozi = akce("Najít předchozí", nullptr, nullptr);
    aNajitNasledujici = akce("Najít následující", nullptr, nullptr);
    aOK = akce("&OK", nullptr, nullptr);
    aStorno = akce("Storno", nullptr, nullptr);
    aZavrit = akce("Zavřít", nullptr, nullptr);
    auto* skupina = new QActionGroup(this);
    for (size_t i = 0; i < 8; ++i) {
        aBarvy[i] = akce(kBarvy[i].Nazev, kBarvy[i].Nazev, QStringLiteral("Ctrl+%1").arg(i).toLatin1().constData());
        aBarvy[i]->setCheckable(true);
        aBarvy[i]->setData(kBarvy[i].Index);
        skupina->addAction(aBarvy[i]);
        if (i > 0) {
            QPixmap p(12, 12);
            p.fill(QColor::fromRgb(QRgb(SwapRedBlue(Paleta[kBarvy[i].Index]) & 0xFFFFFF)));
            aBarvy[i]->setIcon(QIcon(p));
        }
        lista->addAction(aBarvy[i]);
        connect(aBarvy[i], &QAction::triggered, this, [this, i] { NastavBarevneOdliseni(kBarvy[i].Index); });
    }
    skupina->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

    // The buttons of the commands, the search and the closing buttons.
    auto* tlacitka = new QHBoxLayout;
    auto tlacitko = [&](QAction* a, QLayout* kam) {
        auto* b = new QPushButton(a->text(), this);
        b->setToolTip(a->toolTip());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] {
            b->setEnabled(a->isEnabled());
            b->setVisible(a->isVisible());
        });
        kam->addWidget(b);
        return b;
    };
    for (QAction* a : {aNove, aKopie, aUpravit, aOdstranit, aOtevrit, aTisk, aNahled, aExportovatPdf})
        tlacitko(a, tlacitka);
    l->addLayout(tlacitka);
    auto* dole = new QHBoxLayout;
    dole->addWidget(new QLabel(U("Najít:"), this));
    eHledanyNazevRozvrzeni = new QLineEdit(this);
    eHledanyNazevRozvrzeni->setToolTip(U("Hledaný název rozvržení tisku (F4)"));
    eHledanyNazevRozvrzeni->setStyleSheet(QStringLiteral("QLineEdit { background: #ffff99; }"));
    dole->addWidget(eHledanyNazevRozvrzeni);
    tlacitko(aNajitPredchozi, dole);
    tlacitko(aNajitNasledujici, dole);
    dole->addStretch();
    bOK = tlacitko(aOK, dole);
    bZavrit = new QPushButton(U("Zavřít"), this);
    dole->addWidget(bZavrit);
    l->addLayout(dole);

    auto* menu = new QMenu(this);
    for (QAction* a : {aNove, aKopie, aUpravit, aOdstranit}) menu->addAction(a);
    menu->addSeparator();
    menu->addActions({aSchrankaKopirovat, aSchrankaVlozit});
    menu->addSeparator();
    menu->addActions({aOtevrit, aTisk, aNahled});
    menu->addSeparator();
    menu->addActions({aExportovatPdf, aExportovatOznaceneJednoPdf, aExportovatOznaceneVicePdf, aExportovatObrazek});
    menu->addSeparator();
    for (QAction* a : aBarvy) menu->addAction(a);
    menu->addSeparator();
    menu->addActions({aPosunoutNahoru, aPosunoutDolu, aSeraditAbecedneAZ});
    grRozvrzeni->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grRozvrzeni, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(grRozvrzeni->viewport()->mapToGlobal(p)); });

    connect(aNove, &QAction::triggered, this, Guarded([this] { NovaKopie(nullptr); }));
    connect(aKopie, &QAction::triggered, this, Guarded([this] {
                if (tRozvrzeniTisku* rt = Aktualni()) NovaKopie(rt);
            }));
    connect(aUpravit, &QAction::triggered, this, Guarded([this] {
                tRozvrzeniTisku* rt = Aktualni();
                if (!rt || !DialogyRozvrzeni().VlastnostiRozvrzeni(*rt, *pr, false)) return;
                pr->SetZmeneno(true);
                pr->EndOp();
                if (OtevrenaRozvrzeni.count(rt)) pr->VyvolejPrekresleniVsech(tCastiObrazu::coPrazdnaPlocha);
                Obnov();
            }));
    connect(aOdstranit, &QAction::triggered, this, Guarded([this] { Odstranit(); }));
    connect(aSchrankaKopirovat, &QAction::triggered, this, Guarded([this] {
                if (tRozvrzeniTisku* rt = Aktualni()) KopirujRozvrzeniDoSchranky(*rt);
                AktualizujAkce();
            }));
    connect(aSchrankaVlozit, &QAction::triggered, this, Guarded([this] { SchrankaVlozit(); }));
    connect(aOtevrit, &QAction::triggered, this, Guarded([this] {
                tRozvrzeniTisku* rt = Aktualni();
                if (!rt) return;
                PripravCislaRostlinProVystup(*pr);
                Otevrit = rt;
                accept();
            }));
    connect(aTisk, &QAction::triggered, this, Guarded([this] {
                if (tRozvrzeniTisku* rt = Aktualni()) TiskRozvrzeni(*pr, *rt, false);
                Obnov();
            }));
    connect(aNahled, &QAction::triggered, this, Guarded([this] {
                if (tRozvrzeniTisku* rt = Aktualni()) TiskRozvrzeni(*pr, *rt, true);
                Obnov();
            }));
    connect(aExportovatObrazek, &QAction::triggered, this, Guarded([this] {
                if (tRozvrzeniTisku* rt = Aktualni()) ExportObrazkuRozvrzeni(*pr, *rt);
            }));
    connect(aExportovatPdf, &QAction::triggered, this, Guarded([this] {
                if (tRozvrzeniTisku* rt = Aktualni()) Export_Pdf2(*pr, {rt}, false);
            }));
    connect(aExportovatOznaceneJednoPdf, &QAction::triggered, this, Guarded([this] { ExportujOznaceneDoPdf(false); }));
    connect(aExportovatOznaceneVicePdf, &QAction::triggered, this, Guarded([this] { ExportujOznaceneDoPdf(true); }));
    connect(aPosunoutNahoru, &QAction::triggered, this, [this] {
        const int i = grRozvrzeni->currentRow();
        ProhodRozvrzeni(i, i - 1);
        if (i > 0) grRozvrzeni->selectRow(i - 1);
    });
    connect(aPosunoutDolu, &QAction::triggered, this, [this] {
        const int i = grRozvrzeni->currentRow();
        ProhodRozvrzeni(i, i + 1);
        if (i + 1 < int(SeznamRozvrzeni2.size())) grRozvrzeni->selectRow(i + 1);
    });
    connect(aSeraditAbecedneAZ, &QAction::triggered, this, [this] { SeradPodleNazvu(false); });
    connect(aSeraditAbecedneZA, &QAction::triggered, this, [this] { SeradPodleNazvu(true); });
    connect(aNajitPredchozi, &QAction::triggered, this, [this] { NajdiRozvrzeni(grRozvrzeni->currentRow(), false); });
    connect(aNajitNasledujici, &QAction::triggered, this, [this] { NajdiRozvrzeni(grRozvrzeni->currentRow(), true); });
    connect(aOK, &QAction::triggered, this, [this] {
        if (tRozvrzeniTisku* rt = Aktualni()) vyb_Rozvrzeni = pr->Rozvrzeni.IndexOf(rt);
        accept();
    });
    connect(aStorno, &QAction::triggered, this, &QDialog::reject);
    connect(aZavrit, &QAction::triggered, this, &QDialog::reject);
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(eHledanyNazevRozvrzeni, &QLineEdit::textChanged, this, [this](const QString& t) {
        HledanyNazevRozvrzeni = RemoveDiacritics(t);
        if (!HledanyNazevRozvrzeni.isEmpty()) NajdiRozvrzeni(-1, true);
        Obnov();
    });
    connect(grRozvrzeni, &QTableWidget::currentCellChanged, this, [this] { AktualizujAkce(); });
    connect(grRozvrzeni, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c == 0) PrepniOznaceni(r);
    });
    connect(grRozvrzeni, &QTableWidget::cellDoubleClicked, this, [this](int, int c) {
        if (c == 0) return;
        if (Vybira ? aOK->isEnabled() : aOtevrit->isEnabled()) (Vybira ? aOK : aOtevrit)->trigger();
    });
}

void TRozvrzeniForm::Nastav(tProjekt* aPr, bool aVybira) {
    pr = aPr;
    Vybira = aVybira;
    aOK->setVisible(Vybira);
    bZavrit->setText(Vybira ? U("Storno") : U("Zavřít"));
    NactiSeznam();
    Obnov();
    if (!SeznamRozvrzeni2.empty()) grRozvrzeni->selectRow(0);
    AktualizujAkce();
}

void TRozvrzeniForm::NactiSeznam() {
    SeznamRozvrzeni2.clear();
    OtevrenaRozvrzeni.clear();
    for (tObjektQv* p : pr->Rozvrzeni)
        if (auto* rt = dynamic_cast<tRozvrzeniTisku*>(p)) SeznamRozvrzeni2.push_back(rt);
    SeznamRozvrzeni2.Serad(false);
    for (iOknoProjektu* o : pr->OtevrenaOkna())
        if (o->TypOkna() == tTypOkna::toRozvrzeniTisku)
            for (tRozvrzeniTisku* rt : SeznamRozvrzeni2)
                if (uint32_t(rt->IdPrvku()) == o->Info().fRozvrzeniTisku_CisloRozvrzeni) OtevrenaRozvrzeni.insert(rt);
}

tRozvrzeniTisku* TRozvrzeniForm::Aktualni() const {
    const int i = grRozvrzeni->currentRow();
    return i >= 0 && i < int(SeznamRozvrzeni2.size()) ? SeznamRozvrzeni2[size_t(i)] : nullptr;
}

QString TRozvrzeniForm::TextBunky(int r, int c) const {
    if (r < 0 || r >= int(SeznamRozvrzeni2.size())) return {};
    const tRozvrzeniTisku& rt = *SeznamRozvrzeni2[size_t(r)];
    switch (c) {
        case 1: return rt.Nazev;
        case 2: return Milimetry(rt.Sirka);
        case 3: return Milimetry(rt.Vyska);
        case 4: return OtevrenaRozvrzeni.count(&rt) ? U("Ano") : U("Ne");
        case 5: {
            int index = -1;
            QString nazev;
            bool naSirku = false;
            FindSmallestPaperFormat(rt.MinimalniSirka(), rt.MinimalniVyska(), index, nazev, naSirku);
            return (nazev.isEmpty() ? QString() : nazev + QStringLiteral(", ")) +
                   (naSirku ? U("na šířku") : U("na výšku"));
        }
        case 6: return rt.ViditelneVrstvyPouzit ? U("Ano") : U("Ne");
        default: return {};
    }
}

bool TRozvrzeniForm::Shoduje(const tRozvrzeniTisku& rt) const {
    return !HledanyNazevRozvrzeni.isEmpty() &&
           RemoveDiacritics(rt.Nazev).toLower().contains(HledanyNazevRozvrzeni.toLower());
}

void TRozvrzeniForm::Obnov() {
    const int n = int(SeznamRozvrzeni2.size());
    const int aktualni = grRozvrzeni->currentRow();
    grRozvrzeni->setRowCount(std::max(1, n));
    grRozvrzeni->clearContents();
    const bool znacky = std::any_of(SeznamRozvrzeni2.begin(), SeznamRozvrzeni2.end(),
                                    [](const tRozvrzeniTisku* r) { return r->BarevneOdliseni != 255; });
    for (int r = 0; r < n; ++r) {
        const tRozvrzeniTisku& rt = *SeznamRozvrzeni2[size_t(r)];
        auto* vyber = new QTableWidgetItem;
        vyber->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        vyber->setCheckState(rt.Oznaceno ? Qt::Checked : Qt::Unchecked);
        grRozvrzeni->setItem(r, 0, vyber);
        for (int c = 1; c < 7; ++c) {
            auto* it = new QTableWidgetItem(TextBunky(r, c));
            it->setTextAlignment((c == 2 || c == 3   ? Qt::AlignRight
                                  : c == 4 || c == 6 ? Qt::AlignHCenter
                                                     : Qt::AlignLeft) |
                                 Qt::AlignVCenter);
            if (c == 1 && znacky) {
                QPixmap p(12, 12);
                p.fill(rt.BarevneOdliseni == 255
                           ? QColor(Qt::transparent)
                           : QColor::fromRgb(QRgb(SwapRedBlue(Paleta[rt.BarevneOdliseni]) & 0xFFFFFF)));
                it->setIcon(QIcon(p));
            }
            if (c == 1 && Shoduje(rt)) it->setBackground(QColor(255, 255, 0));
            grRozvrzeni->setItem(r, c, it);
        }
    }
    if (aktualni >= 0 && aktualni < grRozvrzeni->rowCount()) grRozvrzeni->selectRow(aktualni);
    AktualizujAkce();
}

void TRozvrzeniForm::AktualizujAkce() {
    if (!pr) return;
    const tRozvrzeniTisku* rt = Aktualni();
    const bool vyber = rt != nullptr;
    const bool otevreno = vyber && OtevrenaRozvrzeni.count(rt);
    const bool oznacene = std::any_of(SeznamRozvrzeni2.begin(), SeznamRozvrzeni2.end(),
                                      [](const tRozvrzeniTisku* r) { return r->Oznaceno; });
    aNove->setEnabled(!Vybira);
    for (QAction* a : {aUpravit, aOtevrit, aTisk, aNahled, aExportovatObrazek, aExportovatPdf, aKopie})
        a->setEnabled(vyber && !Vybira);
    aOdstranit->setEnabled(vyber && !otevreno && !Vybira);
    aExportovatOznaceneJednoPdf->setEnabled(oznacene && !Vybira);
    aExportovatOznaceneVicePdf->setEnabled(oznacene && !Vybira);
    aSchrankaKopirovat->setEnabled(vyber);
    aSchrankaVlozit->setEnabled(SchrankaMaRozvrzeni() && !Vybira);
    aOK->setVisible(Vybira);
    aStorno->setEnabled(Vybira);
    for (QAction* a : aBarvy) {
        a->setEnabled(vyber);
        a->setChecked(vyber && a->data().toInt() == rt->BarevneOdliseni);
    }
    const int i = grRozvrzeni->currentRow();
    aPosunoutNahoru->setEnabled(vyber && i > 0);
    aPosunoutDolu->setEnabled(vyber && i + 1 < int(SeznamRozvrzeni2.size()));
    aSeraditAbecedneAZ->setEnabled(SeznamRozvrzeni2.size() > 1);
    aSeraditAbecedneZA->setEnabled(SeznamRozvrzeni2.size() > 1);
    aNajitPredchozi->setEnabled(!HledanyNazevRozvrzeni.isEmpty());
    aNajitNasledujici->setEnabled(!HledanyNazevRozvrzeni.isEmpty());
}

void TRozvrzeniForm::NovaKopie(tRozvrzeniTisku* aZdroj) {
    tRozvrzeniTisku* novy = nullptr;
    if (!aZdroj) {
        novy = NoveRozvrzeni(*pr);
    } else {
        auto kopie = std::make_unique<tRozvrzeniTisku>(pr);
        kopie->Assign(aZdroj);
        kopie->VytvorJedinecnyNazev(&pr->Rozvrzeni, U(" - kopie"));
        if (!DialogyRozvrzeni().VlastnostiRozvrzeni(*kopie, *pr, true)) return;
        kopie->Poradi = SeznamRozvrzeni2.NejvyssiPoradi() + 1;
        kopie->SetIdPrvku(pr->Rozvrzeni.DejVolneIdPrvku());
        novy = kopie.release();
        pr->Rozvrzeni.Add(novy, true);
        for (tObjektQv* p : novy->Prvky) p->Inicializace(pr);
        pr->SetZmeneno(true);
        pr->EndOp();
    }
    if (!novy) return;
    Otevrit = novy;
    accept();
}

void TRozvrzeniForm::PrepniOznaceni(int aRadek) {
    if (aRadek < 0 || aRadek >= int(SeznamRozvrzeni2.size())) return;
    tRozvrzeniTisku& rt = *SeznamRozvrzeni2[size_t(aRadek)];
    rt.Oznaceno = !rt.Oznaceno;
    // The tick is stored with the project.
    pr->SetZmeneno(true);
    pr->EndOp();
    Obnov();
}

void TRozvrzeniForm::NastavBarevneOdliseni(uint8_t aBarva) {
    tRozvrzeniTisku* rt = Aktualni();
    if (rt && rt->BarevneOdliseni != aBarva) {
        rt->BarevneOdliseni = aBarva;
        pr->SetZmeneno(true);
        pr->EndOp();
        Obnov();
    }
    AktualizujAkce();
}

void TRozvrzeniForm::ProhodRozvrzeni(int i, int j) {
    const int n = int(SeznamRozvrzeni2.size());
    if (i >= 0 && j >= 0 && i < n && j < n) {
        std::swap(SeznamRozvrzeni2[size_t(i)], SeznamRozvrzeni2[size_t(j)]);
        SeznamRozvrzeni2.PoznamenejPoradi();
        pr->SetZmeneno(true);
        pr->EndOp();
        Obnov();
    }
    grRozvrzeni->setFocus();
}

void TRozvrzeniForm::SeradPodleNazvu(bool aSestupne) {
    if (AskYesNoCancel(U("Opravdu chcete rozvržení tisku seřadit abecedně podle názvu?")) != 1) return;
    SeznamRozvrzeni2.SeradAbecedne(aSestupne);
    SeznamRozvrzeni2.PoznamenejPoradi();
    pr->SetZmeneno(true);
    pr->EndOp();
    Obnov();
    grRozvrzeni->setFocus();
}

void TRozvrzeniForm::NajdiRozvrzeni(int aOd, bool aDopredu) {
    const int n = int(SeznamRozvrzeni2.size());
    if (aDopredu) {
        for (int i = aOd < 0 ? 0 : aOd + 1; i < n; ++i)
            if (Shoduje(*SeznamRozvrzeni2[size_t(i)])) return grRozvrzeni->selectRow(i);
    } else {
        for (int i = aOd < 0 ? n - 1 : aOd - 1; i >= 0; --i)
            if (Shoduje(*SeznamRozvrzeni2[size_t(i)])) return grRozvrzeni->selectRow(i);
    }
}

void TRozvrzeniForm::Odstranit() {
    tRozvrzeniTisku* rt = Aktualni();
    if (!rt || OtevrenaRozvrzeni.count(rt)) return;
    if (AskYesNoCancel(U("Opravdu chcete odstranit označené rozvržení tisku (%1)?").arg(rt->Nazev)) != 1) return;
    SeznamRozvrzeni2.erase(std::find(SeznamRozvrzeni2.begin(), SeznamRozvrzeni2.end(), rt));
    pr->Rozvrzeni.Delete(pr->Rozvrzeni.IndexOf(rt));
    delete rt;
    // The sheet list is stored with the project.
    pr->SetZmeneno(true);
    pr->EndOp();
    Obnov();
}

void TRozvrzeniForm::SchrankaVlozit() {
    if (!SchrankaMaRozvrzeni()) return;
    const tWaitCursor kurzor;
    auto novy = std::make_unique<tRozvrzeniTisku>(pr);
    if (!VlozRozvrzeniZeSchranky(*novy)) return;
    novy->SetIdPrvku(pr->Rozvrzeni.DejVolneIdPrvku());
    novy->VytvorJedinecnyNazev(&pr->Rozvrzeni, U(" - kopie"));
    tRozvrzeniTisku* rt = novy.release();
    pr->Rozvrzeni.Add(rt, true);
    SeznamRozvrzeni2.push_back(rt);
    SeznamRozvrzeni2.PoznamenejPoradi();
    for (tObjektQv* p : rt->Prvky) p->Inicializace(pr);
    pr->SetZmeneno(true);
    pr->EndOp();
    Obnov();
    grRozvrzeni->selectRow(int(SeznamRozvrzeni2.size()) - 1);
}

void TRozvrzeniForm::ExportujOznaceneDoPdf(bool aJednotlive) {
    std::vector<tRozvrzeniTisku*> oznacene;
    for (tRozvrzeniTisku* rt : SeznamRozvrzeni2)
        if (rt->Oznaceno) oznacene.push_back(rt);
    if (oznacene.empty()) {
        ShowWarning(
            U("Pro hromadný export do PDF je třeba nejprve označit všechna rozvržení tisku, která mají být do "
              "exportu zahrnuta."));
        return;
    }
    Export_Pdf2(*pr, oznacene, aJednotlive);
}

void TRozvrzeniForm::keyPressEvent(QKeyEvent* e) {
    const bool hledani = eHledanyNazevRozvrzeni->hasFocus();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            if (aUpravit->isEnabled()) aUpravit->trigger();
        } else if (hledani) {
            grRozvrzeni->setFocus();
        } else if (Vybira ? aOK->isEnabled() : aOtevrit->isEnabled()) {
            (Vybira ? aOK : aOtevrit)->trigger();
        }
        return;
    }
    if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::NoModifier) {
        eHledanyNazevRozvrzeni->selectAll();
        eHledanyNazevRozvrzeni->setFocus();
        return;
    }
    if (e->key() == Qt::Key_Space && !hledani) return PrepniOznaceni(grRozvrzeni->currentRow());
    if (e->key() == Qt::Key_Escape) return reject();
    QDialog::keyPressEvent(e);
}

tRozvrzeniTisku* OtevriSpravceRozvrzeni(QWidget* aRodic, tProjekt& aProjekt) {
    TRozvrzeniForm f(aRodic);
    f.Nastav(&aProjekt, false);
    f.exec();
    return f.Otevrit;
}
