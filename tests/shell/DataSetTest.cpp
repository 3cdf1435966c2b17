/*
 * Checks the data layer against real databases: writing through DataSet, translating server
 * errors, calling stored procedures and following changes in models and grids. A typical test
 * prepares rows with sql(), moves a DataSet through append or edit, setValue and post or remove,
 * then reads the table with deger() to compare what the server holds with what the DataSet claims.
 * DataSetTest cases share the fixture's ds over LOKASYON, while VeriTest cases mostly build their
 * own DataSet on the stack. Refused writes leave their message in ui_->hatalar(), where the tests
 * compare the exact text.
 */
#include "LokasyonTest.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/DataGrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSqlQuery>

using kivra::db::DataSet;

using DataSetTest = LokasyonTest;
// The data layer's checks on a fresh database, write by write.
class VeriTest : public DbTest
{
    // Held as a member so that it lasts as long as the fixture: it is constructed after DbTest and
    // destroyed before it, and so covers the whole body of each test.
    testdb::BirimDisiYazmaSerbest serbest_;
};

TEST_F(DataSetTest, InsertEditDeleteRoundTrip)
{
    ASSERT_TRUE(ds->append());
    // The ID is already there before post, so a new row can be referred to while it is still being
    // filled in. The query by code below checks that the same number was stored.
    const int id = ds->value(QStringLiteral("ID")).toInt();
    EXPECT_GT(id, 0);
    // The dotted capital İ and the letters in the description would come back changed if the
    // program and the database disagreed on the character set.
    ds->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("İST"));
    ds->setValue(QStringLiteral("LOKASYONTANIMI"), QStringLiteral(""));
    ds->setValue(QStringLiteral("LOKASYONACIKLAMA"), QStringLiteral("Şişli ğüç"));
    ASSERT_TRUE(ds->post()) << ds->lastError().toStdString();
    EXPECT_EQ(ds->state(), DataSet::Browse);
    // Defaults and trigger effects come back with the refresh; empty text is NULL.
    EXPECT_EQ(ds->value(QStringLiteral("PASIF")).toInt(), 0);
    // The queries without a WHERE rely on this row being the only one in the table.
    EXPECT_TRUE(deger(QStringLiteral("SELECT LOKASYONTANIMI IS NULL FROM LOKASYON")).toBool());
    EXPECT_EQ(deger(QStringLiteral("SELECT ID FROM LOKASYON WHERE LOKASYONKODU = 'İST'")).toInt(), id);
    EXPECT_EQ(deger(QStringLiteral("SELECT LOKASYONACIKLAMA FROM LOKASYON")).toString(),
              QStringLiteral("Şişli ğüç"));

    ASSERT_TRUE(ds->edit());
    ds->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("ANK"));
    ASSERT_TRUE(ds->post());
    EXPECT_EQ(deger(QStringLiteral("SELECT LOKASYONKODU FROM LOKASYON")).toString(), QStringLiteral("ANK"));

    ASSERT_TRUE(ds->remove());
    EXPECT_EQ(ds->rowCount(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON")).toInt(), 0);
}

TEST_F(DataSetTest, GivenIdIsKeptAndMissingIdComesFromTheGenerator)
{
    sql(QStringLiteral("INSERT INTO LOKASYON (ID, LOKASYONKODU) VALUES (500, 'A')"));
    sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU) VALUES ('B')"));
    EXPECT_EQ(deger(QStringLiteral("SELECT ID FROM LOKASYON WHERE LOKASYONKODU = 'A'")).toInt(), 500);
    // GEN_ID with a step of 0 reads the generator without advancing it, so this is the number that
    // was last handed out, the one row B must have received.
    EXPECT_EQ(deger(QStringLiteral("SELECT ID FROM LOKASYON WHERE LOKASYONKODU = 'B'")).toInt(),
              deger(QStringLiteral("SELECT GEN_ID(GEN_LOKASYON_ID, 0) FROM RDB$DATABASE")).toInt());
}

