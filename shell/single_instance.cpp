#include "shell/single_instance.h"

#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "shell/folders.h"

QByteArray BlokParametru(const QStringList& aParametry) {
    QByteArray blok;
    auto jednotka = [&](char16_t c) {
        blok.append(char(c & 0xFF));
        blok.append(char(c >> 8));
    };
    for (const QString& p : aParametry) {
        for (QChar c : p) jednotka(c.unicode());
        jednotka(0);
    }
    jednotka(0);
    return blok;
}

namespace {

/// Blanks and control characters off both ends.
QString Orizni(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= 32) ++a;
    while (b > a && s[b - 1].unicode() <= 32) --b;
    return s.mid(a, b - a);
}

}  // namespace

bool PrijmiPredani(uint64_t aKod, const QByteArray& aBlok, const tObsluhaPredani& aObsluha) {
    if (!aObsluha.PlneInicializovano || !aObsluha.PlneInicializovano()) return false;
    if (aKod != kKodPredaniParametru) return false;
    const qsizetype pocet = aBlok.size() / 2;  // an odd last byte is no code unit
    auto jednotka = [&](qsizetype i) {
        return char16_t(uint8_t(aBlok[2 * i]) | (uint8_t(aBlok[2 * i + 1]) << 8));
    };
    try {
        qsizetype i = 0;
        // The whole block is walked: an empty parameter (two zeros in a row)
        // must not hide the ones after it; the final zero reads as one more
        // empty parameter, which is skipped like any other.
        while (i < pocet) {
            QString text;
            qsizetype j = i;
            while (j < pocet && jednotka(j) != 0) text.append(QChar(jednotka(j++)));
            const QString nazev = Orizni(text);
            const bool prepinac = nazev.startsWith(QLatin1Char('/')) && JeParametrPrepinac(nazev);
            if (!nazev.isEmpty() && !prepinac) {
                const QString soubor = AbsoluteFileName(nazev, aObsluha.SlozkaProjektu);
                if (!aObsluha.JeSouborJizOtevren || !aObsluha.JeSouborJizOtevren(soubor)) {
                    if (aObsluha.Otevri) aObsluha.Otevri(soubor);
                }
            }
            i += text.size() + 1;
        }
    } catch (const tAbort&) {
        // already shown; the rest is not opened
    } catch (const std::exception& e) {
        ShowWarning(ExceptionMessage(e));
    }
    if (aObsluha.DoPopredi) aObsluha.DoPopredi();
    return true;
}

bool tPrijemPredani::Prijmi(uint64_t aKod, const QByteArray& aBlok) {
    if (aKod != kKodPredaniParametru) return false;
    fBloky.push_back(aBlok);
    return true;
}

void tPrijemPredani::Vyrid(const std::function<bool(uint64_t aKod, const QByteArray& aBlok)>& aPrijmi) {
    while (!fBloky.empty()) {
        // taken off first: a dialog of the opening may let the next hand-over in
        const QByteArray blok = std::move(fBloky.front());
        fBloky.pop_front();
        if (!aPrijmi(kKodPredaniParametru, blok)) {
            fBloky.push_front(blok);
            return;
        }
    }
}
