#include "shell/ui/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QPointer>
#include <QTimer>

#include "canvas/bitmap_pixels.h"
#include "canvas/canvas_settings.h"
#include "canvas/material.h"
#include "canvas/ui/material_chooser.h"
#include "core/current_location.h"
#include "core/mapped_file_stream.h"
#include "core/number_format.h"
#include "core/stream.h"
#include "core/text_utils.h"
#include "document/element_types.h"
#include "dxf/dxf_catalogue.h"
#include "dxf/ui/dxf_export_dialogs.h"
#include "document/plan_element.h"
#include "document/partial_read_mark.h"
#include "document/project.h"
#include "core/ui/colour_chooser.h"
#include "core/ui/dock_panel.h"
#include "elements/annotation/ui/free_text_dialog.h"
#include "elements/annotation/ui/north_arrow_and_scale_bar_dialogs.h"
#include "elements/built/ui/area_dialogs.h"
#include "elements/built/ui/bin_and_lamp_dialogs.h"
#include "elements/built/ui/fence_dialogs.h"
#include "elements/built/ui/garden_wall_dialogs.h"
#include "elements/built/ui/path_dialogs.h"
#include "elements/built/ui/building_dialog.h"
#include "elements/built/ui/plant_arch_dialog.h"
#include "elements/built/ui/register_built_dialogs.h"
#include "plantdb/plant_services.h"
#include "elements/plants/woody_plant_3d.h"
#include "elements/plants/ui/plant_dialog.h"
#include "elements/plants/ui/symbol_library_window.h"
#include "inventory/ui/plant_overview_window.h"
#include "geodata/ui/export_gis_form.h"
#include "geodata/ui/catalogue_dxf_element_dialog.h"
#include "geodata/ui/shapefile_underlay_dialog.h"
#include "inventory/ui/inventory_dialogs_ui.h"
#include "irrigation/ui/irrigation_element_dialogs.h"
#include "irrigation/ui/utility_line_dialog.h"
#include "irrigation/ui/sprinkler_catalogue_dialogs.h"
#include "net/cache/cache_maintenance.h"
#include "net/diagnostics/ui/computer_information_upload_form.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/ui/atlas_photo_folders.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "plantdb/ui/recognition_test_window.h"
#include "planview/command_codes.h"
#include "terrain/terrain_cut_fill.h"
#include "terrain/terrain_model.h"
#include "terrain/ui/cross_section_dialogs.h"
#include "terrain/ui/terrain_point_dialogs.h"
#include "document/project_command_services.h"
#include "document/project_services.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/opengl_windows.h"
#include "platform/settings_store.h"
#include "platform/sliced_jobs.h"
#include "platform/user_interaction.h"
#include "shell/config.h"
#include "shell/folders.h"
#include "shell/maintenance_settings.h"
#include "shell/message_log.h"
#include "shell/project_preread.h"
#include "shell/single_instance.h"
#include "shell/startup.h"
#include "shell/ui/main_control_state_apply.h"
#include "shell/ui/main_actions.h"
#include "shell/ui/help_key.h"
#include "shell/ui/main_direct_actions.h"
#include "shell/ui/main_window_services.h"
#include "shell/ui/auto_load_form.h"
#include "shell/ui/settings_dialog.h"
#include "shell/sample_projects.h"
#include "shell/ui/welcome_screen.h"
#include "shell/ui/ui_translation.h"
#include "shell/language_switch.h"
#include "shell/ui/start_switch_panel.h"
#include "shell/ui/about_box.h"
#include "shell/ui/news_window.h"
#include "shell/news.h"
#include "core/ini_file.h"
#include "shell/ui/floating_panel.h"
#include "shell/ui/layer_box.h"
#include "shell/ui/project_window_manager.h"
#include "layout/layout_commands.h"
#include "layout/pdf_export.h"
#include "net/cache/wms_cache.h"
#include "layout/ui/layout_dialog_services.h"
#include "plantlook/ui/record_editor_looks_ui.h"
#include "plantlook/ui/tree_model_batch_dialog.h"
#include "plantlook/ui/tree_model_editor_form.h"
#include "view3d/ui/view_dialogs.h"
#include "layout/ui/legend_window.h"
#include "canvas/ui/report_preview.h"
#include "layout/ui/print_area_dialogs.h"
#include "shell/ui/window_tab_bar.h"
#include "planview/ui/guide_line_dialogs.h"
#include "planview/ui/view_window.h"
#include "pricelists/ui/budget_window.h"
#include "pricelists/ui/price_list_dialogs.h"

namespace {

/// The catalogue products the open projects use, as the window's project list gives them.
class tPouziteVyrobkyOken final : public iPouziteVyrobky {
public:
    explicit tPouziteVyrobkyOken(std::function<QStringList()> aZdroj) : fZdroj(std::move(aZdroj)) {}
    QStringList PouziteVyrobky() const override { return fZdroj(); }

private:
    std::function<QStringList()> fZdroj;
};

}  // namespace

namespace {

const QString kKlicOkna = QStringLiteral("SOFTWARE\\QUV\\MainForm");
const QString kKlicUvodu = QStringLiteral("SOFTWARE\\QUV\\WelcomeScreen");

}  // namespace

QDate DatumVydaniProgramu() { return QDate::fromString(QStringLiteral(FLORVANE_RELEASE_DATE), Qt::ISODate); }

void TMainForm::ZapisujSelhaniDoHlaseni() {
    SetErrorLogger([](const QString& text) { WriteMessageLog(text); });
    SetMessageLogActiveWindow([]() -> std::optional<QString> {
        const QWidget* w = QApplication::activeWindow();
        if (!w) return std::nullopt;
        return w->windowTitle();
    });
}

