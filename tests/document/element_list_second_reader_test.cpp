// A large list read by two threads gives what one thread reads: the same
// elements in the same order with the same ids, the stream left after the
// list, the same error where a record is damaged; wherever the second thread
// began (at a record's start, or inside a record whose bytes look like
// records) and wherever it stopped (a kind it may not read).
#include <gtest/gtest.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <thread>

#include "core/background_threads.h"
#include "core/mapped_file_stream.h"
#include "core/stream.h"
#include "document/element_list_second_reader.h"
#include "platform/errors.h"
#include "support/test_elements.h"

namespace {

QByteArray SKodem(uint16_t kod, const tObjektQv& p) {
    tMemoryStream s;
    s.WriteUInt16(kod);
    p.Put(s);
    return s.Data();
}

QByteArray BodSId(int32_t id, double x, const QString& komentar = {}) {
    tTestBod b(nullptr);
    b.SetIdPrvku(id);
    b.X = x;
    b.KomentarKPrvku = komentar;
    return SKodem(kKodTestBod, b);
}

QByteArray CaraSId(int32_t id, int vrcholu) {
    tTestLomenice l(nullptr);
    l.SetIdPrvku(id);
    std::vector<tVrchol> v;
    // a closed outline drawn the wrong way round: the read turns it
    for (int i = 0; i < vrcholu; ++i) v.push_back({double(i % 2) * 3, double(i / 2) * 2 + (i % 2), 0});
    v.push_back(v.front());
    l.VytvorCaru(int32_t(v.size()), v.data(), 0x3009);
    return SKodem(kKodTestLomenice, l);
}

/// A polyline record whose count of lines is negative: the read fails there.
QByteArray PoskozenaCara(int32_t id) {
    tTestLomenice l(nullptr);
    l.SetIdPrvku(id);
    QByteArray b = SKodem(kKodTestLomenice, l);  // no lines: the record ends with their count
    b[b.size() - 2] = char(0xFF);
    b[b.size() - 1] = char(0xFF);
    return b;
}

/// The list's record of aPocet entries made by aZaznam(i), and 8 bytes after it.
QByteArray Seznam(int aPocet, const std::function<QByteArray(int)>& aZaznam) {
    tMemoryStream s;
    s.WriteInt32(aPocet);
    for (int i = 0; i < aPocet; ++i) {
        const QByteArray z = aZaznam(i);
        s.Write(z.constData(), z.size());
    }
    s.WriteInt64(0x0123456789ABCDEF);
    return s.Data();
}

/// Entries of a list: enough for the first half's reading to take longer
/// than the second thread's start.
constexpr int kPocet = 60000;

/// Mostly points, every seventh a polyline, a few empty entries, elements
/// without an id and repeated ids.
QByteArray Smiseny(int i) {
    if (i % 50 == 3) return QByteArray(2, '\0');
    if (i % 7 == 0) return CaraSId(i + 1, 3 + i % 5);
    if (i % 97 == 5) return BodSId(0, i);
    if (i % 101 == 7) return BodSId(i, i);  // the id of the element before
    return BodSId(i + 1, i * 0.5);
}

class ElementListSecondReader : public ::testing::Test {
protected:
    void SetUp() override {
        if (!DvaProcesory()) GTEST_SKIP() << "one processor: a list is read by one thread";
        RegisterElementReadOnAnyThread(kKodTestBod);
        RegisterElementReadOnAnyThread(kKodTestLomenice);
    }
    void TearDown() override {
        RegisterElementReadOnAnyThread(kKodTestBod, false);
        RegisterElementReadOnAnyThread(kKodTestLomenice, false);
        tDruhyCtenarSeznamu::Povol(true);
    }

    struct tVysledek {
        QByteArray zapsano;  ///< the list read, written again
        std::vector<int32_t> ids;
        QString chyba;
        int64_t zbyva = -1;  ///< the bytes left after the read
        int32_t vzato = 0;   ///< the entries the second thread gave
    };

    /// The record read from a file (of its own name, for reads at once) by one thread or two.
    tVysledek Precti(const QByteArray& aZaznam, bool aDvaCtenari,
                     const QString& aJmeno = QStringLiteral("seznam.bin")) {
        const QString soubor = fSlozka.filePath(aJmeno);
        QFile f(soubor);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aZaznam);
        f.close();
        // (any list of more than a few bytes: these are a few hundred kB)
        tDruhyCtenarSeznamu::Povol(aDvaCtenari, 1, true);
        std::unique_ptr<tStream> s = OpenFileInMemory(soubor);
        // (the program's own list: a list of another class is read by one thread)
        tPrvkyOptimalizovane l;
        const auto uvolnit = qScopeGuard([&l] { l.FreeObjectsAndClear(); });
        tVysledek v;
        try {
            l.Get(*s, true);
            v.zbyva = s->BytesLeft();
        } catch (const tQuvError& e) {
            v.chyba = e.Message();
        }
        v.vzato = tDruhyCtenarSeznamu::PosledneVzato();
        tMemoryStream m;
        l.Put(m, true);
        v.zapsano = m.Data();
        for (const tObjektQv* p : l) v.ids.push_back(p->IdPrvku());
        if (v.chyba.isEmpty()) {
            EXPECT_EQ(l.IdIndexCount(), l.Count());
        }
        return v;
    }

