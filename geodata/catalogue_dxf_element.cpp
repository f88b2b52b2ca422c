/*
 * Stores, copies, describes and draws an element that refers to a catalogue product by
 * manufacturer and code. The plan drawing, the 3D drawing and the bounding box each look the
 * product up and ask the catalogue for its DXF. When that fails the plan shows a cross, the 3D
 * view shows nothing and the box falls back to a small square. The two manufacturer classes add
 * only their name, kind code, category and description.
 */
#include "geodata/catalogue_dxf_element.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <QStringList>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/drawing_settings.h"
#include "document/element_types.h"
#include "document/project_base.h"
#include "dxf/dxf_catalogue.h"
#include "dxf/dxf_document.h"
#include "elements/built/built_services.h"
#include "elements/built/point_elements.h"
#include "platform/errors.h"

tVlozenyPrvekDxf::tVlozenyPrvekDxf(tProjektZaklad* pr) : tPrvekPudorysu(pr) {}

void tVlozenyPrvekDxf::Put(tStream& s) const {
    // The order of these writes is the file format: Get reads the same fields in the same
    // sequence, base part first.
    tPrvekPudorysu::Put(s);
    WriteStringToStream(s, IdVyrobce);
    WriteStringToStream(s, IdVyrobku);
    s.WriteBool(TisknoutVPudorysu);
    s.WriteBool(Zobrazit3D);
    s.WriteByte(DopadovaPlocha);
}

void tVlozenyPrvekDxf::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    IdVyrobce = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    IdVyrobku = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    TisknoutVPudorysu = s.ReadBool();
    Zobrazit3D = s.ReadBool();
    // Files up to version 6103 lack this byte. Reading it there would shift everything that
    // follows, so they get 0, the project's setting.
    DopadovaPlocha = LoadedFileVersion() > 6103 ? s.ReadByte() : 0;
    VymazBBox2D();
}

void tVlozenyPrvekDxf::Assign(const tObjektQv* source) {
    const auto* z = dynamic_cast<const tVlozenyPrvekDxf*>(source);
    // Null or a source of another kind leaves the element untouched, base fields included. Either
    // manufacturer's class passes the cast, and the manufacturer is copied along with the code.
    if (!z) return;
    tPrvekPudorysu::Assign(source);
    IdVyrobce = z->IdVyrobce;
    IdVyrobku = z->IdVyrobku;
    TisknoutVPudorysu = z->TisknoutVPudorysu;
    Zobrazit3D = z->Zobrazit3D;
    DopadovaPlocha = z->DopadovaPlocha;
    VymazBBox2D();
}

void tVlozenyPrvekDxf::VyplnInfo(tWhoAmi* info, const char* aPopis) const {
    info->Kat = 9;
    info->KKat = DejKategoriiVlozenehoPrvku();
    // The two-argument form fills both places in one pass, so a "%2" inside the manufacturer's
    // text is not taken for a place.
    info->Info1 = QString::fromUtf8(aPopis).arg(IdVyrobce, IdVyrobku);
    if (const tDxfHotovyObjekt* o = HotovyObjekt()) info->Info2 = o->Nazev + QStringLiteral(". ") + o->Popis;
}

const tDxfHotovyObjekt* tVlozenyPrvekDxf::HotovyObjekt() const {
    return DxfHotoveObjekty().DejHotovyObjekt(IdVyrobce, IdVyrobku);
}

bool tVlozenyPrvekDxf::ZobrazitDopadovouPlochu(const tPlatno& Kde) const {
    if (DopadovaPlocha == 1) return false;
    if (DopadovaPlocha == 2) return true;
    const tVykres* v = NastaveniVykresu(Kde.Projekt);
    // Values other than 1 and 2 follow the project; without drawing settings the area is shown.
    return !v || v->ZobrazitBezpecnostniZony;
}

