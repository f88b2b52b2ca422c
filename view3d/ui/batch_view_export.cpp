/*
 * Builds the batch export dialog and runs the batch. Nastav fills the list of views and the
 * parallel vector Pohledy, after which changes to the ticks and name options lead to
 * AktualizujStav, which refreshes the sample name, the overwrite warning and the export button.
 * aExportovatExecute walks the ticked months and, within each, the ticked views, switching the
 * project's current month for the drawing and putting it back on every way out. The sample and the
 * real files get their names from the same SlozNazevSouboru.
 */
#include "view3d/ui/batch_view_export.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

#include "core/text_utils.h"
#include "core/ui/progress_message_form.h"
#include "document/project.h"
#include "platform/exception_boundary.h"
#include "platform/sliced_jobs.h"
#include "view3d/saved_views.h"

// Months count from 1. In a Czech locale month 3 gives "03 březen" with the number and "březen"
// without it; the padding to two digits makes files sort in calendar order.
QString NazevMesiceExportu(int aMesic, bool aPridatCislo) {
    const QString nazev = QLocale().standaloneMonthName(aMesic, QLocale::LongFormat);
    return aPridatCislo ? QStringLiteral("%1 %2").arg(aMesic, 2, 10, QLatin1Char('0')).arg(nazev) : nazev;
}

// A separator is added only when something already stands before it, so a part left out leaves no
// stray dash or comma. Project "Zahrada", view "Jih", month 3 and age "5 let" with all four parts
// on give "Zahrada - Jih, 03 březen, 5 let". With the month at the start instead and no age, the
// result is "03 březen - Zahrada - Jih".
QString SlozNazevSouboru(const tSlozeniNazvu& s, const QString& aPohled, int aMesic, const QString& aStari) {
    QString t;
    if (s.PridatProjekt) t = s.TextProjekt.trimmed();
    const QString mesic = NazevMesiceExportu(aMesic, s.PridatCisloMesice);
    if (s.PridatPohled) t += (t.isEmpty() ? QString() : QStringLiteral(" - ")) + aPohled;
    if (s.PridatMesic) t += (t.isEmpty() ? QString() : QStringLiteral(", ")) + mesic;
    if (s.PridatStari && !aStari.isEmpty()) t += (t.isEmpty() ? QString() : QStringLiteral(", ")) + aStari;
    if (s.NazevMesiceNaZacatku) t = mesic + QStringLiteral(" - ") + t;
    // Applied to the finished text, so the typed project text and the view's name pass through it
    // as well.
    return MakeValidFileName(t);
}

