#include "UretimTest.h"

#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "production/rules/ReceteDeposu.h"

using namespace kivra::uretim;

namespace
{
const QString kReceteDonguMesaji = QStringLiteral("Bu Malzeme Reçeteye Eklenemez: Malzemenin Kendi Reçetesi "
                                                  "(Alt Kademeleri Dahil) Bu Ürünü İçermektedir...");
} // namespace

class ReceteDeposuTest : public UretimTest
{
protected:
    // Writes a line the way the windows do (a unit of work); the user's text of a refusal, empty on success.
    QString satirYaz(int receteId, const QString& kod)
    {
        QString hata;
        kivra::db::execInUnit(
            QStringLiteral("pData"),
            QStringLiteral("INSERT INTO URETIMLISTESI (URETIMID, STOKKODU, BIRIM, MIKTAR) VALUES "
                           "(?, ?, 'AD', 1)"),
            {receteId, kod}, &hata);
        return hata;
    }
};

// The book comes back from the database as stored, and the procedures that read recipes agree with it.
TEST_F(ReceteDeposuTest, BookAndRecipeProceduresReadTheStoredRecipes)
{
    const int p = recete(QStringLiteral("A1"), 10);
    const int y = recete(QStringLiteral("A2"), 4, 1);
    satir(p, QStringLiteral("A2"), 25);
    satir(p, QStringLiteral("A3"), 5);
    satir(y, QStringLiteral("A4"), 2);
    sql(QStringLiteral("INSERT INTO OPERASYONTANIM VALUES ('KES', 'Kesim')"));
    sql(QStringLiteral(
            "INSERT INTO OPERASYONLISTESI (URETIMID, OPERASYONKODU, MIKTAR, MAKINAKODU) VALUES (%1, "
            "'KES', 120, 'M1')")
            .arg(p));

    ReceteKitabi k;
    ASSERT_TRUE(receteKitabiYukle(QStringLiteral("pData"), k));
    EXPECT_EQ(k.receteSayisi(), 2);
    const Recete* r = k.recete(QStringLiteral("A1"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, p);
    ASSERT_EQ(r->satirlar.size(), 2u);
    EXPECT_EQ(k.kod(r->satirlar[0].kod), QStringLiteral("A2"));
    EXPECT_DOUBLE_EQ(birimMiktar(*r, r->satirlar[0]), 2.5);
    EXPECT_EQ(kalemSinifi(k, QStringLiteral("A2")), KalemSinifi::YariMamul);

    EXPECT_EQ(satirlar(QStringLiteral("SELECT SKM, BIRIMMIKTAR FROM SP_URETMRECETEBIRIMMALZEME('A1')")),
              (QStringList{QStringLiteral("A2|2.5"), QStringLiteral("A3|0.5")}));
    // Without a recipe both outputs are empty; a product answers 0, a semi-finished item 1.
    const QStringList ym{QStringLiteral("YM"), QStringLiteral("SKK")};
    EXPECT_EQ(yordam("SP_YARIMAMUL", {QStringLiteral("SK")}, {QStringLiteral("A9")}, ym),
              QStringLiteral("-|-"));
    EXPECT_EQ(yordam("SP_YARIMAMUL", {QStringLiteral("SK")}, {QStringLiteral("A1")}, ym),
              QStringLiteral("0|A1"));
    EXPECT_EQ(yordam("SP_YARIMAMUL", {QStringLiteral("SK")}, {QStringLiteral("A2")}, ym),
              QStringLiteral("1|A2"));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT OP, MAK, MIK FROM RP_RECETEOPERASYONAL('A1')")),
              QStringList{QStringLiteral("KES|M1|120")});
    EXPECT_EQ(yordam("SP_URUNBUL", {QStringLiteral("UK")}, {QStringLiteral("A1")}, {QStringLiteral("VAR")}),
              "1");
    EXPECT_EQ(yordam("SP_URUNBUL", {QStringLiteral("UK")}, {QStringLiteral("A9")}, {QStringLiteral("VAR")}),
              "0");
    // The operation code list keeps its codes while recipes use them, and renames them everywhere.
    QString hata;
    EXPECT_FALSE(kivra::db::execInUnit(
        QStringLiteral("pData"), QStringLiteral("DELETE FROM OPERASYONTANIM WHERE OPERASYONKODU = 'KES'"), {},
        &hata));
    EXPECT_TRUE(hata.startsWith(QStringLiteral("Operasyon Kodu Operasyon Tanımlarında")))
        << hata.toStdString();
    EXPECT_TRUE(kivra::db::execInUnit(QStringLiteral("pData"),
                                      QStringLiteral("UPDATE OPERASYONTANIM SET OPERASYONKODU = 'KS' WHERE "
                                                     "OPERASYONKODU = 'KES'"),
                                      {}));
    EXPECT_EQ(deger(QStringLiteral("SELECT OPERASYONKODU FROM OPERASYONLISTESI")).toString(),
              QStringLiteral("KS"));
}