TEST_F(DataSetTest, RefusedWriteShowsTheConstraintMessageAndStaysInEdit)
{
    // Written past the DataSet, so the duplicate below is found by the server's constraint.
    sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU) VALUES ('A')"));
    ASSERT_TRUE(ds->open());
    ASSERT_TRUE(ds->append());
    ds->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("A"));
    EXPECT_FALSE(ds->post());
    // A refused post must not drop the row or leave the insert, because what the user typed would
    // be lost.
    EXPECT_EQ(ds->state(), DataSet::Insert);
    EXPECT_EQ(ds->text(QStringLiteral("LOKASYONKODU")), QStringLiteral("A"));
    EXPECT_EQ(ui_->hatalar(),
              QStringList{QStringLiteral(
                  "Lokasyon Kodu Tekil Bir Değer Olmalıdır. Lütfen Başka Bir Lokasyon Kodu Seçiniz.")});
    // The user mends the value and the same row goes in.
    ds->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("B"));
    // The same pending row is posted again without a new append, so the first refusal must not
    // have left the connection or the DataSet unusable.
    EXPECT_TRUE(ds->post());
}

TEST_F(VeriTest, CheckAndPrimaryKeyMessagesAreTranslated)
{
    DataSet ds(nullptr);
    ds.setSelectSql(QStringLiteral("SELECT * FROM KALITESONUCPARAMETRE"));
    ds.setUpdateTable(QStringLiteral("KALITESONUCPARAMETRE"));
    ASSERT_TRUE(ds.open());
    ASSERT_TRUE(ds.append());
    // SONUC is a new value here, so the weight of 150, outside 0 to 100, is the only thing that
    // can be refused.
    ds.setValue(QStringLiteral("SONUC"), QStringLiteral("YENİ"));
    ds.setValue(QStringLiteral("AGIRLIK"), 150); // check constraint, named without quotes by the server
    EXPECT_FALSE(ds.post());
    ds.setValue(QStringLiteral("SONUC"), QStringLiteral("KABUL")); // primary key
    // 50 satisfies the check, which leaves the existing key KABUL as the only reason for the
    // second refusal.
    ds.setValue(QStringLiteral("AGIRLIK"), 50);
    EXPECT_FALSE(ds.post());
    // The second list stands in parentheses because the macro would otherwise take the comma
    // between its texts as a separator of arguments.
    EXPECT_EQ(
        ui_->hatalar(),
        (QStringList{QStringLiteral("Ağırlık Değeri 0 ile 100 arasında olması gerekir..."),
                     QStringLiteral("Sonuç Tekil Bir Değer Olmalıdır. Lütfen Başka Bir Sonuç Seçiniz.")}));
    EXPECT_EQ(ds.state(), DataSet::Insert);
}

