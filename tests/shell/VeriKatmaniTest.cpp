/*
 * Drives datasets and bare statements through saves and reads that the database may refuse, and
 * checks what the user is told, which state the dataset is left in and what the table really
 * holds. The fixture opens LOKASYON twice, as a on connection pData and as b on ikinci, before
 * either changes anything, so a save through one leaves the other with an old copy. Tests change a
 * field with degistir(), read the latest message with son() and compare with the stored row
 * through deger(). One test works without the fixture and feeds raw server texts straight to the
 * message lookup.
 */
#include "tests/support/BirimDenetimi.h"
#include "tests/support/TestDb.h"

#include "platform/db/Connection.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>

using kivra::db::DataSet;

// The data layer under faults: a second workstation on the same rows, refusals, NULL, long and foreign
// text. The second workstation is a second attachment to the same database.
class VeriKatmaniTest : public DbTest
{
protected:
    void SetUp() override
    {
        // The base goes first: it provides dmo_, whose pDataAyarlari the second connection is
        // opened with.
        DbTest::SetUp();
        ASSERT_TRUE(kivra::db::openConnection(QStringLiteral("ikinci"), dmo_->pDataAyarlari).isOpen());
        // Row 1 is the one the tests fight over; row 2 exists so that its code VAR is already
        // taken.
        sql(QStringLiteral("INSERT INTO LOKASYON (ID, LOKASYONKODU, LOKASYONTANIMI) VALUES (1, 'A', 'İlk')"));
        sql(QStringLiteral("INSERT INTO LOKASYON (ID, LOKASYONKODU) VALUES (2, 'VAR')"));
        // Ids 1 and 2 were given by hand, so the sequence is moved well past them and a generated
        // id cannot collide.
        sql(QStringLiteral("ALTER SEQUENCE GEN_LOKASYON_ID RESTART WITH 100"));
        // Opened only after the inserts, so both datasets begin with the same copy of both rows.
        a = lokasyon(QStringLiteral("pData"));
        b = lokasyon(QStringLiteral("ikinci"));
    }
    void TearDown() override
    {
        // b must go before the connection it reads through is closed. Only b is deleted by hand,
        // because lokasyon() made it with a null first argument, whereas a was given dmo_. If
        // SetUp stopped early, b is still null and delete does nothing.
        delete b;
        kivra::db::closeConnection(QStringLiteral("ikinci"));
        DbTest::TearDown();
    }
    DataSet* lokasyon(const QString& baglanti)
    {
        auto* ds = new DataSet(baglanti == QLatin1String("pData") ? dmo_.get() : nullptr, baglanti);
        ds->setSelectSql(QStringLiteral("SELECT * FROM LOKASYON ORDER BY ID"));
        ds->setUpdateTable(QStringLiteral("LOKASYON"));
        EXPECT_TRUE(ds->open());
        return ds;
    }
    // One user change from start to finish. The && chain stops at the first step that fails, so
    // false can come from edit(), setValue() or post(), and what is left behind depends on the
    // refusal: some leave the dataset in Edit for a retry or cancel(), while a stale copy puts it
    // back to Browse.
    bool degistir(DataSet* ds, const QString& alan, const QVariant& deger)
    {
        return ds->edit() && ds->setValue(alan, deger) && ds->post();
    }
    // The newest message only. Messages pile up, so a test that must tie one to a given save calls
    // ui_->temizle() beforehand.
    QString son() const { return ui_->hatalar().isEmpty() ? QString() : ui_->hatalar().last(); }
    DataSet* a = nullptr;
    DataSet* b = nullptr;
    testdb::BirimDisiYazmaSerbest serbest_;
};

