/*
 * Checks how event subscriptions in KIVRAAKSIYONLISTESI become notifications in BILGILENDIRME,
 * first in the database and then through the subscription window. The SQL tests subscribe people,
 * call SP_OLAYBILDIRIMI or insert a row in KIVRAKONTOL, and read the resulting rows back as text
 * joined with bars. The window tests drive TfrmOlayListesi through its two datasets, events above
 * and subscribers below, and then compare the table and the recorded messages. An event has two
 * keys that must not be mixed up: subscriptions refer to its ID, while the procedures take its
 * AKSIYONNO, so ID 4 is event 100.
 */
#include "KaliteTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "quality/TfrmOlayListesi.h"

// Subscribes a person to an event by SQL, as the window would leave it.
#define ABONE(no, sicil)                                                                                     \
    sql(QStringLiteral(                                                                                      \
            "INSERT INTO KIVRAAKSIYONLISTESI (AKSIYONID, SICILNO) SELECT ID, '%2' FROM KIVRAAKSIYON "        \
            "WHERE AKSIYONNO = %1")                                                                          \
            .arg(no)                                                                                         \
            .arg(QStringLiteral(sicil)))

// The seeded events, with the two the section permissions read.
TEST_F(KaliteTest, EventsAreSeededWithThePermissionEvents)
{
    // The whole sorted list is compared as one string, so an added event fails here just as a
    // missing one does.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT AKSIYONNO FROM KIVRAAKSIYON ORDER BY AKSIYONNO"))
                  .join(QLatin1Char(',')),
              QStringLiteral("10,20,30,50,60,70,100,110,121,140,155,156,220,320"));
    EXPECT_EQ(deger(QStringLiteral("SELECT AKSIYON FROM KIVRAAKSIYON WHERE ID = 4")).toString(),
              QStringLiteral("Bakım Talebi Yapıldığında"));
}

// The one fan-out: one notification per subscriber of the event, the source record in the column of the
// event's kind, nothing for an event without subscribers, and an event that notifies nobody refused.
TEST_F(KaliteTest, FanOutPostsOneNotificationPerSubscriber)
{
    // The event number must be a seeded one: ABONE inserts from a SELECT, which adds no row and
    // raises no error when nothing matches.
    ABONE(100, "P1");
    ABONE(100, "P3");
    ABONE(110, "P2");
    ABONE(20, "P3");
    // Only P1 and P3 follow event 100, so two rows are due; P2 on 110 and P3 on 20 must not add
    // more.
    sql(QStringLiteral("EXECUTE PROCEDURE SP_OLAYBILDIRIMI(100, 'Bakim Talebi', 'Bakim', 'Pres 3 arızalı', "
                       "'2026-03-02', 77)"));
    // Nobody follows 155: the call must succeed and leave the two rows above as they are.
    sql(QStringLiteral(
        "EXECUTE PROCEDURE SP_OLAYBILDIRIMI(155, 'Yeni Proforma', 'Siparis', 'P-1', '2026-03-02', 5)"));
    // NULL columns read as empty text, hence 77 followed by three bars. The time of posting
    // differs on each run, so only its presence is tested, as 1.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SICILNO, BILGI, BILGIGRUP, ACIKLAMA, TARIH, BAKIM_TALEP_ID, "
                                      "BAKIM_TAMAM_ID, PROFORMA_KAYIT, IIF(BILGIZAMANI IS NULL, 0, 1) FROM "
                                      "BILGILENDIRME ORDER BY SICILNO")),
              (QStringList{QStringLiteral("P1|Bakim Talebi|Bakim|Pres 3 arızalı|2026-03-02|77|||1"),
                           QStringLiteral("P3|Bakim Talebi|Bakim|Pres 3 arızalı|2026-03-02|77|||1")}));
    // Each event's source column.
    sql(QStringLiteral("DELETE FROM BILGILENDIRME"));
    // An empty description and a NULL date are accepted. The record number moves with the event:
    // 78 lands in BAKIM_TAMAM_ID for 110, and 9 in SATIN_ONAY_ID for 20.
    sql(QStringLiteral("EXECUTE PROCEDURE SP_OLAYBILDIRIMI(110, 'Bakim Tamamlandi', 'Bakim', '', NULL, 78)"));
    sql(QStringLiteral(
        "EXECUTE PROCEDURE SP_OLAYBILDIRIMI(20, 'Satinalma Onayi', 'Satinalma', '', NULL, 9)"));
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT SICILNO, BAKIM_TAMAM_ID, SATIN_ONAY_ID FROM BILGILENDIRME ORDER BY ID")),
              (QStringList{QStringLiteral("P2|78|"), QStringLiteral("P3||9")}));
    // The critical-stock notice of the outside program goes through the same fan-out.
    sql(QStringLiteral("DELETE FROM BILGILENDIRME"));
    ABONE(121, "P2");
    // No procedure is called here; the insert alone must notify P2, with the row's own ID 41 as
    // the source record.
    sql(QStringLiteral(
        "INSERT INTO KIVRAKONTOL (ID, TARIH, KONTOLKODU, HABER) VALUES (41, '2026-03-02', 1, 0)"));
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT SICILNO, BILGI, BILGIGRUP, KIVRAKONTROL_STOKID FROM BILGILENDIRME")),
        QStringList{QStringLiteral("P2|Stok Kritik|Stok|41")});
    QSqlQuery q(dmo_->pData());
    // Event 220 is in the seeded list, so being listed is not enough for the procedure to accept
    // it.
    EXPECT_FALSE(q.exec(QStringLiteral("EXECUTE PROCEDURE SP_OLAYBILDIRIMI(220, 'x', 'y', '', NULL, 1)")));
    // The exception's name is checked too, because a mistyped statement would also make exec fail.
    EXPECT_NE(q.lastError().text().indexOf(QStringLiteral("E_OLAYBILDIRIMI")), -1)
        << q.lastError().text().toStdString();
}

