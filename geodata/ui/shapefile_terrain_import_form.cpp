/*
 * Imports terrain points and lines from a SHP underlay already placed in the project, adding the
 * SHP-specific choices to a shared import form. Nastav fills the list of underlays,
 * SpocitejStatistiku examines the selected one, and ZobrazStatistiku turns the findings into icons
 * and enabled choices. aImportovatExecute then gathers the options and runs the import. The
 * selected underlay is read back from the list through VybranyPodklad whenever it is needed, so no
 * second copy of the selection is kept here.
 */
#include "geodata/ui/shapefile_terrain_import_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/expression.h"
#include "core/number_format.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/project_view_window.h"
#include "geodata/shapefile_terrain_import.h"
#include "geodata/shapefile_underlay.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "terrain/terrain_model.h"

TImportTerenuZShpForm::TImportTerenuZShpForm(QWidget* parent)
    : TImportTerenuZPodkladuForm(parent, QStringLiteral("Import terénních modelací z SHP podkladu")) {
    setObjectName(QStringLiteral("TImportTerenuZShpForm"));
    // eShp is another name for the source list that the base form created, not a second control.
    eShp = eZdroj;
    auto* obsah = new QGroupBox(QStringLiteral("Vybraný podklad obsahuje:"), pHlavni);
    auto* ho = new QHBoxLayout(obsah);
    eObsahujeBody = new QLabel(obsah);
    eObsahujeUsecky = new QLabel(obsah);
    ho->addWidget(eObsahujeBody);
    ho->addWidget(new QLabel(QStringLiteral("body"), obsah));
    ho->addSpacing(20);
    ho->addWidget(eObsahujeUsecky);
    ho->addWidget(new QLabel(QStringLiteral("úsečky"), obsah));
    ho->addStretch(1);
    eImportovatBody = new QCheckBox(QStringLiteral("Importovat body"), pHlavni);
    eImportovatUsecky = new QCheckBox(QStringLiteral("Importovat úsečky"), pHlavni);
    eImportovatBody->setChecked(true);
    eImportovatUsecky->setChecked(true);
    // The base layout reserves fMistoVoleb as the place for these controls. Inserting at rising
    // indexes keeps them in reading order: contents, points, lines.
    fRozvrzeni->insertWidget(fMistoVoleb, obsah);
    fRozvrzeni->insertWidget(fMistoVoleb + 1, eImportovatBody);
    fRozvrzeni->insertWidget(fMistoVoleb + 2, eImportovatUsecky);
}

void TImportTerenuZShpForm::Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno, tVlozenyPodkladShp* aVychoziShp) {
    NastavZaklad(aProjekt, aOkno);
    // Programove stays true while the list is rebuilt and the default selected, marking these
    // changes as made by code and not by the user. It must be lowered again at the end.
    Programove = true;
    // Emptied first so that another call of Nastav does not list the underlays twice.
    eShp->clear();
    // Other kinds of project elements fail the cast and are passed over. An entry reads as the
    // note followed by the file in brackets, and carries the underlay's pointer.
    for (tObjektQv* p : Projekt->VsechnyPrvky)
        if (auto* shp = dynamic_cast<tVlozenyPodkladShp*>(p))
            PridejZdroj(shp->PoznamkaKPodkladu + QStringLiteral(" (") + shp->Soubor + QStringLiteral(")"), shp);
    VyberZdroj(aVychoziShp);
    Programove = false;
}

tVlozenyPodkladShp* TImportTerenuZShpForm::VybranyPodklad() const {
    // The list holds untyped pointers. The static_cast is valid because Nastav stores exactly
    // tVlozenyPodkladShp pointers; adding a source of another type would break it.
    return static_cast<tVlozenyPodkladShp*>(const_cast<void*>(VybranyZdroj()));
}

