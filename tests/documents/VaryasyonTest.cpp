/*
 * Checks, against a test database, the rules that hang on a document type and group pair: its
 * numbered steps, the people to inform, the rights and the step log. The tests write rows with
 * plain SQL and read back what the database accepted, refused or derived; the copy between pairs
 * and the free distribution go through C++ calls instead. SetUp gives the tests the same PR/KAL
 * details and two further pairs, TL/KAL and TL/URT. The counts and joined strings expected below
 * are worked out from those rows, so a change in SetUp shifts them.
 */
#include "DokumanTest.h"

#include "documents/workflow/rules/VaryasyonAktarma.h"
#include "platform/db/DbErrors.h"

#include <QSqlQuery>

using namespace dokuman;

class VaryasyonTest : public DokumanTest
{
protected:
    // ornekKur comes before the inserts because PR/KAL and the people P1 to P4 are not created
    // here, and the database refuses a detail whose pair or person it does not know.
    void SetUp() override
    {
        DokumanTest::SetUp();
        ornekKur();
        varyasyonEkle(QStringLiteral("TL"), QStringLiteral("KAL"));
        varyasyonEkle(QStringLiteral("TL"), QStringLiteral("URT")); // nothing hangs on it
        // P2 and P4 are the two people to inform for PR/KAL. The copy test expects these two rows
        // to arrive, and the distribution test expects one notice for either of them.
        sql(QStringLiteral("INSERT INTO DOKUMANBILGILENDIRME (DOKUMANTIPI, DOKUMANGRUP, SICILNO) VALUES "
                           "('PR', 'KAL', 'P2')"));
        sql(QStringLiteral("INSERT INTO DOKUMANBILGILENDIRME (DOKUMANTIPI, DOKUMANGRUP, SICILNO) VALUES "
                           "('PR', 'KAL', 'P4')"));
        sql(QStringLiteral(
            "INSERT INTO DOKUMANGUNCELYETKI (DOKUMANTIPI, DOKUMANGRUBU, SICILNO, GUNCELLEMEPERIYODU) "
            "VALUES ('PR', 'KAL', 'P3', 90)"));
        // OKUMA differs from TALEP and YAZDIR, so the copied row reads "P1101" and a flag lost on
        // the way would show in the text.
        sql(QStringLiteral(
            "INSERT INTO DOKUMANYETKILERI (DOKUMANTIPI, DOKUMANGRUP, SICILNO, TALEP, OKUMA, YAZDIR) "
            "VALUES ('PR', 'KAL', 'P1', 1, 0, 1)"));
        // This row gives the draft table something to copy, which makes the expected 0 for Taslak
        // in the copy test meaningful.
        sql(QStringLiteral(
            "INSERT INTO DOKUMANTASLAKYETKI (DOKUMANTIPI, DOKUMANGRUP, SICILNO) VALUES ('PR', 'KAL', 'P4')"));
    }
    // Wraps the query as a derived table and joins its rows with ';' into one string, so a whole
    // result is compared at once. The query must name its column S. LIST over no rows gives NULL,
    // which turns into the empty string expected where nothing was copied.
    QString satirlar(const QString& sorgu)
    {
        return deger(QStringLiteral("SELECT LIST(S, ';') FROM (%1)").arg(sorgu)).toString();
    }
    // Runs a statement that should fail and returns the text a user would read. If the database
    // takes it, the fixed "(kabul edildi)" comes back, which matches no expected message, so a
    // missing rule fails the comparison. An accepted statement keeps its effect on the data.
    QString reddedilen(const QString& statement)
    {
        QSqlQuery q(dmo_->pData());
        if (q.exec(statement)) return QStringLiteral("(kabul edildi)");
        return kivra::db::userMessage(q.lastError(), dmo_->pData());
    }
};

