#pragma once
// What the cache maintenance reads of the program: the data folder, the
// cache settings of the configuration, the program's start and the power
// state of the computer (from the power-supply folder of the system).
#include <QString>

#include "net/cache/cache_maintenance.h"

class tNastaveniUdrzbyProgramu final : public iNastaveniUdrzby {
public:
    QString SlozkaDat() const override;
    int32_t HttpCacheVelikostMB() const override;
    int32_t HttpCacheMaxStariDni() const override;
    int32_t HttpCacheIntervalUkliduHodiny() const override;
    bool HttpCacheUklidPriPraciNaBaterii() const override;
    QDateTime ProgramSpusten() const override;
    bool NaBaterii() const override;

    /// The folder the power state is read from (/sys/class/power_supply;
    /// tests give one of their own).
    static QString& SlozkaNapajeni();
};
