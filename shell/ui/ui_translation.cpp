/*
 * Puts the chosen language over a user interface whose texts are written in the source language.
 * Setting the language loads a table, publishes it for text lookups and, if it has entries,
 * installs one application-wide event filter and a wrapping style. From then on the filter
 * rewrites the texts of widgets and actions as their events pass, while the style swaps header
 * texts at drawing and measuring. Rewrites compare old and new text first, which keeps the events
 * they cause from going round forever. The language menu only stores a choice for a later start.
 */
#include "shell/ui/ui_translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <memory>

#include "core/ui/colour_swatch.h"
#include "platform/exception_boundary.h"
#include "platform/text_translation.h"
#include "platform/user_interaction.h"
#include "shell/language_switch.h"

namespace {

// Called again by the ActionChanged event that its own setters raise. The comparison before every
// setter ends that cycle: the second pass finds nothing different and sets nothing. Separators are
// left out, and an action that opens a submenu also has the submenu's title translated.
void PrelozAkci(QAction* a) {
    if (!a || a->isSeparator()) return;
    if (const QString t = Prelozeno(a->text()); t != a->text()) a->setText(t);
    if (const QString t = Prelozeno(a->iconText()); t != a->iconText()) a->setIconText(t);
    if (const QString t = Prelozeno(a->toolTip()); t != a->toolTip()) a->setToolTip(t);
    if (const QString t = Prelozeno(a->statusTip()); t != a->statusTip()) a->setStatusTip(t);
    if (QMenu* m = a->menu(); m && Prelozeno(m->title()) != m->title()) m->setTitle(Prelozeno(m->title()));
}

/// The header texts of a table or a tree (the model keeps them).
void PrelozZahlavi(QHeaderView* h) {
    QAbstractItemModel* m = h ? h->model() : nullptr;
    if (!m) return;
    const int pocet = h->orientation() == Qt::Horizontal ? m->columnCount() : m->rowCount();
    // This runs at each paint of a header, so the bound limits the cost: a table with 800 rows has
    // its rows 501 to 800 left to the style below. A model that refuses setHeaderData simply keeps
    // its text.
    for (int i = 0; i < pocet && i < 500; ++i) {
        const QString t = m->headerData(i, h->orientation()).toString();
        if (const QString p = Prelozeno(t); p != t) m->setHeaderData(i, h->orientation(), p);
    }
}

/// The widget's own texts (its children come with their own events).
void PrelozJeden(QWidget* w) {
    // a window's title, and a view's, which its frame in the window area and its tab show
    if (const QString t = Prelozeno(w->windowTitle()); t != w->windowTitle()) w->setWindowTitle(t);
    // The first matching cast decides, and a cast also matches derived classes, so a check box or
    // a tool button is handled as QAbstractButton. Tool tip, status tip and actions follow after
    // the chain because they belong to QWidget itself.
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (const QString t = Prelozeno(l->text()); t != l->text()) l->setText(t);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (const QString t = Prelozeno(b->text()); t != b->text()) b->setText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (const QString t = Prelozeno(g->title()); t != g->title()) g->setTitle(t);
    } else if (auto* t = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i)
            if (const QString p = Prelozeno(t->tabText(i)); p != t->tabText(i)) t->setTabText(i, p);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // the items of a list the user picks from (an edited text is the user's)
        if (!c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                if (const QString p = Prelozeno(c->itemText(i)); p != c->itemText(i)) c->setItemText(i, p);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // Only the hint of an empty field is translated; what the field contains is data.
        if (const QString t = Prelozeno(e->placeholderText()); t != e->placeholderText()) e->setPlaceholderText(t);
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        if (const QString t = Prelozeno(s->suffix()); t != s->suffix()) s->setSuffix(t);
        if (const QString t = Prelozeno(s->specialValueText()); t != s->specialValueText()) s->setSpecialValueText(t);
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
        if (const QString t = Prelozeno(d->suffix()); t != d->suffix()) d->setSuffix(t);
        if (const QString t = Prelozeno(d->specialValueText()); t != d->specialValueText()) d->setSpecialValueText(t);
    } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
        PrelozZahlavi(h);
    } else if (auto* m = qobject_cast<QMenu*>(w)) {
        if (const QString t = Prelozeno(m->title()); t != m->title()) m->setTitle(t);
    } else if (auto* b = qobject_cast<tBarva*>(w)) {
        if (const QString t = Prelozeno(b->Caption()); t != b->Caption()) b->SetCaption(t);
    }
    if (const QString t = Prelozeno(w->toolTip()); t != w->toolTip()) w->setToolTip(t);
    if (const QString t = Prelozeno(w->statusTip()); t != w->statusTip()) w->setStatusTip(t);
    // For a menu these are its entries, so translating a QMenu covers its items too.
    for (QAction* a : w->actions()) PrelozAkci(a);
}

