#include "DokumanTest.h"
#include "platform/db/TransactionScope.h"

#include "documents/workflow/rules/SurecMotoru.h"

#include <QSqlQuery>

using namespace dokuman;

using namespace ornekSurec;

namespace
{

AdimAlanlari alanlar(std::optional<int> no, const QString& sicil, const QString& tanim,
                     std::optional<int> sonraki, const QString& sonrakiSicil, const QString& sonrakiTanim)
{
    AdimAlanlari a;
    a.surecNo = no;
    a.surecSicilNo = sicil;
    a.surecTanimi = tanim;
    a.sonrakiSurecNo = sonraki;
    a.sonrakiSicilNo = sonrakiSicil;
    a.sonrakiSurecTanimi = sonrakiTanim;
    return a;
}

// The states of a document of the variation PR/KAL (steps 10 P1, 20 P2, 35 P3).
AdimAlanlari beklemede()
{
    return alanlar(std::nullopt, {}, {}, 10, QStringLiteral("P1"), HAZ);
}
AdimAlanlari bekliyor20()
{
    return alanlar(10, QStringLiteral("P1"), HAZ, 20, QStringLiteral("P2"), KKM);
}
AdimAlanlari bekliyor35()
{
    return alanlar(20, QStringLiteral("P2"), KKM, 35, QStringLiteral("P3"), ONY);
}

} // namespace

class SurecMotoruTest : public DokumanTest
{
protected:
    void SetUp() override
    {
        DokumanTest::SetUp();
        ornekKur();
    }

    // A document of PR/KAL standing in the given state.
    int dokuman(const AdimAlanlari& a, const QString& kod = QStringLiteral("D-1"))
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("pData")));
        q.prepare(
            QStringLiteral("INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                           "YAYINTARIHI, FORMAT, YURURLUK, IPTAL, SURECNO, SURECSICILNO, SURECTANIMI, "
                           "SONRAKISURECNO, SONRAKISICILNO, SONRAKISURECTANIMI, DOKUMAN) VALUES (:K, 'PR', "
                           "'KAL', 'Deneme', CURRENT_DATE, 0, 0, 0, :A, :B, :C, :D, :E, :F, 'ilk') "
                           "RETURNING ID"));
        const auto bos = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        q.bindValue(QStringLiteral(":K"), kod);
        q.bindValue(QStringLiteral(":A"), a.surecNo ? QVariant(*a.surecNo) : QVariant());
        q.bindValue(QStringLiteral(":B"), bos(a.surecSicilNo));
        q.bindValue(QStringLiteral(":C"), bos(a.surecTanimi));
        q.bindValue(QStringLiteral(":D"), a.sonrakiSurecNo ? QVariant(*a.sonrakiSurecNo) : QVariant());
        q.bindValue(QStringLiteral(":E"), bos(a.sonrakiSicilNo));
        q.bindValue(QStringLiteral(":F"), bos(a.sonrakiSurecTanimi));
        EXPECT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        return q.value(0).toInt();
    }
    int logSayisi(int id)
    {
        return deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANHISTRORY WHERE DOKUMANID = %1").arg(id))
            .toInt();
    }
    SurecIslemTalebi talep(int id, int mod, SurecIslemi islem, const QString& kim)
    {
        SurecIslemTalebi t;
        t.dokumanId = id;
        t.girisModu = mod;
        t.islem = islem;
        t.kullanici = kim;
        t.aciklama = QStringLiteral("not");
        return t;
    }
};