TMainForm::TMainForm(QStringList aParametry, QWidget* parent)
    : QMainWindow(parent), fParametry(std::move(aParametry)) {
    setWindowTitle(QStringLiteral("Florvane"));
    resize(1024, 768);

    // Failures that reach the event loop are shown and logged from now on.
    ZapisujSelhaniDoHlaseni();

    // The tab bar of the view windows stands above the MDI area (shown as
    // the configuration asks, see UpravMenu).
    auto* stred = new QWidget(this);
    auto* sloupec = new QVBoxLayout(stred);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    fPlocha = new QMdiArea(stred);
    fZalozky = new TZalozkyOken(fPlocha, stred);
    sloupec->addWidget(fZalozky);
    sloupec->addWidget(fPlocha, 1);
    setCentralWidget(stred);
    fSpravce = std::make_unique<tSpravceOkenProjektu>(fPlocha);
    fSpravce->VybranaVrstva = [this] { return Akce && Akce->eVrstvy ? Akce->eVrstvy->VybranaVrstva() : -1; };
    fSpravce->PoZavreniOkna = [this] {
        UpravMenu();
        UkazStavAktivnihoOkna();
        OdstranZbytecneInterniDxfZCache();
    };
    // the catalogue products of the open projects keep their drawings cached
    fPouziteVyrobky = std::make_unique<tPouziteVyrobkyOken>([this] {
        QStringList l;
        for (tProjekt* p : fSpravce->DejSeznamVsechProjektu()) p->DejPouziteVlozeneDxf(&l);
        return l;
    });
    InstalujPouziteVyrobkyProjektu(fPouziteVyrobky.get());
    // The view windows learn when they become the active one; commands go to it.
    connect(fPlocha, &QMdiArea::subWindowActivated, this, Guarded([this](QMdiSubWindow* w) {
                auto* nove = w ? qobject_cast<TZobrazeniForm*>(w->widget()) : nullptr;
                if (AktivniOkno && AktivniOkno != nove) AktivniOkno->FormDeactivate();
                if (nove) nove->FormActivate();
                // the plant overview lists the plants of the active window's project
                if (nove && fSpravce) PrehledRostlinNaAktivniOkno(fSpravce->ProjektOkna(nove), &nove->Pohled());
            }));
    PosliPrikaz = [](int32_t aKod, int32_t aParametr) {
        if (AktivniOkno) AktivniOkno->Pohled().WmCommand(uint32_t(aKod), aParametr);
    };
    VytvorMenu();
    // F1 opens the guide's page of the window or dialog it is pressed in
    fKlavesaNapovedy = std::make_unique<tKlavesaNapovedy>([] { return Slozky().Zakladni; });
    qApp->installEventFilter(fKlavesaNapovedy.get());
    // hidden surfaces for print and export stay below the screen less the caption and menu
    NastaveniKresleni().VyskaTitulkuAMenuPx =
        style()->pixelMetric(QStyle::PM_TitleBarHeight) + menuBar()->sizeHint().height();

    VytvorStavovyRadek();
    // Clicks on the status and info panels, double clicks on the comment and
    // the empty client area, run their actions and commands.
    const std::pair<QWidget*, const char*> ovladaci[] = {
        {xMeritko, "xMeritko"}, {xStari, "xStari"},   {xMesic, "xMesic"},
        {xCas, "xCas"},         {xRastr, "xRastr"},   {xZmeneno, "xZmeneno"},
        {statusBar(), "Panel1"}, {findChild<QWidget*>(QStringLiteral("pInfo")), "pInfo"},
        {eKat, "eKat"},         {eVrstva, "eVrstva"}, {eInfo1, "eInfo1"},
        {eInfo2, "eInfo2"},     {eKratke1, "eKratke1"}, {eKratke2, "eKratke2"},
        {pKomentar, "pKomentar"}, {eKomentar, "eKomentar"}, {fPlocha->viewport(), "ClientArea"}};
    for (const auto& [w, jmeno] : ovladaci)
        if (w) Akce->PripojOvladaci(w, QString::fromLatin1(jmeno));
    pCislovaniRostlinPanel = new TPlovouciPanel(QString::fromUtf8("Číslování rostlin"), QSize(232, 355), this);
    pCislovaniRostlinPanel->setObjectName(QStringLiteral("pCislovaniRostlinPanel"));
    pCislovaniRostlinSmerVyneseni = new QLabel(pCislovaniRostlinPanel->Obsah());
    pGpsPanel = new TPlovouciPanel(QStringLiteral("GPS"), QSize(232, 113), this);
    pGpsPanel->setObjectName(QStringLiteral("pGpsPanel"));
    auto* gps = new QGridLayout(pGpsPanel->Obsah());
    gps->setContentsMargins(8, 4, 8, 4);
    gps->setVerticalSpacing(2);
    gps->addWidget(new QLabel(QStringLiteral("Pozice:")), 0, 0, 1, 2);
    {
        auto* tlacitka = new QHBoxLayout;
        tlacitka->setSpacing(2);
        for (const char* jmeno : {"aGpsPresunoutPrvek", "aGpsMojePozice"})
            if (QAction* a = Akce->Akce(QString::fromLatin1(jmeno))) {
                auto* b = new QToolButton;
                b->setObjectName(QStringLiteral("btn") + QString::fromLatin1(jmeno + 1));
                b->setDefaultAction(a);
                b->setAutoRaise(true);
                tlacitka->addWidget(b);
            }
        gps->addLayout(tlacitka, 0, 2, Qt::AlignRight);
    }
    eGpsPozice = new QLabel(QString::fromUtf8("není k dispozici"));
    eGpsPozice->setObjectName(QStringLiteral("eGpsPozice"));
    eGpsPozice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    gps->addWidget(eGpsPozice, 1, 0, 1, 3);
    gps->addWidget(new QLabel(QString::fromUtf8("Přesnost:")), 2, 0);
    eGpsPresnost = new QLabel;
    eGpsPresnost->setObjectName(QStringLiteral("eGpsPresnost"));
    gps->addWidget(eGpsPresnost, 2, 1);
    eGpsPresnostSymbol = new QFrame;
    eGpsPresnostSymbol->setObjectName(QStringLiteral("eGpsPresnostSymbol"));
    eGpsPresnostSymbol->setFixedSize(12, 12);
    gps->addWidget(eGpsPresnostSymbol, 2, 2, Qt::AlignRight);
    gps->setColumnStretch(1, 1);
    gps->setRowStretch(3, 1);
    // The current location: followed while the GPS switch is on; a computer
    // without a position source shows that there is no position.
    fPoloha = std::make_unique<tMyLocationObject>();
    AktualniPolohaProgramu() = fPoloha.get();
    fPoloha->OnLocationChanged = [this](const tMyLocationData& predtim, const tMyLocationData& nova) {
        UkazPolohuGps(nova);
        // the GPS commands need a position: their state follows when one comes or goes
        if (predtim.IsSet() != nova.IsSet()) UpravMenu();
    };

    fRecentFiles = std::make_unique<tRecentFiles>(QString::fromLatin1(kKlicPoslednichSouboru), 9, RecFile);
    fRecentFiles->Load();

    HlavniOknoPohledu() = this;
    fDialogUlozeni = [this](const QString& slozka, const QString& nazev, QString& zvoleny) {
        QFileDialog d(this, QString::fromUtf8("Uložení výkresu"), QDir(slozka).filePath(nazev),
                      QString::fromUtf8("Projekty Florvane (*.prj)"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("prj"));
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
        zvoleny = d.selectedFiles().first();
        return true;
    };

    // A tick that falls due while a view draws waits for the end of the run.
    fAutoUkladani = Clock().CreateTimer(WaitingForSlicedJobs([this] { AutoUkladaniTimer(); }));
    fAutoUkladani->Start(60000);
    fInfo = Clock().CreateTimer(WaitingForSlicedJobs([this] {
        fInfo->Stop();
        ObnovInfoPanel();
    }));
    // each project steps its own animation when its pause is over
    fAnimaceStinu = Clock().CreateTimer(WaitingForSlicedJobs([this] {
        std::vector<tProjekt*> projekty;
        for (TZobrazeniForm* okno : fSpravce->SeznamOken())
            if (tProjekt* p = fSpravce->ProjektOkna(okno); p && std::ranges::find(projekty, p) == projekty.end())
                projekty.push_back(p);
        for (tProjekt* p : projekty) p->AnimaceStinuDalsiKrok(p == AktivniProjekt());
    }));
    fAnimaceStinu->Start(250);
    // The decoded WMS tiles past their age or beyond the memory limit go.
    fSpravaCache = Clock().CreateTimer([] { WmsCacheProgramu().ProvedUklid(); });
    fSpravaCache->Start(10000);
    fNastaveniUdrzby = std::make_unique<tNastaveniUdrzbyProgramu>();
    fDmUdrzba = std::make_unique<TdmUdrzba>(*fNastaveniUdrzby);
    fUdrzba = Clock().CreateTimer([this] { fDmUdrzba->ProvedUdrzbu(false); });
    fUdrzba->Start(60000);

    fNabidniObnovu = [this](tNabidkyObnovy& nabidky) {
        TAutoLoadForm f(this);
        f.Nastav(&nabidky);
        return f.exec() == QDialog::Accepted;
    };
    fSluzby = std::make_unique<tSluzbyHlavnihoOkna>(*this);
    InstalujOknoPrikazu(fSluzby.get());
    InstalujHlavniOknoProjektu(fSluzby.get());
    fPredchoziDialogy = &DialogyPrikazu();
    fDialogy = std::make_unique<tDialogyHlavnihoOkna>(*this);
    InstalujDialogyPrikazu(fDialogy.get());
    static tDialogyGeodatUi dialogyGeodat;  // holds nothing: one for every window
    InstalujDialogyGeodat(&dialogyGeodat);
    static tDialogyInventarizaceUi dialogyInventarizace;  // holds nothing: one for every window
    InstalujDialogyInventarizace(&dialogyInventarizace);
    static tVzhledRostlinEditoruUi vzhledRostlin;  // holds nothing: one for every window
    InstalujVzhledRostlinEditoru(&vzhledRostlin);
    InstalujDialogyPopisnychPrvku();
    InstalujDialogPodkladuShp();
    InstalujDialogyPrvkuKatalogu();
    InstalujDialogyPrvkuRozvrzeni();
    InstalujDialogy3D();
    InstalujDialogyRezu();
    fDialogyRozvrzeni = std::make_unique<tDialogyRozvrzeniUi>(this);
    InstalujDialogyRozvrzeni(fDialogyRozvrzeni.get());
    InstalujDialogyExportuPdf(fDialogyRozvrzeni.get());
    fDialogyLegendy = std::make_unique<tDialogyLegendyUi>(this);
    InstalujDialogyLegendy(fDialogyLegendy.get());
    fDialogyRozpoctu = std::make_unique<tDialogyRozpoctuUi>(this);
    InstalujDialogyRozpoctu(fDialogyRozpoctu.get());
    fDokovaciPanel = std::make_unique<tDolniDokovaciPanel>(this);
    InstalujDokovaciPanel(fDokovaciPanel.get());
    fDialogyExportuDxf = std::make_unique<tDialogyExportuDxfUi>(this);
    InstalujDialogyExportuDxf(fDialogyExportuDxf.get());
    fPrehledRostlin = std::make_unique<tOknoPrehleduRostlinUi>(
        this, [] { return QDir(Slozky().Zakladni).filePath(QStringLiteral("Filtry")); },
        [this](iOknoProjektu* aOkno) {
            for (TZobrazeniForm* f : Okna().SeznamOken())
                if (static_cast<iOknoProjektu*>(&f->Pohled()) == aOkno) {
                    Okna().Aktivuj(f);
                    f->Pohled().UkazVybranePrvky();
                }
        });
    InstalujOknoPrehleduRostlin(fPrehledRostlin.get());
    fCenikyRostlin = std::make_unique<tCenikyRostlinProgramu>();
    InstalujCenikyRostlinDialogu(fCenikyRostlin.get());
    fNahledSestav = std::make_unique<tNahledSestavUi>(this);
    InstalujNahledSestav(fNahledSestav.get());
    InstalujDialogyRostlin();
    InstalujDialogRostlinnehoOblouku();
    InstalujDialogyStavebnichPrvku();
    InstalujDialogyBudov();
    InstalujDialogyZavlah();
    InstalujDialogyTerenu();
    InstalujDialogyPlotu();
    InstalujDialogyZidek();
    InstalujDialogyCest();
    InstalujDialogyPloch();
    InstalujDialogyKosuALamp();
    InstalujDialogySeveruAMeritka();
    InstalujDialogSiti();
    fVyberBarvy = new TVyberBarvyForm(this);
    SetSwatchColourChooser(fVyberBarvy);
}

void TMainForm::NastavGpsAktivni(bool aAktivni) {
    fPoloha->SetActive(aAktivni);
    UkazPolohuGps(fPoloha->LastLocation());
}

bool TMainForm::MaGpsPozici() const { return fPoloha && fPoloha->LastLocation().IsSet(); }

void TMainForm::UkazPolohuGps(const tMyLocationData& aPoloha) {
    if (!aPoloha.IsSet()) {
        eGpsPozice->setText(QString::fromUtf8("není k dispozici"));
        eGpsPresnost->clear();
        eGpsPresnostSymbol->setStyleSheet(QString());
        return;
    }
    eGpsPozice->setText(aPoloha.FormatLocation(7));
    const double r = aPoloha.ErrorRadius;
    eGpsPresnost->setText(std::isnan(r) ? QString() : QString::fromUtf8("± ") + FormatFloatValue(QStringLiteral("%.1f"), r, UserNumberFormat()) + QStringLiteral(" m"));
    // green up to 5 m, yellow up to 10 m, orange up to 15 m, red beyond
    const char* barva = std::isnan(r) || r > 15 ? "#ff0000" : r > 10 ? "#ffa500" : r > 5 ? "#ffff00" : "#00ff00";
    eGpsPresnostSymbol->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #606060; border-radius: 6px;").arg(QLatin1String(barva)));
}

TMainForm::~TMainForm() {
    if (AktualniPolohaProgramu() == fPoloha.get()) AktualniPolohaProgramu() = nullptr;
    // The windows that go now report to nobody.
    if (HlavniOknoPohledu() == this) HlavniOknoPohledu() = nullptr;
    if (&PouziteVyrobkyProjektu() == fPouziteVyrobky.get()) InstalujPouziteVyrobkyProjektu(nullptr);
    fSpravce.reset();  // the windows, and with them the projects
    InstalujOknoPrikazu(nullptr);
    InstalujHlavniOknoProjektu(nullptr);
    InstalujDialogyPrikazu(fPredchoziDialogy);
    InstalujDialogyRozvrzeni(nullptr);
    InstalujDialogyExportuPdf(nullptr);
    InstalujDialogyLegendy(nullptr);
    InstalujDialogyRozpoctu(nullptr);
    if (DokovaciPanel() == fDokovaciPanel.get()) InstalujDokovaciPanel(nullptr);
    InstalujDialogyExportuDxf(nullptr);
    InstalujOknoPrehleduRostlin(nullptr);
    if (CenikyRostlinDialogu() == fCenikyRostlin.get()) InstalujCenikyRostlinDialogu(nullptr);
    InstalujNahledSestav(nullptr);
    InstalujDialogyGeodat(nullptr);
    InstalujDialogyInventarizace(nullptr);
    InstalujVzhledRostlinEditoru(nullptr);
    if (SwatchColourChooser() == fVyberBarvy) SetSwatchColourChooser(nullptr);
    SetMessageLogActiveWindow({});
    SetErrorLogger({});
}

void TMainForm::VytvorMenu() {
    // The actions, menus and tool bars of the window; commands go to the active view.
    Akce = new tMainActions(this);
    Akce->NastavTitulekAtlasu(ZdrojeFotek().Jehlicnany.Jmeno);  // "CD-ROM %1..."
    Akce->PosliPrikaz = [this](int32_t aKod, int32_t aParametr) {
        if (PosliPrikaz) PosliPrikaz(aKod, aParametr);
    };
    RecFile = Akce->RecFile;
    for (int i = 0; i < int(RecFile.size()); ++i)
        connect(RecFile[size_t(i)], &QAction::triggered, this, Guarded([this, i] { OtevriPosledni(i); }));
    Akce->NastavObsluhu(QStringLiteral("UlozKonfiguraci"), [this] { UlozKonfiguraciExecute(); });
    Akce->NastavObsluhu(QStringLiteral("aMoznosti"), [this] { aMoznostiExecute(); });
    Akce->NastavObsluhu(QStringLiteral("aOdeslaniInformaciOPocitaci"), [this] {
        TOdeslaniInformaciOPocitaciForm f(this);
        f.exec();
    });
    Akce->NastavObsluhu(QStringLiteral("aOtevritUkazku"), [this] { aOtevritUkazkuExecute(); });
    // The start panel: learning and testing open the plant recognition test.
    Akce->NastavObsluhu(QStringLiteral("aPrepinaciPanel"), [this] {
        TPrepinaciPanelForm f(this);
        if (f.exec() == QDialog::Accepted && (f.vyb_Vysledek == 2 || f.vyb_Vysledek == 3))
            OtevriPoznavaniRostlin(this, f.vyb_Vysledek == 3);
    });
    Akce->NastavObsluhu(QStringLiteral("aPoznavaniRostlin"), [this] { OtevriPoznavaniRostlin(this, true); });
    Akce->NastavObsluhu(QStringLiteral("OProgramu"), [this] {
        auto* f = new TAboutForm(this);  // frees itself when closed
        f->exec();
    });
    Akce->NastavObsluhu(QStringLiteral("aNovinky"), [this] {
        auto* f = new TNovinkyForm(SouborNovinek(), this);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Nastav(0);
        f->show();
    });
    Akce->NastavObsluhu(QStringLiteral("OknoDlazdiceVodorovne"), [this] { Dlazdice(true); });
    Akce->NastavObsluhu(QStringLiteral("OknoDlazdiceSvisle"), [this] { Dlazdice(false); });
    // The user's own textures: the material dialog in its management mode
    // over a scratch material of palette colour 7.
    Akce->NastavObsluhu(QStringLiteral("aVlastniTextury"), [this] {
        tMaterial pomocny;
        pomocny.SetBarva(7, 0, 0);
        TMaterialVyberForm d(this);
        d.Nastav(&pomocny);
        d.NastavRezim(true);
        d.exec();
    });
    // The plant databank in browse mode.
    Akce->NastavObsluhu(QStringLiteral("aDatabankaRostlin"), [] {
        if (TDbfDrevinyForm* f = DbfDrevinyForm())
            f->exec();
        else
            ShowNotAvailable();
    });
    // The photo folders of the conifer atlas.
    Akce->NastavObsluhu(QStringLiteral("aAtlasJehlicnanu"), [this] { UpravAdresareAtlasu(this); });
    // The user's plan symbols; views show the library's changes at once.
    Akce->NastavObsluhu(QStringLiteral("aUzivatelskeZnacky"), [this] {
        if (!UkazUzivatelskeZnacky(this)) return;
        for (tProjekt* p : Projekty()) p->PrekresliVsechny();
    });
    // The sprinkler catalogue in maintenance mode.
    Akce->NastavObsluhu(QStringLiteral("aDatabankaZavlahy"), [this] { OtevriKatalogPostrikovacu(this); });
    // The price lists and the delivery forms of plants.
    Akce->NastavObsluhu(QStringLiteral("aCeniky"), [this] { OtevriCenikyRostlin(this); });
    Akce->NastavObsluhu(QStringLiteral("aSpecifikace"), [this] { OtevriSpecifikaceRostlin(this); });
    // The tree-model editor without a plant; the views show a saved model at once.
    Akce->NastavObsluhu(QStringLiteral("aModelStromu"), [this] {
        OtevriEditorModeluStromu(this, AktivniProjekt(), Akce->Akce(u"aModelStromu")->icon());
        for (tProjekt* p : Projekty()) p->PrekresliVsechny();
    });
    // The trees of every databank plant with a model, computed in advance.
    Akce->NastavObsluhu(QStringLiteral("aModelStromuPriprava"),
                        [this] { OtevriPripravuModeluStromu(this, SluzbyRostlin().Banka(), SeminkoStromu3D()); });
    // Before a menu opens: every action's state from the active view and its project.
    Akce->NastavObsluhu(QStringLiteral("UpravMenu"), [this] { UpravMenu(); });
    InfoOPrvku = Akce->Akce(u"InfoOPrvku");
    connect(InfoOPrvku, &QAction::toggled, this, [this](bool zapnuto) {
        if (auto* d = findChild<QDockWidget*>(QStringLiteral("InfoOPrvku"))) d->setVisible(zapnuto);
    });
    tSluzbyPrimychAkci s;
    s.NovyProjekt = [this] { aNovyProjektExecute(); };
    s.JeSouborJizOtevren = [this](const QString& f) { return JeSouborJizOtevren(f, true); };
    s.OtevriProjekt = [this](const QString& f) { FileOpen0(f, false); };
    s.ZavriAktivniProjekt = [this] { ZavriAktivniProjekt(); };
    s.SlozkaProjektu = [] { return Slozky().Projekty; };
    s.ZakladniSlozka = [] { return Slozky().Zakladni; };
    s.TextSouradnic = [this] { return xSouradnice ? xSouradnice->text() : QString(); };
    s.NastavGpsAktivni = [this](bool zapnuto) { NastavGpsAktivni(zapnuto); };
    s.UpravMenu = [this] { UpravMenu(); };  // the panels follow their switches at once
    // the disc folders of the two plant encyclopaedias, kept with their collections
    auto encyklopedie = [](const QString& k) -> tEncyklopedie& {
        return k == QLatin1String("Ostrel") ? ZdrojeFotek().Ostrel : ZdrojeFotek().Orvandis;
    };
    s.SlozkaCdRom = [encyklopedie](const QString& k) { return encyklopedie(k).Adresar; };
    s.NastavSlozkuCdRom = [encyklopedie](const QString& k, const QString& aSlozka) {
        tEncyklopedie& e = encyklopedie(k);
        if (e.Adresar == aSlozka) return;
        e.Adresar = aSlozka;
        e.Zmeneno = true;
    };
    s.Plocha = fPlocha;
    NastavPrimeAkce(*Akce, *this, s);
    NaplnNabidkuJazyku(Akce->Jazyky, SouborProgramu());
}

void TMainForm::VytvorStavovyRadek() {
    auto stitek = [this](const char* nazev, const char* napoveda, int sirka) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nazev));
        if (napoveda) l->setToolTip(QString::fromUtf8(napoveda));
        l->setMinimumWidth(sirka);
        return l;
    };
    xSouradnice = stitek("xSouradnice", "Souřadnice - poloha ukazatele na výkrese", 160);
    xMeritko = stitek("xMeritko", "Aktuální měřítko", 70);
    xStari = stitek("xStari", "Stáří výsadby (lze měnit i klávesami + a -)", 50);
    xMesic = stitek("xMesic", "Měsíc, ve kterém je výsadba zobrazena; klepnutím lze změnit", 60);
    xCas = stitek("xCas", "Nastavit zobrazení stínů", 45);
    xRastr = stitek("xRastr", "Velikost rastru", 60);
    xZmeneno = stitek("xZmeneno", "Uložit", 60);
    for (QLabel* l : {xSouradnice, xMeritko, xStari, xMesic, xCas, xRastr, xZmeneno}) statusBar()->addWidget(l);

    // The info panel sits above the status bar, across the window.
    auto* info = new QWidget(this);
    info->setObjectName(QStringLiteral("pInfo"));
    info->setToolTip(QString::fromUtf8("Kliknutím můžete zrušit výběr prvků"));
    auto* radek = new QHBoxLayout(info);
    radek->setContentsMargins(4, 0, 4, 0);
    eKat = stitek("eKat", "Kategorie (posledního) vybraného prvku", 120);
    eVrstva = stitek("eVrstva", nullptr, 100);
    eInfo1 = stitek("eInfo1", nullptr, 0);
    eInfo2 = stitek("eInfo2", nullptr, 0);
    eKomentar = stitek("eKomentar", "Komentář k prvku", 0);
    // What an element says of itself (a whole text, a comment, a layer's
    // name) is cut at the panel's edge: a label sized by its text would
    // widen the window beyond the screen.
    for (QLabel* l : {eVrstva, eInfo1, eInfo2, eKomentar})
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    eKratke1 = stitek("eKratke1", nullptr, 0);
    eKratke2 = stitek("eKratke2", nullptr, 0);
    auto* levy = new QVBoxLayout;
    levy->addWidget(eKat);
    levy->addWidget(eVrstva);
    // The middle area holds the two lines and, at its right, the comment part.
    pStred = new QWidget(info);
    auto* stred = new QHBoxLayout(pStred);
    stred->setContentsMargins(0, 0, 0, 0);
    auto* radky = new QVBoxLayout;
    radky->addWidget(eInfo1);
    radky->addWidget(eInfo2);
    stred->addLayout(radky, 1);
    pKomentar = new QWidget(pStred);
    auto* komentar = new QHBoxLayout(pKomentar);
    komentar->setContentsMargins(0, 0, 0, 0);
    komentar->addWidget(eKomentar);
    stred->addWidget(pKomentar);
    pStred->installEventFilter(this);
    auto* pravy = new QVBoxLayout;
    pravy->addWidget(eKratke1);
    pravy->addWidget(eKratke2);
    radek->addLayout(levy);
    radek->addWidget(pStred, 1);
    radek->addLayout(pravy);
    auto* dok = new QDockWidget(this);
    dok->setObjectName(QStringLiteral("InfoOPrvku"));
    dok->setTitleBarWidget(new QWidget(dok));
    dok->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dok->setWidget(info);
    addDockWidget(Qt::BottomDockWidgetArea, dok);
}

