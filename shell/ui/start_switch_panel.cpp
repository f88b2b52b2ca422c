/*
 * Builds a dialog with a heading, a web link and three large choices, and hands the chosen number
 * back through a public field. One local table drives the three rows: each pass of the loop makes
 * the button, its description and the click handler that stores the number and accepts. Cancelling
 * leaves the field alone, so a fresh panel still reads 0.
 */
#include "shell/ui/start_switch_panel.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/shell_open.h"
#include "shell/ui/about_box.h"

TPrepinaciPanelForm::TPrepinaciPanelForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrepinaciPanelForm"));
    setWindowTitle(QStringLiteral("Florvane"));
    auto* v = new QVBoxLayout(this);
    auto* nazev = NadpisProgramu(this);
    v->addWidget(nazev);
    auto* web = new QHBoxLayout;
    web->addWidget(new QLabel(QStringLiteral("Web: "), this));
    const QString host = QString::fromLatin1(kWebProgramu);
    auto* odkaz = new QLabel(QStringLiteral("<a href=\"https://%1\">%1</a>").arg(host), this);
    connect(odkaz, &QLabel::linkActivated, odkaz, [](const QString& cil) { ShellOpen(cil); });
    web->addWidget(odkaz);
    web->addStretch(1);
    v->addLayout(web);
    v->addWidget(new QLabel(QString::fromUtf8("Prosím vyberte, co chcete dělat:"), this));
    auto* g = new QGridLayout;
    const struct {
        // Address of the member pointer this row fills, so the loop can set btnProjektovat and its
        // two siblings without naming them.
        QPushButton** Tlacitko;
        const char* Jmeno;
        const char* Titulek;
        const char* Popis;
    } radky[] = {
        {&btnProjektovat, "aProjektovat", "Projektovat",
         "Použijte, chcete-li si vytvořit návrh výsadby - kupř. osázení zahrady, parku... Na základě půdorysného "
         "návrhu program může připravit prostorová zobrazení, propočítat přibližnou velikost rostlin v budoucnu, "
         "znázornit zastínění pozemku v libovolnou denní a roční dobu atd."},
        {&btnUcitSe, "aUcitSe", "Učit se",
         "Použijte, jestliže se chcete učit poznávat rostliny; program Vám bude dle zadaných kritérií zobrazovat "
         "jejich obrázky s uvedením latinského i národního názvu."},
        {&btnZkouseni, "aZkouseni", "Nechat se zkoušet",
         "V tomto režimu Vám program bude zobrazovat obrázky rostlin dle zadaných kritérií a Vaším úkolem je poznat, "
         "o jakou rostlinu se jedná."}};
    int r = 0;
    for (const auto& radek : radky) {
        auto* b = new QPushButton(QString::fromUtf8(radek.Titulek), this);
        b->setObjectName(QString::fromLatin1(radek.Jmeno));
        b->setMinimumSize(150, 40);
        auto* popis = new QLabel(QString::fromUtf8(radek.Popis), this);
        popis->setWordWrap(true);
        g->addWidget(b, r, 0, Qt::AlignTop);
        g->addWidget(popis, r, 1);
        // The grid row is used before the increment and the choice after it: the first button sits
        // in row 0 and returns 1, the third sits in row 2 and returns 3. The lambda copies the
        // value, since r moves on.
        const int volba = ++r;
        connect(b, &QPushButton::clicked, this, [this, volba] {
            vyb_Vysledek = volba;
            accept();
        });
        *radek.Tlacitko = b;
    }
    g->setColumnStretch(1, 1);
    v->addLayout(g);
    resize(620, 360);
    // Comes after resize, because rect() must already have the final size for the centring to
    // hold.
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void TPrepinaciPanelForm::keyPressEvent(QKeyEvent* e) {
    // Esc anywhere in the window cancels
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}