TEST_F(VeriTest, ViolationWithoutMessageRowIsToldByItsKindInTurkish)
{
    // The constraints of these tables are made up here and have no message row, so the text has to
    // come from the kind of violation.
    sql(QStringLiteral(
        "CREATE TABLE T1 (K INTEGER NOT NULL, AD VARCHAR(5), CONSTRAINT PK_T1 PRIMARY KEY (K))"));
    sql(QStringLiteral("CREATE TABLE T2 (ID INTEGER NOT NULL PRIMARY KEY, K INTEGER, "
                       "CONSTRAINT FK_T2_1 FOREIGN KEY (K) REFERENCES T1 (K))"));
    // Row 1 of T1 serves twice: as the key that already exists, and as the record that T2 still
    // refers to.
    sql(QStringLiteral("INSERT INTO T1 VALUES (1, 'a')"));
    sql(QStringLiteral("INSERT INTO T2 VALUES (1, 1)"));
    // Each step gets a DataSet of its own, so a refused row vanishes with it and cannot disturb
    // the next step. An ASSERT inside act leaves only that function; the remaining steps still
    // run.
    const auto yaz = [&](const QString& table, const std::function<void(DataSet&)>& act) {
        DataSet ds(nullptr);
        ds.setSelectSql(QStringLiteral("SELECT * FROM ") + table);
        ds.setUpdateTable(table);
        EXPECT_TRUE(ds.open());
        act(ds);
    };
    // The record exists already.
    yaz(QStringLiteral("T1"), [](DataSet& ds) {
        ASSERT_TRUE(ds.append());
        ds.setValue(QStringLiteral("K"), 1);
        EXPECT_FALSE(ds.post());
    });
    // The referenced record does not exist.
    yaz(QStringLiteral("T2"), [](DataSet& ds) {
        ASSERT_TRUE(ds.append());
        // ID 2 is free, so the missing T1 record 7 is the only violation.
        ds.setValue(QStringLiteral("ID"), 2);
        ds.setValue(QStringLiteral("K"), 7);
        EXPECT_FALSE(ds.post());
    });
    // The record is still used elsewhere.
    yaz(QStringLiteral("T1"), [](DataSet& ds) {
        ASSERT_TRUE(ds.locate(QStringLiteral("K"), 1));
        // T2 holds a row with K = 1, so the foreign key forbids the deletion.
        EXPECT_FALSE(ds.remove());
    });
    // A text longer than its column.
    yaz(QStringLiteral("T1"), [](DataSet& ds) {
        ASSERT_TRUE(ds.append());
        // Key 3 is free; the refusal comes from 18 characters going into a VARCHAR(5).
        ds.setValue(QStringLiteral("K"), 3);
        ds.setValue(QStringLiteral("AD"), QStringLiteral("çok uzun bir metin"));
        EXPECT_FALSE(ds.post());
    });
    // The rules of the domains: required, a flag of 0 or 1, a direction of "Giriş" or "Çıkış".
    sql(QStringLiteral("CREATE TABLE T3 (ID INTEGER NOT NULL PRIMARY KEY, S SICILNO, F LOGICAL, Y ISLEM)"));
    // Each entry spoils one column: S is emptied, F gets 5, Y gets a word that is no direction.
    const struct {
        const char* column;
        QVariant value;
    } domains[] = {{"S", QVariant()}, {"F", 5}, {"Y", QStringLiteral("Yan")}};
    for (const auto& d : domains)
        yaz(QStringLiteral("T3"), [&d](DataSet& ds) {
            ASSERT_TRUE(ds.append());
            ds.setValue(QStringLiteral("ID"), 1);
            ds.setValue(QStringLiteral("S"), QStringLiteral("100"));
            // Set after the valid values, so it overwrites S in the first round and leaves S at
            // 100 in the other two. ID 1 can be used each time because none of the rows is stored.
            ds.setValue(QString::fromLatin1(d.column), d.value);
            EXPECT_FALSE(ds.post()) << d.column;
        });
    // The order of the messages is the order of the steps above, and the exact list also shows
    // that each refusal is told once. The last two name the column and the value, so the user
    // knows which field to mend.
    EXPECT_EQ(
        ui_->hatalar(),
        (QStringList{
            QStringLiteral("Bu kayıt zaten mevcut; aynı bilgilerle ikinci bir kayıt eklenemez."),
            QStringLiteral("Girilen değere karşılık gelen kayıt bulunamadı; önce ilgili kaydı tanımlayınız."),
            QStringLiteral("Kayıt başka kayıtlarda kullanılmaktadır; silinemez veya değiştirilemez."),
            QStringLiteral("Girilen metin alanın alabileceğinden uzun; kısaltınız."),
            QStringLiteral("Zorunlu bir alan boş bırakılmış; değer giriniz."),
            QStringLiteral("F alanına girilen \"5\" değeri geçerli değil; izin verilen bir değer giriniz."),
            QStringLiteral("Y alanına girilen \"Yan\" değeri geçerli değil; izin verilen bir değer giriniz."),
        }));
}