void TMainForm::PrizpusobKomentar() {
    // Wide enough: the comment takes three eighths of the middle area;
    // otherwise it gives its place to the two lines.
    const int sirka = pStred->contentsRect().width();
    const int mez = 200 * logicalDpiX() / 96;
    if (mez < sirka) {
        pKomentar->setFixedWidth(sirka * 3 / 8);
        pKomentar->show();
    } else {
        pKomentar->setFixedWidth(10);
        pKomentar->hide();
    }
}

bool TMainForm::eventFilter(QObject* o, QEvent* e) {
    if (o == pStred && e->type() == QEvent::Resize) PrizpusobKomentar();
    return QMainWindow::eventFilter(o, e);
}

void TMainForm::PripravPanely() {
    for (QToolButton* b : TlacitkaSmeru) delete b;
    TlacitkaSmeru.clear();
    const double m = logicalDpiX() / 96.0;
    QWidget* kde = pCislovaniRostlinPanel->Obsah();
    const int strana = int(std::nearbyint(136 * m));
    pCislovaniRostlinSmerVyneseni->setGeometry((kde->width() - strana) / 2, kde->height() - strana - int(30 * m),
                                               strana, strana);

    // Drawn at three times the size and shrunk, for smooth lines.
    const int s = 3 * strana;
    QImage obraz(s, s, QImage::Format_RGB888);
    obraz.fill(palette().color(QPalette::Window));
    {
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        const double c = s / 2;
        for (int k = 0; k < 24; ++k) {
            const double a = k * 15 * M_PI / 180;
            p.setPen(QPen(k % 3 == 0 ? QColor(0, 0, 0) : QColor(176, 176, 176), 3 * m));
            p.drawLine(QPointF(std::nearbyint(c + s / 15.0 * std::cos(a)), std::nearbyint(c - s / 15.0 * std::sin(a))),
                       QPointF(std::nearbyint(c + s / 2.0 * std::cos(a)), std::nearbyint(c - s / 2.0 * std::sin(a))));
        }
    }
    DownscaleBitmap(&obraz, 1.0 / 3);
    pCislovaniRostlinSmerVyneseni->setPixmap(QPixmap::fromImage(obraz));

    const QRect r = pCislovaniRostlinSmerVyneseni->geometry();
    const int velikost = int(std::nearbyint(17 * m));
    const double B = r.width() / 2.0, F = r.height() / 2.0, C = velikost / 2.0, G = velikost / 2.0;
    for (int k = 0; k < 24; ++k) {
        const int uhel = 15 * k;
        const double a = uhel * M_PI / 180;
        auto* b = new QToolButton(kde);
        b->setProperty("Tag", uhel);
        b->setGeometry(r.left() + int(std::nearbyint(B - C + (B + C + 4) * std::cos(a))),
                       r.top() + int(std::nearbyint(F - G - (F + G + 4) * std::sin(a))), velikost, velikost);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(QString::fromUtf8("Nastavit úhel vynášecí čáry %1°.").arg(uhel));
        b->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: %1px; color: white; "
                                        "font-size: %2px; background: %3; }")
                             .arg(int(std::nearbyint(7 * m)))
                             .arg(int(std::nearbyint(12 * m)))
                             .arg(k % 3 == 0 ? QStringLiteral("rgb(3,130,7)") : QStringLiteral("rgb(176,112,112)")));
        connect(b, &QToolButton::clicked, this, Guarded([this, b] { CislovaniRostlinSmerVyneseniClick(b); }));
        b->show();
        TlacitkaSmeru.push_back(b);
    }
}