// Each refused insert breaks one rule and is otherwise valid, so the exact message shows which
// rule answered.
TEST_F(VaryasyonTest, StepsAreUniqueHaveAPersonAndHangOnTheirVariation)
{
    // Step 20 already exists in PR/KAL. The name and person given are valid, which leaves the
    // repeated number as the reason for the refusal.
    EXPECT_EQ(
        reddedilen(QStringLiteral("INSERT INTO DOKUMANSURECLERI (DOKUMANTIPI, DOKUMANGRUP, SURECNO, SUREC, "
                                  "SICILNO) VALUES ('PR', 'KAL', 20, 'Tekrar', 'P4')")),
        QStringLiteral(
            "Bu Süreç Sıra No Bu Varyasyonda Zaten Tanımlıdır. Lütfen Başka Bir Süreç Sıra No Giriniz."));
    // Number 40 is free in PR/KAL, so the missing SICILNO is what gets refused here and not a
    // clash of numbers.
    EXPECT_EQ(
        reddedilen(QStringLiteral("INSERT INTO DOKUMANSURECLERI (DOKUMANTIPI, DOKUMANGRUP, SURECNO, SUREC) "
                                  "VALUES ('PR', 'KAL', 40, 'Kişisiz')")),
        QStringLiteral("Süreç Sorumlusu (Sicil No) için Geçerli Bir Değer Tanımlayınız..."));
    EXPECT_EQ(
        reddedilen(QStringLiteral("INSERT INTO DOKUMANSURECLERI (DOKUMANTIPI, DOKUMANGRUP, SURECNO, SICILNO) "
                                  "VALUES ('PR', 'KAL', 0, 'P4')")),
        QStringLiteral("Süreç Sıra No için Sıfırdan Büyük Bir Değer Tanımlayınız..."));
    // TL is a known type, but TL/YOK is not a known pair: the check is on type and group together,
    // not on the type alone.
    EXPECT_EQ(
        reddedilen(QStringLiteral("INSERT INTO DOKUMANSURECLERI (DOKUMANTIPI, DOKUMANGRUP, SURECNO, SICILNO) "
                                  "VALUES ('TL', 'YOK', 10, 'P4')")),
        QStringLiteral("Dokuman Tipi ve Grubu, Tanımlı Bir Dokuman Tip-Grup Varyasyonu Olmalıdır."));
    EXPECT_EQ(
        reddedilen(QStringLiteral("INSERT INTO DOKUMANBILGILENDIRME (DOKUMANTIPI, DOKUMANGRUP, SICILNO) "
                                  "VALUES ('PR', 'KAL', 'KIMSE')")),
        QStringLiteral("Sicil No, Personel Bölümünde Tanımlı Geçerli Bir Değer Olmalıdır."));
    // The same number in another variation is fine; renaming a person follows into the steps.
    sql(QStringLiteral("INSERT INTO DOKUMANSURECLERI (DOKUMANTIPI, DOKUMANGRUP, SURECNO, SICILNO) VALUES "
                       "('TL', 'KAL', 20, 'P4')"));
    // SetUp also put P4 in the inform and draft rows of PR/KAL, so the rename has to get past
    // references in those tables as well as in the steps.
    sql(QStringLiteral("UPDATE PERSONEL SET SICILNO = 'P44' WHERE SICILNO = 'P4'"));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SICILNO FROM DOKUMANSURECLERI WHERE DOKUMANTIPI = 'TL'")).toString(),
        QStringLiteral("P44"));
    // Deleting a variation takes every detail with it.
    sql(QStringLiteral("DELETE FROM DOKUMANSUREC WHERE DOKUMANTIPI = 'PR' AND DOKUMANGRUBU = 'KAL'"));
    // The steps are counted for PR alone because the TL/KAL step added above must survive the
    // delete. The other four tables hold nothing but PR/KAL rows at this point, so their whole
    // count must be 0.
    for (const char* t : {"DOKUMANSURECLERI WHERE DOKUMANTIPI = 'PR'", "DOKUMANBILGILENDIRME",
                          "DOKUMANGUNCELYETKI", "DOKUMANYETKILERI", "DOKUMANTASLAKYETKI"})
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toInt(), 0) << t;
}