// A line that would make a recipe contain itself is refused, directly or through lower recipes, on
// insert and on a change of component; a diamond is allowed.
TEST_F(ReceteDeposuTest, ALineThatClosesACycleIsRefused)
{
    const int p = recete(QStringLiteral("A1"), 1);
    const int b = recete(QStringLiteral("A2"), 1, 1);
    const int c = recete(QStringLiteral("A3"), 1, 1);
    satir(p, QStringLiteral("A2"), 1);
    satir(b, QStringLiteral("A3"), 1);
    satir(p, QStringLiteral("A3"), 1); // diamond
    EXPECT_EQ(satirYaz(c, QStringLiteral("A3")), kReceteDonguMesaji);
    EXPECT_EQ(satirYaz(c, QStringLiteral("A1")), kReceteDonguMesaji);
    EXPECT_EQ(satirYaz(c, QStringLiteral("A2")), kReceteDonguMesaji);
    EXPECT_EQ(satirYaz(c, QStringLiteral("A4")), QString());
    QString hata;
    EXPECT_FALSE(
        kivra::db::execInUnit(QStringLiteral("pData"),
                              QStringLiteral("UPDATE URETIMLISTESI SET STOKKODU = 'A1' WHERE URETIMID = ? "
                                             "AND STOKKODU = 'A4'"),
                              {c}, &hata));
    EXPECT_EQ(hata, kReceteDonguMesaji);
    ReceteKitabi k;
    ASSERT_TRUE(receteKitabiYukle(QStringLiteral("pData"), k));
    EXPECT_TRUE(dongu(k, QStringLiteral("A1")).isEmpty());
}