void TMainForm::CislovaniRostlinSmerVyneseniClick(QToolButton* Sender) {
    if (!Sender) return;
    if (PosliPrikaz) PosliPrikaz(kPrikazCislovaniUhelVynaseciCary, Sender->property("Tag").toInt());
    for (QToolButton* b : TlacitkaSmeru) b->setText(b == Sender ? QStringLiteral("X") : QString());
}

void TMainForm::CislovaniRostlinSmerVyneseniEnabled(bool aEnabled) {
    for (QToolButton* b : TlacitkaSmeru) b->setEnabled(aEnabled);
}

void TMainForm::UkazPlovouciPanel(TPlovouciPanel* aPanel, bool aZobrazit) {
    if (!aPanel) return;
    if (aZobrazit && aPanel->Tag == 0) {
        // first time: just below the tool bars, at the right of the work area
        aPanel->Tag = 1;
        const QRect plocha = fPlocha->geometry();
        aPanel->move(plocha.right() - 2 - aPanel->width(), plocha.top() + 2);
    }
    if (aZobrazit) UpravPoziciPaneluDleHlavnihoOkna(aPanel);
    aPanel->setVisible(aZobrazit);
    if (aZobrazit) aPanel->raise();
}

void TMainForm::UpravPoziciPaneluDleHlavnihoOkna(TPlovouciPanel* aPanel) {
    if (!aPanel) return;
    QPoint p = aPanel->pos();
    // in this order, so that a panel larger than the window ends at a negative position
    if (p.x() < 0) p.setX(0);
    if (p.x() + aPanel->width() > width()) p.setX(width() - aPanel->width());
    if (p.y() < 0) p.setY(0);
    if (p.y() + aPanel->height() > height()) p.setY(height() - aPanel->height());
    aPanel->move(p);
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (pCislovaniRostlinPanel && pCislovaniRostlinPanel->Tag > 0) UpravPoziciPaneluDleHlavnihoOkna(pCislovaniRostlinPanel);
    if (fZalozky && !isMinimized()) fZalozky->NastavNejvetsiSirku(width() / 6);
}