// Copies each kind of detail twice from PR/KAL to TL/KAL. Steps are matched by number, so a repeat
// adds nothing, while the people to inform, the update follow-up and the rights are appended again
// on a repeat. The call returns the number of rows added, or -1 when it refuses to run.
TEST_F(VaryasyonTest, CopyFromAnotherVariationOverTheFourTabs)
{
    const Varyasyon kaynak{QStringLiteral("PR"), QStringLiteral("KAL")};
    const Varyasyon hedef{QStringLiteral("TL"), QStringLiteral("KAL")};
    // TL/URT exists but has no details, so it separates "nothing to copy", which returns 0, from
    // "no variation chosen", which returns -1.
    const Varyasyon bos{QStringLiteral("TL"), QStringLiteral("URT")};
    // The target already has step 20 with another person: it stays, the others are added.
    sql(QStringLiteral(
        "INSERT INTO DOKUMANSURECLERI (DOKUMANTIPI, DOKUMANGRUP, SURECNO, SUREC, SICILNO) VALUES "
        "('TL', 'KAL', 20, 'Kendi', 'P4')"));
    // One case: the kind of detail, the two expected counts, and a query with the text it must
    // give once both copies are done.
    struct Durum {
        VaryasyonDetayi tur;
        int ilk, ikinci; // rows appended by the first and the second copy
        const char* sorgu;
        const char* sonuc;
    };
    // For the steps, the source holds 10, 20 and 35 and the target holds its own 20. The first
    // copy adds 10 and 35, giving 2, and the second finds all three numbers taken, giving 0; "20
    // Kendi P4" shows that the target's step was not overwritten. Taslak expects 0 although PR/KAL
    // has a draft row, because that kind is not copied.
    const Durum tablo[] = {
        {VaryasyonDetayi::Surecler, 2, 0,
         "SELECT SURECNO || ' ' || SUREC || ' ' || SICILNO AS S FROM DOKUMANSURECLERI WHERE DOKUMANTIPI = "
         "'TL' "
         "AND DOKUMANGRUP = 'KAL' ORDER BY SURECNO",
         "10 Hazırlayan P1;20 Kendi P4;35 Onaylayan P3"},
        {VaryasyonDetayi::Bilgilendirme, 2, 2,
         "SELECT SICILNO AS S FROM DOKUMANBILGILENDIRME WHERE DOKUMANTIPI = 'TL' ORDER BY SICILNO",
         "P2;P2;P4;P4"},
        {VaryasyonDetayi::GuncelTakip, 1, 1,
         "SELECT SICILNO || ' ' || GUNCELLEMEPERIYODU AS S FROM DOKUMANGUNCELYETKI WHERE DOKUMANTIPI = 'TL'",
         "P3 90;P3 90"},
        {VaryasyonDetayi::Yetkiler, 1, 1,
         "SELECT SICILNO || TALEP || OKUMA || YAZDIR AS S FROM DOKUMANYETKILERI WHERE DOKUMANTIPI = 'TL'",
         "P1101;P1101"},
        {VaryasyonDetayi::Taslak, 0, 0,
         "SELECT SICILNO AS S FROM DOKUMANTASLAKYETKI WHERE DOKUMANTIPI = 'TL'", ""},
    };
    for (const auto& d : tablo) {
        QString hata;
        EXPECT_EQ(varyasyondanAktar(d.tur, kaynak, hedef, &hata), d.ilk) << int(d.tur) << hata.toStdString();
        EXPECT_EQ(varyasyondanAktar(d.tur, kaynak, hedef, &hata), d.ikinci) << int(d.tur);
        // Read after the second copy, so a kind that appends shows its rows doubled, as in
        // "P2;P2;P4;P4".
        EXPECT_EQ(satirlar(QLatin1String(d.sorgu)), QString::fromUtf8(d.sonuc)) << int(d.tur);
        // A source without rows of that kind adds nothing.
        EXPECT_EQ(varyasyondanAktar(d.tur, bos, hedef, &hata), 0) << int(d.tur);
    }
    // Without a target variation nothing is copied.
    QString hata;
    // The empty braces make a target with neither type nor group. The result is -1 and the reason
    // comes back in hata, so a caller must not treat a negative result as a row count.
    EXPECT_EQ(varyasyondanAktar(VaryasyonDetayi::Bilgilendirme, kaynak, {}, &hata), -1);
    EXPECT_EQ(hata, QStringLiteral("Lütfen Önce Bir Dokuman Tip-Grup Varyasyonu Seçiniz..."));
}

