#include "AltSistemler.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/desktop/QuitSignals.h"
#include "shell/AltSistemKaydi.h"
#include "shell/Dmo.h"
#include "shell/TfrmKivraLogin.h"
#include "shell/TfrmKivraMenu.h"
#include "shell/Uygulama.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    uygulamayiHazirla(app);

    // Several Kivra processes on this machine may open one database file.
    kivra::db::useSharedEmbeddedEngine(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/firebird"));

    // Before the database engine loads: it leaves SIGTERM and SIGINT to the program when a handler is set.
    kivra::desktop::onQuitSignal(&app, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<TfrmKivraMenu*>(w)) {
                menu->DisaridanKapat();
                return;
            }
        // Before a login: nothing to write but the open edits to drop and the connections to close.
        for (QWidget* w : QApplication::topLevelWidgets())
            for (auto* ds : w->findChildren<kivra::db::DataSet*>())
                ds->cancel();
        for (const QString& name : QSqlDatabase::connectionNames())
            QSqlDatabase::database(name, false).close();
        QCoreApplication::exit(0);
    });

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
