#include "DokumanTest.h"

#include "platform/db/StoredProc.h"

#include <QSqlQuery>

using kivra::db::StoredProc;

namespace
{

struct Cagri {
    const char* procedure;
    QStringList girdiler;
    QVariantList degerler;
    QStringList ciktilar;
    QVariantList beklenen;
};

// Runs a procedure as the step engine does (EXECUTE PROCEDURE) and reads its outputs.
QVariantList calistir(const Cagri& c)
{
    StoredProc p(QStringLiteral("pData"), QLatin1String(c.procedure), c.girdiler, true);
    for (int i = 0; i < c.girdiler.size(); ++i)
        p.setParam(c.girdiler[i], c.degerler[i]);
    EXPECT_TRUE(p.exec()) << c.procedure << ": " << p.lastError().toStdString();
    QVariantList sonuc;
    for (const QString& o : c.ciktilar) {
        const QVariant v = p.out(o);
        sonuc << (v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : QVariant(v.toInt()));
    }
    return sonuc;
}

} // namespace

class SurecProsedurTest : public DokumanTest
{
protected:
    void SetUp() override
    {
        DokumanTest::SetUp();
        ornekKur();
        varyasyonEkle(QStringLiteral("TL"), QStringLiteral("KAL")); // a variation without steps
    }
};

TEST_F(SurecProsedurTest, StepLookupsWalkNonConsecutiveNumbers)
{
    const QStringList tg{QStringLiteral("TIP"), QStringLiteral("GRUP")};
    const QStringList tgs{QStringLiteral("TIP"), QStringLiteral("GRUP"), QStringLiteral("SURNO")};
    const QStringList tgps{QStringLiteral("TIP"), QStringLiteral("GRP"), QStringLiteral("SURNO")};
    const QString PR = QStringLiteral("PR"), KAL = QStringLiteral("KAL"), TL = QStringLiteral("TL"),
                  YOK = QStringLiteral("YOK");
    const QString bos;
    const QList<Cagri> tablo{
        // first and last
        {"PR_D_ILKSUREC", tg, {PR, KAL}, {"MINNO", "SURECYETKI"}, {10, QStringLiteral("P1")}},
        {"SP_D_ILKSUREC", tg, {PR, KAL}, {"MINN", "MAXX"}, {10, 35}},
        {"PR_D_SONSUREC", tg, {PR, KAL}, {"SONSUREC"}, {35}},
        // next, previous, and past either end
        {"PR_D_SONRAKISUREC",
         tgs,
         {PR, KAL, 10},
         {"SONRAKISURECNO", "SONRAKISICILNO"},
         {20, QStringLiteral("P2")}},
        {"PR_D_SONRAKISUREC",
         tgs,
         {PR, KAL, 20},
         {"SONRAKISURECNO", "SONRAKISICILNO"},
         {35, QStringLiteral("P3")}},
        {"PR_D_SONRAKISUREC",
         tgs,
         {PR, KAL, 11},
         {"SONRAKISURECNO", "SONRAKISICILNO"},
         {20, QStringLiteral("P2")}},
        {"PR_D_SONRAKISUREC", tgs, {PR, KAL, 35}, {"SONRAKISURECNO", "SONRAKISICILNO"}, {0, bos}},
        {"PR_D_ONCEKISUREC",
         tgps,
         {PR, KAL, 35},
         {"ONCEKISURECNO", "ONCEKISICILNO"},
         {20, QStringLiteral("P2")}},
        {"PR_D_ONCEKISUREC",
         tgps,
         {PR, KAL, 20},
         {"ONCEKISURECNO", "ONCEKISICILNO"},
         {10, QStringLiteral("P1")}},
        {"PR_D_ONCEKISUREC", tgps, {PR, KAL, 10}, {"ONCEKISURECNO", "ONCEKISICILNO"}, {0, bos}},
        // names (20 characters kept whole), persons, descriptions
        {"SP_D_SURECADI",
         {"TIP", "GRUP", "SSNN"},
         {PR, KAL, 20},
         {"SURECADI"},
         {QStringLiteral("Kalite Kontrol Müdür")}},
        {"SP_D_SURECADI", {"TIP", "GRUP", "SSNN"}, {PR, KAL, 15}, {"SURECADI"}, {bos}},
        {"SP_D_SURECYETKILI", tgs, {PR, KAL, 35}, {"SN"}, {QStringLiteral("P3")}},
        {"SP_D_SURECYETKILI", tgs, {PR, KAL, 36}, {"SN"}, {bos}},
        {"PR_D_SURECTANIMI",
         {"TIP", "GRP", "SNO"},
         {PR, KAL, 10},
         {"SURECTANIMI"},
         {QStringLiteral("Hazırlayan")}},
        {"PR_D_SURECTANIMI", {"TIP", "GRP", "SNO"}, {PR, KAL, 99}, {"SURECTANIMI"}, {bos}},
        // a variation without steps, and one that does not exist
        {"PR_D_ILKSUREC", tg, {TL, KAL}, {"MINNO", "SURECYETKI"}, {0, bos}},
        {"SP_D_ILKSUREC", tg, {TL, KAL}, {"MINN", "MAXX"}, {0, 0}},
        {"PR_D_SONSUREC", tg, {TL, KAL}, {"SONSUREC"}, {0}},
        {"PR_D_SONRAKISUREC", tgs, {TL, KAL, 0}, {"SONRAKISURECNO", "SONRAKISICILNO"}, {0, bos}},
        {"PR_D_ONCEKISUREC", tgps, {TL, KAL, 99}, {"ONCEKISURECNO", "ONCEKISICILNO"}, {0, bos}},
        {"SP_D_SURECADI", {"TIP", "GRUP", "SSNN"}, {YOK, KAL, 10}, {"SURECADI"}, {bos}},
        {"SP_D_SURECYETKILI", tgs, {YOK, KAL, 10}, {"SN"}, {bos}},
    };
    for (const auto& c : tablo) {
        Cagri cc = c;
        cc.ciktilar = QStringList(c.ciktilar);
        EXPECT_EQ(calistir(cc), c.beklenen) << c.procedure << " " << c.degerler.value(2).toInt() << " "
                                            << c.degerler.value(0).toString().toStdString();
    }
}