// Every action from every state: the step fields, the flags, the log row and the message.
TEST_F(SurecMotoruTest, TransitionTable)
{
    struct Durum {
        const char* ad;
        AdimAlanlari once;
        int mod;
        SurecIslemi islem;
        QString kim;
        AdimAlanlari sonra;
        // log row: SICILNO, SONRAKISICILNO, SUREC, SONRAKISUREC, SURECSIRANO, SONRAKISURECNO, line, flags
        QStringList log;
        QString mesaj;
    };
    AdimAlanlari yururlukte = alanlar(35, QStringLiteral("P3"), ONY, -1, {}, {});
    yururlukte.yururluk = true;
    AdimAlanlari iptal20 = bekliyor20();
    iptal20.iptal = true;
    AdimAlanlari iptalBeklemede = beklemede();
    iptalBeklemede.iptal = true;
    const QString ilet = QStringLiteral("İşleminiz Sonraki Sürece İletilmiştir..");
    const QList<Durum> durumlar{
        {"creator forwards",
         beklemede(),
         1,
         SurecIslemi::Ilet,
         "P1",
         bekliyor20(),
         {"P1", "P2", HAZ, KKM, "10", "20", KKM + " SÜRECİNE İLETİLMİŞTİR...", "0/0"},
         ilet},
        {"second step forwards",
         bekliyor20(),
         2,
         SurecIslemi::Ilet,
         "P2",
         bekliyor35(),
         {"P2", "P3", KKM, ONY, "20", "35", ONY + " SÜRECİNE İLETİLMİŞTİR...", "0/0"},
         ilet},
        {"last step completes",
         bekliyor35(),
         2,
         SurecIslemi::Ilet,
         "P3",
         yururlukte,
         {"P3", "", ONY, "", "35", "-1", " SÜREÇ TAMAMLANMIŞTIR ve YÜRÜRLÜĞE GİRMİŞTİR....", "0/0"},
         "YÜRÜRLÜĞE GİRMİŞTİR..."},
        {"return from the last step",
         bekliyor35(),
         2,
         SurecIslemi::Iade,
         "P3",
         bekliyor20(),
         {"P3", "P2", ONY, KKM, "35", "20", KKM + " SÜRECİNE İADE EDİLMİŞTİR...", "0/1"},
         "İşleminiz Önceki Sürece İade Edilmiştir..."},
        {"return to the creator",
         bekliyor20(),
         2,
         SurecIslemi::Iade,
         "P2",
         beklemede(),
         {"P2", "P1", KKM, HAZ, "20", "10", HAZ + " SÜRECİNE İADE EDİLMİŞTİR...", "0/1"},
         "İşleminiz Önceki Sürece İade Edilmiştir..."},
        {"hold while pending",
         bekliyor20(),
         2,
         SurecIslemi::Beklet,
         "P2",
         bekliyor20(),
         {"P1", "P2", HAZ, KKM, "10", "20", KKM + " SÜRECİNDE BEKELEMEYE ALINMIŞTIR...", "1/0"},
         "Beklemeye Alınmıştır..."},
        {"creator holds",
         beklemede(),
         1,
         SurecIslemi::Beklet,
         "P1",
         beklemede(),
         {"", "P1", "", HAZ, "", "10", HAZ + " SÜRECİNDE BEKELEMEYE ALINMIŞTIR...", "1/0"},
         "Beklemeye Alınmıştır..."},
        {"cancel while pending",
         bekliyor20(),
         2,
         SurecIslemi::IptalEt,
         "P2",
         iptal20,
         {"P1", "P2", HAZ, KKM, "10", "20", KKM + " SÜRECİNDE İPTAL EDİLMİŞTİR...", "0/0"},
         "İşleminiz iptal Edilmiştir..."},
        {"creator cancels",
         beklemede(),
         1,
         SurecIslemi::IptalEt,
         "P1",
         iptalBeklemede,
         {"", "P1", "", HAZ, "", "10", HAZ + " SÜRECİNDE İPTAL EDİLMİŞTİR...", "0/0"},
         "İşleminiz iptal Edilmiştir..."},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        SurecMotoru motor;
        const int id = dokuman(d.once, QStringLiteral("D-%1").arg(++n));
        const SurecIslemSonucu s = motor.islemYap(talep(id, d.mod, d.islem, d.kim));
        EXPECT_EQ(s.durum, SurecIslemSonucu::Tamam) << s.mesaj.toStdString();
        EXPECT_EQ(s.mesaj, d.mesaj);
        const auto okunan = motor.adimAlanlari(id);
        ASSERT_TRUE(okunan);
        EXPECT_EQ(okunan->surecNo, d.sonra.surecNo);
        EXPECT_EQ(okunan->surecSicilNo, d.sonra.surecSicilNo);
        EXPECT_EQ(okunan->surecTanimi, d.sonra.surecTanimi);
        EXPECT_EQ(okunan->sonrakiSurecNo, d.sonra.sonrakiSurecNo);
        EXPECT_EQ(okunan->sonrakiSicilNo, d.sonra.sonrakiSicilNo);
        EXPECT_EQ(okunan->sonrakiSurecTanimi, d.sonra.sonrakiSurecTanimi);
        EXPECT_EQ(okunan->yururluk, d.sonra.yururluk);
        EXPECT_EQ(okunan->iptal, d.sonra.iptal);
        // a cancel is dated, nothing else is
        EXPECT_EQ(deger(QStringLiteral("SELECT IPTALTARIHI FROM DOKUMANLAR WHERE ID = %1").arg(id)).isNull(),
                  !d.sonra.iptal);
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("pData")));
        ASSERT_TRUE(
            q.exec(QStringLiteral("SELECT COALESCE(SICILNO, ''), COALESCE(SONRAKISICILNO, ''), "
                                  "COALESCE(SUREC, ''), COALESCE(SONRAKISUREC, ''), COALESCE(SURECSIRANO, "
                                  "''), COALESCE(SONRAKISURECNO, ''), SURECACIKLAMA, BEKLEME || '/' || "
                                  "IADE, ACIKLAMA, ISLEMYAPAN, ZAMAN FROM DOKUMANHISTRORY WHERE DOKUMANID "
                                  "= %1")
                       .arg(id)));
        ASSERT_TRUE(q.next());
        QStringList log;
        for (int i = 0; i < 8; ++i)
            log << (i == 6 ? q.value(i).toString() : q.value(i).toString().trimmed());
        EXPECT_EQ(log, d.log);
        EXPECT_EQ(q.value(8).toString(), QStringLiteral("not"));
        EXPECT_EQ(q.value(9).toString().trimmed(), d.kim);
        EXPECT_FALSE(q.value(10).isNull());
        EXPECT_FALSE(q.next()) << "one log row per action";
    }
}

