/*
 * Drives the stock ledger STOKHAREKET from outside: the tests write source rows with SQL, then
 * compare the ledger rows, balance procedures and balance lists that the database derives from
 * them. Expected figures come from small whole quantities, so doubles can be compared exactly. The
 * later tests call the C++ check `stok::yeterliDegisim`, which needs an open unit of work, and let
 * two threads with their own connections compete for one item. Named connections have to be opened
 * and closed, and their handles and queries destroyed, before the name is removed. The last test
 * is a table of cases for a plain rule function and uses no fixture.
 */
#include "StokTest.h"
#include "tests/support/OzelSunucu.h"

#include "commercial/rules/StokKurallari.h"
#include "platform/db/Connection.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <thread>

// Every source line owns exactly one ledger row (a transfer line two, one per direction) that follows it
// through insert, update, delete and the cascade of its header.
TEST_F(StokTest, EachSourceLineOwnsItsLedgerRowsThroughInsertUpdateDeleteAndCascade)
{
    sql(QStringLiteral("INSERT INTO URETIMRECETESI (STOKKODU, MIKTAR, BIRIM) VALUES ('A1', 1, 'AD')"));
    sql(QStringLiteral(
        "INSERT INTO SIPARIS (ID, MUSTERIKODU, SIPARISTARIHI) VALUES (61, 'C1', '2026-01-01')"));
    sql(QStringLiteral("INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, MIKTAR) VALUES (71, 61, 'A1', 10)"));
    // One row of the table that the loop below runs. `kaynak` is the text expected in the ledger's
    // KAYNAK column, `idAlani` the ledger column that holds the source line's id, and
    // `satirBasina` how many ledger rows one line posts. `ekle` returns the id that the other
    // functions take.
    struct Kaynak {
        const char* ad;
        const char* kaynak;
        const char* idAlani;
        int satirBasina;
        std::function<int()> ekle;
        std::function<void(int)> duzelt; // quantity to 7
        QString miktar;                  // ledger quantity expression after the update, per row
        std::function<void(int)> sil;
        std::function<void(int)> basligiSil; // the cascade road; empty when the source has no header
    };
    // Raised on every production insert and appended to LOTNO after the id, so the first call
    // writes a lot such as L5-1 and the next one ends in -2. The lambdas capture it by reference,
    // so it has to outlive the table.
    int uretimSirasi = 0;
    const QList<Kaynak> kaynaklar = {
        {"satınalma",
         "Satinalma",
         "SATINALINANID",
         1,
         [&] {
             // The id is drawn first and written explicitly, because the test has to find the
             // ledger row by it afterwards.
             const int id = yeniId("GEN_TALEPGELENLER_ID");
             sql(QStringLiteral(
                     "INSERT INTO TALEPGELENLER (ID, TARIH, STOKKODU, CARIKOD, BIRIM, MIKTAR, BIRIMFIYAT, "
                     "PARABIRIMI, SONUC, ISLEM, DEPOKODU, SATINALINANID) VALUES (%1, '2026-01-02', 'A1', "
                     "'C1', 'AD', 5, 2, 'TL', 'KABUL', 'G', 'D1', 900)")
                     .arg(id));
             return id;
         },
         [&](int id) { sql(QStringLiteral("UPDATE TALEPGELENLER SET MIKTAR = 7 WHERE ID = %1").arg(id)); },
         QStringLiteral("GIRENMIKTAR"),
         [&](int id) { sql(QStringLiteral("DELETE FROM TALEPGELENLER WHERE ID = %1").arg(id)); },
         {}},
        {"sevkiyat",
         "Siparis_Sevk",
         "SIPARISLERID",
         1,
         [&] {
             const int id = yeniId("GEN_SIPARISGIDENLER_ID");
             sql(QStringLiteral(
                     "INSERT INTO SIPARISGIDENLER (ID, TARIH, STOKKODU, CARIKOD, BIRIM, MIKTAR, ISLEM, "
                     "DEPOKODU, SIPARISLERID) VALUES (%1, '2026-01-03', 'A1', 'C1', 'AD', 5, 'C', 'D1', 71)")
                     .arg(id));
             return id;
         },
         [&](int id) { sql(QStringLiteral("UPDATE SIPARISGIDENLER SET MIKTAR = 7 WHERE ID = %1").arg(id)); },
         QStringLiteral("CIKANMIKTAR"),
         [&](int id) { sql(QStringLiteral("DELETE FROM SIPARISGIDENLER WHERE ID = %1").arg(id)); },
         {}},
        {"üretim",
         "Uretim",
         "URETIMID",
         1,
         [&] {
             const int id = yeniId("GEN_URETIM_ID");
             sql(QStringLiteral(
                     "INSERT INTO URETIM (ID, LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR, DEPOKODU) VALUES (%1, "
                     "'L%1-%2', '2026-01-04', 'A1', 'AD', 5, 'D1')")
                     .arg(id)
                     .arg(++uretimSirasi));
             return id;
         },
         [&](int id) { sql(QStringLiteral("UPDATE URETIM SET MIKTAR = 7 WHERE ID = %1").arg(id)); },
         QStringLiteral("GIRENMIKTAR"),
         [&](int id) { sql(QStringLiteral("DELETE FROM URETIM WHERE ID = %1").arg(id)); },
         {}},
        {"reçete malzemesi", "Recete", "RECETEID", 1,
         [&] {
             // A material line needs a production to hang on, so one is made first. It yields 1
             // into D2, while the material is taken from D1, and it posts an output row of its own
             // under the source 'Uretim'. Deleting just the material leaves that row in the
             // ledger.
             const int u = yeniId("GEN_URETIM_ID");
             sql(QStringLiteral(
                     "INSERT INTO URETIM (ID, LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR, DEPOKODU) VALUES (%1, "
                     "'M%1', '2026-01-04', 'A1', 'AD', 1, 'D2')")
                     .arg(u));
             const int id = yeniId("GEN_URETIMMALZEMELERI_ID");
             sql(QStringLiteral(
                     "INSERT INTO URETIMMALZEMELERI (ID, URETIMID, STOKKODU, BIRIM, MIKTAR, DEPOKODU) VALUES "
                     "(%1, %2, 'B1', 'AD', 5, 'D1')")
                     .arg(id)
                     .arg(u));
             return id;
         },
         [&](int id) {
             sql(QStringLiteral("UPDATE URETIMMALZEMELERI SET MIKTAR = 7 WHERE ID = %1").arg(id));
         },
         QStringLiteral("CIKANMIKTAR"),
         [&](int id) { sql(QStringLiteral("DELETE FROM URETIMMALZEMELERI WHERE ID = %1").arg(id)); },
         [&](int id) {
             // The header is looked up through the material line, so this works only while that
             // line still exists. The line itself is not deleted here: its ledger row has to go
             // because the production goes.
             sql(QStringLiteral(
                     "DELETE FROM URETIM WHERE ID = (SELECT URETIMID FROM URETIMMALZEMELERI WHERE ID = %1)")
                     .arg(id));
         }},
        {"transfer", "Transfer", "DEPOTRANSFERID", 2,
         [&] { return transferSatiri(transfer("D1", "D2"), "A1", 5); },
         [&](int id) { sql(QStringLiteral("UPDATE STOKDEPOLISTE SET MIKTAR = 7 WHERE ID = %1").arg(id)); },
         QStringLiteral("GIRENMIKTAR + CIKANMIKTAR"),
         [&](int id) { sql(QStringLiteral("DELETE FROM STOKDEPOLISTE WHERE ID = %1").arg(id)); },
         [&](int id) {
             // DEPOID of the transfer line names its header. Deleting the header has to clear both
             // ledger rows, the one going out and the one coming in.
             sql(QStringLiteral("DELETE FROM STOKDEPOTRANSFER WHERE ID = (SELECT DEPOID FROM STOKDEPOLISTE "
                                "WHERE ID = %1)")
                     .arg(id));
         }},
    };
    for (const Kaynak& k : kaynaklar) {
        SCOPED_TRACE(k.ad);
        // Taken before the insert, so the check at the end of the pass can tell whether the source
        // left any extra row in the ledger, even one with another KAYNAK or id.
        const int toplamOnce = deger(QStringLiteral("SELECT COUNT(*) FROM STOKHAREKET")).toInt();
        const int id = k.ekle();
        EXPECT_EQ(defterSatiri(k.kaynak, k.idAlani, id), k.satirBasina) << "insert";
        // The row count is checked again after the update because an update that re-posted without
        // removing the old row would leave 2 instead of 1.
        k.duzelt(id);
        EXPECT_EQ(defterSatiri(k.kaynak, k.idAlani, id), k.satirBasina) << "update";
        // The sum shows that the new quantity replaced the old one rather than being added to it.
        // A purchase gives 7. A transfer has 7 in one column and 0 in the other on both rows, so
        // the summed expression gives 7 + 7 = 14, which is 7.0 * 2.
        EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(%1) FROM STOKHAREKET WHERE KAYNAK = '%2' AND %3 = %4")
                           .arg(k.miktar, QString::fromUtf8(k.kaynak), QLatin1String(k.idAlani))
                           .arg(id)),
                  7.0 * k.satirBasina)
            << "update";
        k.sil(id);
        EXPECT_EQ(defterSatiri(k.kaynak, k.idAlani, id), 0) << "delete";
        // An empty `std::function` tests as false, so sources without a header skip the cascade.
        if (k.basligiSil) {
            // The first line is already deleted, so the cascade needs a fresh one. The assertion
            // proves that its ledger rows exist first; otherwise the count of 0 after the cascade
            // would also pass for a line that was never posted.
            const int ikinci = k.ekle();
            ASSERT_EQ(defterSatiri(k.kaynak, k.idAlani, ikinci), k.satirBasina);
            k.basligiSil(ikinci);
            EXPECT_EQ(defterSatiri(k.kaynak, k.idAlani, ikinci), 0) << "cascade";
        }
        // What the source kind left behind besides its own lines: only the material's production output.
        if (QLatin1String(k.kaynak) != QLatin1String("Recete")) {
            // The material source is left out because the production made by its first `ekle` is
            // still there: `sil` removed the material alone, and `basligiSil` took away the second
            // production, not the first.
            EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKHAREKET")).toInt(), toplamOnce);
        }
    }
}

