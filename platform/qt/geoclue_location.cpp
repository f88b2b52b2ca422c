/*
 * Obtains a client object from the location service, starts it and turns its update signals into
 * position reports. The steps are chained by callbacks: Spust asks for the client, KlientPripraven
 * sets it up and starts it, and PolohaZmenena fetches the values of each new position. Zastav ends
 * the chain, and the run number fBeh keeps late answers from reaching a newer run.
 */
#include "platform/qt/geoclue_location.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantMap>
#include <cmath>
#include <limits>

namespace {

const QString kSluzba = QStringLiteral("org.freedesktop.GeoClue2");
const QString kKlient = QStringLiteral("org.freedesktop.GeoClue2.Client");
const QString kVlastnosti = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr int kCekaniMs = 3000;
// the report statuses passed on: the service answered, the service is missing
constexpr int kStavBezi = 4, kStavNedostupne = 0;

// Sends the property without looking at the reply, so a refusal by the service goes unnoticed
// here.
void NastavVlastnost(const QString& aCesta, const QString& aJmeno, const QVariant& aHodnota) {
    QDBusMessage m = QDBusMessage::createMethodCall(kSluzba, aCesta, kVlastnosti, QStringLiteral("Set"));
    m << kKlient << aJmeno << QVariant::fromValue(QDBusVariant(aHodnota));
    QDBusConnection::systemBus().asyncCall(m, kCekaniMs);
}

// A property missing from the reply becomes NaN, which keeps it apart from a real zero such as a
// latitude on the equator.
double Cislo(const QVariantMap& v, const char* aJmeno) {
    const QVariant h = v.value(QString::fromLatin1(aJmeno));
    return h.isValid() ? h.toDouble() : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

bool tGeoClueZdroj::Spust(std::function<void(const tHlaseniPolohy&)> aPoloha, std::function<void(int)> aStav) {
    // Ends an earlier run first, so a second start cannot leave two clients reporting.
    Zastav();
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return false;
    fPoloha = std::move(aPoloha);
    fStav = std::move(aStav);
    // On a new object Zastav has made the number 1 and this makes it 2; a later Zastav makes it 3,
    // and an answer still carrying 2 is dropped.
    const int beh = ++fBeh;
    QDBusMessage m = QDBusMessage::createMethodCall(kSluzba, QStringLiteral("/org/freedesktop/GeoClue2/Manager"),
                                                    QStringLiteral("org.freedesktop.GeoClue2.Manager"),
                                                    QStringLiteral("GetClient"));
    auto* w = new QDBusPendingCallWatcher(bus.asyncCall(m, kCekaniMs), this);
    connect(w, &QDBusPendingCallWatcher::finished, this, [this, beh](QDBusPendingCallWatcher* hotovo) {
        hotovo->deleteLater();
        if (beh == fBeh) KlientPripraven(hotovo);
    });
    return true;
}

void tGeoClueZdroj::KlientPripraven(QDBusPendingCallWatcher* w) {
    QDBusPendingReply<QDBusObjectPath> odpoved = *w;
    // A timeout after kCekaniMs also arrives here as an error; fKlient then stays empty and Zastav
    // has no client to stop.
    if (odpoved.isError()) return Stav(kStavNedostupne);
    fKlient = odpoved.value().path();
    NastavVlastnost(fKlient, QStringLiteral("DesktopId"), QStringLiteral("quv"));
    NastavVlastnost(fKlient, QStringLiteral("RequestedAccuracyLevel"), QVariant::fromValue(uint(8)));
    // Subscribed before Start is sent, so that the first position cannot slip by.
    QDBusConnection::systemBus().connect(kSluzba, fKlient, kKlient, QStringLiteral("LocationUpdated"), this,
                                         SLOT(PolohaZmenena(QDBusObjectPath, QDBusObjectPath)));
    QDBusConnection::systemBus().asyncCall(QDBusMessage::createMethodCall(kSluzba, fKlient, kKlient, QStringLiteral("Start")),
                                           kCekaniMs);
    // Reported once Start is sent, without waiting for its reply.
    Stav(kStavBezi);
}

// The signal carries only the object paths of the old and new position, so the values need a
// second call.
void tGeoClueZdroj::PolohaZmenena(const QDBusObjectPath&, const QDBusObjectPath& aNova) {
    QDBusMessage m = QDBusMessage::createMethodCall(kSluzba, aNova.path(), kVlastnosti, QStringLiteral("GetAll"));
    m << QStringLiteral("org.freedesktop.GeoClue2.Location");
    const int beh = fBeh;
    auto* w = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(m, kCekaniMs), this);
    connect(w, &QDBusPendingCallWatcher::finished, this, [this, beh](QDBusPendingCallWatcher* hotovo) {
        hotovo->deleteLater();
        QDBusPendingReply<QVariantMap> odpoved = *hotovo;
        // The run may have been stopped or restarted while the values were on their way.
        if (beh != fBeh || odpoved.isError() || !fPoloha) return;
        const QVariantMap v = odpoved.value();
        tHlaseniPolohy h;
        h.Sirka = Cislo(v, "Latitude");
        h.Delka = Cislo(v, "Longitude");
        h.Vyska = Cislo(v, "Altitude");
        h.Presnost = Cislo(v, "Accuracy");
        h.PresnostVysky = std::numeric_limits<double>::quiet_NaN();
        fPoloha(h);
    });
}

void tGeoClueZdroj::Stav(int aStav) {
    if (fStav) fStav(aStav);
}

void tGeoClueZdroj::Zastav() {
    // Raised even when no client exists yet, so that a GetClient answer still pending is ignored.
    ++fBeh;
    if (!fKlient.isEmpty()) {
        QDBusConnection bus = QDBusConnection::systemBus();
        bus.disconnect(kSluzba, fKlient, kKlient, QStringLiteral("LocationUpdated"), this,
                       SLOT(PolohaZmenena(QDBusObjectPath, QDBusObjectPath)));
        bus.asyncCall(QDBusMessage::createMethodCall(kSluzba, fKlient, kKlient, QStringLiteral("Stop")), kCekaniMs);
        fKlient.clear();
    }
    fPoloha = {};
    fStav = {};
}
