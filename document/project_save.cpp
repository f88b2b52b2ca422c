// Saving a project so that the previous file is never lost, and the
// autosave copy written at an interval into the autosave folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <utility>

#include "core/atomic_save.h"
#include "core/stream.h"
#include "document/project_photo_folder.h"
#include "document/project.h"
#include "document/partial_read_mark.h"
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

bool JeTentyzSoubor(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

QString NazevProZpravu(const QString& aSoubor) { return QDir::toNativeSeparators(aSoubor); }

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
    bool ptatSe = SaveAs || !ZadalNazevSouboru || NactenNeuplne();
    if (NactenNeuplne() && !SaveAs)
        ShowWarning(QString::fromUtf8("Projekt byl otevřen jen zčásti (%1).\r\n\r\nAby soubor \"%2\" nepřišel o údaje, "
                                      "které se nepodařilo načíst, uložte prosím projekt pod jiným názvem.")
                        .arg(DuvodNeuplnehoNacteni, NazevProZpravu(SouborNeuplnehoNacteni)));
    for (;;) {
        if (ptatSe) {
            const QFileInfo fi(NazevSouboru);
            // A project never saved has a bare name ("Projekt 1"): it starts in the projects folder.
            const QString slozka = NazevSouboru.isEmpty() || fi.isRelative()
                                       ? NastaveniProjektu().SlozkaProjektu()
                                       : fi.absolutePath();
            QString zvoleny;
            if (!okno.DejNazevProUlozeni(slozka, fi.fileName(), zvoleny)) return false;
            if (NactenNeuplne() && JeTentyzSoubor(zvoleny, SouborNeuplnehoNacteni)) {
                ShowWarning(QString::fromUtf8("Do souboru \"%1\" nelze projekt uložit: byl otevřen jen zčásti (%2) "
                                              "a soubor by přišel o údaje, které se nepodařilo načíst.\r\n\r\n"
                                              "Zvolte prosím jiný název.")
                                .arg(NazevProZpravu(zvoleny), DuvodNeuplnehoNacteni));
                continue;
            }
            if (JenProCteni(zvoleny)) {
                OznamJenProCteni(zvoleny);
                continue;
            }
            const QString fotky = SlozkaFotografiiProjektu(*this);
            NazevSouboru = zvoleny;
            ZadalNazevSouboru = true;
            okno.PojmenujOkna(this);
            PrenesFotografieProjektu(*this, fotky);  // the photos go with the project to its new place
        } else if (JenProCteni(NazevSouboru)) {
            OznamJenProCteni(NazevSouboru);
            ptatSe = true;
            continue;
        }
        ZapisNaDisk();
        fAutoSave.NaposledyUlozeno = Now();
        // The new file holds everything the project holds.
        DuvodNeuplnehoNacteni.clear();
        SouborNeuplnehoNacteni.clear();
        return true;
    }
}

void tProjekt::ZapisNaDisk() {
    tWaitCursor kurzor;
    SaveFileAtomically(NazevSouboru, [this](tStream& s) { Put(s); });
    SetZmeneno(false);
    OdstranNepouziteFotky();
}

void tProjekt::OdstranNepouziteFotky() {
    const QStringList kandidati = std::exchange(FotkyKOdstraneni, {});
    for (const QString& cesta : kandidati) {
        const QString nazev = QFileInfo(cesta).fileName();
        int odkazu = 0;
        for (tObjektQv* o : VsechnyPrvky) {
            tRostlinaObj* r = nullptr;
            int pocet = 0;
            o->DejRostlinu(r, pocet);  // a plant without its databank record keeps its photos too
            if (r) odkazu += TabulkaRostlinProjektu().PocetOdkazuNaFotografii(r, nazev);
        }
        if (odkazu == 0 && QFileInfo(cesta).isFile()) QFile::remove(cesta);  // one that cannot go stays, silently
    }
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
    // A copy of a project opened in part says so, for its recovery.
    UlozZnackuNeuplnosti(fAutoSave.Soubor, DuvodNeuplnehoNacteni, SouborNeuplnehoNacteni);
    fAutoSave.NaposledyUlozeno = Now();
}