// Every check constraint of both created databases has its Turkish message row.
TEST_F(VeriTest, EveryCheckConstraintHasItsMessage)
{
    // Finds check constraints without a usable message; a row whose text is blank counts as
    // missing. The names are trimmed because the system tables pad them with blanks. Whoever adds
    // a check constraint to a script has to add its row to FIB$ERROR_MESSAGES as well.
    const QString sorgu = QStringLiteral(
        "SELECT TRIM(C.RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS C "
        "WHERE C.RDB$CONSTRAINT_TYPE = 'CHECK' AND NOT EXISTS (SELECT 1 FROM FIB$ERROR_MESSAGES M "
        "WHERE M.CONSTRAINT_NAME = TRIM(C.RDB$CONSTRAINT_NAME) AND TRIM(M.MESSAGE_STRING) <> '') "
        "ORDER BY 1");
    for (const QSqlDatabase& db : {dmo_->pData(), dmo_->pConfig()}) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(sorgu)) << q.lastError().text().toStdString();
        // Missing names are collected first, so one failure lists them all for that database.
        QStringList eksik;
        while (q.next())
            eksik << q.value(0).toString();
        EXPECT_TRUE(eksik.isEmpty()) << db.connectionName().toStdString() << ": "
                                     << eksik.join(QStringLiteral(", ")).toStdString();
    }
}

TEST_F(VeriTest, CodeChangeCascadesToReferringRows)
{
    // A small table made for the test, so that exactly one row refers to the currency code that is
    // changed.
    sql(QStringLiteral("CREATE TABLE KUR (ID INTEGER NOT NULL PRIMARY KEY, DOVIZKODU VARCHAR(5), "
                       "CONSTRAINT FK_KUR_1 FOREIGN KEY (DOVIZKODU) REFERENCES DOVIZKODLARI (DOVIZKODU) ON "
                       "UPDATE CASCADE)"));
    sql(QStringLiteral("INSERT INTO KUR VALUES (1, 'USD')"));
    DataSet ds(nullptr);
    // After the change to USX the row no longer meets this condition. The post must still succeed,
    // so it may not depend on finding the row through the filter again.
    ds.setSelectSql(QStringLiteral("SELECT * FROM DOVIZKODLARI WHERE DOVIZKODU = :K"));
    ds.setParam(QStringLiteral("K"), QStringLiteral("USD"));
    ds.setUpdateTable(QStringLiteral("DOVIZKODLARI"));
    ASSERT_TRUE(ds.open());
    ASSERT_EQ(ds.rowCount(), 1);
    ASSERT_TRUE(ds.edit());
    ds.setValue(QStringLiteral("DOVIZKODU"), QStringLiteral("USX"));
    ASSERT_TRUE(ds.post()) << ds.lastError().toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT DOVIZKODU FROM KUR")).toString(), QStringLiteral("USX"));
}

TEST_F(VeriTest, SeededCodeEqualsTheCodeTypedWithoutBlanks)
{
    // Firebird ignores trailing blanks when it compares texts, so a padded code finds the seeded
    // one.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOVIZKODLARI WHERE DOVIZKODU = 'TL   '")).toInt(),
              1);
    // A search in rows already loaded has to follow the same rule as the server, or a code would
    // be found by one and missed by the other.
    EXPECT_TRUE(dmo_->dQDoviz->locate(QStringLiteral("DOVIZKODU"), QStringLiteral("TL ")));
}

TEST_F(DataSetTest, GuardRefusalAbortsTheOperation)
{
    sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU) VALUES ('A')"));
    ASSERT_TRUE(ds->open());
    QList<DataSet::Operation> asked;
    // Records what is asked for and refuses it. Because the edit is refused too, the DataSet is
    // not left in an edit when remove is tried.
    ds->setGuard([&](DataSet::Operation op) {
        asked << op;
        return false;
    });
    EXPECT_FALSE(ds->append());
    EXPECT_FALSE(ds->edit());
    EXPECT_FALSE(ds->remove());
    // One question for each operation, with its own kind, in the order of the calls.
    EXPECT_EQ(asked, (QList<DataSet::Operation>{DataSet::Operation::Insert, DataSet::Operation::Edit,
                                                DataSet::Operation::Delete}));
    EXPECT_EQ(ds->rowCount(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON")).toInt(), 1);
}

TEST_F(DataSetTest, ModelFollowsInsertAndCancel)
{
    kivra::db::DataSetModel model(ds);
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_TRUE(ds->append());
    // The row counts in the model while it is still pending, before anything is written; views
    // must therefore expect rows that the database does not have.
    EXPECT_EQ(model.rowCount(), 1);
    ds->cancel();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON")).toInt(), 0);
}

TEST_F(DataSetTest, CancellingAnInsertShownInAGridPostsNothing)
{
    // This row makes the code A taken. Should cancelling post the pending row through the grid,
    // the server would refuse it and the error would show up in hatalar().
    sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU) VALUES ('A')"));
    ASSERT_TRUE(ds->open());
    kivra::widgets::DataGrid grid;
    grid.setDataSet(ds);
    // The grid is shown so that it follows the DataSet as it does in a real window.
    grid.show();
    ASSERT_TRUE(ds->append());
    ds->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("A")); // would be refused
    ds->cancel();
    EXPECT_TRUE(ui_->hatalar().isEmpty());
    EXPECT_EQ(ds->state(), DataSet::Browse);
    EXPECT_EQ(ds->rowCount(), 1);
}

