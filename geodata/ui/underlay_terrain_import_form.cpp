/*
 * The common part of the dialogs that import an underlay's points into a terrain. A derived form
 * calls NastavZaklad and offers its sources with PridejZdroj and VyberZdroj. Showing the form or
 * changing the source runs SpocitejStatistiku; the resulting counts and heights are displayed by
 * ZobrazStatistiku, which also runs alone when only the zero changes. For the import itself
 * PrectiNulu checks and stores the zero, and OznamVysledek reports the result and closes the form
 * on success.
 */
#include "geodata/ui/underlay_terrain_import_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/expression.h"
#include "core/number_format.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/project_view_window.h"
#include "geodata/shapefile_terrain_import.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "terrain/terrain_model.h"

namespace {
QLabel* Cislo(QWidget* rodic) {
    auto* l = new QLabel(QStringLiteral("-"), rodic);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    return l;
}
QString Cislo3(double v) { return FormatFloatValue(QStringLiteral("%.3n"), v, UserNumberFormat()); }
}  // namespace

TImportTerenuZPodkladuForm::TImportTerenuZPodkladuForm(QWidget* parent, const QString& aTitulek)
    : TVzorBezPaneluForm(parent) {
    setWindowTitle(aTitulek);
    auto* v = new QVBoxLayout(pHlavni);
    fRozvrzeni = v;
    auto* g = new QGridLayout;
    v->addLayout(g);
    eZdroj = new QComboBox(pHlavni);
    eZdroj->setMinimumWidth(420);
    g->addWidget(new QLabel(QStringLiteral("Importovat z podkladu:"), pHlavni), 0, 0);
    g->addWidget(eZdroj, 0, 1);
    eTeren = new QLabel(QStringLiteral("-"), pHlavni);
    g->addWidget(new QLabel(QStringLiteral("Importovat do terénu:"), pHlavni), 1, 0);
    g->addWidget(eTeren, 1, 1);
    eNadmorskaVyskaNuly = new QLineEdit(pHlavni);
    g->addWidget(new QLabel(QStringLiteral("Nadmořská výška \"nuly\" [m n. m.]:"), pHlavni), 2, 0);
    g->addWidget(eNadmorskaVyskaNuly, 2, 1);
    auto* vysvetleni = new QLabel(
        QStringLiteral("Obvykle se jako \"nula\" volí přesná nadmořská výška podlahy přízemí hlavní budovy nebo "
                       "zaokrouhlená nadmořská výška nejnižšího místa pozemku. Hodnota je společná pro všechny "
                       "terénní modelace projektu."),
        pHlavni);
    vysvetleni->setWordWrap(true);
    v->addWidget(vysvetleni);
    // The index just after the explanation: a widget inserted into fRozvrzeni at this place lands
    // above the two check boxes.
    fMistoVoleb = v->count();
    eNuloveJenPomocne = new QCheckBox(
        QStringLiteral("Body s výškou 0 importovat jako pomocné body (hodnota 0 obvykle znamená, že bod má zaměřenou "
                       "polohu, ale nemá výšku)"),
        pHlavni);
    eNuloveJenPomocne->setChecked(true);
    eVsechnyJenPomocne = new QCheckBox(
        QStringLiteral("Importovat všechny body jen jako pomocné body (vhodné tehdy, když nechcete, aby nové body "
                       "\"rozbily\" Váš model terénu)"),
        pHlavni);
    for (QCheckBox* c : {eNuloveJenPomocne, eVsechnyJenPomocne}) v->addWidget(c);

    auto* stat = new QGridLayout;
    v->addLayout(stat);
    ePocetBoduSVyskou = Cislo(pHlavni);
    ePocetBoduBezVysky = Cislo(pHlavni);
    eAbsVyskaMin = Cislo(pHlavni);
    eAbsVyskaMax = Cislo(pHlavni);
    eRelVyskaMin = Cislo(pHlavni);
    eRelVyskaMax = Cislo(pHlavni);
    stat->addWidget(new QLabel(QStringLiteral("Počet bodů se zadanou výškou:"), pHlavni), 0, 0);
    stat->addWidget(ePocetBoduSVyskou, 0, 1);
    stat->addWidget(new QLabel(QStringLiteral("Počet bodů bez zadané výšky:"), pHlavni), 1, 0);
    stat->addWidget(ePocetBoduBezVysky, 1, 1);
    stat->addWidget(new QLabel(QStringLiteral("Nejmenší:"), pHlavni), 2, 1, Qt::AlignRight);
    stat->addWidget(new QLabel(QStringLiteral("Největší:"), pHlavni), 2, 2, Qt::AlignRight);
    stat->addWidget(new QLabel(QStringLiteral("Výšky v podkladu:"), pHlavni), 3, 0);
    stat->addWidget(eAbsVyskaMin, 3, 1);
    stat->addWidget(eAbsVyskaMax, 3, 2);
    stat->addWidget(new QLabel(QStringLiteral("Relativní výšky po importu:"), pHlavni), 4, 0);
    stat->addWidget(eRelVyskaMin, 4, 1);
    stat->addWidget(eRelVyskaMax, 4, 2);
    eSpustitZTerenu =
        new QLabel(QStringLiteral("Import terénních modelací prosím spusťte z okna příslušného terénu."), pHlavni);
    eSpustitZTerenu->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    v->addWidget(eSpustitZTerenu);

    // The long choices stay whole on one line each.
    setMinimumWidth(std::max(eVsechnyJenPomocne->sizeHint().width(), eNuloveJenPomocne->sizeHint().width()) + 40);

    aImportovat = new QAction(QStringLiteral("Importovat"), this);
    aImportovat->setShortcut(Qt::Key_F9);
    addAction(aImportovat);
    bImportovat = new QPushButton(QStringLiteral("Importovat"), pDolni);
    bStorno = new QPushButton(QStringLiteral("Storno"), pDolni);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(bImportovat);
    fDolniLayout->addWidget(bStorno);
    connect(bImportovat, &QPushButton::clicked, aImportovat, &QAction::trigger);
    // A plain QPushButton does not follow an action, so its enabled state is copied on each
    // change; the button and F9 are thus available together.
    connect(aImportovat, &QAction::changed, this, [this] { bImportovat->setEnabled(aImportovat->isEnabled()); });
    connect(aImportovat, &QAction::triggered, this, [this] {
        // Exceptions must not pass through Qt's signal delivery, so they end here. An abort stays
        // silent and leaves the form open.
        try {
            aImportovatExecute();
        } catch (const tAbort&) {
        } catch (const tQuvError& e) {
            ShowError(e.Message());
        }
    });
    // Closes with the result 2, which differs from both QDialog::Accepted (1) and
    // QDialog::Rejected (0).
    connect(bStorno, &QPushButton::clicked, this, [this] { done(2); });
    // Programove lets the list be filled without a recount for each change of the current item.
    connect(eZdroj, &QComboBox::currentIndexChanged, this, [this] {
        if (!Programove) SpocitejStatistiku();
    });
    // The zero only moves the relative heights, so the points need not be counted again.
    connect(eNadmorskaVyskaNuly, &QLineEdit::textChanged, this, [this] { ZobrazStatistiku(); });
}