TEST_F(VeriKatmaniTest, RefusedSaveIsFollowedByAGoodOneAfterAnotherUserChangedTheRow)
{
    ASSERT_TRUE(a->edit());
    // VAR is the code of row 2, so this save breaks the rule that codes are unique.
    a->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("VAR"));
    EXPECT_FALSE(a->post());
    // The refusal keeps the edit open, which is why the corrected code below is set without
    // calling edit() again.
    EXPECT_EQ(a->state(), DataSet::Edit);
    // Meanwhile another workstation changes another field of the same row.
    ASSERT_TRUE(degistir(b, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Başkası")))
        << b->lastError().toStdString();
    a->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("B"));
    ASSERT_TRUE(a->post()) << a->lastError().toStdString();
    // Both halves must survive. Had a written its whole old copy back, the description would be
    // İlk again instead of Başkası.
    EXPECT_EQ(deger(QStringLiteral("SELECT LOKASYONKODU || '/' || LOKASYONTANIMI FROM LOKASYON WHERE ID = 1"))
                  .toString(),
              QStringLiteral("B/Başkası"));
}

TEST_F(VeriKatmaniTest, StaleCopyNeitherUndoesAnotherFieldNorOverwritesTheSameField)
{
    // From here b still shows İlk as the description, although the table holds a's text.
    ASSERT_TRUE(degistir(a, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("A'nın")));
    // B read the row before A's change: its change of another field keeps A's.
    ASSERT_TRUE(degistir(b, QStringLiteral("SAPLOKASYONKODU"), QStringLiteral("S1")))
        << b->lastError().toStdString();
    EXPECT_EQ(
        deger(QStringLiteral("SELECT LOKASYONTANIMI || '/' || SAPLOKASYONKODU FROM LOKASYON WHERE ID = 1"))
            .toString(),
        QStringLiteral("A'nın/S1"));
    // B's stale copy of the same field is refused and B sees what is there now.
    // A changes the field again: B's copy (read back after its own save) is stale once more.
    ASSERT_TRUE(degistir(a, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("A'nın yenisi")));
    // Clears the messages so that son() below can only report the refused save.
    ui_->temizle();
    EXPECT_FALSE(degistir(b, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("B'nin")));
    EXPECT_TRUE(son().contains(QStringLiteral("başka bir kullanıcı tarafından değiştirildi")))
        << son().toStdString();
    // Unlike the duplicate code in the test above, a stale copy ends the edit: the typed value is
    // dropped and the row is read again, so the user decides on the basis of the current text.
    EXPECT_EQ(b->state(), DataSet::Browse);
    EXPECT_EQ(b->text(QStringLiteral("LOKASYONTANIMI")), QStringLiteral("A'nın yenisi"));
    EXPECT_EQ(deger(QStringLiteral("SELECT LOKASYONTANIMI FROM LOKASYON WHERE ID = 1")).toString(),
              QStringLiteral("A'nın yenisi"));
    // Having seen it, B's change goes through.
    ASSERT_TRUE(degistir(b, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("B'nin")));
}

TEST_F(VeriKatmaniTest, CounterIncrementedFromFourCopiesLosesNoSavedIncrement)
{
    sql(QStringLiteral("INSERT INTO FORMPOSITION (SICILNO, FORMNO, TOP) VALUES ('S', 1, 0)"));
    std::vector<std::unique_ptr<DataSet>> kopyalar;
    // Even copies use pData and odd ones ikinci, so stale copies occur between two connections and
    // also between two datasets on the same one. All four are opened while TOP is 0.
    for (int i = 0; i < 4; ++i) {
        auto ds =
            std::make_unique<DataSet>(nullptr, i % 2 ? QStringLiteral("ikinci") : QStringLiteral("pData"));
        ds->setSelectSql(QStringLiteral("SELECT * FROM FORMPOSITION"));
        ds->setUpdateTable(QStringLiteral("FORMPOSITION"));
        ds->setSilent(true);
        ASSERT_TRUE(ds->open());
        kopyalar.push_back(std::move(ds));
    }
    // Each copy adds one to what it shows. A stale copy is refused and reads the row again, so the
    // user's second try counts from the stored value: no increment is lost, none is counted twice.
    int reddedilen = 0;
    // In the first round copy 0 stores 1. Copy 1 still shows 0, is refused, reads 1 and stores 2;
    // copies 2 and 3 go the same way to 3 and 4. In the second round copy 0 shows 1 while 4 is
    // stored, so it is refused as well.
    for (int tur = 0; tur < 3; ++tur)
        for (auto& ds : kopyalar)
            if (!degistir(ds.get(), QStringLiteral("TOP"), ds->value(QStringLiteral("TOP")).toInt() + 1)) {
                ++reddedilen;
                EXPECT_EQ(ds->state(), DataSet::Browse);
                // The second try adds one to this value, so it has to be the stored one already;
                // an old value would be refused again and fail the ASSERT below.
                EXPECT_EQ(ds->value(QStringLiteral("TOP")),
                          deger(QStringLiteral("SELECT TOP FROM FORMPOSITION")));
                ASSERT_TRUE(
                    degistir(ds.get(), QStringLiteral("TOP"), ds->value(QStringLiteral("TOP")).toInt() + 1))
                    << ds->lastError().toStdString();
            }
    // Three refusals in the first round, where copy 0 was up to date, then four in each of the
    // next two: 3 + 4 + 4 = 11.
    EXPECT_EQ(reddedilen, 11); // every copy but the one that saved last was stale on its turn
    // Four copies over three rounds make 12 increments, whatever the number of refusals.
    EXPECT_EQ(deger(QStringLiteral("SELECT TOP FROM FORMPOSITION")).toInt(), 12);
}