    /// Both reads give the same; the second reader's entries.
    int32_t JakoJedno(const QByteArray& aZaznam) {
        const tVysledek jedno = Precti(aZaznam, false);
        const tVysledek dve = Precti(aZaznam, true);
        EXPECT_EQ(jedno.vzato, 0);
        EXPECT_EQ(dve.zapsano, jedno.zapsano);
        EXPECT_EQ(dve.ids, jedno.ids);
        EXPECT_EQ(dve.chyba, jedno.chyba);
        EXPECT_EQ(dve.zbyva, jedno.zbyva);
        return dve.vzato;
    }

    tTestElementTypes fTypy;
    QTemporaryDir fSlozka;
};

}  // namespace

TEST_F(ElementListSecondReader, TheSecondHalfReadBesideIsWhatOneThreadReads) {
    const QByteArray zaznam = Seznam(kPocet, Smiseny);
    const tVysledek jedno = Precti(zaznam, false);
    EXPECT_EQ(jedno.zbyva, 8);
    EXPECT_TRUE(jedno.chyba.isEmpty());
    EXPECT_EQ(jedno.ids.size(), size_t(kPocet - kPocet / 50));
    // the second thread gave about half of the entries
    const int32_t vzato = JakoJedno(zaznam);
    EXPECT_GT(vzato, kPocet / 4);
    EXPECT_LT(vzato, kPocet * 3 / 4);
}

TEST_F(ElementListSecondReader, AKindNotToBeReadBesideIsReadByTheListItself) {
    // from three quarters on, an element of a kind the second thread may not read
    const int32_t vzato = JakoJedno(Seznam(kPocet, [](int i) {
        if (i == kPocet * 3 / 4) return SKodem(kKodTestChraneny, tTestChraneny(nullptr));
        return Smiseny(i);
    }));
    EXPECT_GT(vzato, 0);
    EXPECT_LT(vzato, kPocet / 3);
}

TEST_F(ElementListSecondReader, ADamagedRecordInTheSecondHalfFailsAsInOneThread) {
    const QByteArray zaznam = Seznam(kPocet, [](int i) { return i == kPocet * 5 / 6 ? PoskozenaCara(i + 1) : Smiseny(i); });
    EXPECT_FALSE(Precti(zaznam, false).chyba.isEmpty());
    EXPECT_GT(JakoJedno(zaznam), 0);
}

TEST_F(ElementListSecondReader, AStartFoundInsideARecordIsLeftUnused) {
    // The middle of the bytes falls into a comment that holds the bytes of
    // many records: the second thread begins there, which no record of the
    // list ends on.
    QByteArray vnitrni;
    for (int i = 0; i < kPocet / 2; ++i) vnitrni += BodSId(900000 + i, i);
    if (vnitrni.size() % 2) vnitrni += '\0';
    const QString komentar(reinterpret_cast<const QChar*>(vnitrni.constData()), vnitrni.size() / 2);
    const QByteArray zaznam =
        Seznam(kPocet + 1, [&](int i) { return i == kPocet / 2 ? BodSId(i + 1, 0, komentar) : Smiseny(i); });
    EXPECT_EQ(JakoJedno(zaznam), 0);
}

TEST_F(ElementListSecondReader, ListsReadAtOnceOnTwoThreadsGiveWhatEachReadsAlone) {
    // One read's second reader runs on the thread kept for them, the
    // other's on a thread of its own; and again, with the kept thread free.
    const QByteArray a = Seznam(kPocet, Smiseny);
    const QByteArray b = Seznam(kPocet, [](int i) { return i % 3 ? BodSId(i + 7, i) : CaraSId(i + 7, 4 + i % 3); });
    const tVysledek jednoA = Precti(a, false), jednoB = Precti(b, false);
    for (int kolo = 0; kolo < 3; ++kolo) {
        tVysledek dveA, dveB;
        std::thread vedle([&] { dveB = Precti(b, true, QStringLiteral("b.bin")); });
        dveA = Precti(a, true, QStringLiteral("a.bin"));
        vedle.join();
        EXPECT_EQ(dveA.zapsano, jednoA.zapsano);
        EXPECT_EQ(dveA.ids, jednoA.ids);
        EXPECT_EQ(dveA.zbyva, 8);
        EXPECT_EQ(dveB.zapsano, jednoB.zapsano);
        EXPECT_EQ(dveB.ids, jednoB.ids);
        EXPECT_EQ(dveB.zbyva, 8);
    }
    // the kept thread is free again for the next read
    EXPECT_GT(JakoJedno(a), kPocet / 4);
}

TEST_F(ElementListSecondReader, ReadsOneAfterAnotherShareTheThreadKeptForThem) {
    // the first read may start the kept thread; the reads after it start none
    const QByteArray zaznam = Seznam(kPocet, Smiseny);
    EXPECT_GT(JakoJedno(zaznam), kPocet / 4);
    const int64_t vlaken = tDruhyCtenarSeznamu::ZalozenychVlaken();
    EXPECT_GE(vlaken, 1);
    for (int kolo = 0; kolo < 3; ++kolo) EXPECT_GT(JakoJedno(zaznam), kPocet / 4);
    EXPECT_EQ(tDruhyCtenarSeznamu::ZalozenychVlaken(), vlaken);
}