TEST_F(VeriTest, ProcedureCallKeepsNoValueOfAnEarlierCall)
{
    // Stores 11 as the first value after the two keys S1 and 7; it is read back below as TT.
    sql(QStringLiteral("EXECUTE PROCEDURE PR_FORMPOSITIONWRITE('S1', 7, 11, 12, 13, 14)"));
    kivra::db::StoredProc proc(QStringLiteral("pData"), QStringLiteral("PR_FORMPOSITION"),
                               {QStringLiteral("SICILNO"), QStringLiteral("FORMID")}, true);
    proc.setParam(QStringLiteral("SICILNO"), QStringLiteral("S1"));
    proc.setParam(QStringLiteral("FORMID"), 7);
    ASSERT_TRUE(proc.exec());
    EXPECT_EQ(proc.out(QStringLiteral("TT")).toInt(), 11);
    // A key longer than the parameter finds nothing, and nothing of the earlier call is left.
    proc.setParam(QStringLiteral("SICILNO"), QStringLiteral("BU-SICIL-NO-COK-UZUN"));
    // The call itself reports success although the key does not fit, so a caller has to look at
    // the output value to learn that nothing was found.
    ASSERT_TRUE(proc.exec());
    EXPECT_FALSE(proc.out(QStringLiteral("TT")).isValid());
    // FORMID keeps its 7 from before, as only the changed parameter is set again. The call also
    // shows that the object can be used after one that found nothing.
    proc.setParam(QStringLiteral("SICILNO"), QStringLiteral("S2"));
    ASSERT_TRUE(proc.exec());
    EXPECT_EQ(proc.out(QStringLiteral("TT")).toInt(), 0);
}

TEST_F(DataSetTest, EditOfARowDeletedElsewhereIsRefused)
{
    sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU) VALUES ('A')"));
    ASSERT_TRUE(ds->open());
    sql(QStringLiteral("DELETE FROM LOKASYON"));
    // Editing starts from the row already loaded, so the deletion is not noticed yet at this
    // point.
    ASSERT_TRUE(ds->edit());
    ds->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("B"));
    // Nothing was written: the post fails, says so and keeps the row in edit.
    EXPECT_FALSE(ds->post());
    EXPECT_EQ(ds->state(), DataSet::Edit);
    EXPECT_FALSE(ui_->hatalar().isEmpty());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON")).toInt(), 0);
}

TEST_F(VeriTest, ColumnsTheSelectDoesNotReadAreLeftAsTheyAre)
{
    // PASIF is 1 here, unlike its default of 0, so a write that reset the unread columns would be
    // noticed.
    sql(QStringLiteral(
        "INSERT INTO LOKASYON (ID, LOKASYONKODU, LOKASYONACIKLAMA, PASIF) VALUES (100, 'A', 'Açıklama', 1)"));
    DataSet ds(dmo_.get());
    ds.setSelectSql(QStringLiteral("SELECT ID, LOKASYONKODU FROM LOKASYON ORDER BY ID"));
    ds.setUpdateTable(QStringLiteral("LOKASYON"));
    // Needed for the append further down: the new row is given no ID by the test.
    ds.setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_LOKASYON_ID"));
    ASSERT_TRUE(ds.open());
    ASSERT_TRUE(ds.edit());
    ds.setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("B"));
    ASSERT_TRUE(ds.post()) << ds.lastError().toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT LOKASYONACIKLAMA FROM LOKASYON WHERE ID = 100")).toString(),
              QStringLiteral("Açıklama"));
    EXPECT_EQ(deger(QStringLiteral("SELECT PASIF FROM LOKASYON WHERE ID = 100")).toInt(), 1);
    // A new row gets the table's defaults for what the select does not read.
    ASSERT_TRUE(ds.append());
    ds.setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("C"));
    ASSERT_TRUE(ds.post()) << ds.lastError().toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT PASIF FROM LOKASYON WHERE LOKASYONKODU = 'C'")).toInt(), 0);
}