int VelikostIkonPriDpi(int aZakladni, double aDpi) {
    // nothing below 96 dpi; the icons are drawn from their SVG at any size
    return aDpi <= 96 ? aZakladni : int(std::lround(aZakladni * aDpi / 96));
}

void TMainForm::PrizpusobVelikostIkon(double aDpi) {
    if (aDpi <= 0) aDpi = screen() ? screen()->logicalDotsPerInch() : 96;
    for (QToolBar* tb : findChildren<QToolBar*>()) tb->setIconSize(QSize(VelikostIkonPriDpi(22, aDpi), VelikostIkonPriDpi(22, aDpi)));
}

void TMainForm::ZmenaHustotyObrazovky(double aDpi) {
    PripravPanely();
    PrizpusobVelikostIkon(aDpi);
}

void TMainForm::Dlazdice(bool aVodorovne) {
    // Horizontal tiles lie one below the other across the whole width,
    // vertical ones side by side over the whole height.
    QList<QMdiSubWindow*> okna;
    for (QMdiSubWindow* w : fPlocha->subWindowList())
        if (!w->isMinimized() && w->isVisible()) okna << w;
    if (okna.isEmpty()) return;
    const QRect r = fPlocha->viewport()->rect();
    const int n = int(okna.size());
    for (int i = 0; i < n; ++i) {
        okna[i]->showNormal();
        if (aVodorovne)
            okna[i]->setGeometry(0, r.height() * i / n, r.width(), r.height() * (i + 1) / n - r.height() * i / n);
        else
            okna[i]->setGeometry(r.width() * i / n, 0, r.width() * (i + 1) / n - r.width() * i / n, r.height());
    }
}

void TMainForm::OtevriPosledni(int aIndex) {
    if (aIndex >= fRecentFiles->size()) return;
    const QString soubor = fRecentFiles->at(aIndex);
    if (!JeSouborJizOtevren(soubor, true)) FileOpen0(soubor, false);
}

// ---- first showing ---------------------------------------------------------------

void TMainForm::UmistiOkno() {
    const tSettingsStore& r = SettingsStore();
    const auto max = r.ReadInteger(kKlicOkna, QStringLiteral("Maximized"));
    const auto x = r.ReadInteger(kKlicOkna, QStringLiteral("Left"));
    const auto y = r.ReadInteger(kKlicOkna, QStringLiteral("Top"));
    const auto w = r.ReadInteger(kKlicOkna, QStringLiteral("Width"));
    const auto h = r.ReadInteger(kKlicOkna, QStringLiteral("Height"));
    if (max && *max == 1) {
        setWindowState(Qt::WindowMaximized);
    } else if (max && x && y && w && h) {
        setWindowState(Qt::WindowNoState);
        setGeometry(*x, *y, std::max(*w, 200), std::max(*h, 150));
    } else {
        setWindowState(Qt::WindowMaximized);  // nothing stored: maximised
    }
}

void TMainForm::PrvniZobrazeni() {
    if (fZobrazeno) return;
    fZobrazeno = true;
    PripravPanely();
    PrizpusobVelikostIkon(0);
    // a move to a monitor of another density rebuilds the dial and rescales the icons
    if (QWindow* okno = windowHandle()) {
        connect(okno, &QWindow::screenChanged, this, Guarded([this](QScreen* s) {
                    if (s) ZmenaHustotyObrazovky(s->logicalDotsPerInch());
                }));
    }
    fUvod = SettingsStore().ReadBool(kKlicUvodu, QStringLiteral("Enabled")).value_or(true);
    UmistiOkno();

    fAutoLoaded = NajdiAutoSaveKopie(Slozky().AutoSave);
    if (!fAutoLoaded.empty()) {
        fUvod = false;
        const bool ok = fNabidniObnovu && fNabidniObnovu(fAutoLoaded);
        for (tNabidkaObnovy& n : fAutoLoaded) n.Text = SouborNabidky(n.Text);
        if (ok) {
            for (tNabidkaObnovy& n : fAutoLoaded) {
                if (!n.Zvoleno) continue;
                const std::vector<tProjekt*> predtim = Projekty();
                n.Zvoleno = false;  // deleted at the close only once its project was saved
                // A copy that cannot be opened is reported; the others chosen still open.
                try {
                    FileOpen0(n.Text, true);
                } catch (const tAbort&) {
                } catch (const std::exception& e) {
                    ShowWarning(ExceptionMessage(e));
                }
                for (tProjekt* p : Projekty())
                    if (std::ranges::find(predtim, p) == predtim.end()) fObnovene.emplace_back(p, n.Text);
            }
        } else {
            for (tNabidkaObnovy& n : fAutoLoaded) n.Zvoleno = false;  // nothing restored, nothing deleted
        }
    } else {
        OtevriParametry();
    }
    if (fSpravce->SeznamOken().empty()) aNovyProjektExecute();
    if (const auto okna = fSpravce->SeznamOken(); !okna.empty()) okna.front()->Maximalizuj();
    VarovaniPriStartu();
    fPlneInicializovano = true;
    ObnovStatus(nullptr);
    // what was read ahead and not opened (autosaved copies restored instead) goes
    if (fCteniPredem) fCteniPredem->Zahod();
    fCteniPredem = nullptr;
}

void TMainForm::OtevriParametry() {
    try {
        for (const QString& nazev : NazvyProjektuZParametru(fParametry)) {
            const QString soubor = AbsoluteFileName(nazev, Slozky().Projekty);
            if (!JeSouborJizOtevren(soubor, false)) {
                fUvod = false;
                FileOpen0(soubor, false);
            }
        }
    } catch (const tAbort&) {
    } catch (const std::exception& e) {
        ShowWarning(ExceptionMessage(e));
    }
}

