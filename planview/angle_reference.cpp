#include "planview/angle_reference.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "document/element_list.h"
#include "document/plan_element.h"
#include "document/project_base.h"

void tOtaceniPodlePrvku::Init() {
    UhlyPlatne[0] = UhlyPlatne[1] = false;
    PodleBodu = false;
}

void tOtaceniPodlePrvku::ProhodBody() {
    std::swap(UhlyRad[0], UhlyRad[1]);
    std::swap(UhlyPlatne[0], UhlyPlatne[1]);
}

void tOtaceniPodlePrvku::ZjistiUhlyPodlePrvku(tProjektZaklad* aProjekt, const tPrvky* aVyber) {
    Init();
    if (!aProjekt || !aVyber || aVyber->Count() == 0) return;
    tObjektQv* prvek = aProjekt->BodPrvek;
    const int16_t cara = aProjekt->BodCara;
    const int32_t bod = aProjekt->BodBod;
    if (!prvek || cara < 0 || bod < 0) {
        auto* p = dynamic_cast<tPrvekPudorysu*>(aVyber->Items(0));
        if (!p || (p->Param() & tParam::PevnyUhel)) return;
        UhlyRad[0] = p->Uhel;
        UhlyRad[1] = p->Uhel + M_PI / 2;
        UhlyPlatne[0] = UhlyPlatne[1] = true;
        return;
    }
    PodleBodu = true;
    if (cara >= prvek->DejPocetCar()) return;
    const int32_t n = prvek->DejPocetBodu(cara);
    if (bod >= n) return;
    const bool uzavrena = prvek->DejTypCary(cara) & tTypCaryBit::Uzavrena;
    const tBod P = prvek->DejAbsBodCary(cara, bod);
    int32_t pi = bod - 1;
    if (pi < 0 && uzavrena) pi = n - 1;
    tBod Q{}, R{};
    if (pi >= 0) {
        Q = prvek->DejAbsBodCary(cara, pi);
        UhlyRad[0] = VectorAngle(Q.xx - P.xx, Q.yy - P.yy);
        UhlyPlatne[0] = true;
    }
    int32_t ni = bod + 1;
    if (ni >= n) ni = uzavrena ? 0 : -1;
    if (ni >= 0) {
        R = prvek->DejAbsBodCary(cara, ni);
        UhlyRad[1] = VectorAngle(R.xx - P.xx, R.yy - P.yy);
        UhlyPlatne[1] = true;
    }
    if ((UhlyPlatne[0] && UhlyPlatne[1] && Q.xx > R.xx) || (!UhlyPlatne[0] && UhlyPlatne[1])) ProhodBody();
}

QString tOtaceniPodlePrvku::DejPopisek() const {
    return PodleBodu ? QString::fromUtf8("Podle stran prvku:") : QString::fromUtf8("Podle prvku:");
}

double UhelDoKruhu(double aStupne) {
    double v = aStupne - std::trunc(aStupne / 360) * 360;
    if (v < 0) v += 360;
    return v;
}

namespace {
QImage PrazdnyObrazek(QSize aVelikost) {
    QImage obr(aVelikost, QImage::Format_RGB888);
    obr.fill(Qt::white);
    return obr;
}

/// White becomes transparent, as in a masked image list.
QImage SMaskou(const QImage& aObr) {
    QImage v = aObr.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < v.height(); ++y) {
        auto* radek = reinterpret_cast<QRgb*>(v.scanLine(y));
        for (int x = 0; x < v.width(); ++x)
            if ((radek[x] & 0xFFFFFF) == 0xFFFFFF) radek[x] = 0;
    }
    return v;
}
}  // namespace

void AddAngleImage(QList<QImage>& aSeznam, QSize aVelikost, const QFont& aFont, double aUhelRad, QRgb aBarva,
                   int aSirkaPera, bool aDruhaCara, double aDruhyUhelRad, QRgb aDruhaBarva, int aDruhaSirkaPera) {
    QImage obr = PrazdnyObrazek(aVelikost);
    const int w = aVelikost.width(), h = aVelikost.height();
    {
        QPainter p(&obr);
        p.setFont(aFont);
        const QString text =
            FormatCisla(QString::fromUtf8("%.1f"), {UhelDoKruhu(aUhelRad * 180 / M_PI)}) + QChar(0x00B0);
        const QFontMetrics fm(aFont);
        const int tw = fm.horizontalAdvance(text), th = fm.height();
        int x = (w - tw) / 2;
        if (x <= 0) x = 1;
        p.setPen(QColor(0, 0, 255));
        p.drawText(QRect(x, h - th, tw + 1, th), Qt::AlignLeft | Qt::AlignTop, text);
        const QPoint c(w / 2, (h - th) / 2);
        const int r = std::max(w, h);
        p.setClipRect(QRect(0, 0, w, h - th));
        auto konec = [&](double u, int znam) {
            return QPoint(c.x() + znam * int(std::nearbyint(r * std::cos(u))),
                          c.y() - znam * int(std::nearbyint(r * std::sin(u))));
        };
        if (aDruhaCara) {
            p.setPen(QPen(QColor::fromRgb(aDruhaBarva), aDruhaSirkaPera));
            p.drawLine(c, konec(aDruhyUhelRad, 1));
        }
        p.setPen(QPen(QColor::fromRgb(aBarva), aSirkaPera));
        p.drawLine(aDruhaCara ? c : konec(aUhelRad, -1), konec(aUhelRad, 1));
        p.setClipping(false);
    }
    obr.setPixel(0, h - 1, qRgb(255, 255, 255));
    aSeznam.append(SMaskou(obr));
}

void PadImageList(QList<QImage>& aSeznam, QSize aVelikost, int aPocet) {
    const QImage prazdny = SMaskou(PrazdnyObrazek(aVelikost));
    while (aSeznam.size() < aPocet) aSeznam.append(prazdny);
}
