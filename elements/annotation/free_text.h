#pragma once
// The free text: a block of text placed in the plan or on a print layout
// sheet, laid out in a box that hangs right and down from its insertion
// point, with its own font, styles, spacing, wrapping, clipping and
// alignment, and optionally a frame, a background and a leader line ending
// in a line-end mark at a point of the plan.
#include <QString>

#include "document/element_types.h"
#include "document/plan_element.h"

class tPrvky;
#include "elements/annotation/line_end_marks.h"

inline constexpr uint16_t kKodVolnyText = 22;

class tVolnyText : public tPrvekPudorysu {
public:
    explicit tVolnyText(tProjektZaklad* pr = nullptr);
    /// For the read of its record: the font is left to the record (no
    /// asking which fonts are installed for each text of a plan).
    tVolnyText(tProjektZaklad*, tKeCteni k) : tPrvekPudorysu(k) {}

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    /// Only from another free text; the tight-frame cache is not copied.
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// Drawn with the text bounded; the tight frame stays as it was.
    bool HrubyBBox2D(tBoundingBox& aRamec) override;
    double HowFar(double ax, double ay) override;
    /// The box and the leader in the text's coordinates, the tight frame in the plan's.
    double HowFarNejmene(double ax, double ay) override;
    /// Box, leader and, while it is ready, the tight frame.
    int16_t DejPocetCar() const override { return HraniceTextuPripravena ? 3 : 2; }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState,
                     const tVrchol& NewV) override;
    int32_t DejTypCary(int16_t Cara) const override;
    bool PovolenoOrto(int16_t Cara, int32_t Poradi) const override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return tParam::EditovatelneVrcholy; }
    /// A new text on a print layout sheet takes the sheet's larger defaults;
    /// every change drops the tight frame.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    /// The text's own box once it has been drawn (the tight frame), else
    /// the box it wraps in; the leader when it is shown.
    void PripravObalku() override;
    bool VyhovujeHledani(const tNajitTextData& aHledani) override;
    /// The oldest project format: the text's attributes, then (second pass) its text.
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) override;

    /// Fills the text with the plants of the selection (name and count, one
    /// a line), takes the layout of the remembered last text and places the
    /// text by the first plant.
    void PripravTextProRostliny(const tPrvky& aVyber);
    /// Remembers a copy of this text as the template of later texts.
    void UlozMinulyText() const;

    /// The gap between text and frame: Velikost * OdsazeniRameckuProcent / 100.
    double Odsazeni() const { return Velikost * OdsazeniRameckuProcent / 100; }

    double MaxSirka = 20;
    double MaxVyska = 5;
    QString Text = QStringLiteral("Text");
    QString Pismo;
    double Velikost = 1;
    bool Tucne = false, Kurziva = false, Podtrzene = false, Skrtnute = false;
    bool VsechnaVelka = false;
    bool Zalomit = true;
    bool Oriznout = false;
    uint8_t ZarovnaniX = 0;  ///< 0 left, 1 centre, 2 right, 3 justified
    uint8_t ZarovnaniY = 0;  ///< 0 top, 1 bottom, 2 centre
    bool Ramecek = false;
    bool RamecekTesneKolemTextu = true;
    int16_t OdsazeniRameckuProcent = 15;
    bool Vynaseci = false;
    tSipkaKoty ZnackaNaKonciCary = tSipkaKoty::skNic;
    double VelikostZnacky = 0.5;
    double SipkaX1 = -0.2, SipkaY1 = 0.2;
    double SipkaX2 = -2, SipkaY2 = 2;
    int32_t Radkovani = 110;
    TAlphaColor PozadiBarvaBgra = 0;  ///< alpha 0: no background
    bool HraniceTextuPripravena = false;
    tDoublePoints4 HraniceTextu{};    ///< tight frame, plan coordinates

private:
    /// The leader end keeps its plan place while the insertion point moves by (mx, my).
    void PodrzKonecVynaseci(double mx, double my);
};

/// The remembered last text, nullptr until one is remembered.
const tVolnyText* MinulyText();
/// Frees the remembered last text (at program end).
void UvolniMinulyText();
