// Times the opening of the notification window and of the main window's notification panel on
// 50,000 notification rows of which 200 belong to the user (100 of them unread).
#include "BenchVeritabani.h"
#include "organisation/BilgilendirmePaneli.h"
#include "organisation/OrganisationKayit.h"
#include "organisation/TfrmGorevim.h"
#include "shell/Dmo.h"
#include "shell/rules/VeritabaniOlusturucu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Set before TDmo exists, so that whatever is looked up under HOME from here on lands in the
    // temporary folder and not in the user's own.
    qputenv("HOME", dir.path().toUtf8());
    TDmo dmo;
    if (!benchVeritabani(dmo, dir.path())) return 1;
    // The windows have to be registered before dmo.form is asked for one below.
    organizasyonPencereleriniKaydet(dmo.formlar());
    // No login takes place, so the session is filled in by hand. S0 has to match a SICILNO written
    // by the block below.
    dmo.Oturum.SuperKullanici = 1;
    dmo.Oturum.KullaniciSicilNo = QStringLiteral("S0");

    // 250 persons; the user S0 gets every 250th row.
    QSqlDatabase db = dmo.pData();
    QSqlQuery q(db);
    const char* blok = R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < 250) DO BEGIN
    INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES ('1980-01-01', 'S' || :I, 'Ad' || :I, 'Soyad' || :I, '2020-01-01');
    I = I + 1;
  END
  I = 0;
  WHILE (I < 50000) DO BEGIN
    INSERT INTO BILGILENDIRME (SICILNO, BILGIGRUP, BILGI, ACIKLAMA, TARIH, BILGIZAMANI, OK, OKU)
    VALUES ('S' || MOD(:I, 250), 'DOF', 'DOF Faaliyeti Acildi', 'Düzeltici faaliyet ' || :I, CURRENT_DATE,
            DATEADD(-:I MINUTE TO CURRENT_TIMESTAMP), MOD(:I / 250, 3) / 2, MOD(:I / 250, 2));
    I = I + 1;
  END
END)";
    if (!q.exec(QString::fromUtf8(blok))) {
        std::fprintf(stderr, "rows could not be written: %s\n", qPrintable(q.lastError().text()));
        return 1;
    }
    // Firebird does not refresh an index's selectivity as rows are inserted. Recomputing it after
    // the bulk insert lets the optimizer choose its plans from the real distribution.
    q.exec(QStringLiteral("SET STATISTICS INDEX BILGILENDIRME_IDX1"));
    q.exec(QStringLiteral("SET STATISTICS INDEX BILGILENDIRME_IDX2"));

    // Runs `is` the given number of times, prints the average and the best, and returns the
    // average. The row count printed is the one from the last run.
    auto olc = [](const char* ad, int tekrar, const std::function<int()>& is) {
        double enIyi = 1e9, toplam = 0;
        int satir = 0;
        for (int i = 0; i < tekrar; ++i) {
            QElapsedTimer t;
            t.start();
            satir = is();
            const double ms = t.nsecsElapsed() / 1e6;
            enIyi = qMin(enIyi, ms);
            toplam += ms;
        }
        std::printf("%-44s %4d rows  avg %.1f ms, best %.1f ms\n", ad, satir, toplam / tekrar, enIyi);
        return toplam / tekrar;
    };

    // The window is constructed here, ahead of the timer, so the first show is timed without it.
    auto* gorevim = dmo.form<TfrmGorevim>();
    double gorevimMs = 0, panelMs = 0;
    {
        QElapsedTimer t;
        t.start();
        gorevim->show(); // show: rights, position, the dataset opened with the filter in force
        // Runs the events that show() has posted, so the work they cause falls inside the measured
        // time.
        QCoreApplication::processEvents();
        gorevimMs = t.nsecsElapsed() / 1e6;
        std::printf("%-44s %4d rows  %.1f ms\n", "İş ve Görevlerim (first show)",
                    gorevim->dtGorevim()->rowCount(), gorevimMs);
        gorevim->close();
    }
    // Keeps the worse of the first show and the ten-run average, so a slow first opening cannot
    // hide behind faster repeats.
    gorevimMs = qMax(gorevimMs, olc("İş ve Görevlerim (filter: all rows)", 10, [&] {
                         gorevim->ApplyInboxFilter(0);
                         return gorevim->dtGorevim()->rowCount();
                     }));
    // This figure is printed only; the limit below looks at the first show and the unfiltered
    // list.
    olc("İş ve Görevlerim (filter: unread, not done)", 10, [&] {
        gorevim->ApplyInboxFilter(7);
        return gorevim->dtGorevim()->rowCount();
    });

    BilgilendirmePaneli panel;
    {
        QElapsedTimer t;
        t.start();
        panel.show();
        QCoreApplication::processEvents();
        panelMs = t.nsecsElapsed() / 1e6;
        std::printf("%-44s %4d rows  %.1f ms\n", "Sistem Bilgilendirmeleri (first show)",
                    panel.dtGorev()->rowCount(), panelMs);
    }
    // The panel is closed first so that setOpen(true) has something to open; each run's time
    // covers both calls.
    panelMs = qMax(panelMs, olc("Sistem Bilgilendirmeleri (slide out)", 10, [&] {
                       panel.setOpen(false);
                       panel.setOpen(true);
                       return panel.dtGorev()->rowCount();
                   }));
    // Both windows must stay under the limit. Being over it gives exit code 2, while a failed
    // setup gives 1.
    const bool ok = gorevimMs < 300 && panelMs < 300;
    std::printf("50,000 notification rows, 200 of the user: %s (limit 300 ms)\n", ok ? "within" : "OVER");
    return ok ? 0 : 2;
}