// Deleting one production removes its own output and material rows and none of another production.
TEST_F(StokTest, DeletingOneProductionLeavesAnotherProductionsRows)
{
    sql(QStringLiteral("INSERT INTO URETIMRECETESI (STOKKODU, MIKTAR, BIRIM) VALUES ('A1', 1, 'AD')"));
    // Both productions use the same product, material and quantities and differ in id and lot, so
    // a delete that matched on anything but the production would hit both.
    for (int u : {1, 2}) {
        sql(QStringLiteral(
                "INSERT INTO URETIM (ID, LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR) VALUES (%1, 'L%1', "
                "'2026-01-04', 'A1', 'AD', 3)")
                .arg(u));
        sql(QStringLiteral("INSERT INTO URETIMMALZEMELERI (URETIMID, STOKKODU, BIRIM, MIKTAR) VALUES (%1, "
                           "'B1', 'AD', 1)")
                .arg(u));
    }
    sql(QStringLiteral("DELETE FROM URETIM WHERE ID = 1"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKHAREKET WHERE URETIMID = 1")).toInt(), 0);
    // Two rows are left for production 2: its output of A1 and its material B1.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKHAREKET WHERE URETIMID = 2")).toInt(), 2);
    // The query has no production filter. With production 1 gone, a single output row is left, and
    // its text has to begin with the lot L2 of the survivor.
    EXPECT_EQ(deger(QStringLiteral("SELECT ACIKLAMA FROM STOKHAREKET WHERE KAYNAK = 'Uretim'")).toString(),
              QStringLiteral("L2:Lot No ile Stok Giriş"));
}

// Opening = the item's warehouse openings (the card's DEVIR column is not read); an item's balance is
// the sum of its warehouse balances; a return lowers the balance but not the received quantity, and
// shipped counts only what went out.
TEST_F(StokTest, BalanceRules)
{
    // A deliberately large figure: if a balance read this column, A1 would show 1000 instead of 0
    // in the next check.
    sql(QStringLiteral("UPDATE STOKKART SET DEVIR = 1000 WHERE STOKKODU = 'A1'"));
    EXPECT_EQ(bakiye("A1"), 0.0) << "no openings, no movements";
    devir("A1", "D1", 10);
    devir("A1", "D2", 4);
    EXPECT_EQ(bakiye("A1"), 14.0) << "opening only";
    // Four movements follow with both values of ISLEM. On purchases 'G' brings 6 into D1 and 'C'
    // sends 2 back; on shipments 'C' takes 3 out of D2 and 'G' brings 1 back. The purchases share
    // SATINALINANID 900 and the shipments SIPARISLERID 555, so the totals below can be asked for
    // by those numbers.
    sql(QStringLiteral(
        "INSERT INTO TALEPGELENLER (TARIH, STOKKODU, CARIKOD, BIRIM, MIKTAR, BIRIMFIYAT, PARABIRIMI, "
        "SONUC, ISLEM, DEPOKODU, SATINALINANID) VALUES ('2026-01-02', 'A1', 'C1', 'AD', 6, 1, 'TL', 'K', "
        "'G', 'D1', 900)"));
    sql(QStringLiteral(
        "INSERT INTO TALEPGELENLER (TARIH, STOKKODU, CARIKOD, BIRIM, MIKTAR, BIRIMFIYAT, PARABIRIMI, "
        "SONUC, ISLEM, DEPOKODU, SATINALINANID) VALUES ('2026-01-03', 'A1', 'C1', 'AD', 2, 1, 'TL', 'K', "
        "'C', 'D1', 900)"));
    sql(QStringLiteral(
        "INSERT INTO SIPARISGIDENLER (TARIH, STOKKODU, CARIKOD, BIRIM, MIKTAR, ISLEM, DEPOKODU, "
        "SIPARISLERID) VALUES ('2026-01-04', 'A1', 'C1', 'AD', 3, 'C', 'D2', 555)"));
    sql(QStringLiteral(
        "INSERT INTO SIPARISGIDENLER (TARIH, STOKKODU, CARIKOD, BIRIM, MIKTAR, ISLEM, DEPOKODU, "
        "SIPARISLERID) VALUES ('2026-01-05', 'A1', 'C1', 'AD', 1, 'G', 'D2', 555)"));
    // Moves 5 from D1 to D2, which changes both warehouse balances but not the balance of the
    // item.
    transferSatiri(transfer("D1", "D2"), "A1", 5);

    const double d1 = depoBakiye("D1", "A1");
    const double d2 = depoBakiye("D2", "A1");
    // D1 comes to 10 + 6 - 2 - 5 = 9 and D2 to 4 - 3 + 1 + 5 = 7, so the item has 16. The 5
    // transferred cancels out in that sum.
    EXPECT_EQ(d1, 10 + 6 - 2 - 5.0);
    EXPECT_EQ(d2, 4 - 3 + 1 + 5.0);
    EXPECT_EQ(bakiye("A1"), d1 + d2);
    // The opening total stays at 10 + 4 = 14 however much has moved since.
    EXPECT_EQ(cikti("SP_STOKGIRENCIKANTOPLAMI", {"SK"}, {"A1"}, "DEVIRTOPLAMI"), 14.0);
    // The lists return opening, in and out separately. Their combination has to agree with the
    // balance procedures, for the item as a whole and for D2 alone.
    EXPECT_EQ(sayi(QStringLiteral("SELECT DV + GM - CM FROM PR_STOKBAKLISTE WHERE SK = 'A1'")), d1 + d2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT DV + GM - CM FROM PR_STOKBAKDEPOLISTE('D2') WHERE SK = 'A1'")), d2);
    // Counting the return would give 6 - 2 = 4 here, and 3 - 1 = 2 for the shipments below.
    EXPECT_EQ(cikti("SP_SATINALMATOPLANGELEN", {"SATINALMAID"}, {900}, "GELENMIKTAR"), 6.0)
        << "returns not counted";
    EXPECT_EQ(cikti("SP_SIPARISTOPLAMSEVK", {"SIPARISID"}, {555}, "GIDENMIKTAR"), 3.0)
        << "returns not counted";
    // B1 has neither opening nor movement and still has to give a number, 0, after other items
    // have moved.
    EXPECT_EQ(bakiye("B1"), 0.0);
}

// The critical list: items flagged for it whose balance is under their level, each once.
// The balance lists merge the items with the ledger and opening sums in code order: every item, moved or
// not, gets its own sums, also where Turkish letters order the codes differently from Latin ones.
TEST_F(StokTest, BalanceListsGiveEveryItemItsOwnSums)
{
    // Codes with Ç, İ, Ş and ı stand between plain Latin ones. A merge that compared codes in
    // another order than the one its inputs are sorted in would skip sums or give them to the
    // wrong item.
    const QStringList kodlar{QStringLiteral("A0"), QStringLiteral("C9"),     QStringLiteral("Ç1"),
                             QStringLiteral("I2"), QStringLiteral("İ2"),     QStringLiteral("Ş1"),
                             QStringLiteral("ı3"), QStringLiteral("Z9 uzun")};
    for (const QString& k : kodlar)
        sql(QStringLiteral("INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('%1', 'Kalem', 'AD')")
                .arg(k));
    // Every second item moves, every third has an opening, some only in D2.
    for (int i = 0; i < kodlar.size(); ++i) {
        // The remainders mix the cases. Item 0 has 10 + 1 = 11, all in D1. Item 3 has an opening
        // of 40 in D2 and no movement. Item 6 has an opening of 70 in D1 and a receipt of 7 in D2,
        // so its total of 77 is split. Items 1, 5 and 7 have nothing and should still be listed
        // with 0.
        if (i % 2 == 0)
            sql(QStringLiteral(
                    "INSERT INTO TALEPGELENLER (TARIH, STOKKODU, CARIKOD, BIRIM, MIKTAR, BIRIMFIYAT, "
                    "PARABIRIMI, SONUC, ISLEM, DEPOKODU, SATINALINANID) VALUES ('2026-01-02', '%1', "
                    "'C1', 'AD', %2, 1, 'TL', 'K', 'G', '%3', 900)")
                    .arg(kodlar[i])
                    .arg(i + 1)
                    .arg(QLatin1String(i % 4 == 0 ? "D1" : "D2")));
        if (i % 3 == 0)
            sql(QStringLiteral(
                    "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI, TARIH) VALUES ('%1', '%2', "
                    "%3, '2026-01-01')")
                    .arg(kodlar[i], QLatin1String(i % 2 ? "D2" : "D1"))
                    .arg(10 * (i + 1)));
    }
    devir("A1", "D2", 7);

    // The empty string stands for the list over all warehouses. It is bound as a null parameter
    // and compared with the item balance, while D1 and D2 are compared with the warehouse balance.
    for (const QString& depo : {QString(), QStringLiteral("D1"), QStringLiteral("D2")}) {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("pData")));
        ASSERT_TRUE(q.prepare(QStringLiteral("SELECT SK, DV + GM - CM FROM PR_STOKBAKDEPOLISTE(?)")));
        q.addBindValue(depo.isEmpty() ? QVariant() : QVariant(depo));
        ASSERT_TRUE(q.exec());
        int satir = 0;
        while (q.next()) {
            ++satir;
            const QString sk = q.value(0).toString();
            // The single-item procedure is the yardstick for the list: it is asked for one code at
            // a time, so it does not depend on how a list merges its inputs.
            kivra::db::StoredProc p(QStringLiteral("pData"),
                                    depo.isEmpty() ? QStringLiteral("SP_STOKBAKIYE")
                                                   : QStringLiteral("PR_DEPOBAKIYE"),
                                    depo.isEmpty() ? QStringList{QStringLiteral("SK")}
                                                   : QStringList{QStringLiteral("DEP"), QStringLiteral("SK")},
                                    true);
            // DEP is set only where it was declared in the parameter list above; the procedure for
            // all warehouses takes just SK.
            if (!depo.isEmpty()) p.setParam(QStringLiteral("DEP"), depo);
            p.setParam(QStringLiteral("SK"), sk);
            ASSERT_TRUE(p.exec());
            EXPECT_EQ(
                q.value(1).toDouble(),
                p.out(depo.isEmpty() ? QStringLiteral("BAKIYE") : QStringLiteral("DEPOBAKIYE")).toDouble())
                << sk.toStdString() << " in " << depo.toStdString();
        }
        // The two extra items are those on file before this test adds its eight, so 10 rows are
        // expected. Comparing sums alone would miss an item left out of the list, since the loop
        // looks only at rows that were returned.
        EXPECT_EQ(satir, kodlar.size() + 2) << "every item once, in " << depo.toStdString();
    }
}

// Level 10 applies to every item. A1 has 4 + 4 = 8 in two warehouses and is under it, while B1
// with 12 is not. Spreading A1 over two warehouses shows that the list works per item: rows per
// warehouse would name it twice.
TEST_F(StokTest, CriticalListShowsEachItemUnderItsLevelOnce)
{
    sql(QStringLiteral("UPDATE STOKKART SET SEVIYEUYARISI = 1, KRITIKSEVIYE = 10"));
    devir("A1", "D1", 4);
    devir("A1", "D2", 4);
    devir("B1", "D1", 12);
    // Gives A1 both an incoming and an outgoing row of 2, so the expected line is 8 + 2 - 2 - 10 =
    // -2. Dropping either side would change the figure.
    transferSatiri(transfer("D1", "D2"), "A1", 2);
    QSqlQuery q(dmo_->pData());
    // The procedure supplies the figures and the level; the comparison that picks the items under
    // their level is in this WHERE clause.
    ASSERT_TRUE(q.exec(
        QStringLiteral("SELECT K.SK, K.DEVIR + K.GMIKTAR - K.CMIKTAR - K.KRITIKSEVIYE FROM "
                       "SP_STOKKRITIKKONTOL K WHERE K.DEVIR + K.GMIKTAR - K.CMIKTAR < K.KRITIKSEVIYE")));
    QStringList satirlar;
    while (q.next())
        satirlar << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
    EXPECT_EQ(satirlar, QStringList{QStringLiteral("A1 -2")});
}

// A shipment line closes its order line; the order line reopens only when no other line still closes it.
TEST_F(StokTest, OrderLineStaysClosedWhileAnyShipmentLineClosesIt)
{
    sql(QStringLiteral(
        "INSERT INTO SIPARIS (ID, MUSTERIKODU, SIPARISTARIHI) VALUES (61, 'C1', '2026-01-01')"));
    sql(QStringLiteral("INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, MIKTAR) VALUES (71, 61, 'A1', 10)"));
    auto sevk = [&](int id, int kapat) {
        sql(QStringLiteral(
                "INSERT INTO SIPARISGIDENLER (ID, STOKKODU, BIRIM, MIKTAR, ISLEM, SIPARISLERID, KAPATILDI) "
                "VALUES (%1, 'A1', 'AD', 1, 'C', 71, %2)")
                .arg(id)
                .arg(kapat));
    };
    auto kapali = [&] { return deger(QStringLiteral("SELECT KAPAT FROM SIPARISLER WHERE ID = 71")).toInt(); };
    sevk(1, 1);
    sevk(2, 1);
    EXPECT_EQ(kapali(), 1);
    // Both lines closed the order line, so withdrawing one must not reopen it. An update that
    // simply copied KAPATILDI into KAPAT would fail here.
    sql(QStringLiteral("UPDATE SIPARISGIDENLER SET KAPATILDI = 0 WHERE ID = 1"));
    EXPECT_EQ(kapali(), 1) << "line 2 still closes it";
    sql(QStringLiteral("DELETE FROM SIPARISGIDENLER WHERE ID = 2"));
    EXPECT_EQ(kapali(), 0);
    sevk(3, 1);
    EXPECT_EQ(kapali(), 1);
    // The line keeps KAPATILDI 1 and loses its link instead. The order line to reopen is the one
    // it pointed to before the update, as the new value is null.
    sql(QStringLiteral("UPDATE SIPARISGIDENLER SET SIPARISLERID = NULL WHERE ID = 3"));
    EXPECT_EQ(kapali(), 0) << "moved away";
}

// The two legs of a transfer line follow its header: new warehouses, date and document number re-post both.
TEST_F(StokTest, TransferLegsFollowTheLineAndTheHeader)
{
    sql(QStringLiteral("INSERT INTO DEPOTANIMLARI VALUES ('D3', 'Sevk Depo')"));
    const int t = transfer("D1", "D2");
    const int l = transferSatiri(t, "A1", 5);
    // Reads both ledger rows of line `l` as text. Sorting by ISLEM puts the outgoing row 'C'
    // before the incoming row 'G', so the lists can be compared by position. If the query failed,
    // the list would be empty and the comparison would fail.
    auto bacaklar = [&] {
        QSqlQuery q(dmo_->pData());
        q.exec(QStringLiteral(
                   "SELECT ISLEM, DEPOKODU, GIRENMIKTAR, CIKANMIKTAR, EVRAKNO, TARIH FROM STOKHAREKET WHERE "
                   "DEPOTRANSFERID = %1 ORDER BY ISLEM")
                   .arg(l));
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                          q.value(3).toString(), q.value(4).toString(),
                          q.value(5).toDate().toString(Qt::ISODate));
        return r;
    };
    const QString f = QStringLiteral("F%1").arg(t);
    EXPECT_EQ(bacaklar(), (QStringList{QStringLiteral("C D1 0 5 %1 2026-01-10").arg(f),
                                       QStringLiteral("G D2 5 0 %1 2026-01-10").arg(f)}));
    // D1 changes from source to target, so the two rows have to be rewritten by their direction;
    // matching them by warehouse would mix them up. Quantity and item stay as they are.
    sql(QStringLiteral(
            "UPDATE STOKDEPOTRANSFER SET KAYNAKDEPO = 'D3', HEDEFDEPO = 'D1', TARIH = '2026-02-01', FISNO = "
            "'X9' WHERE ID = %1")
            .arg(t));
    EXPECT_EQ(bacaklar(), (QStringList{QStringLiteral("C D3 0 5 X9 2026-02-01"),
                                       QStringLiteral("G D1 5 0 X9 2026-02-01")}));
    // Now the line changes and the header does not: the rows take the new quantity and item but
    // keep the warehouses, date and number from the header update.
    sql(QStringLiteral("UPDATE STOKDEPOLISTE SET MIKTAR = 2, STOKKODU = 'B1' WHERE ID = %1").arg(l));
    EXPECT_EQ(bacaklar(), (QStringList{QStringLiteral("C D3 0 2 X9 2026-02-01"),
                                       QStringLiteral("G D1 2 0 X9 2026-02-01")}));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKHAREKET WHERE STOKKODU = 'B1'")).toInt(), 2);

    // The same warehouse as source and target is refused with its message.
    QSqlQuery q(dmo_->pData());
    // Run on a query of its own because this statement is meant to fail. The source has been D3
    // since the header update, so setting the target to D3 makes the two equal.
    EXPECT_FALSE(q.exec(QStringLiteral("UPDATE STOKDEPOTRANSFER SET HEDEFDEPO = 'D3' WHERE ID = %1").arg(t)));
    EXPECT_TRUE(q.lastError().text().contains(QLatin1String("CHK4_STOKDEPOTRANSFER")));
    // The text stored in the database for this constraint has to match the constant in the C++
    // rules, so that both give the user the same message.
    EXPECT_EQ(deger(QStringLiteral("SELECT MESSAGE_STRING FROM FIB$ERROR_MESSAGES WHERE CONSTRAINT_NAME = "
                                   "'CHK4_STOKDEPOTRANSFER'"))
                  .toString(),
              stok::kAyniDepo);
}

