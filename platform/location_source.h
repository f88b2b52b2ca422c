#pragma once
// The computer's position source (a GPS receiver or the desktop's location
// service): started and stopped by the current-location object, it reports
// each new position and each status change on the main thread. Installed at
// start; the headless default has no source, so starting it fails at once.
#include <QDateTime>
#include <functional>

/// One report of the source; a value it does not give is NaN.
struct tHlaseniPolohy {
    double Sirka = 0, Delka = 0, Vyska = 0, Presnost = 0, PresnostVysky = 0;
    QDateTime Cas;  ///< UTC; invalid when not given
};

class tZdrojPolohy {
public:
    virtual ~tZdrojPolohy() = default;
    /// Starts the reports; false at once when there is no source. Never
    /// waits for the service: its answers arrive later through the callbacks.
    virtual bool Spust(std::function<void(const tHlaseniPolohy&)> aPoloha, std::function<void(int)> aStav) = 0;
    virtual void Zastav() = 0;
};

void SetZdrojPolohy(tZdrojPolohy* aZdroj);
tZdrojPolohy& ZdrojPolohy();
