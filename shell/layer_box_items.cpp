/*
 * Packs a layer's name, flags and marking into one item text and unpacks it, and computes the row
 * count and width of the dropped-down list. Both directions share the three constants below, so
 * the format has to change in both together.
 */
#include "shell/layer_box_items.h"

#include <algorithm>

namespace {

constexpr QChar kZacatek(1), kAno(1), kNe(2);

}  // namespace

QString SlozPolozkuVrstvy(const tPolozkaVrstvy& a) {
    QString t = a.Jmeno;
    t += kZacatek;
    t += a.Viditelna ? kAno : kNe;
    t += a.Zamcena ? kAno : kNe;
    t += a.Uspana ? kAno : kNe;
    // Two digits with a leading zero keep the tail at a fixed length: 10 becomes "0A".
    t += QStringLiteral("%1").arg(a.Odliseni, 2, 16, QLatin1Char('0')).toUpper();
    return t;
}

tPolozkaVrstvy RozeberPolozkuVrstvy(const QString& aText) {
    tPolozkaVrstvy p;
    // The first separator counts, so a name holding character 1 would be cut there.
    const qsizetype i = aText.indexOf(kZacatek);
    if (i < 0 || aText.size() - i - 1 < 5) {
        p.Jmeno = aText;
        return p;
    }
    p.Jmeno = aText.left(i);
    p.Viditelna = aText[i + 1] == kAno;
    p.Zamcena = aText[i + 2] == kAno;
    p.Uspana = aText[i + 3] == kAno;
    bool ok = false;
    const int barva = aText.mid(i + 4, 2).toInt(&ok, 16);
    // Digits that cannot be read mean no marking.
    p.Odliseni = ok ? uint8_t(barva) : 255;
    return p;
}

int PocetRadkuSeznamuVrstev(int aSpodekPracovniPlochy, int aSpodekBoxu, int aVyskaPolozky) {
    if (aVyskaPolozky <= 0) return 15;
    // For example (1000 - 300 - 2) / 16 gives 43 rows; a negative room gives 15.
    return std::clamp((aSpodekPracovniPlochy - aSpodekBoxu - 2) / aVyskaPolozky, 15, 200);
}

int SirkaSeznamuVrstev(const tSirkaSeznamuVrstev& a) {
    int w = a.NejsirsiJmeno + 12;
    if (a.Odliseni) w += a.VyskaPolozky;
    if (a.Posuvnik) w += a.SirkaPosuvniku;
    w += 2 * BunkaVrstvy(a.VyskaPolozky, a.SirkaObrazku);
    // The box's own width wins over half the work area when they cross.
    return std::max(a.SirkaBoxu, std::min(w, a.SirkaPracovniPlochy / 2));
}