THromadnyExportPohleduForm::THromadnyExportPohleduForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Hromadný export pohledů"));
    setMinimumSize(798, 450);
    auto* hlavni = new QHBoxLayout(this);
    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(new QLabel(QString::fromUtf8("Označte pohledy, které chcete exportovat:"), this));
    ePohledy = new QListWidget(this);
    vlevo->addWidget(ePohledy, 1);
    auto* tlacitka = new QHBoxLayout;
    // co is the button's index: 0 ticks all, 1 clears all, 2 inverts. The button handlers keep
    // their own copy of this lambda, so it outlives the constructor.
    const auto oznac = [this](int co) {
        for (int i = 0; i < ePohledy->count(); ++i) {
            QListWidgetItem* it = ePohledy->item(i);
            const bool b = co == 0 ? true : co == 1 ? false : it->checkState() != Qt::Checked;
            it->setCheckState(b ? Qt::Checked : Qt::Unchecked);
        }
        AktualizujStav();
    };
    const std::pair<const char*, const char*> volby[3] = {
        {"Vše", "Označit vše"}, {"Nic", "Zrušit všechna označení"}, {"Inverze", "Přepnout označené / neoznačené"}};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(volby[i].first), this);
        b->setToolTip(QString::fromUtf8(volby[i].second));
        connect(b, &QPushButton::clicked, this, [oznac, i] { oznac(i); });
        tlacitka->addWidget(b);
    }
    vlevo->addLayout(tlacitka);
    hlavni->addLayout(vlevo, 1);

    auto* vpravo = new QVBoxLayout;
    auto* mesice = new QGroupBox(QString::fromUtf8("Měsíce:"), this);
    auto* ml = new QGridLayout(mesice);
    auto* popis = new QLabel(QString::fromUtf8("Vyberte, ve kterých měsících exportovat, nebo ponechte bez výběru, "
                                               "chcete-li exportovat jen aktuální měsíc:"),
                             mesice);
    popis->setWordWrap(true);
    ml->addWidget(popis, 0, 0, 1, 3);
    eAktualniMesic = new QLabel(mesice);
    ml->addWidget(eAktualniMesic, 1, 0, 1, 3);
    for (int m = 0; m < 12; ++m) {
        eMesic[m] = new QCheckBox(mesice);
        // Three months to a row from grid row 2 on: August (m = 7) lands in row 4, column 1. The
        // twelve boxes end in row 5, and the options below start at row 6.
        ml->addWidget(eMesic[m], 2 + m / 3, m % 3);
        connect(eMesic[m], &QCheckBox::toggled, this, &THromadnyExportPohleduForm::AktualizujStav);
    }
    eNazevMesiceNaZacatku = new QCheckBox(QString::fromUtf8("Název měsíce na začátku názvu souboru"), mesice);
    ePridatCisloMesice = new QCheckBox(QString::fromUtf8("Před název měsíce dát číslo měsíce"), mesice);
    ePridatCisloMesice->setChecked(true);
    ml->addWidget(eNazevMesiceNaZacatku, 6, 0, 1, 3);
    ml->addWidget(ePridatCisloMesice, 7, 0, 1, 3);
    auto* varovani = new QLabel(QString::fromUtf8("Aby se jednotlivé měsíce nepřepsaly, zapněte některou volbu pro "
                                                  "přidání názvu měsíce do názvu souboru."),
                                mesice);
    varovani->setWordWrap(true);
    varovani->setStyleSheet(QStringLiteral("color: #b00000"));
    pVarovaniMesice = varovani;
    ml->addWidget(varovani, 8, 0, 1, 3);
    vpravo->addWidget(mesice);

    auto* nazvy = new QGroupBox(QString::fromUtf8("Názvy souborů:"), this);
    auto* nl = new QGridLayout(nazvy);
    nl->addWidget(new QLabel(QString::fromUtf8("Názvy souborů při exportu skládat z:"), nazvy), 0, 0, 1, 2);
    ePridatProjekt = new QCheckBox(QString::fromUtf8("názvu projektu, popř. dodatku:"), nazvy);
    ePridatProjekt->setChecked(true);
    eTextProjekt = new QLineEdit(nazvy);
    ePridatPohled = new QCheckBox(QString::fromUtf8("názvu exportovaného pohledu"), nazvy);
    ePridatPohled->setChecked(true);
    ePridatMesic = new QCheckBox(QString::fromUtf8("měsíce, ve kterém je výsadba zobrazena"), nazvy);
    ePridatStari = new QCheckBox(QString::fromUtf8("stáří výsadby"), nazvy);
    nl->addWidget(ePridatProjekt, 1, 0);
    nl->addWidget(eTextProjekt, 1, 1);
    nl->addWidget(ePridatPohled, 2, 0, 1, 2);
    nl->addWidget(ePridatMesic, 3, 0, 1, 2);
    nl->addWidget(ePridatStari, 4, 0, 1, 2);
    nl->addWidget(new QLabel(QString::fromUtf8("Ukázka názvu souboru:"), nazvy), 5, 0);
    eUkazka = new QLabel(nazvy);
    nl->addWidget(eUkazka, 5, 1);
    ePtatPrepsani = new QCheckBox(QString::fromUtf8("Ptát se na přepsání existujících souborů"), nazvy);
    ePtatPrepsani->setToolTip(QString::fromUtf8(
        "Zvolte, zda se v případě, že soubor již existuje, má zobrazit dotaz, jestli smí být přepsán"));
    ePtatNazevJednou = new QCheckBox(QString::fromUtf8("Na název souboru a složku se ptát jen jednou"), nazvy);
    ePtatNazevJednou->setChecked(true);
    ePtatVelikostJednou = new QCheckBox(QString::fromUtf8("Na velikost obrázku se ptát jen jednou"), nazvy);
    ePtatVelikostJednou->setChecked(true);
    nl->addWidget(ePtatPrepsani, 6, 0, 1, 2);
    nl->addWidget(ePtatNazevJednou, 7, 0, 1, 2);
    nl->addWidget(ePtatVelikostJednou, 8, 0, 1, 2);
    vpravo->addWidget(nazvy);

    pPanelExport = new QWidget(this);
    auto* pl = new QHBoxLayout(pPanelExport);
    pl->addWidget(new QLabel(QString::fromUtf8("Exportuji:"), pPanelExport));
    eExPohled = new QLabel(QStringLiteral("-"), pPanelExport);
    pl->addWidget(eExPohled);
    eExProgress = new QProgressBar(pPanelExport);
    pl->addWidget(eExProgress, 1);
    pPanelExport->hide();
    vpravo->addWidget(pPanelExport);
    auto* dole = new QHBoxLayout;
    dole->addStretch();
    bExportovat = new QPushButton(QString::fromUtf8("Exportovat všechny označené pohledy"), this);
    auto* zavrit = new QPushButton(QString::fromUtf8("Zavřít"), this);
    dole->addWidget(bExportovat);
    dole->addWidget(zavrit);
    vpravo->addLayout(dole);
    hlavni->addLayout(vpravo, 1);

    // These connections come after all widgets exist and the defaults are set, because
    // AktualizujStav reads widgets from all over the dialog and would meet null pointers if a
    // setChecked above triggered it. The month boxes are connected earlier, but nothing toggles
    // them during construction.
    connect(bExportovat, &QPushButton::clicked, this, Guarded([this] { aExportovatExecute(); }));
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(ePohledy, &QListWidget::itemChanged, this, &THromadnyExportPohleduForm::AktualizujStav);
    // The sample name belongs to the current row, ticked or not, so moving through the list has to
    // refresh it too.
    connect(ePohledy, &QListWidget::currentRowChanged, this, &THromadnyExportPohleduForm::AktualizujStav);
    // The number is part of the month boxes' captions, so they are rewritten along with the
    // sample.
    connect(ePridatCisloMesice, &QCheckBox::toggled, this, [this] {
        PopisyMesicu();
        AktualizujStav();
    });
    for (QCheckBox* c : {eNazevMesiceNaZacatku, ePridatProjekt, ePridatPohled, ePridatMesic, ePridatStari})
        connect(c, &QCheckBox::toggled, this, &THromadnyExportPohleduForm::AktualizujStav);
    connect(eTextProjekt, &QLineEdit::textChanged, this, &THromadnyExportPohleduForm::AktualizujStav);
    PopisyMesicu();
}

