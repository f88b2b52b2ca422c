/*
 * Builds one tab-separated line per message and appends it to the log in the data folder.
 * WriteMessageLog gathers the time, identifier, system version and window caption, MessageLogLine
 * only formats what it is given, and the result is encoded before it is written. The caption comes
 * through a callback kept in file-level state, so lines carry none until one is installed.
 */
#include "shell/message_log.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>

#include "core/code_pages.h"
#include "platform/clock.h"
#include "platform/error_causes.h"
#include "platform/errors.h"
#include "platform/main_thread_dispatcher.h"
#include "shell/folders.h"

namespace {
tAktivniOknoLogu gAktivniOkno;
}

void SetMessageLogActiveWindow(tAktivniOknoLogu aZdroj) { gAktivniOkno = std::move(aZdroj); }

QString MessageLogInstallationId() {
    // The base folder goes into the hash too, so two installations on one machine differ; the host
    // name stands in when the system has no machine id.
    QByteArray zdroj = QSysInfo::machineUniqueId();
    if (zdroj.isEmpty()) zdroj = QSysInfo::machineHostName().toUtf8();
    zdroj += Slozky().Zakladni.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(zdroj, QCryptographicHash::Sha1).toHex().left(8)).toUpper();
}

QString MessageLogSystemVersion() {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?")).match(QSysInfo::kernelVersion());
    // A group that did not match is captured empty and counts as 0, so "6.8-generic" gives
    // "6.8.0".
    auto cast = [&](int i) { return m.captured(i).isEmpty() ? 0 : m.captured(i).toInt(); };
    return QStringLiteral("%1.%2.%3").arg(cast(1)).arg(cast(2)).arg(cast(3));
}

QString MessageLogLine(const QDateTime& aKdy, const QString& aId, const QString& aSystem, const QString& aText,
                       const std::optional<QString>& aAktivniOkno) {
    const QLocale l = QLocale::system();
    const QString kdy = l.toString(aKdy.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                        l.toString(aKdy.time(), QLocale::LongFormat);
    // A longer identifier is cut and a shorter one padded on the right: "AB12" becomes "AB120000".
    QString radek = kdy + QStringLiteral("\tQUV=6.28\tID=") + aId.left(8).leftJustified(8, QLatin1Char('0')) +
                    QStringLiteral("\tOS=") + aSystem + QLatin1Char('\t') + aText;
    if (aAktivniOkno) radek += QStringLiteral("\t[") + *aAktivniOkno + QLatin1Char(']');
    return radek + QStringLiteral("\r\n");
}

void WriteMessageLog(const QString& aText) {
    // a project read ahead on a worker leaves its lines to the main thread's read
    tBezHlavnihoVlakna::OdmitniVRozsahu();
    const QString& data = Slozky().Data;
    if (data.isEmpty()) return;
    std::optional<QString> okno;
    if (gAktivniOkno) {
        try {
            okno = gAktivniOkno();
        } catch (...) {
            // A caption that cannot be read must not cost the message itself.
            okno = QStringLiteral("!");
        }
    }
    // Joined without a separator, so Data has to end with one.
    const QString soubor = data + QStringLiteral("Hlaseni.log");
    const QByteArray radek =
        StringToWindows1250(MessageLogLine(Now(), MessageLogInstallationId(), MessageLogSystemVersion(), aText, okno));
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(radek) != radek.size())
        RaiseError(QString::fromUtf8("Nelze zapisovat do souboru %1 (%2).").arg(soubor, PricinaChybySouboru(f)));
}
