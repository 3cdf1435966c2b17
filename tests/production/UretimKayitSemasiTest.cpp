/*
 * Checks the rules that the database itself keeps for productions, with plain SQL and stored
 * procedures and without opening a window. SetUp lays down a recipe, process criteria and an
 * order; each test then saves productions through uretim() and reads back what the database did
 * with them. Ledger rows are compared as text through defter(), refusals as user messages through
 * ret(). The last test works over two connections at once to check the batch numbering.
 */
#include "UretimTest.h"

#include "platform/db/DbErrors.h"

#include <QSqlError>

namespace
{
// A product A1 made of A2 by recipe (conversion of scrap into A9), with process criteria K1 and K2.
class UretimKayitSemasiTest : public UretimTest
{
protected:
    // The recipe must exist before any production of A1, since a production of an item without a
    // recipe is refused. K2 is assigned to A1 before K1 on purpose: the check-row test can then
    // tell the order of assignment from the order of the codes.
    void SetUp() override
    {
        UretimTest::SetUp();
        recete(QStringLiteral("A1"), 10, 0, {}, QStringLiteral("D2"));
        for (const char* s :
             {"INSERT INTO GIRISKONTROLTANIMLARI (KRITERKODU, KRITERTANIMI) VALUES ('K1', 'Çap')",
              "INSERT INTO GIRISKONTROLTANIMLARI (KRITERKODU, KRITERTANIMI) VALUES ('K2', 'Boy')",
              "INSERT INTO PROSESSTOKTANIMLARI (STOKKODU, KONTROLKODU) VALUES ('A1', 'K2')",
              "INSERT INTO PROSESSTOKTANIMLARI (STOKKODU, KONTROLKODU) VALUES ('A1', 'K1')",
              "INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Acme Ltd.')",
              "INSERT INTO SIPARIS (ID, MUSTERIKODU, SIPARISTARIHI) VALUES (61, 'C1', '2026-01-01')",
              "INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, MIKTAR) VALUES (71, 61, 'A1', 10)"})
            sql(QString::fromUtf8(s));
    }
    // A production of A1 into warehouse D1; returns its id.
    int uretim(const QString& lot, double miktar = 5)
    {
        sql(QStringLiteral(
                "INSERT INTO URETIM (LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR, DEPOKODU, SIPARISLERID, "
                "SIPARISID) VALUES ('%1', '2026-03-02', 'A1', 'AD', %2, 'D1', 71, 61)")
                .arg(lot)
                .arg(miktar));
        // Reading the id back by lot number is unambiguous because lot numbers are unique, so each
        // call in a test needs a lot of its own.
        return deger(QStringLiteral("SELECT ID FROM URETIM WHERE LOTNO = '%1'").arg(lot)).toInt();
    }
    // The statement's refusal as the user reads it.
    QString ret(const QString& statement)
    {
        // Runs the statement in its own query, because here a failure is the expected result. An
        // accepted statement returns a text that matches none of the expected messages, so a
        // missing rule shows up as a failed comparison.
        QSqlQuery q(dmo_->pData());
        if (q.exec(statement)) return QStringLiteral("kabul edildi");
        return kivra::db::userMessage(q.lastError(), dmo_->pData());
    }
    // The production's ledger rows: source kind, direction, item, warehouse, in, out.
    QStringList defter(int uretimId)
    {
        // Sorting by source and then item gives a fixed order, whatever order the rows were posted
        // in.
        return satirlar(QStringLiteral("SELECT KAYNAK, ISLEM, STOKKODU, DEPOKODU, GIRENMIKTAR, CIKANMIKTAR "
                                       "FROM STOKHAREKET WHERE URETIMID = %1 ORDER BY KAYNAK, STOKKODU")
                            .arg(uretimId));
    }
};
} // namespace