/// Draws the headers of tables and trees with their texts translated: a
/// model's header texts are the model's own, often not to be set.
class tStylPrekladu : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement aPrvek, const QStyleOption* aVolba, QPainter* aKreslic,
                     const QWidget* aOkno) const override {
        if (const auto* z = qstyleoption_cast<const QStyleOptionHeader*>(aVolba)) {
            QStyleOptionHeader p = *z;
            p.text = Prelozeno(z->text);
            QProxyStyle::drawControl(aPrvek, &p, aKreslic, aOkno);
            return;
        }
        QProxyStyle::drawControl(aPrvek, aVolba, aKreslic, aOkno);
    }
    // Measured with the translated text as well, otherwise a section sized to its contents would
    // fit the source text and cut a longer translation.
    QSize sizeFromContents(ContentsType aDruh, const QStyleOption* aVolba, const QSize& aVelikost,
                           const QWidget* aOkno) const override {
        if (const auto* z = qstyleoption_cast<const QStyleOptionHeader*>(aVolba)) {
            QStyleOptionHeader p = *z;
            p.text = Prelozeno(z->text);
            return QProxyStyle::sizeFromContents(aDruh, &p, aVelikost, aOkno);
        }
        return QProxyStyle::sizeFromContents(aDruh, aVolba, aVelikost, aOkno);
    }
};

