#include "documents/content/IcerikKayit.h"
#include "documents/workflow/DokumanKayit.h"
#include "organisation/OrganisationKayit.h"
#include "shell/Dmo.h"
#include "shell/KabukKayit.h"
#include "shell/TfrmKivraLogin.h"
#include "shell/Uygulama.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    uygulamayiHazirla(app);

    TDmo dmo;
    kabukPencereleriniKaydet(dmo.formlar());
    organizasyonPencereleriniKaydet(dmo.formlar());
    dokumanPencereleriniKaydet(dmo.formlar());
    icerikPencereleriniKaydet(dmo.formlar());
    kabukFormKodlariniKaydet(dmo.FormKodlari);
    organizasyonFormKodlariniKaydet(dmo.FormKodlari);
    dokumanFormKodlariniKaydet(dmo.FormKodlari);
    ticariFormKodlariniKaydet(dmo.FormKodlari);
    kaliteFormKodlariniKaydet(dmo.FormKodlari);
    uretimFormKodlariniKaydet(dmo.FormKodlari);
    dmo.DataModuleCreate();

    // The login window is the main window until a login succeeds; closing it ends the program.
    auto* login = dmo.form<TfrmKivraLogin>();
    QObject::connect(login, &QDialog::rejected, &app, &QCoreApplication::quit);
    login->show();
    return app.exec();
}