void THromadnyExportPohleduForm::PopisyMesicu() {
    for (int m = 0; m < 12; ++m) eMesic[m]->setText(NazevMesiceExportu(m + 1, ePridatCisloMesice->isChecked()));
}

// Takes a snapshot: the pointers in Pohledy belong to the project, so this has to be called again
// after its views are added or deleted. A null project empties the dialog.
void THromadnyExportPohleduForm::Nastav(tProjekt* aProjekt) {
    Pr = aProjekt;
    Pohledy.clear();
    ePohledy->clear();
    if (aProjekt)
        for (tObjektQv* p : aProjekt->VsechnyPrvky)
            if (auto* v = dynamic_cast<tUlozenyPohled*>(p)) {
                // Row i of the list and Pohledy[i] must be the same view; the sample and the
                // export both look views up by row. The vector is filled first because changing
                // the new item's flags already signals AktualizujStav.
                Pohledy.push_back(v);
                const QString druh = dynamic_cast<tPohledAxonometrie*>(v)   ? QStringLiteral("Axon")
                                     : dynamic_cast<tPohledPerspektiva*>(v) ? QStringLiteral("Persp.")
                                                                            : QString();
                // Both values go in with one arg call, so a "%2" inside a view's name is not taken
                // for a placeholder.
                auto* it = new QListWidgetItem(QStringLiteral("%1 (%2)").arg(v->Jmeno, druh), ePohledy);
                it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
                it->setCheckState(Qt::Unchecked);
            }
    if (ePohledy->count() > 0) ePohledy->setCurrentRow(0);
    eTextProjekt->setText(aProjekt && !aProjekt->NazevSouboru.isEmpty()
                              ? QFileInfo(aProjekt->NazevSouboru).completeBaseName()
                              : QString());
    AktualizujStav();
}

