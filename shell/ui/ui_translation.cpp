#include "shell/ui/ui_translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <memory>

#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"
#include "shell/language_switch.h"

namespace {

QHash<QString, QString>& PrekladyVPlatnosti() {
    static QHash<QString, QString> p;
    return p;
}

void PrelozAkce(const QList<QAction*>& aAkce) {
    for (QAction* a : aAkce) {
        if (a->isSeparator()) continue;
        a->setText(Prelozeno(a->text()));
        if (!a->toolTip().isEmpty()) a->setToolTip(Prelozeno(a->toolTip()));
    }
}

void PrelozJeden(QWidget* w) {
    if (w->isWindow() && !w->windowTitle().isEmpty()) w->setWindowTitle(Prelozeno(w->windowTitle()));
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(Prelozeno(l->text()));
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(Prelozeno(b->text()));
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(Prelozeno(g->title()));
    else if (auto* t = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < t->count(); ++i) t->setTabText(i, Prelozeno(t->tabText(i)));
    else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
        for (int i = 0; i < c->count(); ++i) c->setItemText(i, Prelozeno(c->itemText(i)));
    else if (auto* m = qobject_cast<QMenu*>(w))
        m->setTitle(Prelozeno(m->title()));
    if (!w->toolTip().isEmpty()) w->setToolTip(Prelozeno(w->toolTip()));
    PrelozAkce(w->actions());
}

/// Translates every widget as it is shown (a text set later, while the
/// widget is visible, stays as it was set).
class tPrekladacUi : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            PrelozJeden(w);
            if (auto* lista = qobject_cast<QMenuBar*>(w))
                for (QAction* a : lista->actions())
                    if (QMenu* m = a->menu()) m->setTitle(Prelozeno(m->title()));
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

bool NastavJazykProgramu(const QString& aProgram) {
    PrekladyVPlatnosti() = NactiPreklady(aProgram, UlozenyJazyk(aProgram));
    static std::unique_ptr<tPrekladacUi> prekladac;
    if (PrekladyVPlatnosti().isEmpty()) {
        if (prekladac) qApp->removeEventFilter(prekladac.get());
        prekladac.reset();
        return false;
    }
    if (!prekladac) {
        prekladac = std::make_unique<tPrekladacUi>();
        qApp->installEventFilter(prekladac.get());
    }
    return true;
}

QString Prelozeno(const QString& aText) { return PrelozText(PrekladyVPlatnosti(), aText); }

void PrelozOkno(QWidget* aOkno) {
    if (PrekladyVPlatnosti().isEmpty() || !aOkno) return;
    PrelozJeden(aOkno);
    for (QWidget* w : aOkno->findChildren<QWidget*>()) PrelozJeden(w);
    if (auto* lista = aOkno->findChild<QMenuBar*>())
        for (QAction* a : lista->actions())
            if (QMenu* m = a->menu()) m->setTitle(Prelozeno(m->title()));
}

void NaplnNabidkuJazyku(QMenu* aJazyky, const QString& aProgram) {
    if (!aJazyky) return;
    aJazyky->clear();
    const std::vector<tJazykovyModul> moduly = NajdiJazykoveModuly(aProgram);
    if (moduly.empty()) {
        aJazyky->setEnabled(false);
        return;
    }
    auto zvol = [aJazyky, aProgram](const QString& kod) {
        UlozJazyk(aProgram, kod);
        ShowWarning(QString::fromUtf8("Změna se projeví při příštím spuštění programu.\n\n"
                                      "This change will take effect when you next time start the program."));
    };
    QAction* vychozi = aJazyky->addAction(QString::fromUtf8("[výchozí/default]"));
    vychozi->setObjectName(QStringLiteral("Dflt1"));
    QObject::connect(vychozi, &QAction::triggered, aJazyky, Guarded([zvol] { zvol(QString()); }));
    for (const tJazykovyModul& m : moduly) {
        QAction* a = aJazyky->addAction(m.Nazev);
        a->setObjectName(m.Kod + QLatin1Char('1'));
        const QString kod = m.Kod;
        QObject::connect(a, &QAction::triggered, aJazyky, Guarded([zvol, kod] { zvol(kod); }));
    }
    aJazyky->setEnabled(true);
}
