// Times a start of the program up to the login window waiting for input: the process is started, the
// data module opens both databases (made by a first start before the timing) and the login window is
// shown. Prints each run and the slowest (target under 1 s).
#include "app/AltSistemler.h"
#include "shell/AltSistemKaydi.h"
#include "shell/Dmo.h"
#include "shell/TfrmKivraLogin.h"
#include "shell/Uygulama.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace
{

// The start of app/main.cpp, up to the shown login window.
int programBaslat(int argc, char** argv)
{
    QElapsedTimer adim;
    adim.start();
    const auto yaz = [&](const char* ne) {
        if (qEnvironmentVariableIsSet("KIVRA_ADIMLAR"))
            std::fprintf(stderr, "  %-28s %6.0f ms\n", ne, adim.nsecsElapsed() / 1e6);
    };
    QApplication app(argc, argv);
    yaz("application");
    uygulamayiHazirla(app);
    yaz("translations and theme");
    TDmo dmo;
    yaz("data module");
    AltSistemKaydi kayit{dmo.formlar(), dmo.FormKodlari, dmo.Serit};
    altSistemleriKaydet(kayit);
    yaz("registrations");
    dmo.DataModuleCreate();
    yaz("databases open");
    auto* login = dmo.form<TfrmKivraLogin>();
    login->show();
    yaz("login window shown");
    QTimer::singleShot(0, [&] {
        std::printf("hazir %d %.0f\n", int(dmo.pData().isOpen() && dmo.pConfig().isOpen()),
                    1000.0 * double(std::clock()) / CLOCKS_PER_SEC);
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (argc > 1 && qstrcmp(argv[1], "--baslat") == 0) return programBaslat(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    double islemci = 0;
    const auto calistir = [&](double* ms) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--baslat")});
        QByteArray cikti;
        while (!cikti.contains('\n') && p.waitForReadyRead(60000))
            cikti += p.readAllStandardOutput();
        *ms = t.nsecsElapsed() / 1e6;
        p.waitForFinished(60000);
        islemci = cikti.split(' ').value(2).trimmed().toDouble();
        return cikti.startsWith("hazir 1");
    };
    double ms = 0;
    if (!calistir(&ms)) {
        std::fprintf(stderr, "the first start did not open both databases\n");
        return 1;
    }
    std::printf("first start (creates both databases): %.0f ms\n", ms);
    double enKotu = 0;
    for (int i = 0; i < 5; ++i) {
        if (!calistir(&ms)) return 1;
        std::printf("start to login window: %.0f ms (processor time %.0f ms)\n", ms, islemci);
        enKotu = qMax(enKotu, ms);
    }
    std::printf("cold start to login window: worst %.0f ms (target < 1000 ms)\n", enKotu);
    return enKotu < 1000 ? 0 : 2;
}