// The change form of the negative check, as a table: warehouse balance 1, a saved line moving 10.
TEST_F(StokTest, NegativeStockCheckUsesTheChangeFormAndStokEksi)
{
    devir("A1", "D1", 1);
    // `eski` is what the saved line already took and is therefore already out of the balance,
    // `yeni` what it is to take now. `kalan` is the balance after the change, which is the balance
    // minus `yeni` plus `eski`.
    struct Durum {
        double yeni, eski;
        int stokEksi;
        bool yeterli;
        double kalan;
    };
    // With balance 1, raising 10 to 12 needs 2 more and leaves -1, while 11 needs 1 more and
    // leaves exactly 0, which is enough. An `eski` of 0 is a new line. In the last case STOKEKSI 1
    // lets 500 through, yet `kalan` still reports -499.
    for (const Durum& d : {Durum{12, 10, 0, false, -1}, Durum{11, 10, 0, true, 0}, Durum{1, 0, 0, true, 0},
                           Durum{2, 0, 0, false, -1}, Durum{500, 0, 1, true, -499}}) {
        sql(QStringLiteral("UPDATE YAZPARAMETRE SET STOKEKSI = %1").arg(d.stokEksi));
        // Declared inside the loop, so each case gets its own unit of work and ends it before the
        // next one changes the parameter.
        kivra::db::TransactionScope birim;
        const auto r = stok::yeterliDegisim(QStringLiteral("pData"), QStringLiteral("D1"),
                                            QStringLiteral("A1"), d.yeni, d.eski);
        EXPECT_EQ(r.yeterli, d.yeterli) << d.yeni << " " << d.eski << " " << d.stokEksi;
        EXPECT_EQ(r.kalan, d.kalan);
    }
    // Outside a unit of work the check refuses: its lock would end before the movement is saved.
    const auto disarida =
        stok::yeterliDegisim(QStringLiteral("pData"), QStringLiteral("D1"), QStringLiteral("A1"), 1, 0);
    // This amount would be covered by the balance of 1, so the refusal comes from the absent unit
    // of work, and `hata` says so.
    EXPECT_FALSE(disarida.yeterli);
    EXPECT_FALSE(disarida.hata.isEmpty());
}