// Output, consumption, wastage, by-product and scrap conversion each post their own row with their own
// direction and warehouse, follow their source through an update and leave with it.
TEST_F(UretimKayitSemasiTest, EveryPartOfAProductionPostsItsLedgerRowWithDirectionAndWarehouse)
{
    // H9 is kept in KG while the scrap rows are in AD, so the unit check further down can tell the
    // item's own unit from that of the scrap row.
    sql(QStringLiteral("INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('H9', 'Talaş', 'KG')"));
    const int u = uretim(QStringLiteral("L1"));
    // A second production that nothing below touches; it shows that the deletion at the end stays
    // within its own production.
    const int diger = uretim(QStringLiteral("L2"), 3);
    // Adds one detail row to production u; the caller gives the columns and the values as SQL text
    // in the same order.
    const auto detay = [&](const QString& tablo, const QString& sutunlar, const QString& degerler) {
        sql(QStringLiteral("INSERT INTO %1 (URETIMID, %2) VALUES (%3, %4)")
                .arg(tablo, sutunlar)
                .arg(u)
                .arg(degerler));
    };
    detay(QStringLiteral("URETIMMALZEMELERI"), QStringLiteral("STOKKODU, BIRIM, MIKTAR, DEPOKODU"),
          QStringLiteral("'A2', 'AD', 4, 'D2'"));
    detay(QStringLiteral("URETIMFIREHURDALARI"), QStringLiteral("STOKKODU, BIRIM, MIKTAR, DEPOKODU"),
          QStringLiteral("'A3', 'AD', 1.5, 'D2'"));
    detay(QStringLiteral("URETIMYANURUN"), QStringLiteral("STOKKODU, BIRIM, MIKTAR, DEPOKODU"),
          QStringLiteral("'A4', 'AD', 2, 'D1'"));
    // Three scrapped pieces of A1 turn into 0.6 of H9; the ledger gets the H9 quantity coming in,
    // not the three pieces.
    detay(QStringLiteral("URETIMHURDA"),
          QStringLiteral("STOKKODU, BIRIM, MIKTAR, DONUSUMSTOKKODU, DONUSUMMIKTAR, DEPOKODU"),
          QStringLiteral("'A1', 'AD', 3, 'H9', 0.6, 'D2'"));
    // A scrap row without a conversion posts nothing.
    detay(QStringLiteral("URETIMHURDA"), QStringLiteral("STOKKODU, BIRIM, MIKTAR, DEPOKODU"),
          QStringLiteral("'A1', 'AD', 1, 'D2'"));
    // Six source rows give five ledger rows, as the scrap without a conversion is left out.
    // Direction G fills the in column and C the out column: material A2 leaves D2 with 0 in and 4
    // out, while output A1 enters D1 with 5 in and 0 out.
    EXPECT_EQ(
        defter(u),
        QStringList({QStringLiteral("Hurda_Donusum|G|H9|D2|0.6|0"), QStringLiteral("Recete|C|A2|D2|0|4"),
                     QStringLiteral("Uretim|G|A1|D1|5|0"), QStringLiteral("Uretim_Hurda&Fire|C|A3|D2|0|1.5"),
                     QStringLiteral("Uretim_YanUrun|G|A4|D1|2|0")}));
    // The conversion row carries the unit of H9, not the AD of the scrap row it came from.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT BIRIM FROM STOKHAREKET WHERE KAYNAK = 'Hurda_Donusum'")).toString(),
        QStringLiteral("KG"));

    // Updates move the rows along; the conversion comes and goes with its item.
    for (const char* s : {"UPDATE URETIM SET MIKTAR = 6, DEPOKODU = 'D2' WHERE ID = %1",
                          "UPDATE URETIMMALZEMELERI SET MIKTAR = 7 WHERE URETIMID = %1",
                          "UPDATE URETIMFIREHURDALARI SET MIKTAR = 2, DEPOKODU = 'D1' WHERE URETIMID = %1",
                          "UPDATE URETIMYANURUN SET MIKTAR = 3 WHERE URETIMID = %1",
                          "UPDATE URETIMHURDA SET DONUSUMSTOKKODU = NULL WHERE URETIMID = %1 AND MIKTAR = 3",
                          "UPDATE URETIMHURDA SET DONUSUMSTOKKODU = 'H9', DONUSUMMIKTAR = 0.2 WHERE URETIMID "
                          "= %1 AND MIKTAR = 1"})
        sql(QString::fromLatin1(s).arg(u));
    // Still five rows, so the updates changed postings instead of adding more. The conversion row
    // is a different one now: the scrap of 3 lost its item and its 0.6 went, while the scrap of 1
    // gained H9 and posted 0.2.
    EXPECT_EQ(
        defter(u),
        QStringList({QStringLiteral("Hurda_Donusum|G|H9|D2|0.2|0"), QStringLiteral("Recete|C|A2|D2|0|7"),
                     QStringLiteral("Uretim|G|A1|D2|6|0"), QStringLiteral("Uretim_Hurda&Fire|C|A3|D1|0|2"),
                     QStringLiteral("Uretim_YanUrun|G|A4|D1|3|0")}));

    // Deleting the production takes every row it posted and nothing of the other production.
    sql(QStringLiteral("DELETE FROM URETIM WHERE ID = %1").arg(u));
    // The detail tables are never deleted from directly; their rows and postings must go with the
    // production.
    EXPECT_TRUE(defter(u).isEmpty());
    // The one row left is the output of L2.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKHAREKET")).toInt(), 1);
    EXPECT_EQ(defter(diger), QStringList({QStringLiteral("Uretim|G|A1|D1|3|0")}));
    for (const char* t : {"URETIMMALZEMELERI", "URETIMFIREHURDALARI", "URETIMYANURUN", "URETIMHURDA"})
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toInt(), 0) << t;
}