tSlozeniNazvu THromadnyExportPohleduForm::Slozeni() const {
    tSlozeniNazvu s;
    s.PridatProjekt = ePridatProjekt->isChecked();
    s.TextProjekt = eTextProjekt->text();
    s.PridatPohled = ePridatPohled->isChecked();
    s.PridatMesic = ePridatMesic->isChecked();
    s.PridatStari = ePridatStari->isChecked();
    s.NazevMesiceNaZacatku = eNazevMesiceNaZacatku->isChecked();
    s.PridatCisloMesice = ePridatCisloMesice->isChecked();
    return s;
}

// Recomputes everything from the widgets and keeps no state of its own, so it may run at any time
// after construction, also without a project or a selected row.
void THromadnyExportPohleduForm::AktualizujStav() {
    const int akt = Pr ? Pr->Vykres.AktMesic : 0;
    eAktualniMesic->setText(QString::fromUtf8("Nastavený aktuální měsíc: %1")
                                .arg(akt >= 1 && akt <= 12 ? QLocale().standaloneMonthName(akt) : QString()));
    const int r = ePohledy->currentRow();
    const QString stari = Pr && Pr->Vykres.Realna ? FormatYears(Pr->Vykres.Stari) : QString();
    // The sample uses the project's current month even when other months are ticked. The row check
    // also covers the moments when the list is being emptied or filled.
    eUkazka->setText(r >= 0 && r < int(Pohledy.size()) ? SlozNazevSouboru(Slozeni(), Pohledy[r]->Jmeno, akt, stari)
                                                       : QString());
    int mesicu = 0;
    for (QCheckBox* c : eMesic) mesicu += c->isChecked();
    // With two or more months and no month in the name, each month would produce the same name for
    // a view: March and June would both give "Zahrada - Jih".
    pVarovaniMesice->setVisible(mesicu >= 2 && !eNazevMesiceNaZacatku->isChecked() && !ePridatMesic->isChecked());
    bool oznaceny = false;
    for (int i = 0; i < ePohledy->count(); ++i) oznaceny |= ePohledy->item(i)->checkState() == Qt::Checked;
    bExportovat->setEnabled(oznaceny);
}

