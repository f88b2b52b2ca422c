// Saving through a stream that keeps the previous file: a writer that fails
// part-way, or a failure at any later step, leaves the previous file as it
// was and no temporary file; a first save leaves only the file; a save over
// a file leaves the file and its ".bak" copy of the previous content; a
// stale moved-aside file of an interrupted save is replaced.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/atomic_save.h"
#include "core/stream.h"
#include "platform/errors.h"

namespace {

QByteArray Obsah(const QString& f) {
    QFile file(f);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Zapis(const QString& f, const QByteArray& b) {
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(b);
}

QStringList Soubory(const QTemporaryDir& d) { return QDir(d.path()).entryList(QDir::Files, QDir::Name); }

}  // namespace

TEST(SaveKeepingPrevious, FirstSaveLeavesOnlyTheFile) {
    QTemporaryDir d;
    const QString f = d.filePath("Zahrada.prj");
    SaveStreamKeepingPrevious(f, [](tStream& s) { s.WriteBytes("new"); });
    EXPECT_EQ(Obsah(f), QByteArray("new"));
    EXPECT_EQ(Soubory(d), QStringList{"Zahrada.prj"});
}

TEST(SaveKeepingPrevious, SaveOverAFileKeepsItsBackupAndReplacesAStaleMovedAsideFile) {
    QTemporaryDir d;
    const QString f = d.filePath("Zahrada.prj");
    Zapis(f, "old");
    Zapis(f + ".~tmp-orig", "stale");
    SaveStreamKeepingPrevious(f, [](tStream& s) { s.WriteBytes("new"); });
    EXPECT_EQ(Obsah(f), QByteArray("new"));
    EXPECT_EQ(Obsah(d.filePath("Zahrada.bak")), QByteArray("old"));
    EXPECT_EQ(Soubory(d), (QStringList{"Zahrada.bak", "Zahrada.prj"}));
}

TEST(SaveKeepingPrevious, WriterFailingPartWayLeavesThePreviousFile) {
    QTemporaryDir d;
    const QString f = d.filePath("Zahrada.prj");
    Zapis(f, "old");
    EXPECT_THROW(SaveStreamKeepingPrevious(f,
                                           [](tStream& s) {
                                               s.WriteBytes(QByteArray(100000, 'x'));
                                               RaiseError("disk full");
                                           }),
                 tQuvError);
    EXPECT_EQ(Obsah(f), QByteArray("old"));
    EXPECT_EQ(Soubory(d), QStringList{"Zahrada.prj"});
}

TEST(SaveKeepingPrevious, FailureAtEveryStepLeavesThePreviousFile) {
    for (tSaveStep krok : {tSaveStep::CreateTemp, tSaveStep::Written, tSaveStep::MoveAside, tSaveStep::MoveIn}) {
        SCOPED_TRACE(int(krok));
        QTemporaryDir d;
        const QString f = d.filePath("Zahrada.prj");
        Zapis(f, "old");
        SetSaveFaultHook([krok](tSaveStep k) {
            if (k == krok) RaiseError("failure");
        });
        EXPECT_THROW(SaveStreamKeepingPrevious(f, [](tStream& s) { s.WriteBytes("new"); }), tQuvError);
        SetSaveFaultHook({});
        EXPECT_EQ(Obsah(f), QByteArray("old"));
        for (const QString& n : Soubory(d)) EXPECT_FALSE(n.contains("~tmp")) << n.toStdString();
    }
}
