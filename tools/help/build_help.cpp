// Builds the user guide from its readable sources (resources/help): one
// HTML page per entry of "stranky.tsv" into the base folder's "Napoveda",
// with the pictures and the style sheet beside them, the table of help
// contexts the program's F1 reads ("kontexty.txt"), and the whole guide as
// the handbook "quv.pdf" of the base folder.
//
// The pages are written in a small part of Markdown: "#", "##", "###"
// headings, paragraphs, "-" and "1." lists, "|" tables, pictures
// "![caption](obrazky/x.png)", links to other pages "[text](page.md)",
// **bold**, *emphasis* and `code`. Menu items and keys come from the main
// window's own action table, so the guide names them as the program shows them:
//   {{akce:aUlozit}}      "Soubor › Uložit" with its keys (or where its button is)
//   {{nazev:aUlozit}}     its caption and keys only
//   {{nabidka:Soubor}}    a table of the menu's items, keys and hints
//   {{klavesy}}           every item that has a key, menu by menu
// A name the table does not know stops the build.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QImage>
#include <QKeySequence>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "plantdb/plant_photo_sources.h"
#include "shell/main_action_table.h"

namespace {

[[noreturn]] void Chyba(const QString& zprava) {
    std::fprintf(stderr, "build_help: %s\n", qPrintable(zprava));
    std::exit(1);
}

QString Cti(const QString& soubor) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) Chyba(QStringLiteral("cannot read %1").arg(soubor));
    return QString::fromUtf8(f.readAll());
}

void Zapis(const QString& soubor, const QByteArray& obsah) {
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size())
        Chyba(QStringLiteral("cannot write %1").arg(soubor));
}

QString Html(const QString& s) { return s.toHtmlEscaped(); }

struct tStranka {
    QString Soubor;  ///< without ".md"
    QString Nazev;
    QStringList Kontexty;
    QString Telo;  ///< the page's HTML body
};

// ---- the action table --------------------------------------------------------

QString BezAmpersandu(QString s) {
    s.remove(QLatin1Char('&'));
    return s;
}

/// The caption and the keys of an action or a plain menu item.
bool Polozka(const QString& jmeno, QString& titulek, QString& klavesy, QString& napoveda) {
    if (const tAkceHlavnihoOkna* a = NajdiAkciHlavnihoOkna(jmeno)) {
        titulek = BezAmpersandu(TitulekAkce(*a));
        // the one caption the main window completes: the conifer atlas's name
        if (jmeno == QLatin1String("aAtlasJehlicnanu")) titulek = titulek.arg(ZdrojeFotek().Jehlicnany.Jmeno);
        if (titulek.contains(QLatin1Char('%'))) Chyba(QStringLiteral("caption of %1 is incomplete").arg(jmeno));
        QStringList k;
        for (const QKeySequence& z : ZkratkyAkce(*a)) k << z.toString(QKeySequence::PortableText);
        klavesy = k.join(QStringLiteral(", "));
        napoveda = NapovedaAkce(*a);
        if (jmeno == QLatin1String("aAtlasJehlicnanu")) napoveda = napoveda.arg(ZdrojeFotek().Jehlicnany.Jmeno);
        return true;
    }
    if (const tPolozkaMenu* p = NajdiPrimouPolozku(jmeno)) {
        titulek = BezAmpersandu(QString::fromUtf8(p->Titulek));
        klavesy = QString::fromLatin1(p->Zkratka);
        napoveda = titulek;
        return true;
    }
    return false;
}

/// The menu of the main menu that holds the item, "" when none does.
QString MenuPolozky(const QString& jmeno) {
    for (const tRozlozeni& m : HlavniMenu())
        for (const char* p : m.Polozky)
            if (jmeno == QLatin1String(p)) return BezAmpersandu(QString::fromUtf8(m.Titulek));
    return {};
}

