#pragma once
// Elements with values no dialog writes (not numbers, sizes far beyond any
// garden, spacings far below a pixel, kinds no dialog offers), saved in a
// project and on the clipboard as another program could: the project opens
// and the paste goes in, every value read is one the element can draw, and a
// redraw of the element close up and of its whole extent takes under a second.
//
// With FLORVANE_WRITE_REPRODUCERS set to a folder, the files are written to
// its project_draw/ and clipboard_elements/ sub-folders, as the fuzz
// targets' kept reproducers are.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/stream.h"
#include "document/element_core_state.h"
#include "document/project.h"
#include "document/project_clipboard.h"
#include "support/painter_picture_target.h"
#include "platform/clipboard.h"
#include "support/cpu_time.h"
#include "support/fake_clipboard.h"
#include "support/fake_user_interaction.h"

inline constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

/// One element of a hostile file and what it reads back as.
struct tNepratelskyPripad {
    const char* Nazev;
    /// Makes the element of the project with its hostile values.
    std::function<tObjektQv*(tProjekt*)> Prvek;
    /// What the element read back holds.
    std::function<void(tObjektQv&)> Precteny;
};

template <class T>
T& Jako(tObjektQv& e) {
    return dynamic_cast<T&>(e);
}

/// Makes the one line of the polyline element run through the points (an
/// open line; 0xF00B closes it).
inline void Cara(tLomenice& l, std::initializer_list<tBod> body, int32_t typ = 0xF001) {
    std::vector<tVrchol> v;
    for (const tBod& b : body) v.push_back({b.xx, b.yy, 0});
    l.OdstranCary();
    l.VytvorCaru(int32_t(v.size()), v.data(), typ);
}

/// A painter target on the picture showing the square of the side (metres)
/// centred on (x, y).
inline void PripravPlatno(tPlatno& k, QImage& img, double x, double y, double strana) {
    PripravPlatnoNaObrazek(k, img, x, y, img.width() / strana);
}

/// Runs the drawing close up (2 m across) and whole (200 km across) around
/// (x, y), each redraw checked against the time limit.
inline void KresliAMer(tProjekt& pr, double x, double y, const char* nazev,
                       const std::function<void(tPlatno&)>& kresli) {
    for (double strana : {2.0, 200000.0}) {
        QImage img(320, 240, QImage::Format_ARGB32_Premultiplied);
        tPlatno k;
        PripravPlatno(k, img, x, y, strana);
        k.Projekt = &pr;
        const tCasProcesoru t;
        k.UniCanvas->BeginDraw();
        kresli(k);
        k.UniCanvas->EndDraw();
        EXPECT_LT(t.Ms(), kCasNepratelskehoPripaduMs) << nazev << " drawn " << strana << " m across";
    }
}

inline void KresliAMer(tProjekt& pr, tObjektQv& e, const char* nazev) {
    KresliAMer(pr, e.GetX(), e.GetY(), nazev, [&e](tPlatno& k) {
        e.PripravBBox2D();
        e.Zobraz(k, e.GetX(), e.GetY(), 0);
    });
}

/// Writes the reproducer into the kept folder when FLORVANE_WRITE_REPRODUCERS names one.
inline void ZapisReproduktor(const char* podslozka, const QString& nazev, const QByteArray& bajty) {
    const QString kam = qEnvironmentVariable("FLORVANE_WRITE_REPRODUCERS");
    if (kam.isEmpty()) return;
    const QString slozka = kam + QLatin1Char('/') + QLatin1String(podslozka);
    QDir().mkpath(slozka);
    QFile f(slozka + QLatin1Char('/') + nazev);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bajty);
}

/// A project opened from the bytes as the program opens one (no questions asked).
inline void OtevriProjekt(tProjekt& otevreny, const QByteArray& projekt, const char* nazev) {
    otevreny.NazevSouboru = QStringLiteral("/jinde/Zahrada.prj");
    tMemoryStream vstup(projekt);
    otevreny.Loading = true;
    otevreny.Get(vstup, false);
    otevreny.Loading = false;
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty()) << nazev;
}

/// The case's element saved in a project, and on the clipboard when asked.
inline QByteArray UlozNepratelskyPripad(const tNepratelskyPripad& c, QByteArray* schranka = nullptr) {
    tProjekt zdroj;
    bool ok = false;
    zdroj.PridejPrvek(&zdroj.VsechnyPrvky, c.Prvek(&zdroj), true, ok);
    tMemoryStream s;
    zdroj.Put(s);
    if (schranka) {
        tMemoryStream m;
        zdroj.VsechnyPrvky.Put(m, true);
        *schranka = m.Data();
    }
    return s.Data();
}

/// The case saved in a project and on the clipboard, opened and pasted:
/// the element read back as the case expects and drawn within a second.
inline void OverNepratelskyPripad(const tNepratelskyPripad& c) {
    QByteArray schranka;
    const QByteArray projekt = UlozNepratelskyPripad(c, &schranka);
    ZapisReproduktor("project_draw", QString::fromUtf8(c.Nazev) + QStringLiteral(".prj"), projekt);
    ZapisReproduktor("clipboard_elements", QString::fromUtf8(c.Nazev) + QStringLiteral(".bin"), schranka);

    tProjekt otevreny;
    OtevriProjekt(otevreny, projekt, c.Nazev);
    ASSERT_EQ(otevreny.VsechnyPrvky.Count(), 1) << c.Nazev;
    c.Precteny(*otevreny.VsechnyPrvky[0]);
    KresliAMer(otevreny, *otevreny.VsechnyPrvky[0], c.Nazev);

    FakeClipboard().SetBytes(ClipboardFormat(QString::fromUtf8(kFormatSchrankyPrvky)), schranka);
    tProjekt cil;
    cil.SchrankaProjektu().PasteFromClipboard(nullptr);
    ASSERT_EQ(cil.VsechnyPrvky.Count(), 1) << c.Nazev;
    c.Precteny(*cil.VsechnyPrvky[0]);
    KresliAMer(cil, *cil.VsechnyPrvky[0], c.Nazev);
}

/// The test name of a case: its name without the underscores.
inline std::string NazevNepratelskehoPripadu(const std::vector<tNepratelskyPripad>& pripady, size_t i) {
    QString n = QString::fromUtf8(pripady[i].Nazev);
    n.replace(QLatin1Char('_'), QString());
    return n.toStdString();
}
