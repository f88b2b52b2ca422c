/*
 * Serves the record editor's requests by passing them to the drawing caches, the model files and
 * the modal dialogs. The class keeps no state of its own. The picker methods write their output
 * argument only when the user confirms; on false the caller's value is untouched.
 */
#include "plantlook/ui/record_editor_looks_ui.h"

#include <QDir>

#include "canvas/tarvel_bitmap.h"
#include "plantdb/plant_record.h"
#include "plantlook/raster_plant_drawings.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/ui/plant_drawing_pickers.h"
#include "plantlook/ui/raster_drawing_picker.h"
#include "plantlook/ui/tree_model_editor_form.h"
#include "plantlook/vector_plant_drawings.h"
#include "platform/errors.h"

std::unique_ptr<tTarvelBitmap> tVzhledRostlinEditoruUi::NahledNoveKresby(const tDrevina& aRostlina, int aStrana,
                                                                          TColor aPozadi) const {
    // Flowers and fruits are left out here, whereas the picker's previews include them.
    return NahledKresbyRostliny(aRostlina, -1, aStrana, true, true, false, false, aPozadi);
}

// Tests by actually fetching the drawing and dropping it again, so it costs as much as a fetch.
bool tVzhledRostlinEditoruUi::MaKresbuTrvalky(int32_t aIdKresby) const {
    return Vdf2Cache().DejKresbuPrimo(aIdKresby) != nullptr;
}

// The caller must have an OpenGL context current. The drawing lives only for this call, and an
// unavailable one draws nothing.
void tVzhledRostlinEditoruUi::KresliKresbuTrvalky(int32_t aIdKresby, int aCast, uint8_t aListy,
                                                  uint8_t aKvety) const {
    if (const std::unique_ptr<tVdf2Kresba> k = Vdf2Cache().DejKresbuPrimo(aIdKresby))
        k->GlVykresli(aCast, aListy, aKvety, true);
}

void tVzhledRostlinEditoruUi::ZapomenKresbyRostliny(int32_t aPoradi) const {
    Vdf2Cache().OdstranPolozkyProRostlinu(aPoradi, nullptr);
}

QString tVzhledRostlinEditoruUi::SouborModelu3D(const tDrevina& aRostlina) const {
    // The parts are joined without a separator, so SlozkaDatModelu() has to end with a slash.
    // KopirujModel3D creates the same folder, so the two names must match.
    return SlozkaDatModelu() + QStringLiteral("Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(aRostlina);
}

void tVzhledRostlinEditoruUi::UpravModel3D(QWidget* aRodic, const tDrevina* aRostlina) const {
    TModelStromuForm f(aRodic);
    f.Nastav(aRostlina);
    f.exec();
}

bool tVzhledRostlinEditoruUi::KopirujModel3D(const tDrevina& aPuvodni, const tDrevina& aRostlina) const {
    // Only the low 15 bits of each number identify the model: 0x8005 becomes 5.
    tModelyStromuDefiniceCachePolozka model(uint16_t(aPuvodni.Zadal & 0x7FFF), uint16_t(aPuvodni.Cislo & 0x7FFF),
                                            nullptr);
    // Without a loadable source model nothing is created or written.
    if (!model.NactiZeSouboru(false) || !model.Definice) return false;
    const QString slozka = SlozkaDatModelu() + QStringLiteral("Modely01");
    // mkpath also succeeds when the folder already exists, so the error is raised only if it
    // cannot be made.
    if (!QDir().mkpath(slozka))
        RaiseError(QString::fromUtf8("Nelze vytvořit složku \"%1\".").arg(slozka));
    model.Definice->UlozDoSouboru(SouborModelu3D(aRostlina));
    return true;
}

bool tVzhledRostlinEditoruUi::VyberNovouKresbu(QWidget* aRodic, const tDrevina& aNahled, int32_t aAktualni,
                                               int32_t& aVybrano) const {
    // the picker is made once per window and kept; it shows the working copy with its current colours
    auto* f = aRodic->findChild<TNoveKresbyVyberForm*>(QString(), Qt::FindDirectChildrenOnly);
    // The window owns the picker, so aRodic must not be null.
    if (!f) f = new TNoveKresbyVyberForm(aRodic);
    f->Nastav(aAktualni, -1, &aNahled);
    const int vysledek = f->exec();
    // The picker outlives this call but the working copy may not, so the borrowed pointer is
    // cleared whatever the result.
    f->Nastav(aAktualni, -1, nullptr);
    if (vysledek != QDialog::Accepted) return false;
    aVybrano = f->vyb_id;
    return true;
}

bool tVzhledRostlinEditoruUi::VyberStarouKresbu(QWidget* aRodic, const tDrevina& c, uint16_t& aVybrano) const {
    TVzhledForm f(aRodic);
    // Width and height are divided by 100 for the picker: 250 becomes 2.5.
    f.Nastav(c.Tva.Letni3D, c.Cha.Koruna, c.Cha.Sirka / 100.0f, c.Cha.Vyska / 100.0f, c.Cha.kListy[5], c.Cha.Kura);
    if (f.exec() != QDialog::Accepted) return false;
    aVybrano = f.vyb_id;
    return true;
}

bool tVzhledRostlinEditoruUi::VyberKresbuTrvalky(QWidget* aRodic, uint8_t aListy, uint8_t aKvety,
                                                 int32_t aAktualni, int32_t& aVybrano) const {
    TVzhledKvetinyForm f(aRodic);
    // Has to precede exec, because the dialog selects the current drawing while it is being shown.
    f.Nastav(aListy, aKvety, aAktualni);
    if (f.exec() != QDialog::Accepted) return false;
    aVybrano = f.VybralKresbu;
    return true;
}
