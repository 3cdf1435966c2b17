/*
 * Tests the rights system: the catalogue of windows in FORMID, the rights rows each account gets
 * in KIVRAMASTERYETKI, and the guards that let a window insert, edit or delete. The tests change
 * the rights of P1 by SQL and then read them through dmo_ or by opening a small form with its own
 * form code. Order matters: a right must be written before the window is shown, because showing it
 * is what reads the rights. dmo_->Oturum is shared state that holds the user, the super-user flag
 * and the rights read last.
 */
#include "platform/db/TransactionScope.h"
#include "tests/support/TestDb.h"

#include "platform/security/ParolaOzeti.h"
#include "shell/KivraForm.h"

#include <QMenu>
#include <QSqlQuery>

namespace
{

// A window over the locations with its own form code.
class DenemeForm : public KivraForm
{
public:
    // The form code goes to the base class and decides which rights apply; the data set itself is
    // the same for every code. New rows get their ID from the generator.
    explicit DenemeForm(int code) : KivraForm(code)
    {
        ds = new kivra::db::DataSet(this);
        ds->setSelectSql(QStringLiteral("SELECT ID, LOKASYONKODU FROM LOKASYON ORDER BY ID"));
        ds->setUpdateTable(QStringLiteral("LOKASYON"));
        ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_LOKASYON_ID"));
    }
    kivra::db::DataSet* ds;

protected:
    // The data set opens when the window is shown and not in the constructor, so row counts and
    // edits are valid only after show().
    void gosterilirken() override { ds->open(); }
};

} // namespace

class YetkiTest : public DbTest
{
protected:
    void SetUp() override
    {
        // PERSONEL rows come before the account that refers to P1. P2 stays without an account so
        // that one test can add it later. The super-user flag is turned off last, since it would
        // let P1 pass the guards whatever the rights say.
        DbTest::SetUp();
        sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                           "('1980-01-01', 'P1', 'Ali', 'Veli', "
                           "'2020-01-01')"));
        sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                           "('1980-01-01', 'P2', 'Ayşe', 'Kaya', "
                           "'2020-01-01')"));
        hesapEkle(QStringLiteral("P1"));
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        dmo_->Oturum.SuperKullanici = 0;
    }
    void hesapEkle(const QString& sicil)
    {
        QSqlQuery q(dmo_->pData());
        q.prepare(QStringLiteral("INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES (?, ?, ?)"));
        q.addBindValue(sicil);
        q.addBindValue(sicil.toLower());
        q.addBindValue(QStringLiteral("x"));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // kolonlar is a ready SET list such as "EKLE = 0, SIL = 1". This is an update, so it works
    // only for form codes for which P1 already has a row.
    void hakVer(int formKodu, const QString& kolonlar)
    {
        sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET %1 WHERE SICILNO = 'P1' AND FORMID = %2")
                .arg(kolonlar)
                .arg(formKodu));
    }
    int sayi(const QString& query) { return deger(query).toInt(); }
};

// The seeded tree (30 sections, 146 windows), the windows the dispatcher, the report list and the desk tools
// use besides, and what the subsystems register: one row per window.
constexpr int kEnAzAgacSatiri = 176 + 69;