TEST_F(SurecProsedurTest, StepListsForCopyingAndThePicker)
{
    QSqlQuery q(dmo_->pData());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT SNO, S, SIC FROM SP_DOKUMANSUREC('PR', 'KAL')")));
    QStringList satirlar;
    while (q.next())
        satirlar << QStringLiteral("%1 %2 %3")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toString().trimmed(), q.value(2).toString().trimmed());
    EXPECT_EQ(satirlar,
              (QStringList{QStringLiteral("10 Hazırlayan P1"), QStringLiteral("20 Kalite Kontrol Müdür P2"),
                           QStringLiteral("35 Onaylayan P3")}));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SP_D_DOKSURECLISTESI('TL', 'KAL')")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT LIST(SURNO) FROM SP_D_DOKSURECLISTESI('PR', 'KAL')")).toString(),
              QStringLiteral("10,20,35"));
}

TEST_F(SurecProsedurTest, VariationsOfAllPairsOncePerPair)
{
    // Run twice: every pair ends with exactly one variation, the existing one kept with its steps.
    const int eskiId = deger(QStringLiteral("SELECT ID FROM DOKUMANSUREC WHERE DOKUMANTIPI = 'PR' AND "
                                            "DOKUMANGRUBU = 'KAL'"))
                           .toInt();
    for (int i = 0; i < 2; ++i) {
        sql(QStringLiteral("EXECUTE PROCEDURE SP_DOKTIPGRUP"));
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANSUREC")).toInt(), 4);
        EXPECT_EQ(
            deger(QStringLiteral("SELECT COUNT(*) FROM (SELECT DOKUMANTIPI, DOKUMANGRUBU FROM DOKUMANSUREC "
                                 "GROUP BY 1, 2 HAVING COUNT(*) > 1)"))
                .toInt(),
            0);
    }
    EXPECT_EQ(
        deger(QStringLiteral("SELECT ID FROM DOKUMANSUREC WHERE DOKUMANTIPI = 'PR' AND DOKUMANGRUBU = 'KAL'"))
            .toInt(),
        eskiId);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANSURECLERI")).toInt(), 3);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT TIPTANIM || '/' || GRUPTANIM FROM SP_DOK_TIPGRUPTANIMLARI('TL', 'URT')"))
            .toString(),
        QStringLiteral("Talimat/Üretim"));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT TIPTANIM || '/' || GRUPTANIM FROM SP_DOK_TIPGRUPTANIMLARI('X', 'Y')"))
            .toString(),
        QStringLiteral("/"));
}