// The project must not be null. The window may be, or may have no terrain: Teren is then null, the
// import is disabled and the red hint is shown.
void TImportTerenuZPodkladuForm::NastavZaklad(tProjekt* aProjekt, iOknoProjektu* aOkno) {
    Projekt = aProjekt;
    Okno = aOkno;
    Teren = aOkno ? dynamic_cast<tTeren*>(aOkno->TerenOkna()) : nullptr;
    eTeren->setText(Teren ? Teren->Nazev : QStringLiteral("-"));
    eSpustitZTerenu->setVisible(!Teren);
    aImportovat->setEnabled(Teren != nullptr);
    bImportovat->setEnabled(Teren != nullptr);
    const double nula = Projekt->Vykres.NadmorskaVyskaNuly;
    // Seventeen significant digits bring a double back exactly when it is read again. A zero that
    // is not positive counts as not entered and leaves the field empty.
    eNadmorskaVyskaNuly->setText(nula > 0 ? QString::number(nula, 'g', 17) : QString());
}

void TImportTerenuZPodkladuForm::PridejZdroj(const QString& aText, const void* aZdroj) {
    // The pointer serves only as an identity to be handed back by VybranyZdroj. It is not owned,
    // so the source has to outlive its item in the list.
    eZdroj->addItem(aText, QVariant::fromValue(const_cast<void*>(aZdroj)));
}

