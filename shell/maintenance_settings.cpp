/*
 * Answers the cache maintenance's questions by reading the configuration and folders anew at each
 * call, so no copy of a setting is kept here.
 */
#include "shell/maintenance_settings.h"

#include "core/file_utils.h"
#include "shell/config.h"
#include "shell/folders.h"

QString tNastaveniUdrzbyProgramu::SlozkaDat() const { return Slozky().Data; }
int32_t tNastaveniUdrzbyProgramu::HttpCacheVelikostMB() const { return Config().HttpCacheVelikostMB; }
int32_t tNastaveniUdrzbyProgramu::HttpCacheMaxStariDni() const { return Config().HttpCacheMaxStariDni; }
int32_t tNastaveniUdrzbyProgramu::HttpCacheIntervalUkliduHodiny() const { return Config().HttpCacheIntervalUkliduHodiny; }
bool tNastaveniUdrzbyProgramu::HttpCacheUklidPriPraciNaBaterii() const { return Config().HttpCacheUklidPriPraciNaBaterii; }
QDateTime tNastaveniUdrzbyProgramu::ProgramSpusten() const { return Config().ProgramSpusten; }
bool tNastaveniUdrzbyProgramu::NaBaterii() const { return RunsOnBattery(SlozkaNapajeni()); }

// Returns a reference to one string shared by the whole program; assigning to it changes the
// folder that later NaBaterii calls read, for every instance.
QString& tNastaveniUdrzbyProgramu::SlozkaNapajeni() {
    static QString slozka = QStringLiteral("/sys/class/power_supply");
    return slozka;
}
