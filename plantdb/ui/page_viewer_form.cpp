/*
 * Opens a local HTML page in an embedded text browser and fits the window between a given top edge
 * and the bottom of the screen. NASTAV resolves the page to show, loads it and then places the
 * window; done closes the window and after it the companion widget passed to NASTAV.
 */
#include "plantdb/ui/page_viewer_form.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {
/// The page of the frame named "dn" in a frameset page, else the file itself.
QString HlavniStranka(const QString& aSoubor) {
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly)) return aSoubor;
    // Only the first 64 KB are searched, so a frameset must begin within them to be recognised.
    const QString text = QString::fromLatin1(f.read(64 * 1024));
    if (!text.contains(QLatin1String("<frameset"), Qt::CaseInsensitive)) return aSoubor;
    static const QRegularExpression re(QStringLiteral("<frame\\b[^>]*\\bname=\"dn\"[^>]*\\bsrc=\"([^\"]*)\""),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return aSoubor;
    const QString src = m.captured(1);
    // A relative src is taken from the folder of the frameset page: "a/dn.htm" in /enc/index.htm
    // gives /enc/a/dn.htm.
    return QFileInfo(src).isAbsolute() ? src : QFileInfo(aSoubor).dir().filePath(src);
}
}  // namespace

TProhlizecHtmlForm::TProhlizecHtmlForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ProhlizecHtmlForm"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    setMinimumSize(100, 100);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    WebBrowser = new QTextBrowser(this);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setOpenLinks(true);
    WebBrowser->setOpenExternalLinks(false);
    l->addWidget(WebBrowser);
}

void TProhlizecHtmlForm::NASTAV(int aHorni, const QString& aObrazek, const QString& aNadpis, QWidget* aCloseHandle) {
    setWindowTitle(aNadpis);
    CloseHandle = aCloseHandle;
    fZobrazeny = HlavniStranka(aObrazek);
    WebBrowser->setSearchPaths({QFileInfo(fZobrazeny).absolutePath()});
    WebBrowser->setSource(QUrl::fromLocalFile(fZobrazeny));
    const QRect obrazovka = (screen() ? screen() : QApplication::primaryScreen())->geometry();
    const int okraj = frameGeometry().height() - height();
    const int w = obrazovka.width() - 30;
    // With a screen 1080 high, aHorni 100 and a frame of 30, the client height is 950; it never
    // falls below 40.
    const int h = std::max(obrazovka.height() - aHorni - std::max(okraj, 0), 40);
    resize(w, h);
    move(obrazovka.left() + (obrazovka.width() - frameGeometry().width()) / 2, aHorni);
}

void TProhlizecHtmlForm::done(int r) {
    QDialog::done(r);
    // The QPointer turns null if the widget was destroyed meanwhile, so it is checked only here.
    if (CloseHandle) CloseHandle->close();
}