QString Klavesy(const QString& klavesy) {
    QStringList v;
    for (const QString& k : klavesy.split(QStringLiteral(", "), Qt::SkipEmptyParts))
        v << QStringLiteral("<kbd>%1</kbd>").arg(Html(k));
    return v.join(QStringLiteral(", "));
}

QString Akce(const QString& jmeno) {
    QString titulek, klavesy, napoveda;
    if (!Polozka(jmeno, titulek, klavesy, napoveda)) Chyba(QStringLiteral("no action %1").arg(jmeno));
    const QString menu = MenuPolozky(jmeno);
    if (!menu.isEmpty()) {
        QString s = QStringLiteral("<b>%1 › %2</b>").arg(Html(menu), Html(titulek));
        if (!klavesy.isEmpty()) s += QStringLiteral(" (") + Klavesy(klavesy) + QLatin1Char(')');
        return s;
    }
    // a button of a tool bar or of a side panel: named by its caption or its hint
    static const char* const kPanely[] = {"na horní liště", "na levém panelu", "na pravém panelu"};
    QString kde;
    for (const tRozlozeni& l : NastrojoveListy())
        for (const char* p : l.Polozky)
            if (kde.isEmpty() && (jmeno == QLatin1String(p) ||
                                  (*p == '@' && jmeno == QLatin1String(TlacitkoVychoziAkce(QString::fromLatin1(p + 1))))))
                kde = QString::fromUtf8(kPanely[int(l.Oblast)]);
    QString nazev = titulek.isEmpty() ? napoveda : titulek;
    if (nazev.isEmpty()) Chyba(QStringLiteral("action %1 has neither caption nor hint to name it by").arg(jmeno));
    if (kde.isEmpty()) {
        // an item of a button's drop-down menu: the button is named by its hint
        for (const tRozlozeni& m : PopupMenu()) {
            if (std::ranges::none_of(m.Polozky, [&](const char* p) { return jmeno == QLatin1String(p); })) continue;
            QString tlacitko;
            for (const tAkceHlavnihoOkna& a : AkceHlavnihoOkna())
                if (a.Druh == tDruhAkce::Nabidka && QLatin1String(a.Nabidka) == QLatin1String(m.Jmeno)) tlacitko = NapovedaAkce(a);
            for (const tRozlozeni& l : NastrojoveListy())
                for (const char* p : l.Polozky)
                    if (*p == '@' && QLatin1String(TlacitkoNabidka(QString::fromLatin1(p + 1))) == QLatin1String(m.Jmeno))
                        tlacitko = QStringLiteral("na liště");
            if (tlacitko.isEmpty()) continue;
            const QString na = tlacitko == QStringLiteral("na liště") ? QStringLiteral("tlačítka na horní liště")
                                                                       : QStringLiteral("tlačítka „%1“").arg(Html(tlacitko));
            return QStringLiteral("<b>%1</b> (v nabídce %2)").arg(Html(nazev), na);
        }
        Chyba(QStringLiteral("action %1 is in no menu and on no panel").arg(jmeno));
    }
    QString s = QStringLiteral("tlačítko <b>%1</b> %2").arg(Html(nazev), kde);
    if (!klavesy.isEmpty()) s += QStringLiteral(" (") + Klavesy(klavesy) + QLatin1Char(')');
    return s;
}

/// Only the name and the keys, where the text has said where the control is.
QString Nazev(const QString& jmeno) {
    QString titulek, klavesy, napoveda;
    if (!Polozka(jmeno, titulek, klavesy, napoveda)) Chyba(QStringLiteral("no action %1").arg(jmeno));
    QString s = QStringLiteral("<b>%1</b>").arg(Html(titulek.isEmpty() ? napoveda : titulek));
    if (!klavesy.isEmpty()) s += QStringLiteral(" (") + Klavesy(klavesy) + QLatin1Char(')');
    return s;
}