// Refusals leave the row and the log as they were.
TEST_F(SurecMotoruTest, RefusalsChangeNothing)
{
    struct Durum {
        const char* ad;
        AdimAlanlari once;
        int mod;
        SurecIslemi islem;
        QString kim;
        SurecIslemSonucu::Durum beklenen;
        QString mesaj;
    };
    const QString ilk = QStringLiteral("Ilk Süreç Olduğu İçin İade Edilemez....");
    const QList<Durum> durumlar{
        {"creator returns", beklemede(), 1, SurecIslemi::Iade, "P1", SurecIslemSonucu::IlkSurec, ilk},
        {"held returned in approval", beklemede(), 2, SurecIslemi::Iade, "P1", SurecIslemSonucu::IlkSurec,
         ilk},
        {"not the pending person", bekliyor20(), 2, SurecIslemi::Ilet, "P3", SurecIslemSonucu::Yetkisiz,
         SurecMotoru::yetkisizMesaji()},
        {"pending person but not the creator in mode 1", bekliyor20(), 1, SurecIslemi::Ilet, "P2",
         SurecIslemSonucu::Yetkisiz, SurecMotoru::yetkisizMesaji()},
        {"nobody logged in", bekliyor20(), 2, SurecIslemi::Beklet, "", SurecIslemSonucu::Yetkisiz,
         SurecMotoru::yetkisizMesaji()},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        SurecMotoru motor;
        const int id = dokuman(d.once, QStringLiteral("R-%1").arg(++n));
        const SurecIslemSonucu s = motor.islemYap(talep(id, d.mod, d.islem, d.kim));
        EXPECT_EQ(s.durum, d.beklenen);
        EXPECT_EQ(s.mesaj, d.mesaj);
        EXPECT_EQ(*motor.adimAlanlari(id), d.once);
        EXPECT_EQ(logSayisi(id), 0);
    }
    SurecMotoru motor;
    EXPECT_EQ(motor.islemYap(talep(999999, 2, SurecIslemi::Ilet, "P1")).durum, SurecIslemSonucu::Bulunamadi);
}

// Two windows of one person, or a row another user moved: the second action is refused.
TEST_F(SurecMotoruTest, StaleRowIsRefused)
{
    SurecMotoru motor;
    const int id = dokuman(bekliyor20());
    SurecIslemTalebi t = talep(id, 2, SurecIslemi::Ilet, QStringLiteral("P2"));
    t.yuklenen = bekliyor20();
    EXPECT_EQ(motor.islemYap(t).durum, SurecIslemSonucu::Tamam);
    const SurecIslemSonucu ikinci = motor.islemYap(t);
    EXPECT_EQ(ikinci.durum, SurecIslemSonucu::Degismis);
    EXPECT_EQ(ikinci.mesaj, SurecMotoru::degismisMesaji());
    EXPECT_EQ(*motor.adimAlanlari(id), bekliyor35());
    EXPECT_EQ(logSayisi(id), 1);

    // A cancelled or completed document takes no further action.
    sql(QStringLiteral("UPDATE DOKUMANLAR SET IPTAL = 1 WHERE ID = %1").arg(id));
    EXPECT_EQ(motor.islemYap(talep(id, 2, SurecIslemi::Ilet, QStringLiteral("P3"))).durum,
              SurecIslemSonucu::Degismis);
    EXPECT_EQ(logSayisi(id), 1);
}

