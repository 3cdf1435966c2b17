#include "AltSistemler.h"
#include "shell/AltSistemKaydi.h"
#include "shell/Dmo.h"
#include "shell/TfrmKivraLogin.h"
#include "shell/Uygulama.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    uygulamayiHazirla(app);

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