void TMainForm::VarovaniPriStartu() {
    const QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
    const int hloubka = obrazovka ? obrazovka->depth() : 32;
    if (hloubka <= 8)
        ShowWarning(QString::fromUtf8("Barevná hloubka monitoru by měla být nejméně 15 bitů, jinak bude prostorové "
                                      "zobrazení pravděpobodně zobrazeno chybně. Aktuální barevná hloubka: %1 b.\n\n"
                                      "Přestože nyní můžete v práci se Florvane pokračovat, doporučujeme program "
                                      "ukončit a v nastavení obrazovky barevnou hloubku změnit.")
                        .arg(hloubka));
    const QDate vydani = DatumVydaniProgramu();
    if (vydani.isValid() && vydani.daysTo(Today()) > 300)
        ShowWarning(QString::fromUtf8("Verze Florvane, kterou používáte (%1), byla vytvořena %2. %3. %4.\n\n"
                                      "Doporučujeme navštívit webové stránky programu a stáhnout si z nich "
                                      "aktualizaci.")
                        .arg(QString::fromLatin1(kVerzeProgramu))
                        .arg(vydani.day())
                        .arg(vydani.month())
                        .arg(vydani.year()));
}

// ---- projects ---------------------------------------------------------------------

std::vector<tProjekt*> TMainForm::Projekty() const { return fSpravce->DejSeznamVsechProjektu(); }
std::vector<TZobrazeniForm*> TMainForm::SeznamOken() const { return fSpravce->SeznamOken(); }
tProjekt* TMainForm::AktivniProjekt() const { return fSpravce->ProjektOkna(AktivniOkno); }

bool TMainForm::JeSouborJizOtevren(const QString& aSoubor, bool Prepnout) {
    const QString velke = aSoubor.toUpper();
    for (TZobrazeniForm* okno : fSpravce->SeznamOken()) {
        if (fSpravce->ProjektOkna(okno)->NazevSouboru.toUpper() != velke) continue;
        ShowWarning(QString::fromUtf8("Soubor %1 je již otevřen").arg(aSoubor));
        if (Prepnout) fSpravce->Aktivuj(okno);  // it comes to the front after the warning
        return true;
    }
    return false;
}

void TMainForm::FileOpen0(const QString& Soubor, bool Obnova, const QByteArray& NacistData) {
    if (NacistData.isEmpty() && (Soubor.isEmpty() || !QFileInfo(Soubor).isFile()))
        RaiseError(QString::fromUtf8("Soubor %1 nebyl nalezen.").arg(Soubor));
    tWaitCursor kurzor;
    // the plan of the command line may have been read ahead already
    std::unique_ptr<tProjekt> projekt =
        fCteniPredem && !Obnova && NacistData.isEmpty() ? fCteniPredem->Vezmi(Soubor) : nullptr;
    const bool predem = projekt != nullptr;
    if (!predem) projekt = std::make_unique<tProjekt>();
    ++PocetNovychProjektu;
    if (!predem) {
        projekt->NazevSouboru = Soubor.isEmpty() ? QStringLiteral("Projekt %1").arg(PocetNovychProjektu) : Soubor;
        projekt->ZadalNazevSouboru = !Soubor.isEmpty();
        projekt->SetZmeneno(Soubor.isEmpty());
        projekt->Loading = true;
        std::unique_ptr<tStream> zdroj;
        if (!Soubor.isEmpty()) {
            // The whole file from memory (mapped), whatever its size.
            zdroj = OpenFileInMemory(Soubor);
        } else {
            zdroj = std::make_unique<tMemoryStream>(NacistData);
        }
        projekt->Get(*zdroj, Obnova);
    }
    // A copy of a project that was opened in part keeps that mark.
    if (Obnova && !projekt->NactenNeuplne())
        NactiZnackuNeuplnosti(Soubor, projekt->DuvodNeuplnehoNacteni, projekt->SouborNeuplnehoNacteni);
    // The stored windows come back; when that fails the project is freed.
    tProjekt* p = fSpravce->PridejNacteny(std::move(projekt));
    ZavriNepotrebneProjekty();
    p->Loading = false;
    if (Obnova) p->SetZmeneno(true);
    // The topmost of the new windows is the active one and takes the commands.
    activateWindow();
    UkazZmeneno(p->Zmeneno());
    ObnovStatus(p);
    if (!Soubor.isEmpty()) p->ZkusZobrazitPoznamky();
}

void TMainForm::ObnovenyProjektZanika(tProjekt* aProjekt) {
    for (auto it = fObnovene.begin(); it != fObnovene.end(); ++it) {
        if (it->first != aProjekt) continue;
        if (!aProjekt->Zmeneno())
            for (tNabidkaObnovy& n : fAutoLoaded)
                if (n.Text == it->second) n.Zvoleno = true;
        fObnovene.erase(it);
        return;
    }
}

void TMainForm::ZavriNepotrebneProjekty() {
    for (tProjekt* p : fSpravce->DejSeznamVsechProjektu())
        if (!p->Zmeneno() && !p->ZadalNazevSouboru) fSpravce->ZavriOkna(*p);
}

void TMainForm::aNovyProjektExecute() {
    try {
        auto projekt = fVytvorProjekt ? fVytvorProjekt() : std::make_unique<tProjekt>();
        ++PocetNovychProjektu;
        projekt->NazevSouboru = QStringLiteral("Projekt %1").arg(PocetNovychProjektu);
        tProjekt* p = fSpravce->PridejNovy(std::move(projekt));
        UkazZmeneno(p->Zmeneno());
        ObnovStatus(p);
    } catch (const tAbort&) {
    } catch (const std::exception& e) {
        // the half-made project is freed; the user learns why there is none
        ShowWarning(QString::fromUtf8("Nový projekt se nepodařilo vytvořit.\n\n%1").arg(ExceptionMessage(e)));
    }
}

void TMainForm::ZavriAktivniProjekt() {
    tProjekt* p = AktivniProjekt();
    if (!p) return;
    try {
        p->Zavri();  // the save question; its windows close, the last one frees it
    } catch (const tAbort&) {
        return;
    }
    UkazStavAktivnihoOkna();
}

bool TMainForm::PrijmiPredani(uint64_t aKod, const QByteArray& aBlok) {
    tObsluhaPredani o;
    o.PlneInicializovano = [this] { return fPlneInicializovano; };
    o.SlozkaProjektu = Slozky().Projekty;
    o.JeSouborJizOtevren = [this](const QString& s) { return JeSouborJizOtevren(s, true); };
    o.Otevri = [this](const QString& s) {
        fUvod = false;  // a project handed over during the start needs no welcome screen after it
        FileOpen0(s, false);
    };
    o.DoPopredi = [this] {
        if (isMinimized())
            showNormal();
        else if (isHidden())
            show();
        raise();
        activateWindow();
    };
    return ::PrijmiPredani(aKod, aBlok, o);
}

// ---- timers and status -------------------------------------------------------------

void TMainForm::AutoUkladaniTimer() {
    // A modal dialog may hold half-edited state: the copies wait for a tick
    // without one (a project that is due stays due).
    if (QApplication::activeModalWidget()) return;
    const std::vector<tProjekt*> projekty = Projekty();
    std::erase_if(fSelhaneAutoUkladani, [&](tProjekt* p) { return std::ranges::find(projekty, p) == projekty.end(); });
    // Every project has its turn; one whose copy fails is reported once, and
    // again only after a copy of it has succeeded in between.
    for (tProjekt* p : projekty) {
        try {
            p->AutoUloz(Config().AutoSave);
            fSelhaneAutoUkladani.erase(p);
        } catch (const tAbort&) {
        } catch (const std::exception& e) {
            if (fSelhaneAutoUkladani.insert(p).second)
                ShowWarning(QString::fromUtf8("Automatické uložení projektu »%1« se nezdařilo.\n\n%2")
                                .arg(p->NazevSouboru, ExceptionMessage(e)));
        }
    }
}

void TMainForm::ObnovStatus(tProjekt* aProjekt, TZobrazeniForm* aOkno) {
    InfoPrj = aProjekt;
    InfoOkno = aOkno;
    InfoNew = true;
    fInfo->StartSingleShot(10);
}

TZobrazeniForm* TMainForm::OknoProjektu(const tProjekt* aProjekt) const {
    // The active window when it shows the project; the project's texts come from it.
    return fSpravce && aProjekt && AktivniOkno && fSpravce->ProjektOkna(AktivniOkno) == aProjekt ? AktivniOkno
                                                                                                 : nullptr;
}

