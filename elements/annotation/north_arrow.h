#pragma once
// The north arrow: marks the north direction in the plan or on a print
// layout sheet, in one of six styles and optionally with a north label.
// Its direction follows the project's north setting (and, on a sheet, the
// rotation of the sheet's largest print area), never its own angle.
#include <QString>

#include "document/plan_element.h"

inline constexpr uint16_t kKodSeverka = 11;

class tSeverka : public tPrvekPudorysu {
public:
    explicit tSeverka(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    /// Only from another north arrow.
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// Squared distance from the insertion point.
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return tParam::PevnyUhel | tParam::BodVlozeni | tParam::NezrcadlitPrvek; }
    /// A new arrow on a print layout sheet gets the sheet size 30.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void PripravObalku() override;
    /// The oldest project format: the size.
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;

    /// The drawn direction in radians: 90 degrees less the project's north
    /// angle and, on a sheet, plus the turn of its largest print area.
    double SmerSeveru(tPlatno& Kde) const;

    double Prumer = 3;
    int32_t Typ = 0;  ///< drawing style 0 to 5
    QString Pismo;
    QString OznaceniSeveru = QStringLiteral("S");
    bool ZobrazitOznaceniSeveru = false;
    bool RozvrzeniTiskuPrizpusobitSmer = true;
};