void TImportTerenuZPodkladuForm::VyberZdroj(const void* aZdroj) {
    // findData returns -1 for a source that is not in the list, which clears the selection just as
    // a null source does.
    eZdroj->setCurrentIndex(aZdroj ? eZdroj->findData(QVariant::fromValue(const_cast<void*>(aZdroj))) : -1);
}

const void* TImportTerenuZPodkladuForm::VybranyZdroj() const {
    return eZdroj->currentIndex() < 0 ? nullptr : eZdroj->currentData().value<void*>();
}

void TImportTerenuZPodkladuForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluForm::showEvent(e);
    // The focus goes to what is still needed: the missing zero first, otherwise the import button
    // if there is a terrain.
    if (eNadmorskaVyskaNuly->text().isEmpty())
        eNadmorskaVyskaNuly->setFocus();
    else if (aImportovat->isEnabled())
        bImportovat->setFocus();
    SpocitejStatistiku();
}

void TImportTerenuZPodkladuForm::ZobrazStatistiku() {
    ePocetBoduSVyskou->setText(QString::number(PocetBoduSVyskou));
    ePocetBoduBezVysky->setText(QString::number(PocetBoduBezVysky));
    // All four are reset first, so the early return and the skipped limits below leave dashes and
    // no old values.
    for (QLabel* l : {eAbsVyskaMin, eAbsVyskaMax, eRelVyskaMin, eRelVyskaMax}) l->setText(QStringLiteral("-"));
    if (PocetBoduSVyskou <= 0) return;
    const double nula = EvaluateExpressionOrZero(eNadmorskaVyskaNuly->text());
    // A height of a million or more in size is not shown. Otherwise the relative height is the
    // difference from the zero: 312.4 with the zero 310 gives 2.4.
    if (std::abs(AbsVyskaMin) < 1000000) {
        eAbsVyskaMin->setText(Cislo3(AbsVyskaMin));
        eRelVyskaMin->setText(Cislo3(AbsVyskaMin - nula));
    }
    if (std::abs(AbsVyskaMax) < 1000000) {
        eAbsVyskaMax->setText(Cislo3(AbsVyskaMax));
        eRelVyskaMax->setText(Cislo3(AbsVyskaMax - nula));
    }
}

// Returns true only with a positive zero and a terrain, after storing the zero in the project.
bool TImportTerenuZPodkladuForm::PrectiNulu(double& aNula) {
    aNula = EditFloatOrZero(eNadmorskaVyskaNuly);
    // Written as a negation so that NaN is refused too. The field gets the focus before the
    // message, and the code below relies on ShowWarningAndAbort not returning.
    if (!(aNula > 0)) {
        eNadmorskaVyskaNuly->selectAll();
        eNadmorskaVyskaNuly->setFocus();
        ShowWarningAndAbort(QStringLiteral("Prosím zadejte nadmořskou výšku \"nuly\"."));
    }
    // Tested before the assignment, so without a terrain the project's zero stays unchanged; it is
    // shared by all the terrain models of the project.
    if (!Teren) return false;
    Projekt->Vykres.NadmorskaVyskaNuly = aNula;
    return true;
}

// Teren must be set. The counts are reported even after an error, as some points may have been
// added by then; the form closes only when there was none.
void TImportTerenuZPodkladuForm::OznamVysledek(const tVysledekImportuZShp& v) {
    if (!v.Chyba.isEmpty()) ShowError(v.Chyba);
    ShowWarning(QStringLiteral("Přidávání bodů do terénu \"%1\" dokončeno. Počet přidaných normálních bodů: %2, "
                               "počet přidaných pomocných bodů: %3.")
                    .arg(Teren->Nazev)
                    .arg(v.Normalnich)
                    .arg(v.Pomocnych));
    if (v.Chyba.isEmpty()) done(QDialog::Accepted);
}