void THromadnyExportPohleduForm::aExportovatExecute() {
    if (!Pr) return;
    std::vector<int> mesice;
    for (int m = 0; m < 12; ++m)
        if (eMesic[m]->isChecked()) mesice.push_back(m + 1);
    const int16_t aktualni = Pr->Vykres.AktMesic;
    // No ticked month means one pass with the month the project already shows.
    if (mesice.empty()) mesice.push_back(aktualni);
    std::vector<tUlozenyPohled*> oznacene;
    for (int i = 0; i < ePohledy->count() && i < int(Pohledy.size()); ++i)
        if (ePohledy->item(i)->checkState() == Qt::Checked) oznacene.push_back(Pohledy[i]);
    eExPohled->setText(QStringLiteral("-"));
    eExProgress->setRange(0, int(mesice.size() * oznacene.size()));
    eExProgress->setValue(0);
    pPanelExport->show();
    // Runs on every exit, including the returns inside the loops and an exception, so the project
    // never keeps a month that was set just for the export.
    const auto konec = qScopeGuard([this, aktualni] {
        Pr->Vykres.AktMesic = aktualni;
        pPanelExport->hide();
    });
    tExportovanyObrazekInfo info;
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    // The first size offered is that of the primary screen, or 1920 x 1080 when there is none.
    info.SizeX = obrazovka ? obrazovka->size().width() : 1920;
    info.SizeY = obrazovka ? obrazovka->size().height() : 1080;
    // The path ends with a slash because the file name is appended to it directly. A project not
    // yet saved starts in the home folder.
    info.Cesta =
        (Pr->NazevSouboru.isEmpty() ? QDir::homePath() : QFileInfo(Pr->NazevSouboru).absolutePath()) + QLatin1Char('/');
    const tSlozeniNazvu slozeni = Slozeni();
    const QString stari = Pr->Vykres.Realna ? FormatYears(Pr->Vykres.Stari) : QString();
    tZadaniExportuObrazku zadani;
    // Many views in many months take minutes: after a moment the window with
    // "Přerušit" shows, and a stop ends the batch between two pictures, each
    // written whole. The timers that save or change the project wait.
    const tSlicedJob uloha;
    const int celkem = eExProgress->maximum();
    const auto text = [celkem](int k) {
        return QString::fromUtf8("Probíhá export pohledů, prosím počkejte (%1 z %2)...").arg(k).arg(celkem);
    };
    // Declared outside the condition because prubeh points into it; the window must live until the
    // batch ends. It is created only when no progress object was supplied.
    std::optional<tPrubehSOknemPozdeji> okno;
    iPrubehPrace* prubeh = fPrubeh;
    if (!prubeh) prubeh = &okno.emplace(text(1));
    bool prvni = true;
    int k = 0;
    for (int mesic : mesice) {
        // The drawing is made from *Pr, so the month has to be set there before the views of this
        // pass are exported.
        Pr->Vykres.AktMesic = int16_t(mesic);
        for (tUlozenyPohled* v : oznacene) {
            prubeh->NastavText(text(++k));
            // Progress in thousandths of the pictures already finished: with 2 months and 3 views,
            // the fourth picture reports 3 * 1000 / 6 = 500. The 64-bit product cannot overflow,
            // and celkem is at least 1 whenever this loop body runs.
            if (!prubeh->Pokracovat(int(int64_t(k - 1) * 1000 / celkem))) return;
            repaint();
            eExPohled->setText(v->Jmeno);
            // Folder and size are taken from info anew for each picture, so a change made to info
            // during one export applies to the following ones.
            zadani.Soubor = info.Cesta + SlozNazevSouboru(slozeni, v->Jmeno, mesic, stari);
            QDir().mkpath(info.Cesta);
            zadani.Popis = v->Jmeno;
            zadani.Sirka = info.SizeX, zadani.Vyska = info.SizeY;
            // The first picture asks for name and size in every case; later ones ask only where
            // the matching "ask once" option is off.
            zadani.PtatSoubor = prvni || !ePtatNazevJednou->isChecked();
            zadani.PtatVelikost = prvni || !ePtatVelikostJednou->isChecked();
            zadani.PtatPrepsani = ePtatPrepsani->isChecked();
            const tVysledekExportuObrazku r = ExportujObrazek3D(
                this, zadani, info,
                [this, v](QImage& obraz, bool bile) { v->Exportuj(*Pr, obraz, bile, false, 0, nullptr); }, fDialogy);
            // Cancelling the file question ends the whole batch, not just this picture. Other
            // results count as done and the loop goes on.
            if (r == tVysledekExportuObrazku::ZrusenSoubor) return;
            prvni = false;
            eExProgress->setValue(eExProgress->value() + 1);
        }
        Pr->Vykres.AktMesic = aktualni;
    }
}