TZobrazeniForm* TMainForm::AktivniOknoPlochy() const {
    // Only a window of this main window that still shows its project counts.
    return fSpravce && AktivniOkno && fSpravce->ProjektOkna(AktivniOkno) ? AktivniOkno : nullptr;
}

void TMainForm::UpravMenu() {
    if (!Akce) return;
    TZobrazeniForm* okno = AktivniOknoPlochy();
    tProjekt* p = okno ? fSpravce->ProjektOkna(okno) : nullptr;
    // Rule T: the tab bar follows the configuration before the other rules.
    if (fZalozky) fZalozky->Nastav(Config().ZalozkyProPrepinaniOken);
    const tStavOvladacich s = NastavOvladaciPrvky(*Akce, okno ? &okno->Pohled() : nullptr, p, MaGpsPozici());
    // Rule F: the floating panels follow their switches and the view kind.
    UkazPlovouciPanel(pCislovaniRostlinPanel, s.PanelCislovani);
    UkazPlovouciPanel(pGpsPanel, s.PanelGps);
    if (QAction* a = Akce->Akce(u"aCislovaniRostlinPanelZavrit")) a->setEnabled(s.PanelCislovani);
    if (QAction* a = Akce->Akce(u"aGpsPanelZavrit")) a->setEnabled(s.PanelGps);
    // The direction buttons of the numbering panel go with its other controls (S, kind plan).
    if (const QAction* a = Akce->Akce(u"aCislovaniRostlinKotaAutomaticky")) CislovaniRostlinSmerVyneseniEnabled(a->isEnabled());
    eVrstva->setToolTip(s.NapovedaVrstvy);
}

void TMainForm::UkazVrstvy(const tProjekt* aProjekt) {
    if (Akce && Akce->eVrstvy) ::UkazVrstvy(*Akce->eVrstvy, aProjekt);
}

void TMainForm::UkazStavOkna(TZobrazeniForm& aOkno) {
    if (!fSpravce) return;
    tPohled& pohled = aOkno.Pohled();
    tProjekt* p = fSpravce->ProjektOkna(&aOkno);
    UkazMeritko(pohled.TextMeritka());
    UkazRastr(pohled.TextRastru());
    UkazStari(p);
    UkazMesic(p);
    UkazCas(p);
    if (p) UkazZmeneno(p->Zmeneno());
    ObnovStatus(p, &aOkno);
}

void TMainForm::UkazStavAktivnihoOkna() {
    // Another window may have become the active one before the closed one went
    // (opening a project closes the untouched empty one): its state stays shown.
    if (TZobrazeniForm* o = AktivniOknoPlochy()) {
        UkazStavOkna(*o);
        return;
    }
    NeukazujNic();
    ObnovStatus(nullptr);
}

bool TMainForm::GpsPanelViditelny() const { return pGpsPanel && pGpsPanel->isVisible(); }

bool TMainForm::VytvorNoveOkno_Pudorys(TZobrazeniForm& aOkno) {
    tProjekt* p = fSpravce ? fSpravce->ProjektOkna(&aOkno) : nullptr;
    if (!p) return false;
    TZobrazeniForm* nove = fSpravce->VytvorNoveOkno_Pudorys(*p);
    if (nove) fSpravce->Aktivuj(nove);
    return nove != nullptr;
}

bool TMainForm::OtevriOknoRozvrzeni(TZobrazeniForm& aOkno, tRozvrzeniTisku* aRozvrzeni) {
    tProjekt* p = fSpravce ? fSpravce->ProjektOkna(&aOkno) : nullptr;
    if (!p || !aRozvrzeni) return false;
    TZobrazeniForm* okno = fSpravce->VytvorNoveOkno_RT(*p, aRozvrzeni);
    if (okno) fSpravce->Aktivuj(okno);
    return okno != nullptr;
}

bool TMainForm::VytvorNoveOkno3D(TZobrazeniForm& aOkno, bool aPerspektiva) {
    tProjekt* p = fSpravce ? fSpravce->ProjektOkna(&aOkno) : nullptr;
    if (!p) return false;
    // the command is answered: where the display cannot show OpenGL windows, with why not
    if (!OknaOpenGLMozna()) {
        ShowWarning(ZpravaOknaOpenGLNelze());
        return true;
    }
    TZobrazeniForm* nove = fSpravce->VytvorNoveOkno_3D(*p, aPerspektiva);
    if (!nove) return false;
    fSpravce->Aktivuj(nove);
    // The first OpenGL window makes the main window create its surface again;
    // shown again, the main window activates the window holding the focus.
    nove->setFocus();
    QTimer::singleShot(0, this, [this, okno = QPointer<TZobrazeniForm>(nove)] {
        if (!okno) return;
        fSpravce->Aktivuj(okno);
        okno->setFocus();
    });
    return true;
}

bool TMainForm::NastavBarevneSchema(TZobrazeniForm& aOkno, bool aSvetle) {
    const tTypOkna typ = aOkno.Pohled().TypOkna();
    if (typ != tTypOkna::toPudorys && typ != tTypOkna::toRozvrzeniTisku && typ != tTypOkna::toTeren) return false;
    bool zmena = false;
    Config().NastavBarevneSchema(typ, aSvetle, zmena);
    NastavPohledyZKonfigurace();  // the drawing takes the scheme from there
    if (!zmena) return true;
    for (TZobrazeniForm* okno : fSpravce->SeznamOken()) okno->Pohled().PrepocitejPlatno(true);
    UlozKonfiguraciKdyzSeUklada();
    return true;
}

void TMainForm::ObnovInfoPanel() {
    if (!InfoNew) return;
    QString info1, info2, kratke1 = QString::fromUtf8("Plocha označených:"), kratke2 = QStringLiteral("-");
    QString vrstva, kategorie, komentar;
    // A running handler of the window gives the two lines.
    QString okno1, okno2;
    if (InfoPrj && InfoOkno && fSpravce->ProjektOkna(InfoOkno) == InfoPrj) InfoOkno->Pohled().DejInformace(okno1, okno2);
    if (tProjekt* p = InfoPrj) {
        const tVyber& vyber = p->Vyber;
        if (tObjektQv* posledni = vyber.LastItem()) {
            komentar = posledni->KomentarKPrvku;
            tWhoAmi kdo;
            posledni->WhoAmI(&kdo, p);
            if (dynamic_cast<const tPrvekPudorysu*>(posledni) && posledni->Vrstva >= 0 &&
                posledni->Vrstva < p->Vrstvy.Count())
                vrstva = p->Vrstvy.NazevVrstvy(posledni->Vrstva);
            auto velkym = [](QString t) {
                if (!t.isEmpty()) t[0] = t[0].toUpper();
                return t;
            };
            info1 = velkym(kdo.Info1);
            info2 = velkym(kdo.Info2);
            kategorie = CategoryDisplayName(kdo.KKat);
            if (vyber.Count() > 1) kategorie = QStringLiteral("(%1) ").arg(vyber.Count()) + kategorie;
            double plocha = 0;
            for (int i = 0; i < vyber.Count(); ++i) plocha += vyber[i]->SpocitejPlochu();
            kratke2 = FormatFloatValue(QString::fromUtf8("%.2n m²"), plocha, UserNumberFormat());
        }
    }
    if (!okno1.isEmpty()) info1 = okno1;
    if (!okno2.isEmpty()) info2 = okno2;
    // A terrain window showing cut and fill gives the two volumes instead.
    if (InfoPrj && InfoOkno && fSpravce->ProjektOkna(InfoOkno) == InfoPrj)
        if (auto* t = dynamic_cast<tTeren*>(InfoOkno->Pohled().TerenOkna()); t && t->Zobrazit2D.ZobrazitVykopy) {
            t->Vykopy->Priprav(InfoPrj);
            t->Vykopy->TextyInformaci(kratke1, kratke2);
        }
    // One line of a panel shows a few hundred characters: a longer text is
    // not laid out whole on every change of the selection.
    constexpr qsizetype kNejviceZnaku = 2000;
    for (QString* t : {&info1, &info2, &vrstva, &komentar})
        if (t->size() > kNejviceZnaku) t->truncate(kNejviceZnaku);
    eInfo1->setText(info1);
    eInfo2->setText(info2);
    eKratke1->setText(kratke1);
    eKratke2->setText(kratke2);
    eVrstva->setText(vrstva);
    eKat->setText(kategorie);
    eKomentar->setText(komentar);
    InfoNew = false;
    ++PocetObnoveniInfa;
}

