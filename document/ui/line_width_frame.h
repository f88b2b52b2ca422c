#pragma once
// The line width frame of the property dialogs: a drop-down list of the line
// width codes 0 to 12 with their widths on paper at a scale; no item
// selected means no common value.
#include <QWidget>
#include <cstdint>

class QComboBox;
class QLabel;

/// TfrTloustkaCary: "Tloušťka čáry v měřítku 1:%s:" and the list.
class TfrTloustkaCary : public QWidget {
    Q_OBJECT
public:
    explicit TfrTloustkaCary(QWidget* parent = nullptr);
    /// Selects the code when it is one of the list's, else nothing; the
    /// texts keep the scale they were built with.
    void Nastav(int aHodnota, double aMeritko);
    /// The selected code, -1 for none.
    int AktHodnota() const;
    bool JeVyplneno() const { return AktHodnota() >= 0; }

    QLabel* lTloustkaCary = nullptr;
    QComboBox* eTloustkaCary = nullptr;
    double fMeritko = 100;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
