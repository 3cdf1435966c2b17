#include "AltSistemler.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Engine.h"
#include "platform/desktop/QuitSignals.h"
#include "shell/AltSistemKaydi.h"
#include "shell/Dmo.h"
#include "shell/TfrmKivraLogin.h"
#include "shell/TfrmKivraMenu.h"
#include "shell/UiService.h"
#include "shell/Uygulama.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QStandardPaths>

namespace
{

// Seconds the start waits for another process that holds the database engine.
constexpr int kMotorBeklemeMs = 10000;

// Ends the program in order after SIGTERM or SIGINT, whatever window is up.
void sinyalleKapat()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<TfrmKivraMenu*>(w)) {
            menu->DisaridanKapat();
            QCoreApplication::exit(0); // also when the menu was already closing
            return;
        }
    // Before a login: nothing to write but the open edits to drop and the connections to close.
    for (QWidget* w : QApplication::topLevelWidgets())
        for (auto* ds : w->findChildren<kivra::db::DataSet*>())
            ds->cancel();
    for (const QString& name : QSqlDatabase::connectionNames())
        kivra::db::closeConnection(name);
    QCoreApplication::exit(0);
}

int calistir(QApplication& app)
{
    TDmo dmo;
    if (!kivra::db::waitForEngine(kMotorBeklemeMs, kivra::desktop::quitRequested)) {
        if (!kivra::desktop::quitRequested()) dmo.ui().error(kivra::db::engineBusyMessage());
        return kivra::desktop::quitRequested() ? 0 : 1;
    }
    AltSistemKaydi kayit{dmo.formlar(), dmo.FormKodlari, dmo.Serit, &dmo.ParametreSayfalari};
    altSistemleriKaydet(kayit);
    if (kivra::desktop::quitRequested()) return 0;
    dmo.DataModuleCreate();
    if (kivra::desktop::quitRequested()) return 0;

    // The login window is the main window until a login succeeds; closing it ends the program.
    auto* login = dmo.form<TfrmKivraLogin>();
    QObject::connect(login, &QDialog::rejected, &app, &QCoreApplication::quit);
    login->show();
    return kivra::desktop::quitRequested() ? 0 : app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    uygulamayiHazirla(app);

    // Several Kivra processes on this machine may open one database file.
    kivra::db::useSharedEmbeddedEngine(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/firebird"));
    // SIGTERM and SIGINT end the program on its main thread; the engine is stopped once, at the end.
    kivra::db::keepEngineFromSignals();
    kivra::desktop::onQuitSignal(&app, sinyalleKapat);

    const int kod = calistir(app);
    for (const QString& name : QSqlDatabase::connectionNames())
        kivra::db::closeConnection(name);
    kivra::db::shutDownEngine();
    return kod;
}
