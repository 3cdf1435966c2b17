#include "RevizyonTest.h"

#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "documents/workflow/rules/SurecMotoru.h"
#include "platform/db/Connection.h"
#include "platform/db/TransactionScope.h"

using namespace dokuman;

using namespace ornekSurec;

class RevizyonMotoruTest : public RevizyonTest
{
protected:
    void durumaGetir(int rid, const QString& durum)
    {
        sql(QStringLiteral("UPDATE DOKUMANREVIZYON SET %1 WHERE ID = %2").arg(durum).arg(rid));
    }
    QString adimlar(int rid)
    {
        return deger(QStringLiteral(
                         "SELECT COALESCE(SURECNO, -9) || '/' || COALESCE(SURECSICILNO, '') || '/' || "
                         "COALESCE(SURECTANIMI, '') || '>' || COALESCE(SONRAKISURECNO, -9) || '/' || "
                         "COALESCE(SONRAKISICILNO, '') || '/' || COALESCE(SONRAKISURECTANIMI, '') || "
                         "'|' || YURURLUK || IPTAL FROM DOKUMANREVIZYON WHERE ID = %1")
                         .arg(rid))
            .toString();
    }
    // The last log row of a request: SICILNO, SONRAKISICILNO, SUREC, SONRAKISUREC, SURECSIRANO,
    // SONRAKISURECNO, line, BEKLEME/IADE, ISLEMYAPAN.
    QString sonLog(int rid)
    {
        return deger(QStringLiteral(
                         "SELECT FIRST 1 COALESCE(SICILNO, '') || ';' || COALESCE(SONRAKISICILNO, '') || ';' "
                         "|| "
                         "COALESCE(SUREC, '') || ';' || COALESCE(SONRAKISUREC, '') || ';' || "
                         "COALESCE(SURECSIRANO, '') || ';' || COALESCE(SONRAKISURECNO, '') || ';' || "
                         "SURECACIKLAMA || ';' || BEKLEME || '/' || IADE || ';' || ISLEMYAPAN FROM "
                         "DOKUMANHISTRORY WHERE REVIZYONID = %1 AND DOKUMANID IS NULL ORDER BY ID DESC")
                         .arg(rid))
            .toString();
    }
    SurecIslemTalebi talep(int rid, int mod, SurecIslemi islem, const QString& kim)
    {
        SurecIslemTalebi t;
        t.dokumanId = rid;
        t.revizyon = true;
        t.girisModu = mod;
        t.islem = islem;
        t.kullanici = kim;
        return t;
    }
};

