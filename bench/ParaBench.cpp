// Times the opening of the collections window and of the cheque portfolio on 30,000 cash collections
// (one line and one ledger row each) and 20,000 customers' cheques waiting in the portfolio.
#include "BenchVeritabani.h"
#include "app/AltSistemler.h"
#include "commercial/TfrmPortfoyCekSenet.h"
#include "commercial/TfrmTicari.h"
#include "shell/AltSistemKaydi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

// Fills a temporary database with one EXECUTE BLOCK, commits it, then opens the two windows and
// times each from show() until the pending events are done. altSistemleriKaydet runs before the
// first form is asked for. The goals are printed but do not change the exit code, which is 1 only
// when the database or its rows cannot be made.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Unbuffered output shows each line at once, even if a later step crashes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir dir;
    qputenv("HOME", dir.path().toUtf8());
    TDmo dmo;
    if (!benchVeritabani(dmo, dir.path())) return 1;
    AltSistemKaydi kayit{dmo.formlar(), dmo.FormKodlari, dmo.Serit};
    altSistemleriKaydet(kayit);
    dmo.Oturum.SuperKullanici = 1;

    QElapsedTimer t;
    t.start();
    QSqlDatabase db = dmo.pData();
    QSqlQuery q(db);
    db.transaction();
    // H takes a new generator value for each collection and ties its cash line to it, while the
    // 20,000 cheques all hang from one TICARI row. MOD spreads the rest: 30,000 collections over
    // 300 customers make 100 each, and cheque due dates run from today to 364 days ahead.
    const char* blok = R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE H INTEGER;
BEGIN
  WHILE (I < 300) DO BEGIN
    INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C' || :I, 'Cari ' || :I);
    I = I + 1;
  END
  I = 0;
  WHILE (I < 30000) DO BEGIN
    H = GEN_ID(GEN_TICARI_ID, 1);
    INSERT INTO TICARI (ID, CARIKOD, TARIH, ISLEMKAYNAGI, ISLEM, EVRAKNO)
    VALUES (:H, 'C' || MOD(:I, 300), DATEADD(MOD(:I, 700) DAY TO DATE '2025-01-01'), 'Nakit', 0, 'T-' || :I);
    INSERT INTO TICARINAKITHAREKET (TICARIID, TUTAR, TARIH, EVRAKNO) VALUES (:H, 100 + MOD(:I, 50), CURRENT_DATE, 'T-' || :I);
    I = I + 1;
  END
  I = 0;
  H = GEN_ID(GEN_TICARI_ID, 1);
  INSERT INTO TICARI (ID, CARIKOD, TARIH, ISLEMKAYNAGI, ISLEM) VALUES (:H, 'C1', CURRENT_DATE, 'Çek', 0);
  WHILE (I < 20000) DO BEGIN
    INSERT INTO TICARICEK (TICARIID, TUTAR, TARIH, EVRAKNNO, PARABIRIMI, VADE, CEKKESEN, BANKASUBE, MUSTERICEKI)
    VALUES (:H, 1000, CURRENT_DATE, 'C-' || :I, 'TL', DATEADD(MOD(:I, 365) DAY TO CURRENT_DATE), 'Kesen ' || :I, 'Banka', 1);
    I = I + 1;
  END
END)";
    if (!q.exec(QString::fromUtf8(blok)) || !db.commit()) {
        std::fprintf(stderr, "rows could not be written: %s\n", qPrintable(q.lastError().text()));
        return 1;
    }
    std::printf("30,000 collections and 20,000 portfolio cheques made in %.1f s\n", t.nsecsElapsed() / 1e9);

    auto* ticari = dmo.form<TfrmTicari>();
    // Set before show(), so the window is already in cash collection mode when its first show is
    // timed.
    ticari->IslemTipi = 1;
    ticari->OdemeAraci = 1;
    t.restart();
    ticari->show(); // no entry right: timed directly
    QCoreApplication::processEvents();
    std::printf("%-40s %6d rows  %.1f ms (goal < 1000 ms)\n", "Nakit Tahsilat (first show)",
                ticari->dtTicari->rowCount(), t.nsecsElapsed() / 1e6);
    // Done before the timer restarts, so that only the move itself and the events it queues are
    // measured.
    ticari->dtTicari->cancel(); // the new transaction the window started
    t.restart();
    ticari->dtTicari->first();
    QCoreApplication::processEvents();
    std::printf("%-40s %6d rows  %.1f ms\n", "move to another transaction", ticari->dtNakit->rowCount(),
                t.nsecsElapsed() / 1e6);
    ticari->close();

    auto* portfoy = dmo.form<TfrmPortfoyCekSenet>();
    portfoy->GirisModu = 1;
    t.restart();
    portfoy->show(); // no entry right: timed directly
    QCoreApplication::processEvents();
    std::printf("%-40s %6d rows  %.1f ms (goal < 1000 ms)\n", "Çek-Senet Listesi (first show)",
                portfoy->liste()->rowCount(), t.nsecsElapsed() / 1e6);
    portfoy->close();
    return 0;
}
