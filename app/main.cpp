#include "AltSistemler.h"
#include "shell/AltSistemKaydi.h"
#include "shell/Dmo.h"
#include "shell/TfrmKivraLogin.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norva"));
    QApplication::setApplicationName(QStringLiteral("Kivra"));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    TDmo dmo;
    AltSistemKaydi kayit{dmo.formlar(), dmo.FormKodlari, dmo.Serit};
    altSistemleriKaydet(kayit);
    dmo.DataModuleCreate();

    // The login window is the main window until a login succeeds; closing it ends the program.
    auto* login = dmo.form<TfrmKivraLogin>();
    QObject::connect(login, &QDialog::rejected, &app, &QCoreApplication::quit);
    login->show();
    return app.exec();
}