// A right holds if either the row for the pair or the bulk row grants it. A per-pair row of zeros
// does not take away what the bulk row gives, which is the case of P3.
TEST_F(VaryasyonTest, RightsArePerVariationOrBulk)
{
    // A document in force of each variation.
    sql(QStringLiteral(
        "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, "
        "YURURLUK, IPTAL, FORMAT, SONRAKISURECNO) VALUES ('A', 'PR', 'KAL', 'A', CURRENT_DATE, 1, 0, 0, "
        "-1)"));
    // B belongs to TL/KAL where A belongs to PR/KAL, so a right on one pair alone gives different
    // answers for the two. Their FORMAT values, 0 and 5, are told apart at the end of the test.
    sql(QStringLiteral(
        "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, "
        "YURURLUK, IPTAL, FORMAT) VALUES ('B', 'TL', 'KAL', 'B', CURRENT_DATE, 1, 0, 5)"));
    // C is not in force and D below is cancelled. Both would add an entry to the active list, so
    // the expected strings, which name A and B alone, also prove that they are left out.
    sql(QStringLiteral(
        "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, "
        "YURURLUK, IPTAL) VALUES ('C', 'TL', 'KAL', 'Not in force', CURRENT_DATE, 0, 0)"));
    sql(QStringLiteral(
        "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, "
        "YURURLUK, IPTAL) VALUES ('D', 'TL', 'KAL', 'Cancelled', CURRENT_DATE, 1, 1)"));
    // SetUp's row for P1 would stand beside the one inserted below for the same pair, so the table
    // is emptied first.
    sql(QStringLiteral("DELETE FROM DOKUMANYETKILERI"));
    // Adds one rights row, either bulk or for the pair tip/KAL; tip is ignored for a bulk row.
    // QString::arg fills the lowest numbered marker first, so tip is passed last although %4
    // stands first in the text.
    auto yetki = [&](const char* sicil, int talep, int okuma, bool toplu, const char* tip = "PR") {
        sql(toplu ? QStringLiteral("INSERT INTO DOKUMANTOPLUYETKILERI (SICILNO, TALEP, OKUMA, YAZDIR) VALUES "
                                   "('%1', %2, %3, 0)")
                        .arg(QLatin1String(sicil))
                        .arg(talep)
                        .arg(okuma)
                  : QStringLiteral(
                        "INSERT INTO DOKUMANYETKILERI (DOKUMANTIPI, DOKUMANGRUP, SICILNO, TALEP, OKUMA, "
                        "YAZDIR) VALUES ('%4', 'KAL', '%1', %2, %3, 0)")
                        .arg(QLatin1String(sicil))
                        .arg(talep)
                        .arg(okuma)
                        .arg(QLatin1String(tip)));
    };
    yetki("P1", 1, 1, false); // per variation PR/KAL only
    yetki("P2", 1, 1, true);  // bulk only
    yetki("P3", 0, 0, false); // both, per-variation row grants nothing
    yetki("P3", 1, 1, true);
    yetki("P4", 0, 0, false); // neither grants
    yetki("P4", 0, 0, true);
    struct Beklenen {
        const char* sicil;
        int talepPR, talepTL;
        const char* okuma; // OK of A and B
    };
    // P1 may read A but not B, because the right is on PR/KAL alone: "A1;B0". P2's bulk right
    // covers both. YOK has no rights row at all and still gets both documents listed, with 0,
    // rather than an empty list.
    const Beklenen tablo[] = {{"P1", 1, 0, "A1;B0"},
                              {"P2", 1, 1, "A1;B1"},
                              {"P3", 1, 1, "A1;B1"},
                              {"P4", 0, 0, "A0;B0"},
                              {"YOK", 0, 0, "A0;B0"}};
    for (const auto& b : tablo) {
        const QString s = QLatin1String(b.sicil);
        EXPECT_EQ(
            deger(QStringLiteral("SELECT TAL FROM SP_D_DOKUMANYETKILERI('PR', 'KAL', '%1')").arg(s)).toInt(),
            b.talepPR)
            << b.sicil;
        EXPECT_EQ(
            deger(QStringLiteral("SELECT TAL FROM SP_D_DOKUMANYETKILERI('TL', 'KAL', '%1')").arg(s)).toInt(),
            b.talepTL)
            << b.sicil;
        EXPECT_EQ(
            satirlar(
                QStringLiteral("SELECT TRIM(DOKUMANKODU) || OK AS S FROM SP_DOKUMANAKTIFLISTE('%1')").arg(s)),
            QLatin1String(b.okuma))
            << b.sicil;
    }
    // Pairs the two formats with their captions: 0, on A, reads "Dokuman" and 5, on B, reads
    // "Tablo".
    EXPECT_EQ(satirlar(QStringLiteral("SELECT TRIM(FORMATTANIMI) AS S FROM SP_DOKUMANAKTIFLISTE('P1')")),
              QStringLiteral("Dokuman;Tablo"));
}

