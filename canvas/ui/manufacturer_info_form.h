#pragma once
// The information window of a manufacturer: a text about the firm, its web
// and e-mail links and its logo, opened from the material chooser (a
// manufacturer's texture) and from the dialogs of placed catalogue elements.
// The links open through the desktop's shell-open service: the web address
// only as an http or https link, the e-mail address as a mailto link.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/ui/base_dialogs.h"

/// A label that acts as a link: blue, underlined, the hand cursor.
class tOdkazLabel : public QLabel {
    Q_OBJECT
public:
    explicit tOdkazLabel(QWidget* parent = nullptr);
Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TInformaceOVyrobciForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TInformaceOVyrobciForm(QWidget* parent = nullptr);

    QPlainTextEdit* eInfo = nullptr;
    tOdkazLabel* eWeb = nullptr;
    tOdkazLabel* eEmail = nullptr;
    tOdkazLabel* imgLogo = nullptr;
    QAction* aZavrit = nullptr;
    QPushButton* btnZavrit = nullptr;

    void aZavritExecute();
    /// Opens "mailto:" + the trimmed address; nothing for an empty one.
    void eEmailClick();
    /// Opens the trimmed web address when it is an http or https link.
    void eWebClick();

protected:
    /// Sets the content of a manufacturer's window: memo text, addresses,
    /// logo (whose click then does nothing), 722 px wide, at least 450 x 200.
    void NastavObsah(const QString& aTitulek, const QString& aText, const QString& aEmail, const QString& aWeb,
                     const QImage& aLogo);
};

class TInformaceOVyrobci_KaldorForm final : public TInformaceOVyrobciForm {
    Q_OBJECT
public:
    explicit TInformaceOVyrobci_KaldorForm(QWidget* parent = nullptr);
};
class TInformaceOVyrobci_BriskoForm final : public TInformaceOVyrobciForm {
    Q_OBJECT
public:
    explicit TInformaceOVyrobci_BriskoForm(QWidget* parent = nullptr);
};
class TInformaceOVyrobci_VelmaroForm final : public TInformaceOVyrobciForm {
    Q_OBJECT
public:
    explicit TInformaceOVyrobci_VelmaroForm(QWidget* parent = nullptr);
};

/// A new information window of the manufacturer of that key (any letter
/// case), without an owner; it frees itself when closed. nullptr for an
/// unknown key. Callers show it modally (exec).
TInformaceOVyrobciForm* VytvorFormularSInformacemi(const QString& aNazevVyrobce);
/// Creates the window and shows it modally; nothing for an unknown key.
void ZobrazInformaceOVyrobci(const QString& aNazevVyrobce);