TEST_F(VeriKatmaniTest, EmptyMeansNullAndTheDatabaseDecides)
{
    // No generator on the dataset: the table's trigger gives the id, never 0.
    ASSERT_TRUE(a->append());
    a->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("YENI"));
    ASSERT_TRUE(a->post()) << a->lastError().toStdString();
    // 1 and 2 are the hand-made rows, so anything larger came from the trigger.
    EXPECT_GT(deger(QStringLiteral("SELECT ID FROM LOKASYON WHERE LOKASYONKODU = 'YENI'")).toInt(), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON WHERE ID = 0")).toInt(), 0);
    // A required field left empty is refused by the database, in Turkish.
    for (const QVariant& bos : {QVariant(), QVariant(QString()), QVariant(QStringLiteral(""))}) {
        ui_->temizle();
        ASSERT_TRUE(a->append());
        // The loop covers an invalid variant, a null string and an empty but non-null string. All
        // three have to reach the database as NULL; an empty string stored as such would satisfy a
        // NOT NULL column.
        a->setValue(QStringLiteral("LOKASYONKODU"), bos);
        a->setValue(QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Kodsuz"));
        EXPECT_FALSE(a->post());
        EXPECT_EQ(son(), QStringLiteral("Zorunlu bir alan boş bırakılmış; değer giriniz."));
        // Drops the refused new row before the next round appends its own.
        a->cancel();
    }
    // An edit that empties a field stores NULL.
    ASSERT_TRUE(a->locate(QStringLiteral("ID"), 1));
    ASSERT_TRUE(degistir(a, QStringLiteral("LOKASYONTANIMI"), QString()));
    EXPECT_TRUE(deger(QStringLiteral("SELECT LOKASYONTANIMI IS NULL FROM LOKASYON WHERE ID = 1")).toBool());
    // No path above may have left an empty string in the column in place of NULL.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON WHERE LOKASYONKODU = ''")).toInt(), 0);
}

TEST_F(VeriKatmaniTest, LongTextGoesWholeOrNotAtAllAndForeignTextIsToldInTurkish)
{
    // 20000 repeats of six letters give 120000 characters, and each of these letters takes two
    // bytes in UTF-8, so the text is about 240000 bytes long.
    QString uzun;
    for (int i = 0; i < 20000; ++i)
        uzun += QStringLiteral("ğüşıöç");
    ASSERT_TRUE(degistir(a, QStringLiteral("LOKASYONACIKLAMA"), uzun)) << a->lastError().toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT LOKASYONACIKLAMA FROM LOKASYON WHERE ID = 1")).toString(), uzun);
    // Reads the row again, so the comparison below is with text that came back from the database
    // and not with what a still held from the edit.
    ASSERT_TRUE(a->refresh());
    EXPECT_EQ(a->text(QStringLiteral("LOKASYONACIKLAMA")), uzun);

    // A text to store in LOKASYONTANIMI and a part of the message its refusal must give.
    struct Durum {
        QString metin;
        const char* mesaj;
    };
    // The long text that LOKASYONACIKLAMA took whole is too long for this column. The last two
    // cases are the halves of the emoji's surrogate pair, D83D and DE00, each on its own: they are
    // not valid characters and must be refused, not replaced by something else.
    const Durum durumlar[] = {
        {QString(41, QLatin1Char('x')), "alabileceğinden uzun"},
        {uzun, "alabileceğinden uzun"},
        {QStringLiteral("Depo 😀"), "saklayamadığı karakterler"},
        {QStringLiteral("仓库"), "saklayamadığı karakterler"},
        {QStringLiteral("Depo ") + QChar(0xD83D), "saklayamadığı karakterler"},
        {QChar(0xDE00) + QStringLiteral(" Depo"), "saklayamadığı karakterler"},
    };
    for (const Durum& d : durumlar) {
        ui_->temizle();
        EXPECT_FALSE(degistir(a, QStringLiteral("LOKASYONTANIMI"), d.metin));
        EXPECT_TRUE(son().contains(QString::fromUtf8(d.mesaj))) << son().toStdString();
        // Leaves the refused edit, so the next case starts from the stored row.
        a->cancel();
        // Still the original text: nothing was cut to fit and no substitute character was stored.
        EXPECT_EQ(deger(QStringLiteral("SELECT LOKASYONTANIMI FROM LOKASYON WHERE ID = 1")).toString(),
                  QStringLiteral("İlk"));
    }
    // The next good save leaves no error behind.
    EXPECT_FALSE(a->lastError().isEmpty());
    ASSERT_TRUE(degistir(a, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Depo")));
    EXPECT_TRUE(a->lastError().isEmpty()) << a->lastError().toStdString();
}

TEST_F(VeriKatmaniTest, InfiniteAndUndefinedNumbersAreRefusedAndReadingNeverSpeaksOfSaving)
{
    using kivra::db::Access;
    // The number is turned into text for LOKASYONTANIMI, so a value that slipped through would
    // show in the row, which is compared with İlk after the loop.
    kivra::db::FbStatement yaz(QStringLiteral("pData"),
                               QStringLiteral("UPDATE LOKASYON SET LOKASYONTANIMI = CAST(CAST(? AS DOUBLE "
                                              "PRECISION) AS VARCHAR(40)) WHERE ID = 1"));
    // RDB$DATABASE has a single row, which makes it the usual table for evaluating an expression
    // in Firebird. ReadOnly access is what sets the wording apart from yaz.
    kivra::db::FbStatement oku(QStringLiteral("pData"),
                               QStringLiteral("SELECT CAST(? AS DOUBLE PRECISION) FROM RDB$DATABASE"),
                               Access::ReadOnly);
    for (const double kotu : {qInf(), -qInf(), qQNaN()}) {
        EXPECT_FALSE(yaz.execute({kotu}));
        EXPECT_TRUE(yaz.lastUserMessage().contains(QStringLiteral("geçerli değil")))
            << yaz.lastUserMessage().toStdString();
        EXPECT_TRUE(yaz.lastUserMessage().contains(QStringLiteral("kaydedilmedi")));
        EXPECT_FALSE(oku.execute({kotu}));
        EXPECT_TRUE(oku.lastUserMessage().contains(QStringLiteral("geçerli değil")));
        // Looks for the stem only, so any form of the word for saving in a read's message fails
        // the test.
        EXPECT_FALSE(oku.lastUserMessage().contains(QStringLiteral("kaydedil")))
            << oku.lastUserMessage().toStdString();
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT LOKASYONTANIMI FROM LOKASYON WHERE ID = 1")).toString(),
              QStringLiteral("İlk"));
    // A text where a number belongs, and a division by zero, in Turkish; a read says nothing of saving.
    kivra::db::FbStatement cevir(
        QStringLiteral("pData"),
        QStringLiteral("SELECT CAST(? AS INTEGER), 1 / CAST(? AS INTEGER) FROM RDB$DATABASE"),
        Access::ReadOnly);
    // The divisor is 1 here, so only the text 2,5 can be at fault; in the next call the text
    // converts and only the divisor 0 is wrong.
    EXPECT_FALSE(cevir.execute({QStringLiteral("2,5"), 1}));
    EXPECT_TRUE(cevir.lastUserMessage().startsWith(QStringLiteral("Girilen değer alanın türüne uymuyor")))
        << cevir.lastUserMessage().toStdString();
    EXPECT_FALSE(cevir.execute({QStringLiteral("2"), 0}));
    EXPECT_EQ(cevir.lastUserMessage(), QStringLiteral("Sıfıra bölme hatası."));
}

TEST_F(VeriKatmaniTest, RowHeldByAnotherUserWaitsBrieflyThenSaysSoAndTheNextSaveWorks)
{
    {
        // Keeps a transaction open on the second connection, so the update below holds row 1 until
        // commit().
        kivra::db::TransactionScope tutan(QStringLiteral("ikinci"));
        kivra::db::FbStatement st(QStringLiteral("ikinci"),
                                  QStringLiteral("UPDATE LOKASYON SET SAPLOKASYONKODU = 'T' WHERE ID = 1"));
        ASSERT_TRUE(st.execute({}));
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(degistir(a, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Bekleyen")));
        // The save must have waited for the lock, for three seconds at least, and not failed at
        // once.
        EXPECT_GE(t.elapsed(), 3000);
        EXPECT_TRUE(son().contains(QStringLiteral("başka bir kullanıcı tarafından değiştiriliyor")))
            << son().toStdString();
        ASSERT_TRUE(tutan.commit());
    }
    // Being locked out does not end the edit: the typed text is still pending, so post() alone is
    // enough. The holder changed a different field, so the copy of the description is not stale
    // and both values end up in the row.
    ASSERT_TRUE(a->post()) << a->lastError().toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT LOKASYONTANIMI || SAPLOKASYONKODU FROM LOKASYON WHERE ID = 1"))
                  .toString(),
              QStringLiteral("BekleyenT"));
}

TEST(SunucuMetinleri, EveryKnownFaultHasATurkishText)
{
    // Server text on the left, part of the expected Turkish text on the right. The first two are
    // easily mixed up: an update conflict means that the other user has already saved, a lock
    // time-out that the change is still going on. A denied permission on opening the file is told
    // in the same words as a read-only database.
    const std::pair<const char*, const char*> durumlar[] = {
        {"deadlock update conflicts with concurrent update concurrent transaction number is 77",
         "başka bir kullanıcı tarafından değiştirildi"},
        {"lock time-out on wait transaction", "başka bir kullanıcı tarafından değiştiriliyor"},
        {"I/O error during \"write\" operation for file \"/x.fdb\" Error while trying to write to file No "
         "space "
         "left on device",
         "Diskte yer kalmadı"},
        {"attempted update on read-only database", "salt okunur"},
        {"I/O error during \"open\" operation for file \"/x.fdb\" Error while trying to open file Permission "
         "denied",
         "salt okunur"},
        {"Cannot transliterate character between character sets", "saklayamadığı karakterler"},
        {"arithmetic exception, numeric overflow, or string truncation string right truncation expected "
         "length "
         "40, actual 41",
         "alabileceğinden uzun"},
        {"I/O error during \"lock\" operation for file \"/x.fdb\" Database already opened with engine "
         "instance, "
         "incompatible with current",
         "başka bir program"},
    };
    for (const auto& [sunucu, turkce] : durumlar)
        EXPECT_TRUE(kivra::db::userMessage(QSqlError(QString(), QString::fromUtf8(sunucu)), QSqlDatabase())
                        .contains(QString::fromUtf8(turkce)))
            << sunucu;
    // A key violation is not among the texts this lookup knows; it answers with an empty string,
    // which a caller can test for.
    EXPECT_TRUE(kivra::db::knownServerText(QStringLiteral("violation of PRIMARY or UNIQUE KEY")).isEmpty());
}

TEST_F(VeriKatmaniTest, SecondProcessOnTheSameFileWorksAlongside)
{
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    // Without the tool there is no second process to test with, so the test is skipped and not
    // failed.
    if (isql.isEmpty()) GTEST_SKIP() << "isql-fb is not installed";
    // This process holds the file open; another process with Kivra's engine configuration writes to it.
    QProcess diger;
    diger.start(isql,
                {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), sirketYolu()});
    ASSERT_TRUE(diger.waitForStarted());
    // Without the COMMIT the new row would stay invisible to this process's connections.
    diger.write("INSERT INTO LOKASYON (LOKASYONKODU) VALUES ('DIGER'); COMMIT; EXIT;\n");
    // Ends the tool's input, so it cannot sit waiting for more commands.
    diger.closeWriteChannel();
    ASSERT_TRUE(diger.waitForFinished(30000));
    EXPECT_EQ(diger.exitCode(), 0) << diger.readAllStandardError().toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON WHERE LOKASYONKODU = 'DIGER'")).toInt(), 1);
    // The other process's visit must not have cost this one its ability to write.
    ASSERT_TRUE(degistir(a, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Hâlâ yazılıyor")));
}

TEST_F(VeriKatmaniTest, GridCellsTakeTurkishNumbersAndRefuseWhatIsNoNumberInTurkish)
{
    // NETUCRET is not given, so the pay cell starts out empty.
    sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                       "('1980-01-01', 'P1', 'Ayşe', 'Kaya', '2020-01-01')"));
    DataSet ds(dmo_.get());
    ds.setSelectSql(QStringLiteral("SELECT SICILNO, NETUCRET FROM PERSONEL"));
    ds.setUpdateTable(QStringLiteral("PERSONEL"));
    ASSERT_TRUE(ds.open());
    kivra::db::DataSetModel model(&ds);
    const QModelIndex ucret = model.index(0, model.columnOf(QStringLiteral("NETUCRET")));
    // A cell of an integer column in row 1 of LOKASYON. Its model is created with the first model
    // as parent, so it lives as long as the indexes in the table below need it.
    const QModelIndex pasif = [&] {
        auto* l = new kivra::db::DataSetModel(a, &model);
        return l->index(0, l->columnOf(QStringLiteral("PASIF")));
    }();
    // Two kinds of empty variant mean different things here. A null variant of type double is
    // valid, so the empty text must be accepted and stored as NULL; the bare {} is invalid and
    // means refused. A dot counts as a thousands mark when a comma follows, so 1.234,5 is 1234.5,
    // while in 2.5 it is the decimal point.
    const struct {
        QModelIndex hucre;
        const char* yazilan;
        QVariant saklanan; // invalid: refused
        const char* mesaj;
    } durumlar[] = {
        {ucret, "2,5", 2.5, ""},
        {ucret, "1.234,5", 1234.5, ""},
        {ucret, "2.5", 2.5, ""},
        {ucret, "", QVariant(QMetaType::fromType<double>()), ""},
        {ucret, "abc", {}, "bir sayı değil"},
        {ucret, "inf", {}, "bir sayı değil"},
        {ucret, "nan", {}, "bir sayı değil"},
        {pasif, "1", 1, ""},
        {pasif, "2,5", {}, "tam sayı"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        ui_->temizle();
        // QModelIndex hands out its model as const, but typing into a cell needs setData().
        auto* model = const_cast<QAbstractItemModel*>(d.hucre.model());
        const bool alindi = model->setData(d.hucre, QString::fromUtf8(d.yazilan), Qt::EditRole);
        // The dataset behind the cell, which has to be posted or cancelled to finish the case.
        auto* kume = d.hucre == ucret ? &ds : a;
        EXPECT_EQ(alindi, d.saklanan.isValid());
        if (alindi) {
            ASSERT_TRUE(kume->post()) << kume->lastError().toStdString();
            EXPECT_EQ(model->data(d.hucre, Qt::EditRole).isNull(), d.saklanan.isNull());
            if (!d.saklanan.isNull()) {
                EXPECT_EQ(model->data(d.hucre, Qt::EditRole).toDouble(), d.saklanan.toDouble());
            }
        } else {
            EXPECT_TRUE(son().contains(QString::fromUtf8(d.mesaj))) << son().toStdString();
            // The server's own English conversion error must not reach the user.
            EXPECT_FALSE(son().contains(QLatin1String("conversion"))) << son().toStdString();
            kume->cancel();
        }
    }
}