void TMainForm::UkazSouradnice(const QString& aText) { xSouradnice->setText(aText); }
void TMainForm::UkazMeritko(const QString& aText) { xMeritko->setText(aText); }
void TMainForm::UkazRastr(const QString& aText) { xRastr->setText(aText); }

void TMainForm::UkazStari(const tProjekt* aProjekt) {
    if (!aProjekt) return;
    const tVykres& v = aProjekt->Vykres;
    xStari->setText(v.Realna ? FormatYears(v.Stari) : QStringLiteral("%1 %").arg(v.PomVelikost));
}

void TMainForm::UkazMesic(const tProjekt* aProjekt) {
    if (!aProjekt) return;
    const int m = aProjekt->Vykres.AktMesic;
    xMesic->setText(m >= 1 && m <= 12 ? QLocale(QLocale::Czech).standaloneMonthName(m, QLocale::LongFormat) : QString());
}

void TMainForm::UkazCas(const tProjekt* aProjekt) {
    if (!aProjekt) return;
    const tCasDne& c = aProjekt->Stiny.Cas;
    QString t = QStringLiteral("%1:%2").arg(c.Hodiny).arg(c.Minuty, 2, 10, QLatin1Char('0'));
    if (aProjekt->AnimaceStinuAktivni) t = QLatin1Char('*') + t + QLatin1Char('*');
    xCas->setText(t);
}

void TMainForm::UkazZmeneno(bool aZmeneno) { xZmeneno->setText(aZmeneno ? QString::fromUtf8("Změněn") : QString()); }

void TMainForm::NeukazujNic() {
    for (QLabel* l : {xSouradnice, xMeritko, xStari, xMesic, xCas, xRastr, xZmeneno}) l->clear();
}

void TMainForm::MelByMaximalizovat() {
    if (HlasilMaximalizaci || isMaximized() || (width() >= 800 && height() >= 600)) return;
    const int odpoved = AskYesNoCancel(QString::fromUtf8(
        "Před touto operací je doporučeno okno s programem maximalizovat (jinak na některých počítačích nemusí "
        "OpenGL fungovat správně). Chcete okno maximalizovat?"));
    if (odpoved != 0 && odpoved != 1) throw tAbort();
    HlasilMaximalizaci = true;
    if (odpoved == 1) {
        showMaximized();
        repaint();
    }
}

void TMainForm::aMoznostiExecute() {
    tSluzbyNastaveni s;
    s.JazykDatabanky = [] { return ProgramovaData().Dreviny ? int(ProgramovaData().Dreviny->AktJazyk()) : 0; };
    s.NastavJazykDatabanky = [](int jazyk) {
        if (tDreviny* d = ProgramovaData().Dreviny.get(); d && int(d->AktJazyk()) != jazyk)
            d->ZmenJazykDatabanky(static_cast<tQuvJazyk>(jazyk));
    };
    s.UklidCache = [this] { fDmUdrzba->ProvedUdrzbu(true); };
    s.PoZmeneKonfigurace = [this] {
        fDmUdrzba->Init();  // the clean-up interval may have changed
        for (TZobrazeniForm* okno : fSpravce->SeznamOken()) okno->Pohled().PrepocitejPlatno(true);
        if (PosliPrikaz) PosliPrikaz(kPrikazNastavOvladaciPrvky, 0);
        UpravMenu();
    };
    s.SpustAkci = [this](const QString& jmeno) {
        if (QAction* a = Akce->Akce(jmeno)) a->trigger();
    };
    TConfigForm f(std::move(s), this);
    const bool fotky = Config().DatabankaStdSFotkami, poznamky = Config().DatabankaStdSPoznamkami;
    if (f.exec() != QDialog::Accepted) return;
    // new defaults of the databank browser's panels show at its next opening
    if (TDbfDrevinyForm* b = DbfDrevinyForm();
        b && (fotky != Config().DatabankaStdSFotkami || poznamky != Config().DatabankaStdSPoznamkami))
        b->NastavVychoziPanely();
}

void TMainForm::UvodniObrazovkaPoStartu() {
    if (!fUvod) return;
    fUvod = false;
    TUvodniObrazovkaForm f(this);
    f.Nastav(true, true, true);
    if (f.exec() != QDialog::Accepted) return;
    if (f.Vysledek == 1 && !JeSouborJizOtevren(f.VysledekSoubor, true)) FileOpen0(f.VysledekSoubor, false);
    if (f.Vysledek == 2) OtevriUkazku(f);
}

void TMainForm::NabidkaDiagnostikyPoStartu() {
    if (TOdeslaniInformaciOPocitaciForm::JeNabidkaNaRade()) Akce->Proved(u"aOdeslaniInformaciOPocitaci");
}

void TMainForm::NabidkyPoStartu() {
    NabidkaDiagnostikyPoStartu();
    UvodniObrazovkaPoStartu();
}

void TMainForm::aOtevritUkazkuExecute() {
    TUvodniObrazovkaForm f(this);
    f.Nastav(false, false, true);
    if (f.exec() == QDialog::Accepted && f.Vysledek == 2) OtevriUkazku(f);
}

void TMainForm::OtevriUkazku(const TUvodniObrazovkaForm& f) {
    const tProjekt* pred = AktivniProjekt();
    FileOpen0(QString(), false, f.VysledekData);
    tProjekt* p = AktivniProjekt();
    if (!p || p == pred || f.fUkazkyZip.isEmpty()) return;  // not opened
    // The photos of the sample's elements go to a folder of the user's own,
    // where the project finds them until it is saved: the save takes them
    // beside the file, so the saved project carries its photos.
    const QString zaklad = !Slozky().UzivatelLocal.isEmpty() ? Slozky().UzivatelLocal : Slozky().Docasna;
    if (zaklad.isEmpty()) return;
    const QString slozka =
        QDir(zaklad).filePath(QStringLiteral("Ukázky/") + QFileInfo(f.VysledekUkazka).completeBaseName());
    if (RozbalFotkyUkazky(f.fUkazkyZip, f.VysledekUkazka, slozka) > 0) p->SlozkaFotografiiNeulozeneho = slozka;
}

QString TMainForm::SouborVideneVerze() {
    const QString slozka = QuvIni().VersionInfoInProjectDir ? Slozky().Projekty : Slozky().Data;
    return slozka.isEmpty() ? QString() : QDir(slozka).filePath(QStringLiteral("QUV.VER"));
}

void TMainForm::ZkusZobrazitNovinky() {
    const QString soubor = SouborVideneVerze();
    if (soubor.isEmpty()) return;
    const int videl = PrectiVidenouVerzi(soubor);
    if (videl >= kVerzeNovinek) return;
    {
        TNovinkyForm f(SouborNovinek(), this);
        f.Nastav(videl);
        f.exec();
    }
    ZapisVidenouVerzi(soubor, kVerzeNovinek);
}

void TMainForm::UlozKonfiguraciExecute() {
    const QString slozka = tConfig::SlozkaProUlozeni();
    const QString soubor = slozka + QStringLiteral("Config.dat");
    if (AskYesNoCancel(QString::fromUtf8("Chcete uložit nastavení programu (do souboru %1)?\n\nJestliže nastavení "
                                         "uložíte, bude automaticky načteno při každém příštím spuštění programu.")
                           .arg(soubor)) == 1)
        Config().UlozDoSouboru(slozka, QStringLiteral("Config.dat"));
}

// ---- closing ------------------------------------------------------------------------

bool TMainForm::FormCloseQuery() { return fSpravce->ZavriVsechny(); }

void TMainForm::FormClose() {
    // Only the copies of restored projects the user saved go; a project
    // closed without saving keeps its copy for the next start's offer.
    // (A project whose windows are still going is judged here.)
    while (!fObnovene.empty()) ObnovenyProjektZanika(fObnovene.front().first);
    for (const tNabidkaObnovy& n : fAutoLoaded)
        if (n.Zvoleno) SmazKopiiAutoUlozeni(n.Text);  // a copy that cannot go stays, without a message
    try {
        ZapisUzivatelskaData();
    } catch (...) {
        HandleCurrentException();
    }
    tSettingsStore& r = SettingsStore();
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    r.WriteInteger(kKlicOkna, QStringLiteral("Left"), g.x());
    r.WriteInteger(kKlicOkna, QStringLiteral("Top"), g.y());
    r.WriteInteger(kKlicOkna, QStringLiteral("Width"), g.width());
    r.WriteInteger(kKlicOkna, QStringLiteral("Height"), g.height());
    r.WriteInteger(kKlicOkna, QStringLiteral("Maximized"), isMaximized() ? 1 : 0);
    fRecentFiles->Save();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}
