#pragma once
// The page viewer: one HTML page of a plant encyclopaedia in a resizable
// window that reaches from its top to the bottom of the screen. A page made
// of frames shows its main frame's page. Closing it closes the window given
// as the close handle too.
#include <QDialog>
#include <QPointer>

class QTextBrowser;

class TProhlizecHtmlForm : public QDialog {
    Q_OBJECT
public:
    explicit TProhlizecHtmlForm(QWidget* parent = nullptr);
    /// Caption aNadpis, top aHorni, the page file aObrazek; aCloseHandle may be nil.
    void NASTAV(int aHorni, const QString& aObrazek, const QString& aNadpis, QWidget* aCloseHandle = nullptr);
    void done(int r) override;
    /// The file the viewer shows (the main frame's page of a frameset).
    QString ZobrazenySoubor() const { return fZobrazeny; }

    QTextBrowser* WebBrowser = nullptr;

private:
    QPointer<QWidget> CloseHandle;
    QString fZobrazeny;
};