QString TabulkaMenu(const tRozlozeni& m, bool jenSKlavesami) {
    QString radky;
    for (const char* p : m.Polozky) {
        const QString jmeno = QString::fromLatin1(p);
        if (jmeno == QLatin1String("-") || jmeno.startsWith(QLatin1Char('@'))) continue;
        QString titulek, klavesy, napoveda;
        if (!Polozka(jmeno, titulek, klavesy, napoveda)) Chyba(QStringLiteral("menu item %1 unknown").arg(jmeno));
        if (jenSKlavesami && klavesy.isEmpty()) continue;
        radky += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                     .arg(Html(titulek), Klavesy(klavesy), Html(napoveda == QString(titulek).remove(QStringLiteral("...")) ? QString() : napoveda));
    }
    if (radky.isEmpty()) return {};
    return QStringLiteral("<table><tr><th>Položka</th><th>Klávesy</th><th>Co dělá</th></tr>\n") + radky +
           QStringLiteral("</table>\n");
}

QString Nabidka(const QString& nazev) {
    for (const tRozlozeni& m : HlavniMenu())
        if (nazev == QString::fromUtf8(m.Jmeno)) return TabulkaMenu(m, false);
    Chyba(QStringLiteral("no menu %1").arg(nazev));
}

QString VsechnyKlavesy() {
    QString s;
    for (const tRozlozeni& m : HlavniMenu()) {
        const QString t = TabulkaMenu(m, true);
        if (!t.isEmpty()) s += QStringLiteral("<h3>%1</h3>\n").arg(Html(BezAmpersandu(QString::fromUtf8(m.Titulek)))) + t;
    }
    return s;
}

// ---- the Markdown subset -----------------------------------------------------

