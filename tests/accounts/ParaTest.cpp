#include "ParaTest.h"

// Every instrument posts one ledger row per line: collections on the credit side, payments on the debit
// side; the row follows the line and its header and goes with them.
TEST_F(ParaTest, EveryInstrumentPostsOneLedgerRowPerLine)
{
    for (const Arac& a : araclar()) {
        SCOPED_TRACE(a.tablo);
        const QString k = QString::fromLatin1(a.kaynak);
        const int tahsilat = fis(QStringLiteral("C1"), 0, a.odemeAraci);
        const int id = satir(a, tahsilat, 500);
        ASSERT_NE(id, 0);
        EXPECT_EQ(defter(a, id), QStringList{"C1|500||" + k + "|N-1|TL"});
        const QString tablo = QString::fromLatin1(a.tablo);
        const int ilk = deger(QStringLiteral("SELECT ID FROM CARITICARIHAREKET WHERE %1 = %2")
                                  .arg(QString::fromLatin1(a.kimlik))
                                  .arg(id))
                            .toInt();
        struct Adim {
            const char* ne;
            QString sql;
            QString beklenen;
        };
        const std::vector<Adim> adimlar = {
            {"amount changes", QStringLiteral("UPDATE %1 SET TUTAR = 750 WHERE ID = %2").arg(tablo).arg(id),
             "C1|750||" + k + "|N-1|TL"},
            {"header's account changes",
             QStringLiteral("UPDATE TICARI SET CARIKOD = 'C2' WHERE ID = %1").arg(tahsilat),
             "C2|750||" + k + "|N-1|TL"},
            {"header turns into a payment",
             QStringLiteral("UPDATE TICARI SET ISLEM = 1 WHERE ID = %1").arg(tahsilat),
             "C2||750|" + k + "|N-1|TL"},
        };
        for (const Adim& s : adimlar) {
            SCOPED_TRACE(s.ne);
            QString hata;
            ASSERT_TRUE(yaz(s.sql, {}, &hata)) << hata.toStdString();
            EXPECT_EQ(defter(a, id), QStringList{s.beklenen});
            EXPECT_EQ(deger(QStringLiteral("SELECT ID FROM CARITICARIHAREKET WHERE %1 = %2")
                                .arg(QString::fromLatin1(a.kimlik))
                                .arg(id))
                          .toInt(),
                      ilk);
        }
        // The line keeps its header's account and direction.
        EXPECT_EQ(
            satirlar(QStringLiteral("SELECT MUSTERIKODU, ISLEM FROM %1 WHERE ID = %2").arg(tablo).arg(id)),
            QStringList{QStringLiteral("C2|1")});
        // Nobody deletes the row while its line is there.
        QString hata;
        EXPECT_FALSE(yaz(QStringLiteral("DELETE FROM CARITICARIHAREKET WHERE %1 = %2")
                             .arg(QString::fromLatin1(a.kimlik))
                             .arg(id),
                         {}, &hata));
        EXPECT_TRUE(hata.contains(QStringLiteral("Elle Yazılamaz"))) << hata.toStdString();
        // Deleting the line removes its row; deleting a header removes its lines and their rows.
        ASSERT_TRUE(yaz(QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(tablo).arg(id), {}, &hata))
            << hata.toStdString();
        EXPECT_TRUE(defter(a, id).isEmpty());
        const int odeme = fis(QStringLiteral("C1"), 1, a.odemeAraci);
        const int o = satir(a, odeme, 40);
        EXPECT_EQ(defter(a, o), QStringList{"C1||40|" + k + "|N-1|TL"});
        ASSERT_TRUE(yaz(QStringLiteral("DELETE FROM TICARI WHERE ID = %1").arg(odeme), {}, &hata))
            << hata.toStdString();
        EXPECT_TRUE(defter(a, o).isEmpty());
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tablo)).toInt(), 0);
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM CARITICARIHAREKET")).toInt(), 0);
    // A cash collection of 500 and a bank collection of 500 both credit the account.
    const int n = fis(QStringLiteral("C1"), 0, 1);
    satir(araclar()[0], n, 500);
    const int b = fis(QStringLiteral("C1"), 0, 2);
    satir(araclar()[1], b, 500);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT PARABIRIMI, A, B FROM SP_CARIBAKIYE('C1')")),
              QStringList{QStringLiteral("TL|1100|0")});
    // An account with transactions is not deleted under them.
    QString hata;
    EXPECT_FALSE(yaz(QStringLiteral("DELETE FROM CARIKART WHERE HESAPKODU = 'C1'"), {}, &hata));
}