// Follows one log row through insert, refused changes, closing by procedure and the deletion of
// its document.
TEST_F(VaryasyonTest, StepLogIsInsertOnly)
{
    sql(QStringLiteral(
        "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI) "
        "VALUES ('A', 'PR', 'KAL', 'A', CURRENT_DATE)"));
    const int dok = deger(QStringLiteral("SELECT ID FROM DOKUMANLAR")).toInt();
    const QString uzun =
        QStringLiteral("Kalite Kontrol Müdür SÜREÇ TAMAMLANMIŞTIR ve YÜRÜRLÜĞE GİRMİŞTİR....");
    // The time given is deliberately old. The year read back must be later than 2000, which shows
    // that the value sent by the client is replaced on insert.
    sql(QStringLiteral(
            "INSERT INTO DOKUMANHISTRORY (DOKUMANID, SICILNO, SUREC, SURECSIRANO, SONRAKISURECNO, "
            "SURECACIKLAMA, ISLEMYAPAN, ZAMAN) VALUES (%1, 'P1', 'Kalite Kontrol Müdür', 10, 20, '%2', 'P1', "
            "'2000-01-01')")
            .arg(dok)
            .arg(uzun));
    // The server's clock, the whole line and the whole step name are kept.
    EXPECT_GT(deger(QStringLiteral("SELECT EXTRACT(YEAR FROM ZAMAN) FROM DOKUMANHISTRORY")).toInt(), 2000);
    EXPECT_EQ(deger(QStringLiteral("SELECT SURECACIKLAMA FROM DOKUMANHISTRORY")).toString(), uzun);
    EXPECT_EQ(deger(QStringLiteral("SELECT SUREC FROM DOKUMANHISTRORY")).toString(),
              QStringLiteral("Kalite Kontrol Müdür"));
    const QString yasak = QStringLiteral("Dokuman Süreç Geçmişi Kayıtları Değiştirilemez ve Silinemez...");
    EXPECT_TRUE(reddedilen(QStringLiteral("UPDATE DOKUMANHISTRORY SET SICILNO = 'P2'")).contains(yasak));
    // Setting the closing flag directly, together with a note, is refused too; the closing below
    // goes through PR_D_HISTORY_OK.
    EXPECT_TRUE(
        reddedilen(QStringLiteral("UPDATE DOKUMANHISTRORY SET SURECOK = 1, ACIKLAMA = 'x'")).contains(yasak));
    EXPECT_TRUE(reddedilen(QStringLiteral("DELETE FROM DOKUMANHISTRORY")).contains(yasak));
    // A row belongs to a document or a revision request, not both and not neither.
    EXPECT_EQ(reddedilen(QStringLiteral("INSERT INTO DOKUMANHISTRORY (SICILNO) VALUES ('P1')")),
              QStringLiteral("Süreç Geçmişi Kaydı Bir Dokumana veya Bir Revizyon Talebine Ait Olmalıdır."));
    // Closing a step is the one change allowed; it closes the open steps of that record only.
    sql(QStringLiteral("INSERT INTO DOKUMANHISTRORY (REVIZYONID, SICILNO) VALUES (%1, 'P1')").arg(dok));
    // The same number now stands as DOKUMANID in one row and as REVIZYONID in the other. Closing
    // by number alone would hit both, so the 1 and 0 expected below prove that the procedure looks
    // at the right column.
    sql(QStringLiteral("EXECUTE PROCEDURE PR_D_HISTORY_OK(%1, 'P2', 20, 0, 20, 'P3', 0)").arg(dok));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SURECOK FROM DOKUMANHISTRORY WHERE DOKUMANID = %1").arg(dok)).toInt(),
        1);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SURECOK FROM DOKUMANHISTRORY WHERE REVIZYONID = %1").arg(dok)).toInt(),
        0);
    // The log outlives nothing it refers to by force: deleting the document is not blocked by it.
    sql(QStringLiteral("DELETE FROM DOKUMANLAR WHERE ID = %1").arg(dok));
    // Both rows remain, the document's own and the revision's, so deleting a document does not
    // remove its history.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANHISTRORY")).toInt(), 2);
}

