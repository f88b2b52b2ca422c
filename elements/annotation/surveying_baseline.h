#pragma once
// The surveying baseline of the orthogonal survey method: a measuring line
// from its start (the element position) to its end, and the points surveyed
// from it, each given by its station (distance along the line) and its
// perpendicular offset (positive to the right). The plan shows the line,
// its length, and each point's perpendicular with offset and station.
#include <QString>
#include <memory>
#include <vector>

#include "document/plan_element.h"

inline constexpr uint16_t kKodMerickaPrimka = 39;

/// One surveyed point: note, offset X and station Y (metres).
class tBodMerickePrimkyObj {
public:
    QString Poznamka;
    double X = 0;
    double Y = 0;
    /// "%.2n" when the number has at most two decimals, else "%.6n".
    static QString FormatujCisloProEditaci(double aCislo);
};

/// The owning list of points.
class tBodyMerickePrimky {
public:
    int Count() const { return int(fBody.size()); }
    tBodMerickePrimkyObj* operator[](int i) const { return fBody[size_t(i)].get(); }
    void Add(std::unique_ptr<tBodMerickePrimkyObj> b) { fBody.push_back(std::move(b)); }
    void Delete(int i) { fBody.erase(fBody.begin() + i); }
    void Clear() { fBody.clear(); }
    /// The first point with these coordinates (default tolerance) and exactly this note; -1 when none.
    int NajdiBod(double px, double py, const QString& aPoznamka) const;
    /// By station, ascending (stable).
    void Serad();

private:
    std::vector<std::unique_ptr<tBodMerickePrimkyObj>> fBody;
};

class tMerickaPrimka : public tPrvekPudorysu {
public:
    explicit tMerickaPrimka(tProjektZaklad* pr = nullptr);

    void Assign(const tObjektQv* source) override;
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    int Param() const override { return 7; }
    int16_t DejPocetCar() const override { return 2; }
    int32_t DejPocetBodu(int16_t Cara) const override { return Cara == 0 ? 2 : fBody.Count(); }
    int32_t DejTypCary(int16_t Cara) const override { return Cara == 1 ? 0x7801 : 0x4001; }
    tBodCary DejBodCary(int16_t Cara, int32_t Poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewV) override;
    bool ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) override;
    void PridejBod(double nx, double ny, int16_t& nCara, int32_t& nBod) override;
    void OdstranBod(int16_t Cara, int32_t Bod, int16_t& nCara, int32_t& nBod) override;
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;

    /// Baseline-local (offset, station) to absolute plan coordinates and back.
    virtual void Lokalni2Absolutni(double& px, double& py) const;
    virtual void Absolutni2Lokalni(double& px, double& py) const;
    /// Appends a point (no sorting).
    virtual void PridejOrtoBod(double px, double py, const QString& Poznamka);
    virtual void PridejOrtoBod(std::unique_ptr<tBodMerickePrimkyObj> Bod);

    int PocetBoduMerickePrimky() const { return fBody.Count(); }
    tBodMerickePrimkyObj* DejBodMerickePrimky(int aPoradi) const;
    void OdstranBodMerickePrimky(int aPoradi);
    void OdstranBodyMerickePrimky() { fBody.Clear(); }
    void UlozBodyMerickePrimky(tStream& s) const;
    void NactiBodyMerickePrimky(tStream& s);
    int NajdiOrtoBod(double px, double py, const QString& Poznamka) const { return fBody.NajdiBod(px, py, Poznamka); }
    double DejDelkuMerickePrimky() const;
    void SeradBodyMerickePrimky() { fBody.Serad(); }

    double KonecX = 0, KonecY = 3;
    QString Nazev = QStringLiteral("MP");
    bool Polarni = false;
    QString Pismo = QStringLiteral("Arial");
    double VelikostPisma = 0.5;
    uint8_t CaraHlavni = 0, CaraVedlejsi = 0;
    int16_t PocetDesetinnychMist = 2;

private:
    tBodyMerickePrimky fBody;
};