// The revision steps from every state the road passes, with where they differ from the validity steps:
// a return goes back to the request (step 0) and only there is refused, the hold row names the pending
// step without closing the log, a cancel leaves a note, and a requester who is not the first step's
// person only hands the request on.
TEST_F(RevizyonMotoruTest, TransitionTable)
{
    const QString talepte = QStringLiteral("0/P4/>10/P1/") + HAZ + QStringLiteral("|00");
    const QString bekliyor20 =
        QStringLiteral("10/P1/") + HAZ + QStringLiteral(">20/P2/") + KKM + QStringLiteral("|00");
    const QString bekliyor35 =
        QStringLiteral("20/P2/") + KKM + QStringLiteral(">35/P3/") + ONY + QStringLiteral("|00");
    struct Durum {
        const char* ad;
        QString once; // SQL SET of the working copy, empty: as opened
        int mod;
        SurecIslemi islem;
        const char* kim;
        SurecIslemSonucu::Durum durum;
        QString sonra;
        QString log; // empty: no row written
        QString mesaj;
    };
    const QString set20 =
        QStringLiteral("SURECNO = 10, SURECSICILNO = 'P1', SURECTANIMI = '%1', SONRAKISURECNO "
                       "= 20, SONRAKISICILNO = 'P2', SONRAKISURECTANIMI = '%2'")
            .arg(HAZ, KKM);
    const QString set35 =
        QStringLiteral("SURECNO = 20, SURECSICILNO = 'P2', SURECTANIMI = '%1', SONRAKISURECNO "
                       "= 35, SONRAKISICILNO = 'P3', SONRAKISURECTANIMI = '%2'")
            .arg(KKM, ONY);
    const QList<Durum> durumlar{
        {"requester hands on",
         {},
         4,
         SurecIslemi::Ilet,
         "P4",
         SurecIslemSonucu::Tamam,
         talepte,
         QStringLiteral("P4;P1;;%1;0;10;%1 SÜRECİNE İLETİLMİŞTİR...;0/0;P4").arg(HAZ),
         QStringLiteral("İşleminiz Sonraki Sürece İletilmiştir..")},
        {"requester returns at step 0",
         {},
         4,
         SurecIslemi::Iade,
         "P4",
         SurecIslemSonucu::IlkSurec,
         talepte,
         {},
         QStringLiteral("Ilk Süreç Olduğu İçin İade Edilemez....")},
        {"someone else in mode 4",
         {},
         4,
         SurecIslemi::Ilet,
         "P2",
         SurecIslemSonucu::Yetkisiz,
         talepte,
         {},
         SurecMotoru::yetkisizMesaji()},
        {"first step forwards once the requester did", QStringLiteral("SUNULDU = 1"), 6, SurecIslemi::Ilet,
         "P1", SurecIslemSonucu::Tamam, bekliyor20,
         QStringLiteral("P1;P2;%1;%2;10;20;%2 SÜRECİNE İLETİLMİŞTİR...;0/0;P1").arg(HAZ, KKM),
         QStringLiteral("İşleminiz Sonraki Sürece İletilmiştir..")},
        {"requester in mode 6 is not the step",
         {},
         6,
         SurecIslemi::Ilet,
         "P4",
         SurecIslemSonucu::Yetkisiz,
         talepte,
         {},
         SurecMotoru::yetkisizMesaji()},
        {"second step forwards", set20, 6, SurecIslemi::Ilet, "P2", SurecIslemSonucu::Tamam, bekliyor35,
         QStringLiteral("P2;P3;%1;%2;20;35;%2 SÜRECİNE İLETİLMİŞTİR...;0/0;P2").arg(KKM, ONY),
         QStringLiteral("İşleminiz Sonraki Sürece İletilmiştir..")},
        {"second step returns to the request", set20, 6, SurecIslemi::Iade, "P2", SurecIslemSonucu::Tamam,
         QStringLiteral("0/P4/>10/P1/") + HAZ + QStringLiteral("|00"),
         QStringLiteral("P2;P1;%1;%2;20;10;%2 SÜRECİNE İADE EDİLMİŞTİR...;0/1;P2").arg(KKM, HAZ),
         QStringLiteral("İşleminiz Önceki Sürece İletilmiştir.")},
        {"third step returns", set35, 6, SurecIslemi::Iade, "P3", SurecIslemSonucu::Tamam, bekliyor20,
         QStringLiteral("P3;P2;%1;%2;35;20;%2 SÜRECİNE İADE EDİLMİŞTİR...;0/1;P3").arg(ONY, KKM),
         QStringLiteral("İşleminiz Önceki Sürece İletilmiştir.")},
        {"hold names the pending step", set20, 6, SurecIslemi::Beklet, "P2", SurecIslemSonucu::Tamam,
         bekliyor20,
         QStringLiteral("P1;P2;%1;%2;20;;%2 SÜRECİNDE BEKLEMEYE ALINMIŞTIR...;1/0;P2").arg(HAZ, KKM),
         QStringLiteral("Beklemeye Alınmıştır...")},
        {"cancel leaves a note", set20, 6, SurecIslemi::IptalEt, "P2", SurecIslemSonucu::Tamam,
         QStringLiteral("10/P1/") + HAZ + QStringLiteral(">20/P2/") + KKM + QStringLiteral("|01"),
         QStringLiteral("P2;;;;20;;%1 SÜRECİNDE TALEP İPTAL EDİLMİŞTİR.....;0/0;P2").arg(KKM),
         QStringLiteral("İşleminiz iptal Edilmiştir...")},
        {"the requester cancels before anyone acted",
         {},
         4,
         SurecIslemi::IptalEt,
         "P4",
         SurecIslemSonucu::Tamam,
         QStringLiteral("0/P4/>10/P1/") + HAZ + QStringLiteral("|01"),
         QStringLiteral("P1;;;;10;;%1 SÜRECİNDE TALEP İPTAL EDİLMİŞTİR.....;0/0;P4").arg(HAZ),
         QStringLiteral("İşleminiz iptal Edilmiştir...")},
    };
    SurecMotoru motor;
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const int dok = yururlukteDokuman(QStringLiteral("T-%1").arg(++n));
        const int rid = talepAc(dok);
        if (!d.once.isEmpty()) durumaGetir(rid, d.once);
        const int logOnce =
            sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANHISTRORY WHERE REVIZYONID = %1").arg(rid));
        const SurecIslemSonucu s = motor.islemYap(talep(rid, d.mod, d.islem, QLatin1String(d.kim)));
        EXPECT_EQ(s.durum, d.durum);
        EXPECT_EQ(s.mesaj, d.mesaj);
        EXPECT_EQ(adimlar(rid), d.sonra);
        const int logSonra =
            sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANHISTRORY WHERE REVIZYONID = %1").arg(rid));
        if (d.log.isEmpty()) {
            EXPECT_EQ(logSonra, logOnce);
        } else {
            EXPECT_EQ(logSonra, logOnce + 1);
            EXPECT_EQ(sonLog(rid), d.log);
        }
        // nothing but the working copy moves before the last step
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLREVIZE")), 0);
        EXPECT_EQ(deger(QStringLiteral("SELECT REVIZYONNO FROM DOKUMANLAR WHERE ID = %1").arg(dok)).toInt(),
                  3);
    }
    // a hold closes no open step of the log, a forward does
    const int dok = yururlukteDokuman(QStringLiteral("H-1"));
    const int rid = talepAc(dok);
    durumaGetir(rid, QStringLiteral("SUNULDU = 1")); // its requester handed it on
    ASSERT_EQ(motor.islemYap(talep(rid, 6, SurecIslemi::Beklet, QStringLiteral("P1"))).durum,
              SurecIslemSonucu::Tamam);
    ASSERT_EQ(motor.islemYap(talep(rid, 6, SurecIslemi::Beklet, QStringLiteral("P1"))).durum,
              SurecIslemSonucu::Tamam);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(SURECOK) FROM DOKUMANHISTRORY WHERE REVIZYONID = %1").arg(rid)),
              0);
    ASSERT_EQ(motor.islemYap(talep(rid, 6, SurecIslemi::Ilet, QStringLiteral("P1"))).durum,
              SurecIslemSonucu::Tamam);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(SURECOK) FROM DOKUMANHISTRORY WHERE REVIZYONID = %1").arg(rid)),
              2);
}