// A subscription carries its event's number whatever it brought; a person subscribes to an event once, so
// nobody is notified twice; the approval procedures count the subscriptions.
TEST_F(KaliteTest, SubscriptionsAreUniqueAndNumberedByTheDatabase)
{
    // ID 7 is event 20, so the 999 sent along must be replaced by 20.
    sql(QStringLiteral(
        "INSERT INTO KIVRAAKSIYONLISTESI (AKSIYONID, SICILNO, AKSIYONNO) VALUES (7, 'P2', 999)"));
    EXPECT_EQ(deger(QStringLiteral("SELECT AKSIYONNO FROM KIVRAAKSIYONLISTESI WHERE SICILNO = 'P2'")).toInt(),
              20);
    EXPECT_GT(deger(QStringLiteral("SELECT ID FROM KIVRAAKSIYONLISTESI WHERE SICILNO = 'P2'")).toInt(), 23);
    QSqlQuery q(dmo_->pData());
    EXPECT_FALSE(
        q.exec(QStringLiteral("INSERT INTO KIVRAAKSIYONLISTESI (AKSIYONID, SICILNO) VALUES (7, 'P2')")));
    EXPECT_NE(q.lastError().text().indexOf(QStringLiteral("UNQ1_KIVRAAKSIYONLISTESI")), -1);
    // The number must follow the event on update as well: ID 6 is event 60.
    sql(QStringLiteral("UPDATE KIVRAAKSIYONLISTESI SET AKSIYONID = 6 WHERE SICILNO = 'P2'"));
    EXPECT_EQ(deger(QStringLiteral("SELECT AKSIYONNO FROM KIVRAAKSIYONLISTESI WHERE SICILNO = 'P2'")).toInt(),
              60);
    // P2's only subscription is now 60, so order approval and the query for 60 give 1, while
    // purchase approval and 220 give 0.
    EXPECT_EQ(cikti(QStringLiteral("SP_SIPARISONAYYETKI('P2')")).toInt(), 1);
    EXPECT_EQ(cikti(QStringLiteral("SP_SATINALMAONAYYETKI('P2')")).toInt(), 0);
    EXPECT_EQ(cikti(QStringLiteral("SP_DOFOLAYYETKI(60, 'P2')")).toInt(), 1);
    EXPECT_EQ(cikti(QStringLiteral("SP_DOFOLAYYETKI(220, 'P2')")).toInt(), 0);
}