// Applying a recipe's lines to its type: an empty type changes nothing; otherwise every other recipe of
// the type gets the source's lines, keeping its own warehouse, mix and by-product settings of a component
// it had; a target that cannot take them rolls back every target.
TEST_F(ReceteDeposuTest, ApplyToTypeKeepsSettingsAndIsAllOrNothing)
{
    const int kaynak = recete(QStringLiteral("A1"), 1, 0, QStringLiteral("T1"), QStringLiteral("D1"));
    const int h1 = recete(QStringLiteral("A2"), 1, 0, QStringLiteral("T1"), QStringLiteral("D2"));
    const int h2 = recete(QStringLiteral("A3"), 1, 0, QStringLiteral("T1"));
    const int baska = recete(QStringLiteral("A4"), 1, 0, QStringLiteral("T2"));
    const int tipsiz = recete(QStringLiteral("A5"), 1);
    satir(kaynak, QStringLiteral("A6"), 2);
    satir(kaynak, QStringLiteral("A7"), 3);
    sql(QStringLiteral("UPDATE URETIMLISTESI SET GRUPKODU = 'G', BIRIMMALIYET = 4, PARABIRIMI = 'USD', "
                       "YANURUNSTOKKODU = 'A9' WHERE URETIMID = %1 AND STOKKODU = 'A6'")
            .arg(kaynak));
    satir(h1, QStringLiteral("A6"), 9);
    sql(QStringLiteral(
            "UPDATE URETIMLISTESI SET DEPOKODU = 'D1', KARISIMKODU = 'A8', KARISIMORANI = 10, ORANDAHIL = "
            "1, KARSIMDEPOKODU = 'D1', YANURUNSTOKKODU = 'A9', YANURUNMIKTARI = 2, YANURUNDEPOKODU = "
            "'D2' WHERE URETIMID = %1")
            .arg(h1));
    satir(h1, QStringLiteral("A8"), 1);
    satir(baska, QStringLiteral("A8"), 1);

    const QString hepsi = QStringLiteral(
        "SELECT URETIMID, STOKKODU, MIKTAR, COALESCE(GRUPKODU, '-'), COALESCE(BIRIMMALIYET, 0), "
        "COALESCE(PARABIRIMI, '-'), COALESCE(DEPOKODU, '-'), COALESCE(KARISIMKODU, '-'), "
        "COALESCE(KARISIMORANI, 0), COALESCE(ORANDAHIL, 0), COALESCE(KARSIMDEPOKODU, '-'), "
        "COALESCE(YANURUNSTOKKODU, '-'), COALESCE(YANURUNMIKTARI, 0), COALESCE(YANURUNDEPOKODU, '-') "
        "FROM URETIMLISTESI ORDER BY URETIMID, ID");
    const QStringList once = satirlar(hepsi);
    EXPECT_EQ(tipeUygula(QStringLiteral("pData"), tipsiz).durum, TipeUygulama::BosTip);
    EXPECT_EQ(satirlar(hepsi), once);

    // A2's A6 keeps its settings (and takes the source's quantity, price and group); A7 is new to both
    // targets and takes each target's warehouse; the source's by-product is not copied.
    const TipeUygulama u = tipeUygula(QStringLiteral("pData"), kaynak);
    ASSERT_EQ(u.durum, TipeUygulama::Tamam) << u.hata.toStdString();
    EXPECT_EQ(u.hedefSayisi, 2);
    const QString h1s = QString::number(h1), h2s = QString::number(h2);
    QStringList beklenen = once.mid(0, 2);
    beklenen << h1s + QStringLiteral("|A6|2|G|4|USD|D1|A8|10|1|D1|A9|2|D2")
             << h1s + QStringLiteral("|A7|3|-|0|-|D2|-|0|0|D2|-|0|D2")
             << h2s + QStringLiteral("|A6|2|G|4|USD|-|-|0|0|-|-|0|-")
             << h2s + QStringLiteral("|A7|3|-|0|-|-|-|0|0|-|-|0|-") << once.mid(4);
    const QStringList sonra = satirlar(hepsi);
    EXPECT_EQ(sonra, beklenen);

    // A8 in the source would put A2 into A8's recipe... make A8 contain A3 so that A3 cannot take A8.
    const int y = recete(QStringLiteral("A8"), 1, 1);
    satir(y, QStringLiteral("A3"), 1);
    satir(kaynak, QStringLiteral("A8"), 1);
    const QStringList oncesi = satirlar(hepsi);
    const TipeUygulama red = tipeUygula(QStringLiteral("pData"), kaynak);
    EXPECT_EQ(red.durum, TipeUygulama::Hata);
    EXPECT_EQ(red.hata, kReceteDonguMesaji);
    EXPECT_EQ(satirlar(hepsi), oncesi);

    // Clearing a recipe's lines.
    ASSERT_TRUE(receteSatirlariniSil(QStringLiteral("pData"), h1));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIMLISTESI WHERE URETIMID = %1").arg(h1)).toInt(),
              0);
}