// A new production gets its product's check rows; the scrap total follows the product-scrap rows; the
// order's customer and the line's production quantity are read back.
TEST_F(UretimKayitSemasiTest, CheckRowsScrapTotalAndOrderLookups)
{
    const int u = uretim(QStringLiteral("L1"));
    // The rows appear without any insert by the test, in the order the criteria were assigned to
    // A1, K2 first.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT KONTROLKODU FROM PROSESKONTROLSONUCLARI WHERE HAREKETID = %1 "
                                      "ORDER BY ID")
                           .arg(u)),
              QStringList({QStringLiteral("K2"), QStringLiteral("K1")}));
    // Joins the procedure's total and the stored HATALIMIKTAR with a slash, so one comparison
    // shows that both agree.
    const auto hurda = [&] {
        return yordam("SP_URETIMHURDAHESAPLA", {QStringLiteral("UID")}, {u},
                      {QStringLiteral("TOPLAMHURDAMIKTARI")}) +
               QLatin1Char('/') +
               deger(QStringLiteral("SELECT HATALIMIKTAR FROM URETIM WHERE ID = %1").arg(u)).toString();
    };
    // Without scrap rows the total is 0, not null.
    EXPECT_EQ(hurda(), QStringLiteral("0/0"));
    sql(QStringLiteral("INSERT INTO URETIMHURDA (URETIMID, STOKKODU, MIKTAR) VALUES (%1, 'A1', 2)").arg(u));
    sql(QStringLiteral("INSERT INTO URETIMHURDA (URETIMID, STOKKODU, MIKTAR) VALUES (%1, 'A1', 1.5)").arg(u));
    // 2 + 1.5 = 3.5.
    EXPECT_EQ(hurda(), QStringLiteral("3.5/3.5"));
    sql(QStringLiteral("UPDATE URETIMHURDA SET MIKTAR = 4 WHERE MIKTAR = 2"));
    // The row of 2 becomes 4, so 4 + 1.5 = 5.5; the total is worked out anew and not only added
    // to.
    EXPECT_EQ(hurda(), QStringLiteral("5.5/5.5"));
    sql(QStringLiteral("DELETE FROM URETIMHURDA WHERE MIKTAR = 4"));
    // With the 4 deleted, the 1.5 remains.
    EXPECT_EQ(hurda(), QStringLiteral("1.5/1.5"));

    EXPECT_EQ(yordam("SP_SIPARISDENMUSTERIKODUAL", {QStringLiteral("SIPARISID")}, {61},
                     {QStringLiteral("MUSTERIKODU"), QStringLiteral("MUSTERIUNVANI")}),
              QStringLiteral("C1|Acme Ltd."));
    // An order that does not exist still yields a row, with a dash in both columns.
    EXPECT_EQ(yordam("SP_SIPARISDENMUSTERIKODUAL", {QStringLiteral("SIPARISID")}, {99},
                     {QStringLiteral("MUSTERIKODU"), QStringLiteral("MUSTERIUNVANI")}),
              QStringLiteral("-|-"));
    uretim(QStringLiteral("L2"), 2.5);
    EXPECT_EQ(
        yordam("SP_URETIMMIKTARI", {QStringLiteral("SIPARISLERID")}, {71}, {QStringLiteral("URETIMMIKTARI")}),
        QStringLiteral("7.5"));
    // Two lots, L1 and L2, now hang on the order line; the procedure answers with L1.
    EXPECT_EQ(yordam("SP_URETIMLOTNO", {QStringLiteral("SIPID")}, {71}, {QStringLiteral("LOT")}),
              QStringLiteral("L1"));
}