TEST_F(VeriTest, DataSetMovedToAnotherConnectionReadsThatConnection)
{
    DataSet ds(dmo_.get());
    // MON$DATABASE has one row that describes the database of the connection asking, so the name
    // tells which connection was really used.
    ds.setSelectSql(QStringLiteral("SELECT TRIM(MON$DATABASE_NAME) AS AD FROM MON$DATABASE"));
    ASSERT_TRUE(ds.open());
    const QString data = ds.value(QStringLiteral("AD")).toString();
    ds.setConnectionName(QStringLiteral("pConfig"));
    // Opened again without a close in between: the new connection must take effect and the old row
    // must not be kept.
    ASSERT_TRUE(ds.open());
    EXPECT_NE(ds.value(QStringLiteral("AD")).toString(), data);
    EXPECT_TRUE(ds.value(QStringLiteral("AD")).toString().endsWith(QStringLiteral("CONFIG.FDB")));
}

TEST_F(VeriTest, GridShowsNoHorizontalScrollBarForColumnsThatFit)
{
    sql(QStringLiteral("CREATE TABLE G6 (A VARCHAR(3), B VARCHAR(3), C VARCHAR(3), D VARCHAR(3), "
                       "E VARCHAR(3), F VARCHAR(3))"));
    // 100 rows are far more than a height of 300 can show. This forces a vertical scroll bar,
    // which takes away some of the width that the columns need.
    sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100) DO BEGIN "
                       "INSERT INTO G6 VALUES ('a', 'b', 'c', 'd', 'e', 'f'); I = I + 1; END END"));
    DataSet ds(nullptr);
    ds.setSelectSql(QStringLiteral("SELECT * FROM G6"));
    ASSERT_TRUE(ds.open());
    QList<QPair<QString, QString>> sutunlar;
    for (const char* f : {"A", "B", "C", "D", "E", "F"})
        sutunlar.append({QString::fromLatin1(f), QStringLiteral("Kolon ") + QString::fromLatin1(f)});
    kivra::widgets::DataGrid grid;
    grid.setDataSet(&ds);
    grid.setColumns(sutunlar);
    // What the columns need, measured on a grid of their own.
    int natural = 0;
    {
        // Uses the same data and headings as the grid under test, so that the widths can be
        // compared.
        kivra::widgets::DataGrid olcu;
        olcu.setDataSet(&ds);
        olcu.setColumns(sutunlar);
        // A stretched last column would take up the spare width, and the sum would no longer be
        // what the contents need.
        olcu.horizontalHeader()->setStretchLastSection(false);
        olcu.resizeColumnsToContents();
        for (int c = 0; c < 6; ++c)
            natural += olcu.columnWidth(c);
    }
    // The extra 60 pixels leave room for what stands beside the columns, such as the vertical
    // scroll bar and the frame.
    grid.resize(natural + 60, 300);
    grid.show();
    // Layout and scroll bars are settled by events, so these have to be handled before visibility
    // is checked.
    QCoreApplication::processEvents();
    // A precondition for the next check: without the vertical bar the case of reduced width would
    // not be tested at all.
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    // Columns that do not fit still scroll.
    grid.resize(natural / 2, 300);
    QCoreApplication::processEvents();
    // The counterpart: at half the needed width the bar must appear, so hiding it for good would
    // not pass.
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
}
