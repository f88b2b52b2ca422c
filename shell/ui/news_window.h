#pragma once
// The news window "Novinky v Florvane": the changes between program
// versions from "Novinky.txt", all of them or only those newer than the
// version the user saw last.
#include <QByteArray>
#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

class TNovinkyForm : public QDialog {
    Q_OBJECT
public:
    /// Reads the whole news file; a failure shows a warning and leaves the list empty.
    explicit TNovinkyForm(const QString& aSoubor, QWidget* parent = nullptr);
    /// The version whose changes the user has seen (0: none); before showing.
    void Nastav(int aVidel) { Videl = aVidel; }
    void Napln();

    int Videl = 0;
    QByteArray Data;
    QCheckBox* eVse = nullptr;
    QPlainTextEdit* Info = nullptr;
    QPushButton* btnZavrit = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

/// The news file of the base folder.
QString SouborNovinek();