// A failing document update leaves no log row, no closed step and no content behind.
TEST_F(SurecMotoruTest, FailureInTheMiddleLeavesNothing)
{
    SurecMotoru motor;
    const int id = dokuman(bekliyor20());
    ASSERT_EQ(motor.islemYap(talep(id, 2, SurecIslemi::Beklet, QStringLiteral("P2"))).durum,
              SurecIslemSonucu::Tamam);
    sql(QStringLiteral("CREATE EXCEPTION E_DENEME 'deneme hatası'"));
    sql(QStringLiteral("CREATE TRIGGER DENEME_BU FOR DOKUMANLAR BEFORE UPDATE AS BEGIN IF (NEW.SURECNO = 20) "
                       "THEN EXCEPTION E_DENEME; END"));
    SurecIslemTalebi t = talep(id, 2, SurecIslemi::Ilet, QStringLiteral("P2"));
    t.icerik.insert(QStringLiteral("DOKUMAN"), QStringLiteral("yeni"));
    const SurecIslemSonucu s = motor.islemYap(t);
    EXPECT_EQ(s.durum, SurecIslemSonucu::Hata);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("deneme hatası"))) << s.mesaj.toStdString();
    EXPECT_EQ(*motor.adimAlanlari(id), bekliyor20());
    EXPECT_EQ(logSayisi(id), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT SUM(SURECOK) FROM DOKUMANHISTRORY WHERE DOKUMANID = %1").arg(id))
                  .toInt(),
              0);
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANLAR WHERE ID = %1").arg(id)).toString(),
              QStringLiteral("ilk"));
}

// The content goes with the step fields; the signature only on a forward, at the step completed, of
// the person who completed it; a column that is not content is refused before anything is written.
TEST_F(SurecMotoruTest, ContentAndSignature)
{
    SurecMotoru motor;
    const int id = dokuman(bekliyor20());
    QStringList imzalar;
    const auto imzala = [&imzalar](const QHash<QString, QVariant>& i, int no, const QString& sicil) {
        imzalar << QStringLiteral("%1:%2").arg(no).arg(sicil);
        QHash<QString, QVariant> r = i;
        r[QStringLiteral("DOKUMAN")] =
            i.value(QStringLiteral("DOKUMAN")).toString() + QStringLiteral("+") + sicil;
        return r;
    };
    SurecIslemTalebi t = talep(id, 2, SurecIslemi::Beklet, QStringLiteral("P2"));
    t.icerik.insert(QStringLiteral("DOKUMAN"), QStringLiteral("metin"));
    t.imzala = imzala;
    ASSERT_EQ(motor.islemYap(t).durum, SurecIslemSonucu::Tamam);
    EXPECT_TRUE(imzalar.isEmpty());
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANLAR WHERE ID = %1").arg(id)).toString(),
              QStringLiteral("metin"));

    t.islem = SurecIslemi::Ilet;
    const SurecIslemSonucu s = motor.islemYap(t);
    ASSERT_EQ(s.durum, SurecIslemSonucu::Tamam);
    EXPECT_TRUE(s.imzalandi);
    EXPECT_EQ(imzalar, QStringList{QStringLiteral("20:P2")});
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANLAR WHERE ID = %1").arg(id)).toString(),
              QStringLiteral("metin+P2"));
    // the forward closed the open steps of the log, the hold had not
    EXPECT_EQ(
        deger(QStringLiteral("SELECT LIST(SURECOK, ',') FROM (SELECT SURECOK FROM DOKUMANHISTRORY WHERE "
                             "DOKUMANID = %1 ORDER BY ID)")
                  .arg(id))
            .toString(),
        QStringLiteral("1,0"));

    SurecIslemTalebi kotu = talep(id, 2, SurecIslemi::Beklet, QStringLiteral("P3"));
    kotu.icerik.insert(QStringLiteral("SONRAKISICILNO"), QStringLiteral("P9"));
    EXPECT_EQ(motor.islemYap(kotu).durum, SurecIslemSonucu::Hata);
    EXPECT_EQ(logSayisi(id), 2);
}