void TImportTerenuZShpForm::SpocitejStatistiku() {
    // The limits start inverted, minimum above maximum, and stay so when no point has a height.
    // With no underlay selected, the zero counts and false flags are displayed as well, which
    // clears the previous statistics.
    AbsVyskaMin = 1e20;
    AbsVyskaMax = -1e20;
    PocetBoduSVyskou = PocetBoduBezVysky = 0;
    PoskytujeBody = PoskytujeUsecky = false;
    if (const tVlozenyPodkladShp* p = VybranyPodklad()) {
        const tStatistikaPodkladuShp s = StatistikaPodkladuShp(*p);
        PoskytujeBody = s.PoskytujeBody;
        PoskytujeUsecky = s.PoskytujeUsecky;
        PocetBoduSVyskou = int32_t(s.Info.GetPocetBoduSVyskou());
        PocetBoduBezVysky = int32_t(s.Info.fPocetBoduBezVysky);
        // MinZ and MaxZ are taken over only when at least one point with a height was counted.
        if (PocetBoduSVyskou > 0) {
            AbsVyskaMin = s.Info.MinZ;
            AbsVyskaMax = s.Info.MaxZ;
        }
    }
    ZobrazStatistiku();
}

void TImportTerenuZShpForm::ZobrazStatistiku() {
    // The base form shows the shared statistics first; the rest adds what only SHP has.
    TImportTerenuZPodkladuForm::ZobrazStatistiku();
    const auto obrazek = [this](QLabel* l, bool ano) {
        l->setPixmap(
            style()->standardIcon(ano ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton).pixmap(16, 16));
    };
    obrazek(eObsahujeBody, PoskytujeBody);
    obrazek(eObsahujeUsecky, PoskytujeUsecky);
    // A kind the underlay has none of cannot be imported: its choice would do nothing.
    const auto volba = [](QCheckBox* c, bool aPoskytuje, const QString& aProcNe) {
        // Disabling does not change the check mark, so the user's choice is still there when an
        // underlay that offers this kind is selected next.
        c->setEnabled(aPoskytuje);
        c->setToolTip(aPoskytuje ? QString() : aProcNe);
    };
    // Separates the two reasons for a disabled choice, no underlay selected or none of this kind
    // in it, so the tooltip can name the right one.
    const bool vybrany = VybranyPodklad() != nullptr;
    volba(eImportovatBody, PoskytujeBody,
          vybrany ? QStringLiteral("Vybraný podklad neobsahuje žádné body s výškou.")
                  : QStringLiteral("Není vybrán žádný podklad."));
    volba(eImportovatUsecky, PoskytujeUsecky,
          vybrany ? QStringLiteral("Vybraný podklad neobsahuje žádné čáry s výškou.")
                  : QStringLiteral("Není vybrán žádný podklad."));
}

void TImportTerenuZShpForm::aImportovatExecute() {
    double nula = 0;
    // If the zero height cannot be read, the import stops before anything in the terrain is
    // changed.
    if (!PrectiNulu(nula)) return;
    tVlozenyPodkladShp* p = VybranyPodklad();
    if (!p) {
        ShowWarning(QStringLiteral("Nejprve je třeba vybrat, ze kterého podkladu se má import provést."));
        return;
    }
    tVolbyImportuZShp volby;
    volby.ImportovatBody = eImportovatBody->isChecked();
    volby.ImportovatUsecky = eImportovatUsecky->isChecked();
    volby.NuloveJenPomocne = eNuloveJenPomocne->isChecked();
    volby.VsechnyJenPomocne = eVsechnyJenPomocne->isChecked();
    volby.VyskaNuly = nula;
    tVysledekImportuZShp v;
    {
        const tWaitCursor kurzor;
        // Projekt and Teren are dereferenced here, so both must be set before this action runs.
        v = ImportujTerenZeShp(*Projekt, Okno, *Teren, *p, volby);
    }
    // Called outside the block, when the wait cursor has ended.
    OznamVysledek(v);
}
