#pragma once
// The program's reading of WMS capabilities and its downloads of map
// tiles, over an HTTP cache in a folder of the test, as start-up installs
// them; taken back when the object goes.
#include <QString>
#include <memory>

#include "document/wms_underlays.h"
#include "geodata/wms_capabilities.h"
#include "net/cache/http_cache.h"
#include "shell/wms_downloads_program.h"

class tWmsStahovaniProgramuVTestu {
public:
    explicit tWmsStahovaniProgramuVTestu(const QString& aSlozkaCache)
        : fHttpCache(std::make_unique<tHttpCache>(aSlozkaCache)) {
        InstalujCteniWms();
        NastavHttpCacheProgramu(fHttpCache.get());
        InstalujStahovaniWmsProgramu(fHttpCache.get());
    }
    ~tWmsStahovaniProgramuVTestu() {
        InstalujStahovaniWmsProgramu(nullptr);
        NastavHttpCacheProgramu(nullptr);
        fHttpCache.reset();
        InstalujCteniWmsPodkladu(nullptr);
    }
    tWmsStahovaniProgramuVTestu(const tWmsStahovaniProgramuVTestu&) = delete;
    tWmsStahovaniProgramuVTestu& operator=(const tWmsStahovaniProgramuVTestu&) = delete;

private:
    std::unique_ptr<tHttpCache> fHttpCache;
};