// The last step puts the revision in force in one unit: the signature into the working copy, the version in
// force into the archive byte for byte, the working copy's header and content into the document with the
// new number and date. A failure anywhere leaves everything as it was.
TEST_F(RevizyonMotoruTest, CompletionByteForByteAndAtomic)
{
    const int dok = yururlukteDokuman();
    const int rid = talepAc(dok);
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("pData")));
    q.prepare(QStringLiteral(
        "UPDATE DOKUMANREVIZYON SET SURECNO = 20, SURECSICILNO = 'P2', SONRAKISURECNO = 35, "
        "SONRAKISICILNO = 'P3', SONRAKISURECTANIMI = :O, DOKUMANADI = 'Yeni Ad' WHERE ID = :R"));
    q.bindValue(QStringLiteral(":O"), ONY);
    q.bindValue(QStringLiteral(":R"), rid);
    ASSERT_TRUE(q.exec());
    const QByteArray eskiDiagram =
        bayt(QStringLiteral("SELECT DIAGRAM FROM DOKUMANLAR WHERE ID = %1").arg(dok));
    ASSERT_EQ(eskiDiagram, ikili(1));

    SurecMotoru motor;
    SurecIslemTalebi t = talep(rid, 6, SurecIslemi::Ilet, QStringLiteral("P3"));
    t.icerik.insert(QStringLiteral("DOKUMAN"), QStringLiteral("yeni metin"));
    t.icerik.insert(QStringLiteral("DIAGRAM"), ikili(9));
    t.imzala = [](const QHash<QString, QVariant>& i, int no, const QString& sicil) {
        QHash<QString, QVariant> r = i;
        r[QStringLiteral("DOKUMAN")] =
            i.value(QStringLiteral("DOKUMAN")).toString() + QStringLiteral(" [%1:%2]").arg(no).arg(sicil);
        return r;
    };

    // the document was cancelled meanwhile: nothing of the action stays
    sql(QStringLiteral("UPDATE DOKUMANLAR SET IPTAL = 1 WHERE ID = %1").arg(dok));
    SurecIslemSonucu s = motor.islemYap(t);
    EXPECT_EQ(s.durum, SurecIslemSonucu::Hata);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("Yürürlükte Bulunamadı"))) << s.mesaj.toStdString();
    sql(QStringLiteral("UPDATE DOKUMANLAR SET IPTAL = 0 WHERE ID = %1").arg(dok));

    // the document refuses the replacement at the very end
    sql(QStringLiteral("CREATE EXCEPTION E_DENEME 'deneme hatası'"));
    sql(QStringLiteral("CREATE TRIGGER DENEME_BU FOR DOKUMANLAR BEFORE UPDATE AS BEGIN IF (NEW.DOKUMANADI = "
                       "'Yeni Ad') THEN EXCEPTION E_DENEME; END"));
    s = motor.islemYap(t);
    EXPECT_EQ(s.durum, SurecIslemSonucu::Hata);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("deneme hatası"))) << s.mesaj.toStdString();
    {
        EXPECT_EQ(adimlar(rid), QStringLiteral("20/P2/>35/P3/") + ONY + QStringLiteral("|00"));
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLREVIZE")), 0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANHISTRORY")), 0);
        EXPECT_EQ(
            deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANREVIZYON WHERE ID = %1").arg(rid)).toString(),
            QStringLiteral("eski metin İÇERİK"));
        EXPECT_EQ(bayt(QStringLiteral("SELECT DIAGRAM FROM DOKUMANLAR WHERE ID = %1").arg(dok)), eskiDiagram);
    }
    sql(QStringLiteral("DROP TRIGGER DENEME_BU"));

    t.revizyonNo = 7;
    t.revizyonTarihi = QDate(2026, 3, 4);
    s = motor.islemYap(t);
    ASSERT_EQ(s.durum, SurecIslemSonucu::Tamam) << s.mesaj.toStdString();
    EXPECT_TRUE(s.yururlugeGirdi);
    EXPECT_EQ(s.mesaj, QStringLiteral("YÜRÜRLÜĞE GİRMİŞTİR..."));
    EXPECT_EQ(adimlar(rid), QStringLiteral("35/P3/") + ONY + QStringLiteral(">-1//|10"));
    // the archive holds the old version byte for byte
    EXPECT_EQ(s.arsivId, sayi(QStringLiteral("SELECT ID FROM DOKUMANLREVIZE WHERE DOKUMANID = %1").arg(dok)));
    EXPECT_EQ(bayt(QStringLiteral("SELECT DIAGRAM FROM DOKUMANLREVIZE WHERE ID = %1").arg(s.arsivId)),
              eskiDiagram);
    EXPECT_EQ(
        deger(QStringLiteral(
                  "SELECT DOKUMAN || '|' || DOKUMANADI || '|' || REVIZYONNO || '|' || "
                  "REVIZYONTARIHI || '|' || YAYINTARIHI || '|' || OZELKODI FROM DOKUMANLREVIZE WHERE ID = %1")
                  .arg(s.arsivId))
            .toString(),
        QStringLiteral("eski metin İÇERİK|Eski Ad|3|2025-06-01|2025-01-01|OZ1"));
    // the document carries the working copy with the last step's signature, its own id, publish date and
    // explanation, and the number and date chosen
    EXPECT_EQ(bayt(QStringLiteral("SELECT DIAGRAM FROM DOKUMANLAR WHERE ID = %1").arg(dok)), ikili(9));
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT DOKUMAN || '|' || DOKUMANADI || '|' || REVIZYONNO || '|' || "
                        "REVIZYONTARIHI || '|' || YAYINTARIHI || '|' || ACIKLAMA || '|' || YURURLUK FROM "
                        "DOKUMANLAR WHERE ID = %1")
                        .arg(dok))
                  .toString(),
              QStringLiteral("yeni metin [35:P3]|Yeni Ad|7|2026-03-04|2025-01-01|açıklama|1"));
    EXPECT_EQ(
        sonLog(rid),
        QStringLiteral("P3;;%1;;35;-1; SÜREÇ TAMAMLANMIŞTIR ve YÜRÜRLÜĞE GİRMİŞTİR....;0/0;P3").arg(ONY));

    // without a number the next one after the request's, dated by the server
    const int dok2 = yururlukteDokuman(QStringLiteral("D-2"));
    const int rid2 = talepAc(dok2, QStringLiteral("P1"));
    durumaGetir(rid2, QStringLiteral(
                          "SURECNO = 20, SURECSICILNO = 'P2', SONRAKISURECNO = 35, SONRAKISICILNO = 'P3'"));
    ASSERT_EQ(motor.islemYap(talep(rid2, 6, SurecIslemi::Ilet, QStringLiteral("P3"))).durum,
              SurecIslemSonucu::Tamam);
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT REVIZYONNO || '|' || IIF(REVIZYONTARIHI = CURRENT_DATE, 'bugün', 'başka') "
                        "FROM DOKUMANLAR WHERE ID = %1")
                        .arg(dok2))
                  .toString(),
              QStringLiteral("4|bugün"));
}

