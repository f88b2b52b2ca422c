#pragma once
// "Obloha v prostorovém zobrazení": the thumbnails of the delivered sky
// pictures in a grid of three columns, loaded in the background, the
// preselected picture first; OK (or a double click) chooses one.
#include <QImage>
#include <QList>
#include <memory>

#include "core/ui/base_dialogs.h"

class TOblohaVyberForm;

/// The grid of the thumbnails: 3 columns of 268 x 76 pixels.
class tMrizkaOblohy : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSloupcu = 3, kSirkaBunky = 268, kVyskaBunky = 76;
    explicit tMrizkaOblohy(TOblohaVyberForm* aForm);
    int Radku() const;
    QRect Bunka(int aCislo) const;
    int Vybrane = -1;  ///< row x 3 + column of the selected cell; -1 none

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TOblohaVyberForm* fForm;
};

class TOblohaVyberForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TOblohaVyberForm(QWidget* aRodic = nullptr);
    ~TOblohaVyberForm() override;

    /// Preselects picture aCisloOblohy and loads it first; negative: none.
    void Nastav(int aCisloOblohy);
    /// Fills the load queue once: all pictures, the preselected one first.
    void PripravFrontu();
    /// The thumbnail of picture n when it has been loaded.
    QImage Nahled(int n) const;
    int PocetNahledu() const;
    QList<int> Fronta() const;

    int VychoziCisloOblohy = -1;
    bool PodkladyPripraveny = false;
    int OblohaNacistSirku = 0, OblohaNacistVysku = 0;
    int vyb_CisloOblohy = -1;
    tMrizkaOblohy* grObloha = nullptr;

    /// OK and the double click: closes only on a picture 0..29.
    void aOKExecute();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct tSdileno;
    void SpustUlohy();
    void ZrusUlohy();
    /// On the main thread: the loaded picture stretched to the thumbnail
    /// size into the cache, its cell redrawn.
    void PrevezmiNahled(int n, QImage aObrazek);

    std::shared_ptr<tSdileno> fSdileno;
};

/// The chooser over the sky pictures with aCislo preselected; after OK
/// aCislo holds the chosen picture (0..29) and the result is true.
bool VyberSnimekOblohy(QWidget* aRodic, int& aCislo);