// Mode 2: a subscription typed under the chosen event, the person picked; the same person again is refused
// with the message and left on screen. Mode 1 writes nothing.
TEST_F(KaliteTest, EventListMaintainsSubscriptions)
{
    // Stands in for the person picker: it fills in the choice, sets SecimOK and returns 1 as the
    // dialog's result.
    ui_->pencereler[QStringLiteral("TfrmPersonelListe")] = [](QDialog* d) {
        auto* p = static_cast<TfrmPersonelListe*>(d);
        p->SicilNo = QStringLiteral("P3");
        p->Adi = QStringLiteral("Mehmet");
        p->Soyadi = QStringLiteral("Öz");
        p->SecimOK = 1;
        return 1;
    };
    goster<TfrmOlayListesi>(
        QStringLiteral("TfrmOlayListesi"), TfrmOlayListesi::Duzenleme, [&](TfrmOlayListesi* w) {
            // The event has to be located before the append, since the new subscription takes its
            // AKSIYONID from the current event.
            ASSERT_TRUE(w->dtOlaylar->locate(QStringLiteral("AKSIYONNO"), 100));
            ASSERT_TRUE(w->dtSorumlular->append());
            EXPECT_EQ(w->sorumluSec(), QStringLiteral("P3"));
            EXPECT_TRUE(kivra::db::postAlone(w->dtSorumlular));
            EXPECT_EQ(TestIzgara::sutun(w->sorumluIzgara(), 1), QStringList{QStringLiteral("Mehmet")});
            // The duplicate is typed straight into SICILNO, without the picker, so the refusal has
            // to come when the row is posted.
            ASSERT_TRUE(w->dtSorumlular->append());
            w->dtSorumlular->setValue(QStringLiteral("SICILNO"), QStringLiteral("P3"));
            EXPECT_FALSE(kivra::db::postAlone(w->dtSorumlular));
            EXPECT_TRUE(w->dtSorumlular->isEditing());
            // The refused row is still being edited; cancelling drops it, and one subscription
            // remains.
            w->dtSorumlular->cancel();
        });
    EXPECT_EQ(satirlar(QStringLiteral("SELECT AKSIYONID, AKSIYONNO, SICILNO FROM KIVRAAKSIYONLISTESI")),
              QStringList{QStringLiteral("4|100|P3")});
    // The entries are joined because the message is looked for as part of the text, not as a
    // complete entry.
    EXPECT_TRUE(ui_->gosterilenler.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Bu Kişi Bu Olaya Zaten Tanımlıdır...")))
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();

    goster<TfrmOlayListesi>(QStringLiteral("TfrmOlayListesi"), TfrmOlayListesi::Goruntuleme,
                            [](TfrmOlayListesi* w) {
                                ASSERT_TRUE(w->dtOlaylar->locate(QStringLiteral("AKSIYONNO"), 100));
                                EXPECT_EQ(w->dtSorumlular->rowCount(), 1);
                                EXPECT_FALSE(w->sorumluGezgin()->isEnabled());
                                EXPECT_FALSE(w->dtSorumlular->append());
                                EXPECT_FALSE(w->dtSorumlular->remove());
                                EXPECT_EQ(w->sorumluSec(), QString());
                            });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM KIVRAAKSIYONLISTESI")).toInt(), 1);
}

// Maintenance writes under the rights of 3300, also when opened as 3301.
TEST_F(KaliteTest, EventListWritesUnderTheRightsOf3300)
{
    kullaniciP2({3300, 3301}, 3300, {QStringLiteral("EKLE")});
    // The append itself must be refused, before any person is entered.
    goster<TfrmOlayListesi>(QStringLiteral("TfrmOlayListesi"), TfrmOlayListesi::Duzenleme,
                            [](TfrmOlayListesi* w) { EXPECT_FALSE(w->dtSorumlular->append()); });
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz....||")));
}

TEST_F(KaliteTest, EventListIsPictured)
{
    // Subscribed before the window opens, so that the picture shows a filled subscriber grid.
    ABONE(100, "P1");
    ABONE(100, "P2");
    goster<TfrmOlayListesi>(QStringLiteral("TfrmOlayListesi"), TfrmOlayListesi::Duzenleme,
                            [](TfrmOlayListesi* w) {
                                // Moves to event 100, the only one with subscribers here.
                                w->dtOlaylar->locate(QStringLiteral("AKSIYONNO"), 100);
                                ekranVeGoruntusu(w, "kalite-olay-listesi", 150);
                            });
}