namespace
{
// Workstations A and B on `ayar` each take the last unit of A1 out of D1 on transfer `transferId` at
// once: check and line in one unit of work, A holding its unit a while. Returns what each was told.
std::pair<stok::Yeterlilik, stok::Yeterlilik> sonBirim(const kivra::db::ConnectionSettings& ayar,
                                                       int transferId)
{
    // Does one workstation's work on the connection it is given. The check and the insert have to
    // share one unit: if the check's unit ended first, the other station could read the same
    // balance before this line was saved. On a refusal it returns without a commit and writes
    // nothing.
    auto al = [&](const QString& baglanti) {
        kivra::db::TransactionScope birim(baglanti);
        const auto r = stok::yeterliDegisim(baglanti, QStringLiteral("D1"), QStringLiteral("A1"), 1, 0);
        if (!r.yeterli) return r;
        QString hata;
        EXPECT_TRUE(kivra::db::execInUnit(
            baglanti,
            QStringLiteral("INSERT INTO STOKDEPOLISTE (DEPOID, STOKKODU, BIRIM, MIKTAR) "
                           "VALUES (?, 'A1', 'AD', 1)"),
            {transferId}, &hata))
            << hata.toStdString();
        // A waits with its line written but not committed. B starts about 150 ms in, so it meets
        // the open unit and has to wait for the commit at about 400 ms.
        if (baglanti == QLatin1String("istasyonA"))
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_TRUE(birim.commit());
        return r;
    };
    // Opened before the thread starts, so the time it takes to connect does not use up the 150 ms
    // head start that makes A the first one.
    EXPECT_TRUE(kivra::db::openConnection(QStringLiteral("istasyonA"), ayar).isOpen());
    stok::Yeterlilik b;
    // Qt allows a connection to be used only in the thread that created it, so B opens, uses and
    // closes its connection in here.
    std::thread ikinci([&] {
        // B starts while A holds the item.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        {
            // The inner block destroys the `db` handle before `removeDatabase` is called; Qt
            // complains about a connection still in use if a handle is alive at that point.
            auto db = kivra::db::openConnection(QStringLiteral("istasyonB"), ayar);
            b = al(QStringLiteral("istasyonB"));
            kivra::db::closeConnection(db.connectionName());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("istasyonB"));
    });
    const auto a = al(QStringLiteral("istasyonA"));
    // `b` is written by the thread, so it may be read only after the join.
    ikinci.join();
    kivra::db::closeConnection(QStringLiteral("istasyonA"));
    QSqlDatabase::removeDatabase(QStringLiteral("istasyonA"));
    return {a, b};
}