TEST_F(YetkiTest, CatalogueHoldsSectionsAndWindowsAsATree)
{
    // The lower limit is 30 + 146 = 176 seeded rows plus 69 others, 245 in all. It is a minimum,
    // so the exact checks below are written relative to the real count.
    const int satir = sayi(QStringLiteral("SELECT COUNT(*) FROM FORMID"));
    EXPECT_GE(satir, kEnAzAgacSatiri);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FORMID WHERE FORMID IS NULL AND IMAGEID = 2")), 30);
    // COUNT(DISTINCT) skips NULL, and the 30 sections have no FORMID. If the result is the total
    // minus 30, no form code occurs twice.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT FORMID) FROM FORMID")), satir - 30);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FORMID WHERE YETKI = 1")), 69);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT IDD) FROM FORMID")), satir);
    // Every window hangs under a section, every section under one of the six areas.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FORMID W WHERE W.FORMID IS NOT NULL AND NOT EXISTS "
                                  "(SELECT 1 FROM FORMID S WHERE S.IDD = W.PARENTID AND S.FORMID IS NULL)")),
              0);
    EXPECT_EQ(sayi(QStringLiteral(
                  "SELECT COUNT(*) FROM FORMID WHERE FORMID IS NULL AND PARENTID NOT BETWEEN 1 AND 6")),
              0);
    EXPECT_EQ(deger(QStringLiteral("SELECT GRUP FROM FORMID WHERE FORMID = 5002")).toString(),
              QStringLiteral("KONTOL"));
    EXPECT_EQ(deger(QStringLiteral("SELECT GRUP FROM FORMID WHERE FORMID = 1300")).toString(),
              QStringLiteral("KALİTE"));
    EXPECT_EQ(deger(QStringLiteral("SELECT GRUP FROM FORMID WHERE FORMID = 3301")).toString(),
              QStringLiteral("Olaylar"));
    EXPECT_EQ(deger(QStringLiteral("SELECT BOLUM FROM FORMID WHERE FORMID = 1848")).toString(),
              QStringLiteral("Kişisel Parametreler"));
}

TEST_F(YetkiTest, NewAccountGetsOneRowPerEntryAndExistingRowsAreKept)
{
    // hesapEkle inserts only into KIVRAUSERS, so the database itself fills in the rights rows,
    // sections included.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P1'")),
              sayi(QStringLiteral("SELECT COUNT(*) FROM FORMID")));
    // The query counts rows that differ from the starting rights: EKLE, DUZELT and SIL at 1 and
    // the others at 0.
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P1' AND (OK <> 0 OR "
                            "PRINT <> 0 OR RAPOR <> 0 OR YAZ <> 0 OR EKLE <> 1 OR DUZELT <> 1 OR SIL <> 1)")),
        0);
    EXPECT_EQ(sayi(QStringLiteral(
                  "SELECT COUNT(*) FROM KIVRAMASTERYETKI Y JOIN FORMID F ON F.ID = Y.IDX WHERE "
                  "Y.SICILNO = 'P1' AND (Y.IDD <> F.IDD OR Y.YETKI <> F.YETKI OR Y.BOLUM <> F.BOLUM)")),
              0);

    // A sicil number that already has rights rows keeps them when its account is created.
    sql(QStringLiteral(
        "UPDATE KIVRAMASTERYETKI SET SICILNO = 'P2', OK = 1 WHERE SICILNO = 'P1' AND FORMID = 1100"));
    hesapEkle(QStringLiteral("P2"));
    // One row was handed over to P2 beforehand. The count stays 1 because an account whose sicil
    // number already has rows does not get the full set.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P2'")), 1);

    // Deleting an account deletes its rights.
    sql(QStringLiteral("DELETE FROM KIVRAUSERS WHERE SICILNO = 'P1'"));
    // The count has no filter, so the row handed over to P2 is expected to go with the account of
    // P1 as well.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI")), 0);
}

