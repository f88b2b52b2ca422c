#pragma once
// "Informace o OpenGL zobrazení": which OpenGL implementation and pixel
// format a 3D view draws with, and whether the graphics driver offers the
// off-screen buffers that printing and exporting 3D views use. A 3D view
// fills it with its own record; from any other view only a notice and the
// off-screen buffer test show.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "canvas/gl_pixel_format.h"
#include "core/ui/base_dialogs.h"

class TOpenGLInfoForm final : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TOpenGLInfoForm(QWidget* parent = nullptr);

    /// Fills the information group from a view's record.
    void Nastav(const tOpenGlInfo& aInfo);
    /// The window was filled from a view's record.
    bool Nastaveno() const { return fNastaveno; }
    /// The notice or the information, then the off-screen buffer test.
    void FormShow();
    void aZavritExecute();

    QLabel* ChybaGL = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* eVerze = nullptr;
    QLineEdit* eVendor = nullptr;
    QLineEdit* eRenderer = nullptr;
    QLineEdit* eVerzeGLSL = nullptr;
    QLabel* eSeznamGLSL = nullptr;
    QComboBox* eZpusob = nullptr;
    QCheckBox* eGeneric = nullptr;
    QCheckBox* eGenericAccelerated = nullptr;
    QCheckBox* eDoubleBuffer = nullptr;
    QLineEdit* eColorBit = nullptr;
    QLineEdit* eDepthBit = nullptr;
    QLineEdit* eStencilBit = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLineEdit* ePBuffer = nullptr;
    QWidget* pPanel = nullptr;
    QAction* aZavrit = nullptr;
    QPushButton* btnZavrit = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool fNastaveno = false;
};

/// The off-screen buffer test: a window-format context of its own, made
/// current, asked for the off-screen buffers and freed again. An error is
/// shown as a warning and counts as no support.
bool TestPBufferu(QSize aVelikost);
