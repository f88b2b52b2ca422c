/*
 * Lets the first start listen on a local socket and a later one pass its block to it.
 * CheckSingleInstance first tries to connect; when nobody answers, Listen takes the name,
 * otherwise SendCommandLine delivers the block. On the listening side NovePripojeni drives each
 * connection from readyRead, keeping its progress in properties of the socket: odpovezeno once the
 * answer 1 is written, hotovo once the exchange is finished. The receiving side needs a running
 * event loop; the sending side blocks in the waitFor calls.
 */
#include "platform/qt/qt_single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QVariant>
#include <QtEndian>

#include "platform/exception_boundary.h"

namespace {
// Code of 8 bytes and length of 4; the block starts right behind.
constexpr int kHlavicka = 12;
}

tQuvSingleInstance::tQuvSingleInstance(QString aNazev, QObject* parent) : QObject(parent), fNazev(std::move(aNazev)) {}

tQuvSingleInstance::~tQuvSingleInstance() = default;

QString tQuvSingleInstance::DefaultName() {
    const QString uzivatel = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
    const QString konfigurace = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                QStringLiteral("/QUV");
    // The line feed keeps the two parts apart: without it user ab with folder c would hash like
    // user a with folder bc. Sixteen hex digits, 64 bits, keep the socket path short.
    const QByteArray hash =
        QCryptographicHash::hash((uzivatel + QLatin1Char('\n') + konfigurace).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QString nazev = QStringLiteral("QUV--B5D7F51D-B09F-488A-87E3-0BBE16983146-") + QString::fromLatin1(hash);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // A name starting with a slash is used by Qt as the full socket path; a bare one is placed in
    // the temporary folder.
    return runtime.isEmpty() ? nazev : runtime + QLatin1Char('/') + nazev;
}

bool tQuvSingleInstance::Listening() const { return fServer && fServer->isListening(); }

bool tQuvSingleInstance::CheckSingleInstance(bool aPoslat, uint64_t aKod, const QByteArray& aBlok) {
    // The second pass is for a start that finds nobody and then loses the race in Listen; it can
    // now connect to the winner.
    for (int pokus = 0; pokus < 2; ++pokus) {
        {
            QLocalSocket s;
            s.connectToServer(fNazev);
            if (s.waitForConnected(kCasPripojeniMs)) {
                // This connection was only a probe; SendCommandLine opens its own.
                s.abort();
                // a hand-over that was not taken leaves this start to open its files itself
                return aPoslat && !SendCommandLine(fNazev, aKod, aBlok);
            }
        }
        if (Listen()) return true;
        // another start began to listen in the meantime: hand over to it
    }
    return true;  // neither connects nor listens: run alone rather than not at all
}

bool tQuvSingleInstance::Listen() {
    if (!fServer) {
        fServer = new QLocalServer(this);
        // Takes effect at listen, so it is set before.
        fServer->setSocketOptions(QLocalServer::UserAccessOption);
        connect(fServer, &QLocalServer::newConnection, this, [this] { NovePripojeni(); });
    }
    if (fServer->listen(fNazev)) return true;
    if (fServer->serverError() == QAbstractSocket::AddressInUseError) {
        // a socket left by a process that ended without closing it, unless
        // someone answers on it
        QLocalSocket s;
        s.connectToServer(fNazev);
        if (s.waitForConnected(kCasPripojeniMs)) return false;
        // Nobody answered, so the name is held by a leftover that would block listen; with it
        // removed the second attempt can succeed.
        QLocalServer::removeServer(fNazev);
        return fServer->listen(fNazev);
    }
    return false;
}

void tQuvSingleInstance::NovePripojeni() {
    while (QLocalSocket* s = fServer->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        // a peer that never completes its block or its confirmation is not kept waiting for
        QTimer::singleShot(kCasOdpovediMs, s, [s] {
            if (!s->property("hotovo").toBool()) s->abort();
        });
        connect(s, &QLocalSocket::readyRead, s, Guarded([this, s] {
                    if (s->property("hotovo").toBool()) return;
                    if (s->property("odpovezeno").toBool()) {
                        // the sender's confirmation: only now is the block ours
                        char potvrzeni = 0;
                        if (s->read(&potvrzeni, 1) != 1) return;
                        // Set before the receiver runs, which may take long: the timer then leaves
                        // the socket alone and further bytes are ignored.
                        s->setProperty("hotovo", true);
                        const uint64_t kod = s->property("kod").toULongLong();
                        const QByteArray blok = s->property("blok").toByteArray();
                        s->disconnectFromServer();
                        if (potvrzeni == 1 && fPrijemce) fPrijemce(kod, blok);
                        return;
                    }
                    if (s->bytesAvailable() < kHlavicka) return;
                    // Peeked, not read, so an incomplete block stays buffered and the next
                    // readyRead starts over. With a 5-byte block 17 bytes are needed; after 14
                    // nothing has been consumed.
                    const QByteArray h = s->peek(kHlavicka);
                    const uint64_t kod = qFromLittleEndian<quint64>(h.constData());
                    const uint32_t delka = qFromLittleEndian<quint32>(h.constData() + 8);
                    // Checked on the header alone, before any waiting for the block's bytes.
                    if (delka > kNejvetsiBlok) {
                        s->abort();
                        return;
                    }
                    if (s->bytesAvailable() < kHlavicka + int64_t(delka)) return;
                    s->read(kHlavicka);
                    const QByteArray blok = s->read(delka);
                    if (!fPrijemce) {
                        s->setProperty("hotovo", true);
                        // The length is given because a zero byte would end a C string at once.
                        s->write("\x00", 1);
                        s->flush();
                        s->disconnectFromServer();
                        return;
                    }
                    s->setProperty("odpovezeno", true);
                    s->setProperty("kod", QVariant::fromValue<qulonglong>(kod));
                    s->setProperty("blok", blok);
                    s->write("\x01", 1);
                    s->flush();
                }));
    }
}

bool tQuvSingleInstance::SendCommandLine(const QString& aNazev, uint64_t aKod, const QByteArray& aBlok,
                                         int aCasOdpovediMs) {
    QLocalSocket s;
    s.connectToServer(aNazev);
    if (!s.waitForConnected(kCasPripojeniMs)) return false;
    char h[kHlavicka];
    qToLittleEndian<quint64>(aKod, h);
    qToLittleEndian<quint32>(quint32(aBlok.size()), h + 8);
    s.write(h, kHlavicka);
    s.write(aBlok);
    if (!s.waitForBytesWritten(kCasPripojeniMs)) return false;
    if (!s.waitForReadyRead(aCasOdpovediMs)) return false;
    char odpoved = 0;
    if (s.read(&odpoved, 1) != 1 || odpoved != 1) return false;
    // Confirmed, the block is the running instance's to open; a sender that
    // gave up before the answer never confirms, and opens its files itself.
    s.write("\x01", 1);
    return s.waitForBytesWritten(kCasPripojeniMs);
}