// The last argument chooses the kind of notice: 1 posts a new publication with the id in
// DOKUMAN_ID, 0 posts a revision with the id in REVIZYON_ID.
TEST_F(VaryasyonTest, FreeDistributionInformsTheMatrix)
{
    sql(QStringLiteral(
        "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, "
        "REVIZYONNO) VALUES ('A', 'PR', 'KAL', 'Ana Prosedür', CURRENT_DATE, 2)"));
    const int dok = deger(QStringLiteral("SELECT ID FROM DOKUMANLAR")).toInt();
    ASSERT_TRUE(dmo_->SerbestDokumanDagitim(QStringLiteral("PR"), QStringLiteral("KAL"), QStringLiteral("A"),
                                            dok, 1));
    // The receivers P2 and P4 come from SetUp's inform rows and the trailing 2 from the document's
    // REVIZYONNO. A single arg call fills both %1 markers in the expected text.
    EXPECT_EQ(
        satirlar(
            QStringLiteral("SELECT SICILNO || '|' || BILGI || '|' || BILGIGRUP || '|' || DOKUMAN_ID || '|' "
                           "|| REVIZYONNO AS S FROM BILGILENDIRME ORDER BY SICILNO")),
        QStringLiteral("P2|Yeni Dokuman Yayını|DOKUMAN|%1|2;P4|Yeni Dokuman Yayını|DOKUMAN|%1|2").arg(dok));
    ASSERT_TRUE(dmo_->SerbestDokumanDagitim(QStringLiteral("PR"), QStringLiteral("KAL"), QStringLiteral("A"),
                                            dok, 0));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE BILGI = 'Dokuman Revizyonu' AND "
                                   "REVIZYON_ID = %1")
                        .arg(dok))
                  .toInt(),
              2);
    // A variation without people to inform posts nothing.
    ASSERT_TRUE(dmo_->SerbestDokumanDagitim(QStringLiteral("TL"), QStringLiteral("URT"), QStringLiteral("A"),
                                            dok, 1));
    // Two publication and two revision notices make 4. The call for TL/URT succeeded without
    // adding to them, so having nobody to inform is not an error.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME")).toInt(), 4);
}