TEST_F(YetkiTest, RightsAreReadPerFormCodeAndMenuItemsFollowThem)
{
    hakVer(1100,
           QStringLiteral("OK = 1, PRINT = 1, RAPOR = 0, YAZ = 1, OKU = 1, EKLE = 0, DUZELT = 2, SIL = 1"));
    Yetki y = dmo_->YetkiOku(1100);
    // The values are mixed on purpose: DUZELT = 2 shows that a right is a number and not just on
    // or off, and the zeros would expose swapped columns.
    EXPECT_EQ(std::tuple(y.OK, y.P, y.R, y.Y, y.O, y.EKLE, y.DUZELT, y.SIL),
              std::tuple(1, 1, 0, 1, 1, 0, 2, 1));
    EXPECT_EQ(dmo_->Oturum.AktifYetki.DUZELT, 2);

    // The base read leaves the record rights alone.
    y = dmo_->TemelYetkiOku(99999);
    // There is no row for 99999, so OK, P and Y fall to 0, while EKLE, DUZELT and SIL still show
    // 0, 2 and 1 from the read of form 1100.
    EXPECT_EQ(std::tuple(y.OK, y.P, y.Y, y.EKLE, y.DUZELT, y.SIL), std::tuple(0, 0, 0, 0, 2, 1));

    // No row: everything reads 0.
    y = dmo_->YetkiOku(99999);
    EXPECT_EQ(std::tuple(y.OK, y.EKLE, y.DUZELT, y.SIL), std::tuple(0, 0, 0, 0));

    QMenu menu;
    // An empty text adds a separator, so the entries sit at positions 0, 2, 4 and 6 with
    // separators between them.
    for (const char* text : {"Yazdır", "", "Rapor Tasarımı", "", "Rapor Seçimi", "", "Yeni Rapor Tanımlama"})
        *text ? (void)menu.addAction(QString::fromUtf8(text)) : (void)menu.addSeparator();
    dmo_->YetkiMenu(&menu, 1100);
    const auto items = menu.actions();
    // Form 1100 has RAPOR and EKLE at 0 and its other rights set, which turns off entries 2 and 6.
    // The separator at 1 must stay untouched.
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_FALSE(items[2]->isEnabled());
    EXPECT_TRUE(items[4]->isEnabled());
    EXPECT_FALSE(items[6]->isEnabled());
    EXPECT_TRUE(items[1]->isEnabled());

    // Without a right the report items stay disabled; the super-user passes, as every guard lets him.
    dmo_->YetkiMenu(&menu, 1110);
    // Form 1110 still has its starting rights. The menu is the same one as before, so entries 0
    // and 4 also show that enabled items are switched off again.
    for (int i : {0, 2, 4, 6})
        EXPECT_FALSE(items[i]->isEnabled()) << i;
    dmo_->Oturum.SuperKullanici = 1;
    dmo_->YetkiMenu(&menu, 1110);
    for (int i : {0, 2, 4, 6})
        EXPECT_TRUE(items[i]->isEnabled()) << i;
}