// A variation of one step: the first step's person completes the revision with the first forward.
TEST_F(RevizyonMotoruTest, SingleStepCompletesAtOnce)
{
    varyasyonEkle(QStringLiteral("TL"), QStringLiteral("KAL"));
    adimEkle(QStringLiteral("TL"), QStringLiteral("KAL"), 5, QStringLiteral("Tek"), QStringLiteral("P4"));
    sql(QStringLiteral("INSERT INTO DOKUMANTOPLUYETKILERI (SICILNO, TALEP) VALUES ('P4', 1)"));
    const int dok = yururlukteDokuman(QStringLiteral("T-1"), 0, QStringLiteral("TL"));
    const int rid = talepAc(dok);
    SurecMotoru motor;
    const SurecIslemSonucu s = motor.islemYap(talep(rid, 4, SurecIslemi::Ilet, QStringLiteral("P4")));
    ASSERT_EQ(s.durum, SurecIslemSonucu::Tamam) << s.mesaj.toStdString();
    EXPECT_TRUE(s.yururlugeGirdi);
    EXPECT_EQ(sayi(QStringLiteral("SELECT REVIZYONNO FROM DOKUMANLAR WHERE ID = %1").arg(dok)), 4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLREVIZE WHERE DOKUMANID = %1").arg(dok)), 1);
}

// Opening a request: one open request per document, the request right, a variation with steps, a
// document in force; a cancelled or completed request no longer counts.
TEST_F(RevizyonMotoruTest, RequestRefusals)
{
    const int dok = yururlukteDokuman();
    const int rid = talepAc(dok);
    EXPECT_EQ(adimlar(rid), QStringLiteral("0/P4/>10/P1/") + HAZ + QStringLiteral("|00"));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SICILNO || '|' || DOKUMANID || '|' || DOKUMANINIDSI || '|' || "
                             "REVIZYONNO || '|' || REVIZYONNEDENI || '|' || DOKUMAN || '|' || "
                             "IIF(TARIH = CURRENT_DATE, 'bugün', 'başka') FROM DOKUMANREVIZYON WHERE ID = %1")
                  .arg(rid))
            .toString(),
        QStringLiteral("P4|%1|%1|3|madde 4 değişti|eski metin İÇERİK|bugün").arg(dok));
    EXPECT_EQ(bayt(QStringLiteral("SELECT DIAGRAM FROM DOKUMANREVIZYON WHERE ID = %1").arg(rid)), ikili(1));

    struct Red {
        const char* ad;
        QString kim;
        QString neden;
        int dokuman;
        QString mesaj;
    };
    varyasyonEkle(QStringLiteral("TL"), QStringLiteral("KAL")); // no steps
    sql(QStringLiteral("INSERT INTO DOKUMANTOPLUYETKILERI (SICILNO, TALEP) VALUES ('P1', 1)"));
    const int adimsiz = yururlukteDokuman(QStringLiteral("T-1"), 0, QStringLiteral("TL"));
    const int iptal = yururlukteDokuman(QStringLiteral("C-1"));
    sql(QStringLiteral("UPDATE DOKUMANLAR SET IPTAL = 1 WHERE ID = %1").arg(iptal));
    const QList<Red> redler{
        {"second open request", QStringLiteral("P1"), QStringLiteral("x"), dok,
         QStringLiteral("Bu Dokuman İçin Tamamlanmamış Bir Revizyon Talebi Bulunmaktadır...")},
        {"no request right", QStringLiteral("P2"), QStringLiteral("x"), dok,
         QStringLiteral("Bu Dokuman İçin Değişiklik Talebi Bulunmaya Yetkiniz Yoktur...")},
        {"no reason", QStringLiteral("P1"), QStringLiteral("  "), dok,
         QStringLiteral("Lutfen Revizyon Nedeni Tanımlayınız...")},
        {"variation without steps", QStringLiteral("P1"), QStringLiteral("x"), adimsiz,
         QStringLiteral("TL/KAL Tip/Grup Dokuman Varyasyonu için Onay Süreci Tanımlanmamıştır...")},
        {"cancelled document", QStringLiteral("P1"), QStringLiteral("x"), iptal,
         QStringLiteral("İlgili Dokuman Yürürlükte Bulunamadı...")},
    };
    for (const Red& r : redler) {
        SCOPED_TRACE(r.ad);
        RevizyonTalebi t;
        t.dokumanId = r.dokuman;
        t.sicilNo = r.kim;
        t.revizyonNedeni = r.neden;
        const IslemSonucu s = revizyonTalebiAc(t);
        EXPECT_FALSE(s.tamam);
        EXPECT_EQ(s.mesaj, r.mesaj);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZYON")), 1);
    }
    // once the open one is cancelled, a new request may be made
    SurecMotoru motor;
    ASSERT_EQ(motor.islemYap(talep(rid, 4, SurecIslemi::IptalEt, QStringLiteral("P4"))).durum,
              SurecIslemSonucu::Tamam);
    EXPECT_GT(talepAc(dok, QStringLiteral("P1")), rid);
}