/// Translates every widget when it is first polished and shown, and again
/// when a text of it changes: a changed title, an action changed or added,
/// a label or a button painted with a new text or laid out anew, a header
/// painted, a tool tip or a status tip about to show. The translations are never translated again, so a
/// text set twice settles at once.
class tPrekladacUi : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        // An application-wide filter also receives events of timers, layouts and other plain
        // objects; the static_cast below holds only after this test.
        if (!o->isWidgetType()) return QObject::eventFilter(o, e);
        auto* w = static_cast<QWidget*>(o);
        switch (e->type()) {
            case QEvent::LayoutRequest:
                // a text set while the window is up changes the layout: the
                // texts in it then, also those scrolled out of sight (the
                // main window's status texts are painted, which is enough)
                if (!qobject_cast<QMainWindow*>(w))
                    for (QWidget* d : w->findChildren<QWidget*>())
                        if (qobject_cast<QLabel*>(d) || qobject_cast<QAbstractButton*>(d) || qobject_cast<QGroupBox*>(d) ||
                            qobject_cast<tBarva*>(d))
                            PrelozJeden(d);
                break;
            case QEvent::Paint:
                // a header paints on its viewport
                if (auto* h = qobject_cast<QHeaderView*>(w->parentWidget()); h && h->viewport() == w) PrelozZahlavi(h);
                // Paint arrives often, so just these text-bearing types go on to PrelozJeden; the
                // rest stop here and rely on the other events.
                if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QGroupBox*>(w) &&
                    !qobject_cast<QTabBar*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QHeaderView*>(w) &&
                    !qobject_cast<tBarva*>(w))
                    break;
                [[fallthrough]];
            case QEvent::Polish:
            case QEvent::Show:
            case QEvent::WindowTitleChange:
                PrelozJeden(w);
                break;
            case QEvent::ActionAdded:
            case QEvent::ActionChanged:
                PrelozAkci(static_cast<QActionEvent*>(e)->action());
                break;
            case QEvent::ToolTip:
                // The filter runs before the widget handles the event, so the tip that is about to
                // pop up already reads the translated text.
                if (const QString t = Prelozeno(w->toolTip()); t != w->toolTip()) w->setToolTip(t);
                break;
            case QEvent::StatusTip:
                if (auto* okno = qobject_cast<QMainWindow*>(w)) {
                    const QString t = static_cast<QStatusTipEvent*>(e)->tip();
                    if (const QString p = Prelozeno(t); p != t) {
                        // The translated tip is shown here and the event swallowed; passed on, the
                        // main window would overwrite it with the original. A tip without a
                        // translation takes the normal route.
                        okno->statusBar()->showMessage(p);
                        return true;
                    }
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

// Can be called repeatedly. The table is replaced each time, while the filter and the style
// wrapper exist at most once: a second call with another language reuses them, and a call that
// yields an empty table removes the filter, restores the first style and returns false. Texts
// already replaced are not turned back.
bool NastavJazykProgramu(const QString& aProgram) {
    const QHash<QString, QString> preklady = NactiPreklady(aProgram, UlozenyJazyk(aProgram));
    auto tabulka = std::make_shared<tTabulkaPrekladu>();
    for (auto i = preklady.cbegin(); i != preklady.cend(); ++i) tabulka->Pridej(i.key(), i.value());
    NastavPrekladTextu(tabulka);
    static std::unique_ptr<tPrekladacUi> prekladac;
    static QString puvodniStyl;
    if (tabulka->Prazdna()) {
        if (prekladac) {
            qApp->removeEventFilter(prekladac.get());
            QApplication::setStyle(QStyleFactory::create(puvodniStyl));
        }
        prekladac.reset();
        return false;
    }
    if (!prekladac) {
        prekladac = std::make_unique<tPrekladacUi>();
        qApp->installEventFilter(prekladac.get());
        // The name must be read before the wrapper replaces the style, as it is what later brings
        // the plain style back. The wrapper gets a newly created base, because setStyle disposes
        // of the application's previous style.
        puvodniStyl = QApplication::style()->name();
        QApplication::setStyle(new tStylPrekladu(QStyleFactory::create(puvodniStyl)));
    }
    return true;
}

QString Prelozeno(const QString& aText) { return PrelozenyText(aText); }

void PrelozOkno(QWidget* aOkno) {
    if (PrekladTextu().Prazdna() || !aOkno) return;
    PrelozJeden(aOkno);
    for (QWidget* w : aOkno->findChildren<QWidget*>()) PrelozJeden(w);
    if (auto* lista = aOkno->findChild<QMenuBar*>())
        for (QAction* a : lista->actions()) PrelozAkci(a);
}

void NaplnNabidkuJazyku(QMenu* aJazyky, const QString& aProgram) {
    if (!aJazyky) return;
    // Clearing first makes a second call rebuild the list instead of doubling it.
    aJazyky->clear();
    const std::vector<tJazykovyModul> moduly = NajdiJazykoveModuly(aProgram);
    if (moduly.empty()) {
        aJazyky->setEnabled(false);
        return;
    }
    // Copied into each handler, since the handlers run long after this function has returned. It
    // stores the code and leaves the running texts as they are.
    auto zvol = [aJazyky, aProgram](const QString& kod) {
        UlozJazyk(aProgram, kod);
        ShowWarning(QString::fromUtf8("Změna se projeví při příštím spuštění programu.\n\n"
                                      "This change will take effect when you next time start the program."));
    };
    QAction* vychozi = aJazyky->addAction(QString::fromUtf8("[výchozí/default]"));
    vychozi->setObjectName(QStringLiteral("Dflt1"));
    // The default entry goes the same way with an empty code in place of a module's.
    QObject::connect(vychozi, &QAction::triggered, aJazyky, Guarded([zvol] { zvol(QString()); }));
    for (const tJazykovyModul& m : moduly) {
        QAction* a = aJazyky->addAction(m.Nazev);
        a->setObjectName(m.Kod + QLatin1Char('1'));
        const QString kod = m.Kod;
        QObject::connect(a, &QAction::triggered, aJazyky, Guarded([zvol, kod] { zvol(kod); }));
    }
    aJazyky->setEnabled(true);
}