// A variation of one step: the creator's forward puts the document in force.
TEST_F(SurecMotoruTest, SingleStepCompletesAtTheCreatorsForward)
{
    varyasyonEkle(QStringLiteral("TL"), QStringLiteral("KAL"));
    adimEkle(QStringLiteral("TL"), QStringLiteral("KAL"), 5, QStringLiteral("Tek"), QStringLiteral("P4"));
    sql(QStringLiteral(
        "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, "
        "FORMAT, YURURLUK, IPTAL, SONRAKISURECNO, SONRAKISICILNO, SONRAKISURECTANIMI) VALUES "
        "('T-1', 'TL', 'KAL', 'Tek', CURRENT_DATE, 0, 0, 0, 5, 'P4', 'Tek')"));
    const int id = deger(QStringLiteral("SELECT ID FROM DOKUMANLAR WHERE DOKUMANKODU = 'T-1'")).toInt();
    SurecMotoru motor;
    const SurecIslemSonucu s = motor.islemYap(talep(id, 1, SurecIslemi::Ilet, QStringLiteral("P4")));
    EXPECT_EQ(s.durum, SurecIslemSonucu::Tamam);
    EXPECT_TRUE(s.yururlugeGirdi);
    AdimAlanlari beklenen = alanlar(5, QStringLiteral("P4"), QStringLiteral("Tek"), -1, {}, {});
    beklenen.yururluk = true;
    EXPECT_EQ(*motor.adimAlanlari(id), beklenen);
}

// The log writers and the notification writer.
TEST_F(SurecMotoruTest, LogWritersAndNotifications)
{
    SurecMotoru motor;
    const int id = dokuman(bekliyor20());
    SurecKaydi not_;
    not_.kayitId = id;
    not_.sicilNo = QStringLiteral("P2");
    not_.surec = KKM;
    not_.surecSiraNo = 20;
    not_.surecAciklama =
        KKM + QStringLiteral(" SÜRECİNDE BEKELEMEYE ALINMIŞTIR...") + QString(40, QLatin1Char('x'));
    not_.islemYapan = QStringLiteral("P2");
    // The engine writes inside its caller's unit of work.
    EXPECT_TRUE(kivra::db::inUnit(QStringLiteral("pData"), [&] { return motor.dokumanSurecEkle(not_); }));
    // a line longer than its column is cut to it
    EXPECT_EQ(
        deger(QStringLiteral("SELECT CHAR_LENGTH(SURECACIKLAMA) FROM DOKUMANHISTRORY WHERE DOKUMANID = %1")
                  .arg(id))
            .toInt(),
        80);
    // the log stays insert-only
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("pData")));
    EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM DOKUMANHISTRORY WHERE DOKUMANID = %1").arg(id)));

    DokumanBildirimi b;
    b.tip = QStringLiteral("PR");
    b.grup = QStringLiteral("KAL");
    b.baslik = QStringLiteral("Yeni Dokuman Yayını");
    b.kayitId = id;
    b.tarih = QDate(2026, 1, 2);
    const auto bilgilendir = [&] {
        int n = -1;
        kivra::db::inUnit(QStringLiteral("pData"), [&] { return (n = motor.dokumanBilgilendir(b)) >= 0; });
        return n;
    };
    EXPECT_EQ(bilgilendir(), 0); // nobody to inform
    sql(QStringLiteral(
        "INSERT INTO DOKUMANBILGILENDIRME (DOKUMANTIPI, DOKUMANGRUP, SICILNO) VALUES ('PR', 'KAL', "
        "'P3')"));
    sql(QStringLiteral(
        "INSERT INTO DOKUMANBILGILENDIRME (DOKUMANTIPI, DOKUMANGRUP, SICILNO) VALUES ('PR', 'KAL', "
        "'P4')"));
    EXPECT_EQ(bilgilendir(), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT LIST(SICILNO || BILGIGRUP || DOKUMAN_ID, ',') FROM (SELECT * FROM "
                                   "BILGILENDIRME ORDER BY SICILNO)"))
                  .toString(),
              QStringLiteral("P3DOKUMAN%1,P4DOKUMAN%1").arg(id));
}
