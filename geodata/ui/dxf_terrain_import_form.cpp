/*
 * Offers the project's attached DXF drawings as sources of the terrain import form it is derived
 * from, counts the points of the chosen one and runs the import with the options read from the
 * form. The source list holds plain pointers to the drawings, so they must exist as long as the
 * form uses them.
 */
#include "geodata/ui/dxf_terrain_import_form.h"

#include <QCheckBox>
#include <QComboBox>

#include "document/project.h"
#include "dxf/dxf_document.h"
#include "geodata/dxf_terrain_import.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

TImportTerenuZDxfForm::TImportTerenuZDxfForm(QWidget* parent)
    : TImportTerenuZPodkladuForm(parent, QStringLiteral("Import terénních modelací z DXF")) {
    setObjectName(QStringLiteral("TImportTerenuZDxfForm"));
    // Another name for the base form's source box, not a second widget; clearing eDxf clears the
    // sources.
    eDxf = eZdroj;
}

void TImportTerenuZDxfForm::Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno, tDxf* aVychoziDxf) {
    NastavZaklad(aProjekt, aOkno);
    Programove = true;
    eDxf->clear();
    for (int i = 0; i < Projekt->PripojeneDXF.Count(); ++i)
        if (auto* d = dynamic_cast<tDxf*>(Projekt->PripojeneDXF.GetItem(i)))
            PridejZdroj(d->pFile.Komentar + QStringLiteral(" (") + d->pFile.Soubor + QStringLiteral(")"), d);
    VyberZdroj(aVychoziDxf);
    Programove = false;
}

// The cast is right only because Nastav stores pointers of exactly the type tDxf*; a pointer to a
// base class must not be stored there.
tDxf* TImportTerenuZDxfForm::VybranyPodklad() const { return static_cast<tDxf*>(const_cast<void*>(VybranyZdroj())); }

void TImportTerenuZDxfForm::SpocitejStatistiku() {
    // With no drawing chosen the minimum stays above the maximum, an impossible range that stands
    // for no height.
    AbsVyskaMin = 1e20;
    AbsVyskaMax = -1e20;
    PocetBoduSVyskou = PocetBoduBezVysky = 0;
    if (tDxf* d = VybranyPodklad()) {
        try {
            d->NeedLoadedFile();
        } catch (const std::exception& e) {
            // A failed load is reported, but the statistics still go on with what the drawing
            // holds.
            ShowWarning(ExceptionMessage(e));
        }
        const tStatistikaBoduDxf s = StatistikaBoduDxf(*d, eNuloveJenPomocne->isChecked());
        PocetBoduSVyskou = s.SVyskou;
        PocetBoduBezVysky = s.BezVysky;
        AbsVyskaMin = s.Min;
        AbsVyskaMax = s.Max;
    }
    ZobrazStatistiku();
}

void TImportTerenuZDxfForm::aImportovatExecute() {
    double nula = 0;
    if (!PrectiNulu(nula)) return;
    tDxf* d = VybranyPodklad();
    if (!d) {
        ShowWarning(QStringLiteral("Nejprve je třeba vybrat, ze kterého DXF podkladu se má import provést."));
        return;
    }
    tVolbyImportuZShp volby;
    volby.NuloveJenPomocne = eNuloveJenPomocne->isChecked();
    volby.VsechnyJenPomocne = eVsechnyJenPomocne->isChecked();
    volby.VyskaNuly = nula;
    tVysledekImportuZShp v;
    {
        const tWaitCursor kurzor;
        v = ImportujTerenZDxf(*Projekt, Okno, *Teren, *d, volby);
    }
    OznamVysledek(v);
}
