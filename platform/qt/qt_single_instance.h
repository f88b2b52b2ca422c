#pragma once
// One instance per user: the running instance listens on a local socket
// whose name is made from the user and the configuration folder, so another
// user, or another configuration (a private HOME of a test), runs its own. A
// second start connects, hands over its parameter block and ends.
//
// On the socket the sender writes the code (8 bytes), the block's length
// (4 bytes) and the block, all little-endian; the receiver answers one byte,
// 1 when it will take the block, and the sender confirms with a byte 1; only
// a confirmed block goes to the receiver, so a sender that gave up waiting
// (and opens its files itself) never has them opened twice. The socket is
// the user's own (no access for others) and the receiver takes at most
// kNejvetsiBlok bytes.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QLocalServer;

class tQuvSingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int kCasPripojeniMs = 2000;
    /// How long a second start waits for the running one to answer.
    static constexpr int kCasOdpovediMs = 10000;
    static constexpr int64_t kNejvetsiBlok = 1 << 20;

    /// The receiver of a hand-over: code and block in, the answer out.
    using tPrijemce = std::function<bool(uint64_t aKod, const QByteArray& aBlok)>;

    /// aNazev: the socket's name (DefaultName() for the program).
    explicit tQuvSingleInstance(QString aNazev, QObject* parent = nullptr);
    ~tQuvSingleInstance() override;

    /// The program's name: the user, and the roaming configuration folder;
    /// in the user's runtime folder when there is one.
    static QString DefaultName();

    /// True when this start goes on: no instance runs (this one then listens
    /// and is the running instance, Listening()), or, with aPoslat, the
    /// running one did not take the block (this one then runs on its own
    /// and opens its files itself). False when the block was handed over,
    /// or, without aPoslat, when another instance runs.
    bool CheckSingleInstance(bool aPoslat, uint64_t aKod, const QByteArray& aBlok);
    /// Sends the block to the running instance under the name; true when it
    /// answered 1 in time and the block was confirmed.
    static bool SendCommandLine(const QString& aNazev, uint64_t aKod, const QByteArray& aBlok,
                                int aCasOdpovediMs = kCasOdpovediMs);

    /// Until a receiver is set, hand-overs are answered 0. The receiver gets
    /// confirmed blocks only; its answer is not sent (it was given already).
    void SetReceiver(tPrijemce aPrijemce) { fPrijemce = std::move(aPrijemce); }
    bool Listening() const;

private:
    bool Listen();
    void NovePripojeni();

    QString fNazev;
    QLocalServer* fServer = nullptr;
    tPrijemce fPrijemce;
};