// Deleting a request: the requester while nothing has happened to it, or a holder of the delete right.
TEST_F(RevizyonMotoruTest, WhoDeletesARequest)
{
    SurecMotoru motor;
    struct Durum {
        const char* ad;
        bool birinciAdimIletti; // the first step's person forwarded it
        QString kim;
        bool silmeYetkisi;
        bool silinir;
    };
    const QList<Durum> durumlar{
        {"requester, untouched", false, QStringLiteral("P4"), false, true},
        {"requester after the first step acted", true, QStringLiteral("P4"), false, false},
        {"another user without the right", false, QStringLiteral("P2"), false, false},
        {"another user with the right", true, QStringLiteral("P2"), true, true},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const int dok = yururlukteDokuman(QStringLiteral("S-%1").arg(++n));
        const int rid = talepAc(dok);
        ASSERT_EQ(motor.islemYap(talep(rid, 4, SurecIslemi::Ilet, QStringLiteral("P4"))).durum,
                  SurecIslemSonucu::Tamam);
        if (d.birinciAdimIletti) {
            ASSERT_EQ(motor.islemYap(talep(rid, 6, SurecIslemi::Beklet, QStringLiteral("P1"))).durum,
                      SurecIslemSonucu::Tamam);
        }
        const IslemSonucu s = revizyonTalebiSil(rid, d.kim, d.silmeYetkisi);
        EXPECT_EQ(s.tamam, d.silinir) << s.mesaj.toStdString();
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZYON WHERE ID = %1").arg(rid)),
                  d.silinir ? 0 : 1);
        // the log stays
        EXPECT_GE(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANHISTRORY WHERE REVIZYONID = %1").arg(rid)),
                  1);
    }
}

