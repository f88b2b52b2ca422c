// User textures: a definition round-trips with and without its picture;
// uids are the SHA-1 of the picture and are recomputed for files of codes
// 5000..5020; the embedded block of a project carries a texture once even
// when both lists hold it, and reading it drops what the user already has,
// taking the user's uids once for a block of thousands;
// "Textury2.dat" round-trips and refuses a foreign file; unique picture names.
#include <gtest/gtest.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "canvas/material.h"
#include "canvas/texture_catalogue.h"
#include "canvas/user_textures.h"
#include "core/byte_utils.h"
#include "core/stream.h"
#include "platform/errors.h"
#include "support/cpu_time.h"
#include "support/record_round_trip.h"

namespace {
struct tSlozkaTextur {
    QTemporaryDir dir;
    tSlozkaTextur() { SetSlozkaVlastnichTextur(dir.path()); }
    ~tSlozkaTextur() { SetSlozkaVlastnichTextur(QString()); }
    void Soubor(const QString& jmeno, const QByteArray& obsah) {
        QFile f(dir.filePath(jmeno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
};

std::unique_ptr<tDefiniceVlastniTextury> Definice(const QString& soubor) {
    auto d = std::make_unique<tDefiniceVlastniTextury>();
    d->Kategorie = "Dlažba";
    d->Nazev = soubor;
    d->Soubor = soubor;
    d->SirkaM = 2;
    d->VyskaM = 1;
    return d;
}
}  // namespace

TEST(UserTextures, DefinitionRecordAndUid) {
    tSlozkaTextur slozka;
    slozka.Soubor("a.bmp", "picture A");
    auto d = Definice("a.bmp");
    EXPECT_EQ(d->Uid(), Sha1OfBytes("picture A"));
    tMemoryStream s;
    d->Put(s, true);
    s.SetPosition(0);
    tDefiniceVlastniTextury r;
    r.Get(s);
    EXPECT_EQ(s.BytesLeft(), 0);
    ASSERT_TRUE(r.Obrazek().has_value());
    EXPECT_EQ(*r.Obrazek(), "picture A");
    EXPECT_EQ(r.Uid(), d->Uid());

    // a stored uid of code 5010 is replaced by the digest of the picture
    tMemoryStream t;
    auto falesna = Definice("a.bmp");
    falesna->SetUid("wrong");
    falesna->Put(t, false);
    for (uint16_t code : {5010, 5021}) {
        t.SetPosition(0);
        tDefiniceVlastniTextury o;
        ReadAtCode(code, [&](tStream& s2) { s2.WriteBytes(t.Data()); }, [&](tStream& s2) { o.Get(s2); });
        EXPECT_EQ(o.Uid(), code <= 5020 ? Sha1OfBytes("picture A") : QByteArray("wrong"));
    }

    // only plain names inside the texture folder are read
    auto venku = Definice("../a.bmp");
    EXPECT_EQ(venku->DejNactenaDataObrazku(), nullptr);
    auto chybi = Definice("none.bmp");
    EXPECT_EQ(chybi->DejNactenaDataObrazku(), nullptr);
    EXPECT_TRUE(chybi->Uid().isEmpty());
}

TEST(UserTextures, EmbeddedInProject) {
    tSlozkaTextur slozka;
    slozka.Soubor("a.bmp", "A");
    slozka.Soubor("b.bmp", "B");
    tDefiniceVlastnichTextur vlastni;
    vlastni.Add(Definice("a.bmp"));
    tDefiniceVlastnichTextur projektu;
    projektu.Add(Definice("a.bmp"));
    projektu.Add(Definice("b.bmp"));
    tVlastniTexturyPouziteVProjektu pouzite;
    pouzite.PridejTexturu(Sha1OfBytes("B"));
    tMaterial a, b;
    a.SetTextExt(Sha1OfBytes("A"));
    b.SetTextExt(Sha1OfBytes("A"));
    tMaterial::PridejPouziteExtTextury({&a, &b, nullptr}, pouzite);
    EXPECT_EQ(pouzite.Count(), 2);
    tMemoryStream s;
    vlastni.PutUsed(s, pouzite);
    projektu.PutUsed(s, pouzite);
    EXPECT_TRUE(pouzite.JizUlozeno(pouzite.DejIndex(Sha1OfBytes("A"))));
    EXPECT_EQ(pouzite.DejIndex("x"), -1);

    // read on this computer: the user has A, so only B is added
    s.SetPosition(0);
    tDefiniceVlastnichTextur nacteno;
    nacteno.GetUsed(s, &vlastni);
    nacteno.GetUsed(s, &vlastni);
    EXPECT_EQ(s.BytesLeft(), 0);
    ASSERT_EQ(nacteno.Count(), 1);
    EXPECT_EQ(nacteno.GetItem(0)->Soubor, "b.bmp");
    // on another computer both come with their pictures
    s.SetPosition(0);
    tDefiniceVlastnichTextur jinde;
    jinde.GetUsed(s, nullptr);
    jinde.GetUsed(s, nullptr);
    ASSERT_EQ(jinde.Count(), 2);
    EXPECT_EQ(*jinde.NajdiPodleUid(Sha1OfBytes("A"))->Obrazek(), "A");
}

// Every definition of a project's block was looked for in the whole of the
// user's list, trying the file of every picture the list has no uid for:
// 10,000 of each (100 of the user's without a picture) took 2.1 s.
TEST(UserTextures, ABlockOfThousandsIsMatchedWithTheUsersListOnce) {
    tSlozkaTextur slozka;
    constexpr int kPocet = 10000;
    tDefiniceVlastnichTextur vlastni, projektu;
    tVlastniTexturyPouziteVProjektu pouzite;
    for (int i = 0; i < kPocet; ++i) {
        auto u = Definice(QStringLiteral("u%1.jpg").arg(i));
        u->SetUid(Sha1OfBytes(QByteArray::number(i)));
        vlastni.Add(std::move(u));
        auto p = Definice(QStringLiteral("p%1.jpg").arg(i));  // the second half is not the user's
        p->SetUid(Sha1OfBytes(QByteArray::number(i + kPocet / 2)));
        pouzite.PridejTexturu(p->Uid());
        projektu.Add(std::move(p));
    }
    for (int i = 0; i < 100; ++i) vlastni.Add(Definice(QStringLiteral("chybi%1.jpg").arg(i)));
    tMemoryStream s;
    projektu.PutUsed(s, pouzite);
    s.SetPosition(0);
    tDefiniceVlastnichTextur nacteno;
    const tCasProcesoru cas;
    nacteno.GetUsed(s, &vlastni);
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_EQ(s.BytesLeft(), 0);
    ASSERT_EQ(nacteno.Count(), kPocet / 2);
    for (int i = 0; i < nacteno.Count(); ++i)
        EXPECT_EQ(nacteno.GetItem(i)->Uid(), Sha1OfBytes(QByteArray::number(kPocet + i))) << i;
}

TEST(UserTextures, ListFile) {
    tSlozkaTextur slozka;
    slozka.Soubor("a.bmp", "A");
    tDefiniceVlastnichTextur l;
    l.Add(Definice("a.bmp"));
    auto druha = Definice("c.bmp");
    druha->Kategorie = "Beton";
    l.Add(std::move(druha));
    EXPECT_EQ(l.DejKategorie(), (QStringList{"Beton", QString::fromUtf8("Dlažba")}));
    l.Uloz("Textury2.dat");
    l.Uloz("Textury2.dat");
    EXPECT_TRUE(QFile::exists(slozka.dir.filePath("Textury2.bak")));
    tDefiniceVlastnichTextur r;
    r.Nacti("Textury2.dat");
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r.GetItem(1)->Kategorie, "Beton");
    EXPECT_FALSE(r.GetItem(0)->Obrazek().has_value());

    slozka.Soubor("cizi.dat", "XYZ\x1a\x74\x02\0\0\0\0");
    EXPECT_THROW(r.Nacti("cizi.dat"), tQuvError);
    EXPECT_EQ(r.Count(), 0);
    r.Nacti("missing.dat");
    EXPECT_EQ(r.Count(), 0);
}

TEST(UserTextures, UniqueNames) {
    tSlozkaTextur slozka;
    EXPECT_EQ(DejJedinecnyNazevVlastniTextury("/elsewhere/Dlazba.jpg"), "Dlazba.jpg");
    slozka.Soubor("Dlazba.png", "x");
    EXPECT_EQ(DejJedinecnyNazevVlastniTextury("/elsewhere/Dlazba.jpg"), "Dlazba-2.jpg");
    slozka.Soubor("dlazba-2.bmp", "x");
    EXPECT_EQ(DejJedinecnyNazevVlastniTextury("/elsewhere/Dlazba.jpg"), "Dlazba-3.jpg");
    EXPECT_TRUE(ExistujeSouborBezPripony(slozka.dir.filePath("DLAZBA.tif")));
}

// A list of many definitions (a file of a few MB) is listed by category and
// registered in the catalogue at once: each category was looked for among
// those found before, and each registration walked the user slots from the
// first, so 100,000 definitions (4.6 MB) took 32 s to list and 2.3 s to
// register.
TEST(UserTextures, ManyDefinitionsAreListedAndRegisteredWithinASecond) {
    tSlozkaTextur slozka;
    constexpr int n = 100000;
    {
        tDefiniceVlastnichTextur l;
        for (int i = 0; i < n; ++i) {
            auto d = std::make_unique<tDefiniceVlastniTextury>();
            d->Kategorie = QString::number(i % (n / 2));
            l.Add(std::move(d));
        }
        l.Uloz("Textury2.dat");
    }
    tDefiniceVlastnichTextur r;
    r.Nacti("Textury2.dat");
    ASSERT_EQ(r.Count(), n);
    const tCasProcesoru cas;
    const QStringList k = r.DejKategorie();
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    ASSERT_EQ(k.size(), n / 2);
    EXPECT_EQ(k.front(), "0");
    EXPECT_EQ(k.back(), "9999");  // in the order of texts

    const auto vycisti = qScopeGuard([] { Textury().Clear(); });
    Textury().Clear();
    const tCasProcesoru registrace;
    r.DoplnDoTextur();
    EXPECT_LT(registrace.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_EQ(Textury().Count(), tTextury::kPrvniVlastni + n);
    // a freed slot is taken again before the end
    Textury().OdstranVsechnyVlastni();
    auto jedna = std::make_unique<tTextura>(QByteArray(20, '\x01'), "a.png", "", "A", 1, -1);
    EXPECT_EQ(Textury().PridejVlastni(std::move(jedna)), tTextury::kPrvniVlastni);
}