// Expects the first to succeed and the second to be refused for want of stock. An empty `hata`
// rules out a refusal caused by a lock or database error, and `kalan` -1 shows that B counted A's
// saved line: 1 - 1 - 1. Had B read the old balance, it would have got 0 and been let through.
void ikinciReddedildi(const std::pair<stok::Yeterlilik, stok::Yeterlilik>& sonuc)
{
    EXPECT_TRUE(sonuc.first.yeterli);
    EXPECT_FALSE(sonuc.second.yeterli);
    EXPECT_TRUE(sonuc.second.hata.isEmpty()) << sonuc.second.hata.toStdString();
    EXPECT_EQ(sonuc.second.kalan, -1.0);
}
} // namespace

// Two workstations take the last unit at once: the second waits for the first one's unit and is refused.
TEST_F(StokTest, TwoWorkstationsCannotBothTakeTheLastUnit)
{
    devir("A1", "D1", 1);
    ikinciReddedildi(sonBirim(dmo_->pDataAyarlari, transfer("D1", "D2")));
    // One unit was there and one line was saved, so D1 ends at 0 and not at -1.
    EXPECT_EQ(depoBakiye("D1", "A1"), 0.0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKDEPOLISTE")).toInt(), 1);
}

// The same over the Firebird server, as workstations on a network run it.
TEST_F(StokTest, TwoWorkstationsOnTheServerCannotBothTakeTheLastUnit)
{
    OzelSunucu* sunucu = nullptr;
    OZEL_SUNUCU_AL(sunucu);
    QString hata;
    // An empty result means that the company copy could not be made; `hata` then carries the
    // reason.
    ASSERT_FALSE(sunucu->sirketKopyasi(QStringLiteral("STOKSONBIRIM.FDB"), &hata).isEmpty())
        << hata.toStdString();
    const auto ayar = sunucu->ayarlar(QStringLiteral("STOKSONBIRIM.FDB"));
    {
        // The copy on the server is a different database from the fixture's, so the rows this test
        // needs are written here over a connection of their own: one unit of A1 in D1 and transfer
        // 7 from D1 to D2.
        auto db = kivra::db::openConnection(QStringLiteral("hazirlik"), ayar);
        ASSERT_TRUE(db.isOpen());
        QSqlQuery q(db);
        for (const char* s : {"INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('AD')",
                              "INSERT INTO DEPOTANIMLARI VALUES ('D1', 'Ana Depo')",
                              "INSERT INTO DEPOTANIMLARI VALUES ('D2', 'Üretim Depo')",
                              "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('A1', 'Vida', 'AD')",
                              "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('A1', 'D1', 1)",
                              "INSERT INTO STOKDEPOTRANSFER (ID, TARIH, KAYNAKDEPO, HEDEFDEPO) VALUES (7, "
                              "'2026-01-10', 'D1', 'D2')"})
            ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << q.lastError().text().toStdString();
        kivra::db::closeConnection(db.connectionName());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hazirlik"));
    // 7 is the id of the transfer inserted above; both stations try to add their line to it.
    ikinciReddedildi(sonBirim(ayar, 7));
    {
        // Counts the lines over a new connection, so it sees what was really committed on the
        // server: A's line alone.
        auto db = kivra::db::openConnection(QStringLiteral("sonra"), ayar);
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM STOKDEPOLISTE")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        // Releases the result set before the connection under it is closed.
        q.finish();
        kivra::db::closeConnection(db.connectionName());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sonra"));
}

// The code rule of the stock card, as a table.
TEST(StokKoduKurali, AnItemCodeBeginsWithItsGroupAndDiffersFromIt)
{
    // The message for a code that does not begin with its group, as two list entries. The other
    // message, for a code equal to its group, is a single entry.
    const QStringList ikinci = {
        QStringLiteral("Grup Kodu Bulunan Stok Kartlarında Stok Kodu Grup Kodu ile Başlaması "
                       "Gerekir,"),
        QStringLiteral("İşlem İptal Edilmiştir")};
    const QStringList birinci = {
        QStringLiteral("Stok Kodu ile Grup Kodu Aynı Olamaz.İşlem İptal Edilmiştir")};
    struct Durum {
        const char* grup;
        const char* kod;
        QStringList hata;
    };
    // A code equal to its group also begins with it, so "AB"/"AB" shows that equality is reported
    // with its own message. An empty group sets no rule, even for an empty code. With a group, a
    // code that is shorter or empty fails as not beginning with it, and "ab"/"AB1" shows that
    // letter case counts.
    for (const Durum& d : {Durum{"AB", "AB001", {}}, Durum{"AB", "AC001", ikinci}, Durum{"AB", "AB", birinci},
                           Durum{"", "HERHANGI", {}}, Durum{"", "", {}}, Durum{"AB", "A", ikinci},
                           Durum{"AB", "", ikinci}, Durum{"ab", "AB1", ikinci}})
        EXPECT_EQ(stok::kodKuraliHatasi(QString::fromUtf8(d.grup), QString::fromUtf8(d.kod)), d.hata)
            << d.grup << "/" << d.kod;
}