// Work done on a document outside its revision steps is never overwritten by a revision: while a request
// is open a free revision and a direct change are refused on another workstation; a change that got in
// anyway (begun before the request) makes the completion refuse and leaves the version in force as it is.
TEST_F(RevizyonMotoruTest, ARevisionNeverOverwritesLaterWork)
{
    const int dok = yururlukteDokuman();
    const int rid = talepAc(dok); // workstation A: P4 asks for a revision
    {
        auto b = kivra::db::openConnection(QStringLiteral("istasyonB"), dmo_->pDataAyarlari);
        ASSERT_TRUE(b.isOpen());
        for (auto* islem : {&serbestRevizyonArsivle, &dogrudanDegisiklikIzni}) {
            kivra::db::TransactionScope birim(QStringLiteral("istasyonB"));
            const IslemSonucu s = (*islem)(dok, QStringLiteral("istasyonB"));
            EXPECT_FALSE(s.tamam);
            EXPECT_TRUE(s.mesaj.contains(QStringLiteral("Tamamlanmamış Bir Revizyon Talebi")))
                << s.mesaj.toStdString();
        }
        // A free revision begun before the request changes the version in force all the same.
        QSqlQuery q(b);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE DOKUMANLAR SET DOKUMAN = 'serbest revizyon metni' WHERE "
                                          "ID = %1")
                               .arg(dok)));
        b.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("istasyonB"));
    durumaGetir(rid, QStringLiteral("SURECNO = 20, SURECSICILNO = 'P2', SONRAKISURECNO = 35, "
                                    "SONRAKISICILNO = 'P3'"));
    SurecMotoru motor;
    SurecIslemTalebi t = talep(rid, 6, SurecIslemi::Ilet, QStringLiteral("P3"));
    t.icerik.insert(QStringLiteral("DOKUMAN"), QStringLiteral("revizyon metni"));
    const SurecIslemSonucu s = motor.islemYap(t);
    EXPECT_EQ(s.durum, SurecIslemSonucu::Hata);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("Talepten Sonra Değiştirilmiştir"))) << s.mesaj.toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANLAR WHERE ID = %1").arg(dok)).toString(),
              QStringLiteral("serbest revizyon metni"));
    EXPECT_EQ(adimlar(rid).right(3), QStringLiteral("|00")); // the request is still open
    // A step change of the row is no change of its content: a fresh request completes.
    ASSERT_EQ(motor.islemYap(talep(rid, 6, SurecIslemi::IptalEt, QStringLiteral("P3"))).durum,
              SurecIslemSonucu::Tamam);
    const int yeni = talepAc(dok);
    durumaGetir(yeni, QStringLiteral("SURECNO = 20, SURECSICILNO = 'P2', SONRAKISURECNO = 35, "
                                     "SONRAKISICILNO = 'P3'"));
    sql(QStringLiteral("UPDATE DOKUMANLAR SET DURUM = 'x' WHERE ID = %1").arg(dok));
    EXPECT_EQ(motor.islemYap(talep(yeni, 6, SurecIslemi::Ilet, QStringLiteral("P3"))).durum,
              SurecIslemSonucu::Tamam);
    // Process mirror rows are not revised freely, as report rows are not.
    for (const int format : {8, 11}) {
        const int ayna = yururlukteDokuman(QStringLiteral("F-%1").arg(format), format);
        kivra::db::TransactionScope birim;
        const IslemSonucu r = serbestRevizyonArsivle(ayna);
        EXPECT_FALSE(r.tamam) << format;
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZE WHERE REVIZEID = %1").arg(ayna)),
                  0);
    }
}