void tVlozenyPrvekDxf::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || (Kde.Tisk && !TisknoutVPudorysu)) return;
    UniBarvaBgra(Kde, DejKategoriiVlozenehoPrvku(), nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    tDxfLimitsWithSum l;
    // Starting from true makes a catalogue call that leaves the flag alone count as a failure.
    bool chyba = true;
    tDxf* d = DxfHotoveObjekty().DejDxfPro2D(HotovyObjekt(), ZobrazitDopadovouPlochu(Kde), l, &chyba);
    if (!d || chyba) {
        // The cross, 2 units wide, keeps an element visible in the plan when its product cannot be
        // drawn.
        cv->Line(ax - 1, ay - 1, ax + 1, ay + 1);
        cv->Line(ax + 1, ay - 1, ax - 1, ay + 1);
    } else {
        d->pZobrazeni.PotlacitBarvy2D = true;
        const bool tloustka = Kde.DxfNemenitTloustkuCary, barvy = Kde.DxfNemenitBarvy;
        // The target goes on to draw other elements, so its two switches are put back even when
        // the drawing throws.
        const auto vratit = qScopeGuard([&] {
            Kde.DxfNemenitTloustkuCary = tloustka;
            Kde.DxfNemenitBarvy = barvy;
        });
        Kde.DxfNemenitTloustkuCary = true;
        Kde.DxfNemenitBarvy = true;
        bool prerusil = false;
        // A drawing that fails is noted on the target, and the selection marking and the other
        // elements still get their turn.
        try {
            d->Zobraz(Kde, ax, ay, Uhel + au, nullptr, prerusil);
        } catch (const std::exception& e) {
            Kde.ChybyPriVykreslovani.PoznamenejChybu(ExceptionMessage(e));
        }
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// Only the reference point counts, not the extent of the product's drawing.
double tVlozenyPrvekDxf::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

void tVlozenyPrvekDxf::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde) || !Zobrazit3D || Kde.Dratene3D_obrysy) return;
    // This has to come before the translation, which takes the ground height from Tr; without
    // ground under the point nothing is drawn.
    if (!ZemPodBodem3D(Kde, X, Y, Tr)) return;
    bool chyba = true;
    tDxf* d = DxfHotoveObjekty().DejDxfPro3D(HotovyObjekt(), &chyba);
    if (!d || chyba) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    EnableTexturing(false);
    glPushMatrix();
    // Set up right after the push, so the matrix stack stays balanced even if the drawing throws.
    const auto uklid = qScopeGuard([] { glPopMatrix(); });
    // In 3D y points up and plan y runs along negative z: plan point (3, 5) on ground at 200 goes
    // to (3, 200, -5).
    glTranslated(X, Tr.Vyska, -Y);
    // The factor is 180/π, because glRotated takes degrees: an Uhel of 1.5708 becomes 90.
    glRotated(Uhel * 57.29577951308232, 0, 1, 0);
    bool prerusil = false;
    try {
        d->Zobraz_GL(Kde, nullptr, prerusil);
    } catch (const std::exception& e) {
        Kde.ChybyPriVykreslovani.PoznamenejChybu(ExceptionMessage(e));
    }
}

void tVlozenyPrvekDxf::DejPouziteVlozeneDxf(QStringList* aKam) {
    // The tab keeps the two parts separable. Repeated products are appended again, so a caller
    // that needs unique entries must filter them.
    if (aKam) aKam->append(IdVyrobce + QLatin1Char('\t') + IdVyrobku);
}

void tVlozenyPrvekDxf::PripravBBox2D() {
    tDxfLimitsWithSum l;
    bool chyba = true;
    // The impact area is asked for whatever DopadovaPlocha says, so the box does not depend on the
    // target or the project's settings.
    tDxf* d = DxfHotoveObjekty().DejDxfPro2D(HotovyObjekt(), true, l, &chyba);
    // Limits with the lower bound above the upper one mean an empty drawing. The fallback, −1 to 1
    // without rotation, covers the cross that Zobraz draws.
    if (!d || chyba || l.x1 > l.x2 || l.y1 > l.y2)
        BBox2D.SetRectangle_TwoCornersRotated(float(X), float(Y), 0, -1, -1, 1, 1);
    else
        BBox2D.SetRectangle_TwoCornersRotated(float(X), float(Y), float(Uhel), float(l.x1), float(l.y1), float(l.x2),
                                              float(l.y2));
    BBox2DState = tBoundingBoxState::bbsReady;
}

// ----- the two manufacturers -----

tVlozenyPrvekDxf_Velmaro::tVlozenyPrvekDxf_Velmaro(tProjektZaklad* pr) : tVlozenyPrvekDxf(pr) {
    // This is a starting value only; Get and Assign replace it with the stored or copied
    // manufacturer.
    IdVyrobce = QStringLiteral("Velmaro");
}

uint16_t tVlozenyPrvekDxf_Velmaro::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) VyplnInfo(info, "Herní prvky Velmaro - výrobce: \"%1\", kód výrobku: \"%2\"");
    return kKodVlozenyPrvekDxf_Velmaro;
}

tVlozenyPrvekDxf_Brisko::tVlozenyPrvekDxf_Brisko(tProjektZaklad* pr) : tVlozenyPrvekDxf(pr) {
    IdVyrobce = QStringLiteral("Brisko");
}

uint16_t tVlozenyPrvekDxf_Brisko::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) VyplnInfo(info, "Herní prvky Brisko - výrobce: \"%1\", kód výrobku: \"%2\"");
    return kKodVlozenyPrvekDxf_Brisko;
}

// Only the two final classes are registered; their base is abstract and cannot be made.
void InstalujPrvkyKatalogu() {
    RegisterElementFactory(kKodVlozenyPrvekDxf_Velmaro, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
        return std::make_unique<tVlozenyPrvekDxf_Velmaro>(pr);
    });
    RegisterElementFactory(kKodVlozenyPrvekDxf_Brisko, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
        return std::make_unique<tVlozenyPrvekDxf_Brisko>(pr);
    });
}