// What the database refuses about a production or a material line, in the words the user reads.
TEST_F(UretimKayitSemasiTest, RefusalsSpeakTheirConstraintMessages)
{
    const int u = uretim(QStringLiteral("L1"));
    const QString kolonlar =
        QStringLiteral("INSERT INTO URETIM (LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR) VALUES ");
    // The text stops inside the value list; each case adds the item, unit, quantity and currency
    // and closes the bracket.
    const QString malzeme =
        QStringLiteral("INSERT INTO URETIMMALZEMELERI (URETIMID, STOKKODU, BIRIM, MIKTAR, "
                       "PARABIRIMI) VALUES (%1, ")
            .arg(u);
    // Every statement breaks one rule and is otherwise valid, so the message can be traced to that
    // rule. A2, for example, is a known item but has no recipe, and LT is not in the unit list.
    const struct {
        QString sql;
        const char* mesaj;
    } durumlar[] = {
        {kolonlar + QStringLiteral("(NULL, '2026-03-02', 'A1', 'AD', 1)"),
         "Lot No için Geçerli Bir Değer Tanımlayınız...."},
        {kolonlar + QStringLiteral("('X1', '2026-03-02', 'A1', 'AD', 0)"),
         "Miktar Alanının Değeri 0'dan Farklı Geçerli Bir Değer Olmalıdır..."},
        {kolonlar + QStringLiteral("('X1', NULL, 'A1', 'AD', 1)"),
         "Tarih için Geçerli Bir Değer Tanımlayınız..."},
        {kolonlar + QStringLiteral("('L1', '2026-03-02', 'A1', 'AD', 1)"),
         "Lot No Tekil Değer Olmalıdır. Farklı Bir Lot No Tanımlayınız...."},
        {kolonlar + QStringLiteral("('X1', '2026-03-02', 'A2', 'AD', 1)"),
         "Ürün Kodu Alanı Üretim Reçetsinde Tanımlı Olmalıdır."},
        {kolonlar + QStringLiteral("('X1', '2026-03-02', 'A1', 'LT', 1)"),
         "Birim Stok Birim Listesinde Tanımlı Geçerli Bir Değer Olmalıdır."},
        {QStringLiteral("DELETE FROM SIPARISLER WHERE ID = 71"), "Üretimi Gerçekleştirilmiş Bir Sipariştir."},
        {malzeme + QStringLiteral("'A2', 'AD', 0, NULL)"),
         "Miktar Alanı 0'dan büyük geçerli bir değer olmalıdır..."},
        {malzeme + QStringLiteral("'ZZ', 'AD', 1, NULL)"),
         "Stok Kodu Alanı Stok Kartında Tanımlı Olmalıdır."},
        {malzeme + QStringLiteral("'A2', 'LT', 1, NULL)"),
         "Birim Alanı Stok Birim Listesinde Tanımlı Geçerli"},
        {malzeme + QStringLiteral("'A2', 'AD', 1, 'XYZ')"),
         "Döviz Kodu Döviz Tanımları Bölümünde Tanımlanmamıştır."},
    };
    // Only the beginning is compared, since some expected texts stop before the message ends. The
    // streamed part is evaluated on failure only, and then runs the statement once more to show
    // its message.
    for (const auto& d : durumlar)
        EXPECT_TRUE(ret(d.sql).startsWith(QString::fromUtf8(d.mesaj))) << d.sql.toStdString() << "\n"
                                                                       << ret(d.sql).toStdString();
    // None of the refused statements left a production behind; only L1 is there.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIM")).toInt(), 1);
}

// Two workstations saving productions of one batch series at once: each gets a number of its own and
// neither save is refused or kept waiting.
TEST_F(UretimKayitSemasiTest, TwoWorkstationsSavingAtOnceEachGetTheirOwnBatchNumber)
{
    sql(QStringLiteral("UPDATE URETIMRECETESI SET LOTNOKODU = 20 WHERE STOKKODU = 'A1'"));
    // The preview is taken before either save, to be compared with the number the first save
    // really gets.
    const QString onizleme = dmo_->OtomatikNo(20);
    // Takes the connection as a parameter so that each workstation saves over its own. The LOTNO
    // sent is a placeholder; RETURNING brings back the number the database stored in its place. A
    // failure comes back as text starting with "hata", which the checks below look for.
    const auto ekle = [](QSqlDatabase db) {
        QSqlQuery q(db);
        if (!q.exec(
                QStringLiteral("INSERT INTO URETIM (LOTNO, OTOLOTNO, TARIH, URUNKODU, BIRIM, MIKTAR) VALUES "
                               "('ONIZLEME', 20, CURRENT_DATE, 'A1', 'AD', 1) RETURNING LOTNO")) ||
            !q.next())
            return QStringLiteral("hata: ") + q.lastError().text();
        return q.value(0).toString();
    };
    QString birinci, ikinci;
    // A fatal failure inside the helper ends the test here, before the results are compared.
    ASSERT_NO_FATAL_FAILURE(
        ikiIstasyon([&](QSqlDatabase a) { birinci = ekle(a); }, [&](QSqlDatabase b) { ikinci = ekle(b); }));
    // The first save gets exactly the previewed number, so looking at the preview did not use it
    // up.
    EXPECT_EQ(birinci, onizleme);
    EXPECT_FALSE(ikinci.startsWith(QStringLiteral("hata"))) << ikinci.toStdString();
    EXPECT_NE(birinci, ikinci);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(DISTINCT LOTNO) FROM URETIM")).toInt(), 2);
    // The counter stands at 2 after the preview and two saves, one step for each save.
    EXPECT_EQ(deger(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 20")).toInt(), 2);
}