QString Radek(const QString& text) {
    // placeholders first (their output is HTML), then the inline marks of the rest
    static const QRegularExpression zastupce(QStringLiteral("\\{\\{(akce|nazev|nabidka|klavesy)(?::([^}]*))?\\}\\}"));
    QString vysledek;
    qsizetype od = 0;
    auto znacky = [](QString s) {
        s = Html(s);
        static const QRegularExpression obrazek(QStringLiteral("!\\[([^\\]]*)\\]\\(([^)]+)\\)"));
        static const QRegularExpression odkaz(QStringLiteral("\\[([^\\]]+)\\]\\(([^)]+)\\.md\\)"));
        static const QRegularExpression tucne(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
        static const QRegularExpression kurziva(QStringLiteral("\\*([^*]+)\\*"));
        static const QRegularExpression kod(QStringLiteral("`([^`]+)`"));
        static const QRegularExpression klavesa(QStringLiteral("\\[\\[([^\\]]+)\\]\\]"));
        s.replace(obrazek, QStringLiteral("<img src=\"\\2\" alt=\"\\1\">"));
        s.replace(odkaz, QStringLiteral("<a href=\"\\2.html\">\\1</a>"));
        s.replace(tucne, QStringLiteral("<b>\\1</b>"));
        s.replace(kurziva, QStringLiteral("<i>\\1</i>"));
        s.replace(kod, QStringLiteral("<code>\\1</code>"));
        s.replace(klavesa, QStringLiteral("<kbd>\\1</kbd>"));
        return s;
    };
    for (auto it = zastupce.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        vysledek += znacky(text.mid(od, m.capturedStart() - od));
        const QString druh = m.captured(1);
        if (druh == QLatin1String("akce"))
            vysledek += Akce(m.captured(2));
        else if (druh == QLatin1String("nazev"))
            vysledek += Nazev(m.captured(2));
        else if (druh == QLatin1String("nabidka"))
            vysledek += Nabidka(m.captured(2));
        else
            vysledek += VsechnyKlavesy();
        od = m.capturedEnd();
    }
    return vysledek + znacky(text.mid(od));
}

QString Telo(const QString& zdroj, const QString& soubor) {
    QString html;
    QString odstavec;
    QString seznam;  // "ul" or "ol" while a list is open
    bool tabulka = false;
    auto zavri = [&] {
        if (!odstavec.isEmpty()) {
            const bool jenBlok = odstavec.startsWith(QLatin1String("<table")) || odstavec.startsWith(QLatin1String("<h3"));
            html += jenBlok ? odstavec + QLatin1Char('\n') : QStringLiteral("<p>") + odstavec + QStringLiteral("</p>\n");
            odstavec.clear();
        }
        if (!seznam.isEmpty()) html += QStringLiteral("</%1>\n").arg(std::exchange(seznam, QString()));
        if (tabulka) html += QStringLiteral("</table>\n");
        tabulka = false;
    };
    static const QRegularExpression cislovany(QStringLiteral("^\\d+\\. "));
    static const QRegularExpression jenObrazek(QStringLiteral("^!\\[([^\\]]*)\\]\\(([^)]+)\\)$"));
    const QStringList radky = zdroj.split(QLatin1Char('\n'));
    for (int i = 0; i < radky.size(); ++i) {
        const QString r = radky[i].trimmed();
        if (r.isEmpty()) {
            zavri();
            continue;
        }
        if (r.startsWith(QLatin1Char('#'))) {
            zavri();
            const int uroven = int(r.indexOf(QLatin1Char(' ')));
            if (uroven < 1 || uroven > 3) Chyba(QStringLiteral("%1:%2: heading").arg(soubor).arg(i + 1));
            html += QStringLiteral("<h%1>%2</h%1>\n").arg(uroven).arg(Radek(r.mid(uroven + 1)));
        } else if (const auto m = jenObrazek.match(r); m.hasMatch()) {
            zavri();
            html += QStringLiteral("<div class=\"obrazek\"><img src=\"%1\" alt=\"%2\"><br><i>%2</i></div>\n")
                        .arg(Html(m.captured(2)), Html(m.captured(1)));
        } else if (r.startsWith(QLatin1Char('|'))) {
            if (!tabulka) {
                zavri();
                tabulka = true;
                html += QStringLiteral("<table>\n");
            }
            if (r.contains(QStringLiteral("---"))) continue;  // the line under the heading
            QStringList bunky = r.mid(1, r.size() - (r.endsWith(QLatin1Char('|')) ? 2 : 1)).split(QLatin1Char('|'));
            const bool hlavicka = i + 1 < radky.size() && radky[i + 1].contains(QStringLiteral("---"));
            QString radek = QStringLiteral("<tr>");
            for (const QString& b : bunky)
                radek += QStringLiteral("<%1>%2</%1>").arg(hlavicka ? QStringLiteral("th") : QStringLiteral("td"), Radek(b.trimmed()));
            html += radek + QStringLiteral("</tr>\n");
        } else if (r.startsWith(QLatin1String("- ")) || cislovany.match(r).hasMatch()) {
            const QString druh = r.startsWith(QLatin1String("- ")) ? QStringLiteral("ul") : QStringLiteral("ol");
            if (seznam != druh) {
                zavri();
                seznam = druh;
                html += QStringLiteral("<%1>\n").arg(druh);
            }
            html += QStringLiteral("<li>%1</li>\n").arg(Radek(r.mid(r.indexOf(QLatin1Char(' ')) + 1)));
        } else {
            if (!seznam.isEmpty() || tabulka) zavri();
            if (!odstavec.isEmpty()) odstavec += QLatin1Char(' ');
            odstavec += Radek(r);
        }
    }
    zavri();
    return html;
}

// ---- the pages and the handbook ---------------------------------------------

QString Navigace(const std::vector<tStranka>& stranky, size_t i) {
    QString s = QStringLiteral("<nav><a href=\"index.html\">Obsah</a>");
    if (i > 0) s += QStringLiteral("<a href=\"%1.html\">‹ %2</a>").arg(stranky[i - 1].Soubor, Html(stranky[i - 1].Nazev));
    if (i + 1 < stranky.size())
        s += QStringLiteral("<a href=\"%1.html\">%2 ›</a>").arg(stranky[i + 1].Soubor, Html(stranky[i + 1].Nazev));
    return s + QStringLiteral("<a href=\"../quv.pdf\">Příručka PDF</a></nav>\n");
}

QByteArray Stranka(const std::vector<tStranka>& stranky, size_t i) {
    return (QStringLiteral("<!DOCTYPE html>\n<html lang=\"cs\">\n<head><meta charset=\"utf-8\"><title>Florvane - ") +
            Html(stranky[i].Nazev) +
            QStringLiteral("</title><link rel=\"stylesheet\" href=\"styl.css\"></head>\n<body>\n") + Navigace(stranky, i) +
            stranky[i].Telo + QStringLiteral("</body>\n</html>\n"))
        .toUtf8();
}

/// The handbook: every page in the guide's order, each from a new sheet, the
/// pictures as wide as the text.
void Prirucka(const std::vector<tStranka>& stranky, const QString& slozkaObrazku, const QString& pdf) {
    QPdfWriter w(pdf);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
    w.setResolution(300);
    w.setTitle(QStringLiteral("Florvane - příručka"));
    w.setCreator(QStringLiteral("Florvane"));
    QTextDocument d;
    d.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    d.setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: 20pt; color: #33691e; } h2 { font-size: 14pt; color: #33691e; } h3 { font-size: 11pt; }"
        "table { border-collapse: collapse; } th { background-color: #dcedc8; } td, th { padding: 3px; }"
        "code, kbd { font-family: 'DejaVu Sans Mono'; }"));
    QString html = QStringLiteral("<h1>Florvane</h1><p>Příručka k programu pro návrh zahrad a sadových úprav.</p><h2>Obsah</h2><ol>");
    for (const tStranka& s : stranky) html += QStringLiteral("<li>%1</li>").arg(Html(s.Nazev));
    html += QStringLiteral("</ol>");
    // laid out in the writer's own pixels, so the text fills the sheet's width
    d.documentLayout()->setPaintDevice(&w);
    const QSizeF strana = w.pageLayout().paintRectPixels(w.resolution()).size();
    d.setPageSize(strana);
    // a picture's size is given at 96 pixels per inch (the layout scales it to the writer's):
    // a screenshot at its size on such a screen, at most as wide as the text and half a sheet high
    const double naPixelObrazovky = 96.0 / w.resolution();
    const double nejvicSirka = strana.width() * naPixelObrazovky, nejvicVyska = strana.height() * naPixelObrazovky / 2;
    static const QRegularExpression obrazek(QStringLiteral("<img src=\"(obrazky/[^\"]+)\""));
    for (const tStranka& s : stranky) {
        QString telo = s.Telo;
        for (auto it = obrazek.globalMatch(s.Telo); it.hasNext();) {
            const QString cesta = it.next().captured(1);
            QImage img(QDir(slozkaObrazku).filePath(cesta.mid(8)));
            if (img.isNull()) Chyba(QStringLiteral("picture %1 unreadable").arg(cesta));
            d.addResource(QTextDocument::ImageResource, QUrl(cesta), img);
            const double mira = std::min({1.0, nejvicSirka / img.width(), nejvicVyska / img.height()});
            const int sirka = int(img.width() * mira);
            telo.replace(QStringLiteral("<img src=\"%1\"").arg(cesta), QStringLiteral("<img width=\"%1\" src=\"%2\"").arg(sirka).arg(cesta));
        }
        // every chapter on a new sheet; links between pages mean nothing on paper
        telo.replace(QStringLiteral("<h1>"), QStringLiteral("<h1 style=\"page-break-before: always\">"));
        static const QRegularExpression odkaz(QStringLiteral("<a href=\"[^\"]*\">([^<]*)</a>"));
        telo.replace(odkaz, QStringLiteral("<i>\\1</i>"));
        html += telo;
    }
    d.setHtml(html);
    d.print(&w);
}

