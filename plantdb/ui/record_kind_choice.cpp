/*
 * Builds a dialog with one button per choice, each driven by a QAction. A choice stores its number
 * in Vysledek and accepts; Storno rejects. Nastav must be called before the dialog is shown,
 * because showEvent is where the plant's name reaches the copy action and decides whether it is
 * enabled.
 */
#include "plantdb/ui/record_kind_choice.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Ties button and action both ways: a click triggers the action, and a change of the action is
// copied to the button. At creation only the text is copied; the enabled state follows with the
// first change. The carriage return is dropped, so the line end set in showEvent leaves a plain
// line break.
QPushButton* Tlacitko(QWidget* rodic, QAction* a) {
    auto* b = new QPushButton(QString(a->text()).remove(QLatin1Char('\r')), rodic);
    b->setMinimumHeight(40);
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::changed, b, [a, b] {
        b->setText(QString(a->text()).remove(QLatin1Char('\r')));
        b->setEnabled(a->isEnabled());
    });
    return b;
}
}  // namespace

TDrevinyVyberTypuPolozkyForm::TDrevinyVyberTypuPolozkyForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Přidání položky do databanky rostlin"));
    auto* l = new QVBoxLayout(this);
    auto* popis =
        new QLabel(QString::fromUtf8("Prosím zvolte, jakou položku chcete do databanky přidat. Ve většině případů je "
                                     "výhodné nejprve v databance označit co nejpodobnější položku a poté zde nechat "
                                     "vytvořit její kopii; u kopie pak stačí přepsat název a změnit vlastnosti, ve "
                                     "kterých se liší."),
                   this);
    popis->setWordWrap(true);
    popis->setMinimumWidth(420);
    l->addWidget(popis);
    auto akce = [this](const char* text, int vysledek) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        connect(a, &QAction::triggered, this, [this, vysledek] {
            // Stored before accept(), so it is set by the time the dialog closes; Storno leaves
            // the earlier value, -1 at first.
            Vysledek = vysledek;
            accept();
        });
        return a;
    };
    aKopie = akce("Kopii označené položky", 0);
    aNovaDrevina = akce("Novou &dřevinu - vše zadat ručně", 1);
    aNovaTrvalka = akce("Novou &trvalku - vše zadat ručně", 2);
    aStorno = new QAction(QStringLiteral("Storno"), this);
    connect(aStorno, &QAction::triggered, this, &QDialog::reject);
    btnKopie = Tlacitko(this, aKopie);
    btnKopie->setObjectName(QStringLiteral("btnKopie"));
    l->addWidget(btnKopie);
    l->addWidget(Tlacitko(this, aNovaDrevina));
    l->addWidget(Tlacitko(this, aNovaTrvalka));
    l->addWidget(Tlacitko(this, aStorno));
}

void TDrevinyVyberTypuPolozkyForm::showEvent(QShowEvent* e) {
    // A name appended at an earlier showing goes first.
    QString titulek = aKopie->text();
    // From "Kopie označené položky \r\n(Acer)" the cut and the trim give back the bare title, so
    // repeated showings do not pile up names.
    const qsizetype cr = titulek.indexOf(QLatin1Char('\r'));
    if (cr >= 0) titulek = titulek.left(cr).trimmed();  // with the space before the line break
    if (!PuvodniPolozka.isEmpty()) {
        aKopie->setText(titulek + QStringLiteral(" \r\n(") + PuvodniPolozka + QLatin1Char(')'));
        aKopie->setEnabled(true);
        btnKopie->setFocus();
    } else {
        aKopie->setText(titulek);
        aKopie->setEnabled(false);
    }
    QDialog::showEvent(e);
}