// A customer's cheque or note received in a collection enters the portfolio; a payment line that passes it
// on marks it used, and it cannot pay a second time until that line is deleted.
TEST_F(ParaTest, PortfolioChequeOrNotePaysOnce)
{
    struct Tur {
        const Arac& arac;
        const char* gorunum;
        const char* musteri;
    };
    const Tur turler[] = {{araclar()[2], "CEKPORTFOYU", "MUSTERICEKI"},
                          {araclar()[3], "SENETPORTFOYU", "MUSTERISENETI"}};
    for (const Tur& t : turler) {
        SCOPED_TRACE(t.arac.tablo);
        const QString tablo = QString::fromLatin1(t.arac.tablo);
        const QString portfoy =
            QStringLiteral("SELECT ID FROM %1 ORDER BY ID").arg(QString::fromLatin1(t.gorunum));
        const int tahsilat = fis(QStringLiteral("C1"), 0, t.arac.odemeAraci);
        const int alinan = satir(t.arac, tahsilat, 1000);
        // A cheque typed as not the customer's stays out.
        const int kendi = satir(t.arac, tahsilat, 5);
        ASSERT_TRUE(yaz(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE ID = %3")
                            .arg(tablo, QString::fromLatin1(t.musteri))
                            .arg(kendi)));
        // A customer's cheque on a payment (passed on) is not in the portfolio either.
        const int odeme = fis(QStringLiteral("C2"), 1, t.arac.odemeAraci);
        const int verilen = satir(t.arac, odeme, 7);
        EXPECT_EQ(satirlar(portfoy), QStringList{QString::number(alinan)});

        // Taken by a payment line: used, out of the portfolio.
        QString hata;
        const int ilk = satir(t.arac, odeme, 1000, QStringLiteral(", PORTFOYID"),
                              QStringLiteral(", %1").arg(alinan), &hata);
        ASSERT_NE(ilk, 0) << hata.toStdString();
        EXPECT_EQ(
            deger(QStringLiteral("SELECT KULLANILDI FROM %1 WHERE ID = %2").arg(tablo).arg(alinan)).toInt(),
            1);
        EXPECT_TRUE(satirlar(portfoy).isEmpty());

        // A second supplier cannot be paid with it.
        const int ikinciOdeme = fis(QStringLiteral("C2"), 1, t.arac.odemeAraci);
        EXPECT_EQ(satir(t.arac, ikinciOdeme, 1000, QStringLiteral(", PORTFOYID"),
                        QStringLiteral(", %1").arg(alinan), &hata),
                  0);
        EXPECT_TRUE(hata.contains(QStringLiteral("Portföy")))
            << hata.toStdString() << "/" << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
        // Nor a collection, nor a cheque outside the portfolio, nor another line moved onto it.
        EXPECT_EQ(satir(t.arac, tahsilat, 1, QStringLiteral(", PORTFOYID"), QStringLiteral(", %1").arg(kendi),
                        &hata),
                  0);
        EXPECT_EQ(satir(t.arac, ikinciOdeme, 1, QStringLiteral(", PORTFOYID"),
                        QStringLiteral(", %1").arg(verilen), &hata),
                  0);
        EXPECT_FALSE(yaz(
            QStringLiteral("UPDATE %1 SET PORTFOYID = %2 WHERE ID = %3").arg(tablo).arg(alinan).arg(verilen),
            {}, &hata));
        // The received cheque is not deleted while a payment passes it on.
        EXPECT_FALSE(yaz(QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(tablo).arg(alinan), {}, &hata));
        EXPECT_TRUE(hata.contains(QStringLiteral("Ödemede Kullanılmış"))) << hata.toStdString();

        // Deleting the payment line frees it; then the second payment takes it.
        ASSERT_TRUE(yaz(QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(tablo).arg(ilk), {}, &hata))
            << hata.toStdString();
        EXPECT_EQ(satirlar(portfoy), QStringList{QString::number(alinan)});
        const int ikinci = satir(t.arac, ikinciOdeme, 1000, QStringLiteral(", PORTFOYID"),
                                 QStringLiteral(", %1").arg(alinan), &hata);
        ASSERT_NE(ikinci, 0) << hata.toStdString();
        // Letting go of it for nothing frees it as well.
        ASSERT_TRUE(
            yaz(QStringLiteral("UPDATE %1 SET PORTFOYID = NULL WHERE ID = %2").arg(tablo).arg(ikinci)));
        EXPECT_EQ(satirlar(portfoy), QStringList{QString::number(alinan)});
        // Deleting the whole payment transaction frees what its lines took.
        ASSERT_TRUE(yaz(
            QStringLiteral("UPDATE %1 SET PORTFOYID = %2 WHERE ID = %3").arg(tablo).arg(alinan).arg(ikinci)));
        EXPECT_TRUE(satirlar(portfoy).isEmpty());
        ASSERT_TRUE(yaz(QStringLiteral("DELETE FROM TICARI WHERE ID = %1").arg(ikinciOdeme), {}, &hata))
            << hata.toStdString();
        EXPECT_EQ(satirlar(portfoy), QStringList{QString::number(alinan)});
    }
}

// Two workstations pass on the same customer's cheque at once: only one payment takes it.
TEST_F(ParaTest, TwoWorkstationsCannotPassOnOneCheque)
{
    const Arac& cek = araclar()[2];
    const int tahsilat = fis(QStringLiteral("C1"), 0, 3);
    const int alinan = satir(cek, tahsilat, 1000);
    const int odemeA = fis(QStringLiteral("C2"), 1, 3);
    const int odemeB = fis(QStringLiteral("C2"), 1, 3);
    const QString ekle = QStringLiteral(
        "INSERT INTO TICARICEK (TICARIID, TUTAR, TARIH, EVRAKNNO, PARABIRIMI, VADE, CEKKESEN, BANKASUBE, "
        "PORTFOYID) VALUES (%1, 1000, '2026-03-02', 'N-2', 'TL', '2026-06-30', 'K', 'B', %2)");
    bool bYazdi = true;
    ikiIstasyon(
        [&](QSqlDatabase a) {
            QSqlQuery q(a);
            ASSERT_TRUE(q.exec(ekle.arg(odemeA).arg(alinan))) << q.lastError().text().toStdString();
        },
        [&](QSqlDatabase b) {
            ASSERT_TRUE(b.transaction());
            QSqlQuery q(b);
            bYazdi = q.exec(ekle.arg(odemeB).arg(alinan));
            if (bYazdi)
                b.commit();
            else
                b.rollback();
        });
    EXPECT_FALSE(bYazdi);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM TICARICEK WHERE PORTFOYID = %1").arg(alinan)).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT KULLANILDI FROM TICARICEK WHERE ID = %1").arg(alinan)).toInt(), 1);
}