// A request is its requester's until he forwards it: the first step's person, on his own workstation,
// can act on it only after that; a variation that lost its steps is refused, never put in force.
TEST_F(RevizyonMotoruTest, ARequestIsHeldByItsRequesterAndStepsAreNeverSkipped)
{
    const int dok = yururlukteDokuman();
    const int rid = talepAc(dok);
    SurecMotoru motor;
    SurecIslemSonucu s = motor.islemYap(talep(rid, 6, SurecIslemi::Ilet, QStringLiteral("P1")));
    EXPECT_EQ(s.durum, SurecIslemSonucu::Yetkisiz);
    EXPECT_EQ(adimlar(rid), QStringLiteral("0/P4/>10/P1/") + HAZ + QStringLiteral("|00"));
    s = motor.islemYap(talep(rid, 4, SurecIslemi::Ilet, QStringLiteral("P4")));
    ASSERT_EQ(s.durum, SurecIslemSonucu::Tamam) << s.mesaj.toStdString();
    EXPECT_TRUE(s.sunuldu);
    // the first step's person acts now
    s = motor.islemYap(talep(rid, 6, SurecIslemi::Ilet, QStringLiteral("P1")));
    ASSERT_EQ(s.durum, SurecIslemSonucu::Tamam) << s.mesaj.toStdString();
    EXPECT_FALSE(s.yururlugeGirdi);

    // The variation loses its steps: the next forward is refused and nothing moves.
    sql(QStringLiteral("DELETE FROM DOKUMANSURECLERI WHERE DOKUMANTIPI = 'PR' AND DOKUMANGRUP = 'KAL'"));
    const QString once = adimlar(rid);
    s = motor.islemYap(talep(rid, 6, SurecIslemi::Ilet, QStringLiteral("P2")));
    EXPECT_EQ(s.durum, SurecIslemSonucu::Hata);
    EXPECT_EQ(s.mesaj, SurecMotoru::adimsizVaryasyonMesaji(QStringLiteral("PR"), QStringLiteral("KAL")));
    EXPECT_EQ(adimlar(rid), once);
    EXPECT_EQ(sayi(QStringLiteral("SELECT REVIZYONNO FROM DOKUMANLAR WHERE ID = %1").arg(dok)), 3);
}
