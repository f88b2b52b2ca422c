// Saving a project so that the previous file is never lost, and the
// autosave copy written at an interval into the autosave folder.
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "core/atomic_save.h"
#include "core/stream.h"
#include "document/project.h"
#include "document/project_services.h"
#include "platform/clock.h"
#include "platform/user_interaction.h"

namespace {

bool JenProCteni(const QString& aSoubor) {
    const QFileInfo fi(aSoubor);
    return fi.exists() && !fi.isWritable();
}

void OznamJenProCteni(const QString& aSoubor) {
    ShowWarning(QStringLiteral("Soubor \"%1\" je určen pouze ke čtení, není možné jej přepsat.\r\n\r\n"
                               "Projekt prosím uložte do jiného souboru.")
                    .arg(QDir::toNativeSeparators(aSoubor)));
}

}  // namespace

QString NazevAutoSaveSouboru(const QString& aPredpona, const QString& aNazevSouboru) {
    const QFileInfo fi(aNazevSouboru);
    const QString jmeno = fi.fileName();
    const qsizetype tecka = jmeno.lastIndexOf(u'.');
    const QString zaklad = tecka < 0 ? jmeno : jmeno.left(tecka);
    return aPredpona + QStringLiteral(" - ") + zaklad + QStringLiteral(".!prj");
}

QString tProjekt::VytvorNazevAutoSave() const {
    QString predpona;
    for (int i = 0; i < 8; ++i) predpona += QChar(u'A' + QRandomGenerator::global()->bounded(26));
    return QDir(NastaveniProjektu().SlozkaAutosave()).filePath(NazevAutoSaveSouboru(predpona, NazevSouboru));
}

bool tProjekt::Uloz(bool SaveAs) {
    iHlavniOknoProjektu& okno = HlavniOknoProjektu();
    bool ptatSe = SaveAs || !ZadalNazevSouboru;
    for (;;) {
        if (ptatSe) {
            const QFileInfo fi(NazevSouboru);
            const QString slozka =
                NazevSouboru.isEmpty() ? NastaveniProjektu().SlozkaProjektu() : fi.absolutePath();
            QString zvoleny;
            if (!okno.DejNazevProUlozeni(slozka, fi.fileName(), zvoleny)) return false;
            if (JenProCteni(zvoleny)) {
                OznamJenProCteni(zvoleny);
                continue;
            }
            NazevSouboru = zvoleny;
            ZadalNazevSouboru = true;
            okno.PojmenujOkna(this);
        } else if (JenProCteni(NazevSouboru)) {
            OznamJenProCteni(NazevSouboru);
            ptatSe = true;
            continue;
        }
        ZapisNaDisk();
        fAutoSave.NaposledyUlozeno = Now();
        return true;
    }
}

void tProjekt::ZapisNaDisk() {
    tWaitCursor kurzor;
    SaveFileAtomically(NazevSouboru, [this](tStream& s) { Put(s); });
    SetZmeneno(false);
}

void tProjekt::AutoUloz(int32_t PoKolikaMinutach) {
    // Without an autosave folder (a bare model) there is nowhere to write to.
    if (PoKolikaMinutach <= 0 || NastaveniProjektu().SlozkaAutosave().isEmpty()) return;
    const double minut = double(fAutoSave.NaposledyUlozeno.msecsTo(Now())) / 60000.0;
    if (minut <= double(PoKolikaMinutach)) return;
    tWaitCursor kurzor;
    if (fAutoSave.Soubor.isEmpty()) fAutoSave.Soubor = VytvorNazevAutoSave();
    // The copy replaces the previous copy in one step, so a crash during the
    // autosave still leaves a whole copy; the project file stays as it was.
    SaveFileAtomically(fAutoSave.Soubor, [this](tStream& s) { Put(s); }, tZaloha::Bez);
    fAutoSave.NaposledyUlozeno = Now();
}
