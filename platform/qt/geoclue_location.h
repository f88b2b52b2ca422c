#pragma once
// The position source of the desktop's location service (GeoClue over the
// system D-Bus). Every call is asynchronous: without a system bus or a
// location service, starting fails at once or the reports simply never
// come; the program never waits for them.
#include <QDBusObjectPath>
#include <QObject>
#include <QString>

#include "platform/location_source.h"

class QDBusPendingCallWatcher;

class tGeoClueZdroj final : public QObject, public tZdrojPolohy {
    Q_OBJECT
public:
    bool Spust(std::function<void(const tHlaseniPolohy&)> aPoloha, std::function<void(int)> aStav) override;
    void Zastav() override;

private Q_SLOTS:
    void PolohaZmenena(const QDBusObjectPath& aStara, const QDBusObjectPath& aNova);

private:
    void KlientPripraven(QDBusPendingCallWatcher* w);
    void Stav(int aStav);

    std::function<void(const tHlaseniPolohy&)> fPoloha;
    std::function<void(int)> fStav;
    QString fKlient;
    int fBeh = 0;  ///< each start's number; answers of an older start are dropped
};
