// Look controllers that the main window sets for every window.
#include "Dmo.h"

#include "platform/ribbon/Tema.h"

#include <QApplication>

// Remembers the chosen skins and toolbar style, then replaces the application's whole style sheet
// with one built from them.
void TDmo::StilleriUygula(const QString& grupSkin, const QString& sayfaSkin, int barStilNo)
{
    GrupStil = grupSkin;
    SayfaStil = sayfaSkin;
    if (!kivra::ribbon::cubukStilAdi(barStilNo).isEmpty()) BarStyler = barStilNo;
    // The cast gives null without a widget application; then only the fields change.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        qApp->setStyleSheet(kivra::ribbon::kaplamaStili(GrupStil, QStringLiteral("QGroupBox")) +
                            kivra::ribbon::kaplamaStili(SayfaStil, QStringLiteral("QTabWidget")) +
                            kivra::ribbon::cubukStili(BarStyler));
}