/// The handbook carries the release date as its creation date, not the time
/// it was built: the same sources give the same file. The writer stamps the
/// time in UTC (see main) as "D:YYYYMMDDHHMMSSZ"; its digits are replaced in
/// place, so the offsets of the file's cross-reference table stay true.
void DatumVydani(const QString& pdf) {
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) Chyba(QStringLiteral("cannot read %1").arg(pdf));
    QByteArray obsah = f.readAll();
    f.close();
    static const QByteArray klic("/CreationDate (D:");
    const QByteArray datum = QByteArray(FLORVANE_RELEASE_DATE).replace('-', QByteArray()) + "000000";
    const qsizetype i = obsah.indexOf(klic);
    if (i < 0 || datum.size() != 14 || obsah.mid(i + klic.size() + 14, 2) != "Z)")
        Chyba(QStringLiteral("%1: no creation date in UTC").arg(pdf));
    obsah.replace(i + klic.size(), 14, datum);
    Zapis(pdf, obsah);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("TZ", "UTC0");  // the handbook's time stamp is written in UTC
    tzset();
    // the writer keeps its fonts in a hash: with a fixed seed they are
    // written in the same order every time
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);
    if (argc != 3) Chyba(QStringLiteral("usage: build_help <resources/help> <base folder>"));
    const QDir zdroj(QString::fromLocal8Bit(argv[1]));
    const QDir zaklad(QString::fromLocal8Bit(argv[2]));
    const QString cil = zaklad.filePath(QStringLiteral("Napoveda"));
    QDir().mkpath(cil + QStringLiteral("/obrazky"));

    std::vector<tStranka> stranky;
    QString kontexty;
    for (const QString& r : Cti(zdroj.filePath(QStringLiteral("stranky.tsv"))).split(QLatin1Char('\n'))) {
        if (r.isEmpty() || r.startsWith(QLatin1Char('#'))) continue;
        const QStringList sloupce = r.split(QLatin1Char('\t'));
        if (sloupce.size() != 3) Chyba(QStringLiteral("stranky.tsv: %1").arg(r));
        tStranka s{sloupce[0], sloupce[1], sloupce[2].split(QLatin1Char(','), Qt::SkipEmptyParts), {}};
        s.Telo = Telo(Cti(zdroj.filePath(s.Soubor + QStringLiteral(".md"))), s.Soubor);
        for (const QString& k : s.Kontexty) kontexty += k.trimmed() + QLatin1Char('\t') + s.Soubor + QStringLiteral(".html\n");
        stranky.push_back(std::move(s));
    }
    for (size_t i = 0; i < stranky.size(); ++i)
        Zapis(QDir(cil).filePath(stranky[i].Soubor + QStringLiteral(".html")), Stranka(stranky, i));
    Zapis(QDir(cil).filePath(QStringLiteral("kontexty.txt")), kontexty.toUtf8());
    Zapis(QDir(cil).filePath(QStringLiteral("styl.css")), Cti(zdroj.filePath(QStringLiteral("styl.css"))).toUtf8());
    const QDir obrazky(zdroj.filePath(QStringLiteral("obrazky")));
    for (const QFileInfo& f : obrazky.entryInfoList({QStringLiteral("*.png")}, QDir::Files)) {
        const QString kam = QDir(cil).filePath(QStringLiteral("obrazky/") + f.fileName());
        QFile::remove(kam);
        if (!QFile::copy(f.filePath(), kam)) Chyba(QStringLiteral("cannot copy %1").arg(f.filePath()));
    }
    Prirucka(stranky, obrazky.path(), zaklad.filePath(QStringLiteral("quv.pdf")));
    DatumVydani(zaklad.filePath(QStringLiteral("quv.pdf")));
    return 0;
}