TEST_F(YetkiTest, GuardMatrix)
{
    using Op = kivra::db::DataSet::Operation;
    const QString ekle = QStringLiteral("mesaj: Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz....||");
    const QString duzelt =
        QStringLiteral("mesaj: Kayıt Üzerinde Değişiklik Yapma Hakkına Sahip Değilsiniz...||");
    const QString sil = QStringLiteral("mesaj: Kayıt Silme Hakkına Sahip Değilsiniz....||");
    // The two messages belong to a delete on an empty table, in this order.
    const QStringList bos{QStringLiteral("bilgi: Silme.."),
                          QStringLiteral("mesaj: Boş Tabloda Silme İşlemi Gerekleştiremessiniz.!..||")};
    // hak is the value written to the column that op needs, bosTablo starts without rows, and
    // gecer says whether the operation should succeed.
    struct Durum {
        int super, hak;
        Op op;
        bool bosTablo, gecer;
        QStringList mesajlar;
    };
    // The right is checked before the table: with hak 0 an empty table gives only the message
    // about the missing right. With hak 1 it gives the two messages in bos, even for the
    // super-user, and with hak 2 it stays silent.
    const std::vector<Durum> durumlar = {
        {0, 0, Op::Insert, false, false, {ekle}}, {0, 1, Op::Insert, false, true, {}},
        {0, 2, Op::Insert, true, true, {}},       {1, 0, Op::Insert, true, true, {}},
        {0, 0, Op::Edit, false, false, {duzelt}}, {0, 1, Op::Edit, false, true, {}},
        {0, 2, Op::Edit, false, true, {}},        {1, 0, Op::Edit, false, true, {}},
        {0, 0, Op::Delete, false, false, {sil}},  {0, 0, Op::Delete, true, false, {sil}},
        {0, 1, Op::Delete, false, true, {}},      {0, 1, Op::Delete, true, false, bos},
        {0, 2, Op::Delete, false, true, {}},      {0, 2, Op::Delete, true, false, {}},
        {1, 0, Op::Delete, false, true, {}},      {1, 0, Op::Delete, true, false, {}},
        {1, 1, Op::Delete, true, false, bos},     {1, 2, Op::Delete, false, true, {}},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        // Adds the case number to each failure, since all cases share the same lines.
        SCOPED_TRACE(testing::Message() << "case " << n++);
        sql(QStringLiteral("DELETE FROM LOKASYON"));
        if (!d.bosTablo) sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU) VALUES ('L1')"));
        const QString kolon = d.op == Op::Insert ? QStringLiteral("EKLE")
                              : d.op == Op::Edit ? QStringLiteral("DUZELT")
                                                 : QStringLiteral("SIL");
        // Sets all three rights to 1 and then changes the tested one, so nothing is carried over
        // from the case before.
        hakVer(1100, QStringLiteral("EKLE = 1, DUZELT = 1, SIL = 1"));
        hakVer(1100, QStringLiteral("%1 = %2").arg(kolon).arg(d.hak));
        dmo_->Oturum.SuperKullanici = d.super;
        DenemeForm form(1100);
        form.show();
        ui_->temizle();
        const int once = form.ds->rowCount();
        bool ok = false;
        if (d.op == Op::Insert)
            ok = form.ds->append();
        else if (d.op == Op::Edit)
            ok = form.ds->edit();
        else
            ok = kivra::db::removeAlone(form.ds);
        if (d.op == Op::Delete && d.bosTablo) {
            EXPECT_FALSE(ok);
        } else {
            EXPECT_EQ(ok, d.gecer);
        }
        EXPECT_EQ(ui_->gosterilenler, d.mesajlar);
        if (d.op == Op::Delete) {
            // A passing delete must also reach the table: one row before, none after. A refused
            // one must leave the count alone.
            EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM LOKASYON")), d.gecer ? once - 1 : once);
        }
        // Drops the row still being inserted or edited before the window closes.
        form.ds->cancel();
        form.close();
    }
}

TEST_F(YetkiTest, EachWindowKeepsTheRightsOfItsOwnFormCode)
{
    hakVer(1100, QStringLiteral("EKLE = 0"));
    hakVer(1110, QStringLiteral("EKLE = 1"));
    DenemeForm ana(1100);
    DenemeForm cocuk(1110);
    ana.show();
    cocuk.show();
    // Both windows are open, and the shared rights now belong to 1110, which was shown last.
    EXPECT_EQ(dmo_->Oturum.AktifYetki.EKLE, 1); // the last read
    cocuk.close();
    ui_->temizle();
    // The shared EKLE is 1 here, so the refusal proves that the window uses the 0 read for its own
    // code 1100.
    EXPECT_FALSE(ana.ds->append());
    EXPECT_EQ(ui_->gosterilenler,
              QStringList{QStringLiteral("mesaj: Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz....||")});
    EXPECT_TRUE(cocuk.isHidden());
    cocuk.show();
    EXPECT_TRUE(cocuk.ds->append());
    cocuk.ds->cancel();
    cocuk.close();
    ana.close();

    // A window without a form code guards nothing and leaves the last read rights alone.
    DenemeForm kodsuz(0);
    kodsuz.show();
    // Still the 1 left by form 1110. The user is not a super-user, so the append below passes only
    // because code 0 is not guarded.
    EXPECT_EQ(dmo_->Oturum.AktifYetki.EKLE, 1);
    EXPECT_TRUE(kodsuz.ds->append());
    kodsuz.ds->cancel();
    kodsuz.close();
}
