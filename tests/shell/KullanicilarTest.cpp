/*
 * These tests drive the user account, rights and password windows against a test database, then
 * check both the stored rows and the messages shown. A test first registers, under a window's
 * name, the action to run when that window opens, and then shows the window modally, so the
 * registration has to come first. Actions work through the window object or its dataset, while
 * setup and checks mostly go straight to the tables by SQL. A base fixture supplies persons and
 * helpers; the two derived fixtures add accounts and the window they exercise. Session fields on
 * dmo_ decide who is logged in and whether super user mode is on.
 */
#include "platform/db/TransactionScope.h"
#include "tests/support/TestDb.h"

#include "platform/db/DataTreeModel.h"
#include "platform/security/ParolaOzeti.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/ParolaBelirle.h"
#include "shell/TfrmKullaniciYetkileri.h"
#include "shell/TfrmKullanicilar.h"
#include "shell/TfrmParolaDegistir.h"
#include "shell/TfrmUserList.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

using kivra::db::DataSet;

class KullanicilarTest : public DbTest
{
protected:
    // The persons go in before any account, because an account whose SICILNO matches no person is
    // refused. No account exists yet; tests add those they need with hesapEkle. The session
    // belongs to P1.
    void SetUp() override
    {
        DbTest::SetUp();
        // The single argument fills each %1, so P1 becomes SICILNO 'P1', ADI 'AdP1' and SOYADI
        // 'SoyadP1'.
        for (const char* s : {"P1", "P2", "P3"})
            sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) "
                               "VALUES ('1980-01-01', '%1', 'Ad%1', "
                               "'Soyad%1', '2020-01-01')")
                    .arg(QLatin1String(s)));
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    }
    // Writes the account straight to the table, without the window, and stores the hash just as a
    // real account holds it. The rights rows that tests later find for the account come from the
    // database's reaction to this insert.
    void hesapEkle(const QString& sicil, const QString& ad, const QString& parola)
    {
        QSqlQuery q(dmo_->pData());
        q.prepare(QStringLiteral("INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES (?, ?, ?)"));
        q.addBindValue(sicil);
        q.addBindValue(ad);
        q.addBindValue(kivra::security::parolaOzeti(parola));
        // A failed ASSERT leaves only this helper; the calling test carries on and may then fail
        // in places that only follow from it.
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // Answers the password dialog with a password and its repeat.
    void parolaCevabi(const QString& parola, const QString& tekrar)
    {
        // This only registers the answer, so call it before parolaBelirle opens the dialog. The
        // strings are captured by value because the action runs after parolaCevabi has returned.
        // The cast is unchecked and relies on the registered name belonging to a ParolaBelirle.
        ui_->ekran(QStringLiteral("ParolaBelirle"), [parola, tekrar](QDialog* d) {
            auto* p = static_cast<ParolaBelirle*>(d);
            p->edParola->setText(parola);
            p->edTekrar->setText(tekrar);
            p->tamam();
        });
    }
    // A NULL result, such as SUM over no rows, converts to 0. An expected 0 therefore does not
    // tell missing rows from rows full of zeros; pair it with a row count where that matters.
    int sayi(const QString& q) { return deger(q).toInt(); }
    // Runs act while the window is open and returns once it has closed. Tests fetch the window
    // with form() beforehand and use that pointer inside act, which relies on form() handing out
    // the same object here.
    void kullanicilar(std::function<void(QDialog*)> act)
    {
        ui_->ekran(QStringLiteral("TfrmKullanicilar"), act);
        dmo_->ui().showModal(dmo_->form<TfrmKullanicilar>());
    }
    // Keeps the messages, notices and errors in the order shown and drops other recorded entries,
    // so that a test can compare the whole list at once.
    QStringList mesajlar() const
    {
        QStringList m;
        for (const QString& s : ui_->gosterilenler)
            if (s.startsWith(QLatin1String("mesaj: ")) || s.startsWith(QLatin1String("bilgi: ")) ||
                s.startsWith(QLatin1String("hata: ")))
                m << s;
        return m;
    }
};

// Follows one account through its life: creation with a password, a change of name, then a change
// of password. The stored hash is read after each step.
TEST_F(KullanicilarTest, NewAccountStoresAHashAndGetsItsRightsRows)
{
    auto* w = dmo_->form<TfrmKullanicilar>();
    QStringList parolaSutunu;
    kullanicilar([&](QDialog*) {
        auto* ds = w->dtKullanicilar();
        // An ASSERT inside the lambda ends the lambda only, and the checks after the window still
        // run.
        ASSERT_TRUE(ds->append());
        ds->setValue(QStringLiteral("SICILNO"), QStringLiteral("P2"));
        ds->setValue(QStringLiteral("KULLANICIADI"), QStringLiteral("ayse"));
        // Without a password the database refuses the account.
        EXPECT_FALSE(kivra::db::postAlone(ds));
        // An empty password and a repeat that differs are refused before anything is stored.
        parolaCevabi(QString(), QString());
        w->parolaBelirle();
        parolaCevabi(QStringLiteral("gizli1"), QStringLiteral("gizli2"));
        w->parolaBelirle();
        // Both bad answers, the empty one and the mismatched pair, must leave the new password
        // field empty. The inserted row is still pending here after the refused post, and the next
        // valid answer completes that same row.
        EXPECT_TRUE(ds->text(QStringLiteral("YENIPAROLA")).isEmpty());
        parolaCevabi(QStringLiteral("Gizli-1"), QStringLiteral("Gizli-1"));
        w->parolaBelirle();
        ASSERT_TRUE(kivra::db::postAlone(ds));
        // Collects what each field of the posted row shows. It is compared outside the lambda,
        // once the stored hash has been read from the table.
        for (const QString& f : ds->fieldNames())
            parolaSutunu << ds->text(f);
    });
    // The first error belongs to the post without a password. value(0) gives an empty string if no
    // error was recorded, so the check fails without an out-of-range access.
    EXPECT_EQ(ui_->hatalar().value(0), QStringLiteral("Parola için Geçerli Bir Değer Tanımlayınız..."));
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("mesaj: Parola Boş Bırakılamaz...||")));
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Parola ile Parola Tekrarı Aynı Değil...Tekrar Deneyiniz...||")));
    const QString ozet =
        deger(QStringLiteral("SELECT PAROLA FROM KIVRAUSERS WHERE SICILNO = 'P2'")).toString();
    // The window holds the mask, never the stored hash.
    EXPECT_TRUE(parolaSutunu.contains(QStringLiteral("********")));
    EXPECT_FALSE(parolaSutunu.contains(ozet));
    EXPECT_NE(ozet, QStringLiteral("Gizli-1"));
    EXPECT_TRUE(kivra::security::parolaDogrula(QStringLiteral("Gizli-1"), ozet));
    // One rights row is expected per row of FORMID. This also gives the next check its meaning:
    // that one counts rows that break the defaults, for example a row with OK = 1 whose first sum
    // is 1, and it would reach 0 without any rows at all.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P2'")),
              sayi(QStringLiteral("SELECT COUNT(*) FROM FORMID")));
    // Entry, report and print off; insert, edit and delete on.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P2' AND "
                                  "(OK + YAZ + RAPOR + PRINT <> 0 OR EKLE + DUZELT + SIL <> 3)")),
              0);

    // Editing the user name keeps the stored hash; a new password replaces it.
    kullanicilar([&](QDialog*) {
        // The password field still shows the mask during this edit. Posting must not take the mask
        // for a new password, so the hash has to come out identical.
        auto* ds = w->dtKullanicilar();
        ASSERT_TRUE(ds->edit());
        ds->setValue(QStringLiteral("KULLANICIADI"), QStringLiteral("ayse.k"));
        ASSERT_TRUE(kivra::db::postAlone(ds));
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT PAROLA FROM KIVRAUSERS WHERE SICILNO = 'P2'")).toString(), ozet);
    // No edit or post surrounds the call this time: on an existing account the new password must
    // reach the table without the test posting it.
    kullanicilar([&](QDialog*) {
        parolaCevabi(QStringLiteral("yeni"), QStringLiteral("yeni"));
        w->parolaBelirle();
    });
    EXPECT_TRUE(kivra::security::parolaDogrula(
        QStringLiteral("yeni"),
        deger(QStringLiteral("SELECT PAROLA FROM KIVRAUSERS WHERE SICILNO = 'P2'")).toString()));
}

// Tries two bad numbers: P1, which already has an account, and YOK, which is no person. Each must
// produce its own message.
TEST_F(KullanicilarTest, DuplicateOrUnknownSicilNumberIsRefusedWithItsMessage)
{
    hesapEkle(QStringLiteral("P1"), QStringLiteral("ali"), QStringLiteral("x"));
    auto* w = dmo_->form<TfrmKullanicilar>();
    const struct {
        const char* sicil;
        const char* mesaj;
    } durumlar[] = {
        {"P1", "Sicil No Tekil Bir Değer Olmalıdır. Bu Personel İçin Kullanıcı Tanımlıdır, Lütfen Başka Bir "
               "Sicil No "
               "Seçiniz."},
        {"YOK",
         "Sicil No Personel Bölümünde Tanımlı Geçerli Bir Değer Olmalıdır.Eğer Personel Bölümünde Silme "
         "İşlemini Gerçekleştiriyorsanız Öncelikle Kullanıcı Tanımları Bölümündeki İlgili Kaydı Siliniz."},
    };
    for (const auto& d : durumlar) {
        // Messages pile up across openings, so the list is cleared for each case. Otherwise the
        // second case would also see the error of the first and the whole-list comparison would
        // fail.
        ui_->temizle();
        kullanicilar([&](QDialog*) {
            auto* ds = w->dtKullanicilar();
            ASSERT_TRUE(ds->append());
            ds->setValue(QStringLiteral("SICILNO"), QLatin1String(d.sicil));
            ds->setValue(QStringLiteral("KULLANICIADI"), QStringLiteral("kisi"));
            // A valid password is set so that the SICILNO is the only thing left for the database
            // to refuse.
            parolaCevabi(QStringLiteral("p"), QStringLiteral("p"));
            w->parolaBelirle();
            EXPECT_FALSE(kivra::db::postAlone(ds));
            // A refused post keeps the new row in insert state so the user can correct it; cancel
            // then drops it before the window closes.
            EXPECT_EQ(ds->state(), DataSet::Insert);
            ds->cancel();
        });
        EXPECT_EQ(ui_->hatalar(), QStringList{QString::fromUtf8(d.mesaj)}) << d.sicil;
    }
    // Only the account added at the start remains, so neither refused row was stored.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAUSERS")), 1);
}

TEST_F(KullanicilarTest, RightsFollowTheAccountToAnotherPerson)
{
    hesapEkle(QStringLiteral("P1"), QStringLiteral("bir"), QStringLiteral("x"));
    const int satir = sayi(QStringLiteral("SELECT COUNT(*) FROM FORMID"));
    // OK is 0 on a new rights row. Setting it to 1 marks the row, and finding the 1 under P2 later
    // proves that the row moved and was not created afresh with defaults.
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 1 WHERE SICILNO = 'P1' AND FORMID = 3200"));
    // The account is pointed at P2: its rights go with it.
    sql(QStringLiteral("UPDATE KIVRAUSERS SET SICILNO = 'P2' WHERE SICILNO = 'P1'"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P1'")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P2'")), satir);
    EXPECT_EQ(sayi(QStringLiteral("SELECT OK FROM KIVRAMASTERYETKI WHERE SICILNO = 'P2' AND FORMID = 3200")),
              1);
    // A later account of P1 gets rights of its own, which the other account's removal leaves alone.
    hesapEkle(QStringLiteral("P1"), QStringLiteral("yeni"), QStringLiteral("y"));
    // P1 and P2 now each own a full set of rows, so deleting P2's account shows whether the
    // removal is limited to its own SICILNO.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P1'")), satir);
    sql(QStringLiteral("DELETE FROM KIVRAUSERS WHERE SICILNO = 'P2'"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P1'")), satir);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P2'")), 0);
}

TEST_F(KullanicilarTest, SynchronisationFollowsTheCatalogueAndKeepsRights)
{
    hesapEkle(QStringLiteral("P1"), QStringLiteral("ali"), QStringLiteral("x"));
    // Both values are the opposite of the defaults, so a synchronisation that rebuilt the row
    // instead of keeping it would be noticed.
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 1, SIL = 0 WHERE SICILNO = 'P1' AND FORMID = 2500"));
    sql(QStringLiteral(
        "INSERT INTO FORMID (IDD, PARENTID, BOLUM, FORMID) VALUES (99999, 102, 'Yeni Pencere', 2599)"));
    sql(QStringLiteral("DELETE FROM FORMID WHERE FORMID = 2510"));
    // Counted after one form was added and one removed, so it is the size of the changed catalogue
    // that the rights must match.
    const int satir = sayi(QStringLiteral("SELECT COUNT(*) FROM FORMID"));
    auto* w = dmo_->form<TfrmKullanicilar>();
    kullanicilar([&](QDialog*) { w->yetkiSenkronizasyonu(); });
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("bilgi: Yetki Senkronizasyon İşlemi Tamamlanmıştır...")));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P1'")), satir);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE FORMID = 2510")), 0);
    // The sum packs three flags into one number: OK 0 + 10 * EKLE 1 + 100 * SIL 1 = 110, the
    // defaults for a new form. No SICILNO filter is needed since P1 has the only account.
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT OK + 10 * EKLE + 100 * SIL FROM KIVRAMASTERYETKI WHERE FORMID = 2599")),
        110);
    // OK 1 + 10 * SIL 0 = 1, the values set before the synchronisation. Defaults would have given
    // 0 + 10 = 10.
    EXPECT_EQ(sayi(QStringLiteral("SELECT OK + 10 * SIL FROM KIVRAMASTERYETKI WHERE FORMID = 2500")), 1);

    // All users: an empty list runs nothing and still reports.
    sql(QStringLiteral("DELETE FROM KIVRAUSERS"));
    // Clears the notice of the first synchronisation, so the list below can be compared as a
    // whole.
    ui_->temizle();
    kullanicilar([&](QDialog*) { w->tumKullanicilarYetkiSenkronizasyonu(); });
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral(
                              "bilgi: Tüm Kullanıcılar İçin Yetki Senkronizasyon İşlemi Tamamlanmıştır...")});
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI")), 0);
}

// Both users lack the row for the new form 2599. P2's insert is made to fail, and P1 must then not
// keep its row either.
TEST_F(KullanicilarTest, SynchronisationOfAllUsersIsAllOrNothing)
{
    hesapEkle(QStringLiteral("P1"), QStringLiteral("ali"), QStringLiteral("x"));
    hesapEkle(QStringLiteral("P2"), QStringLiteral("ayse"), QStringLiteral("x"));
    sql(QStringLiteral(
        "INSERT INTO FORMID (IDD, PARENTID, BOLUM, FORMID) VALUES (99999, 102, 'Yeni Pencere', 2599)"));
    // The injected failure: the second user's new row is refused.
    sql(QStringLiteral("CREATE EXCEPTION E_TEST_RED 'reddedildi'"));
    // The trigger is created after both accounts exist. Earlier, it would have refused the rights
    // rows that adding P2's account inserts.
    sql(QStringLiteral(
        "CREATE TRIGGER T_TEST_RED FOR KIVRAMASTERYETKI BEFORE INSERT AS BEGIN IF (NEW.SICILNO "
        "= 'P2') THEN EXCEPTION E_TEST_RED; END"));
    auto* w = dmo_->form<TfrmKullanicilar>();
    ui_->temizle();
    kullanicilar([&](QDialog*) { w->tumKullanicilarYetkiSenkronizasyonu(); });
    // There is no SICILNO filter on purpose: a row for P1 here would mean that part of the work
    // was kept.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE FORMID = 2599")), 0);
    EXPECT_EQ(ui_->hatalar().size(), 1);
    EXPECT_FALSE(ui_->gosterilenler.contains(
        QStringLiteral("bilgi: Tüm Kullanıcılar İçin Yetki Senkronizasyon İşlemi Tamamlanmıştır...")));
}

// Fixture for the rights window: P1 is logged in and P2 is the user whose rights are shown, so
// both have accounts with default rights.
class YetkiMatrisiTest : public KullanicilarTest
{
protected:
    void SetUp() override
    {
        KullanicilarTest::SetUp();
        hesapEkle(QStringLiteral("P1"), QStringLiteral("ali"), QStringLiteral("x"));
        hesapEkle(QStringLiteral("P2"), QStringLiteral("ayse"), QStringLiteral("x"));
        w = dmo_->form<TfrmKullaniciYetkileri>();
        // SicilNo tells the window whose rights to load, so set it before goster. Tests may point
        // it at another user.
        w->SicilNo = QStringLiteral("P2");
    }
    void goster(std::function<void()> act)
    {
        ui_->ekran(QStringLiteral("TfrmKullaniciYetkileri"), [act](QDialog*) { act(); });
        dmo_->ui().showModal(w);
    }
    // The rights are 0 or 1, so the sum is the number of the user's rows that have the right: 0
    // means none, the row count means all. The column name is put in as text because SQL
    // placeholders cannot stand for column names.
    int toplam(const char* kolon, const char* sicil = "P2")
    {
        return sayi(QStringLiteral("SELECT SUM(%1) FROM KIVRAMASTERYETKI WHERE SICILNO = '%2'")
                        .arg(QLatin1String(kolon), QLatin1String(sicil)));
    }
    TfrmKullaniciYetkileri* w = nullptr;
};

TEST_F(YetkiMatrisiTest, TreeShowsSectionsWithTheirWindowsAndATickIsStoredAtOnce)
{
    goster([&] {
        auto* m = w->model();
        EXPECT_EQ(m->rowCount(), 30); // the sections
        // Row 1 is the second section and column 2 holds its caption. Children hang from column 0,
        // which is why the parent index below is (1, 0), while column 0 of a child shows its form
        // code and column 1 its OK tick.
        const QModelIndex organizasyon = m->index(1, 2);
        EXPECT_EQ(organizasyon.data().toString(), QStringLiteral("Organizasyon"));
        EXPECT_EQ(m->rowCount(m->index(1, 0)), 7); // 3 seeded, 4 more that the dispatcher opens
        const QModelIndex departmanOk = m->index(0, 1, m->index(1, 0));
        EXPECT_EQ(m->index(0, 0, m->index(1, 0)).data().toString(), QStringLiteral("2500"));
        ASSERT_TRUE(m->setData(departmanOk, Qt::Checked, Qt::CheckStateRole));
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT OK FROM KIVRAMASTERYETKI WHERE SICILNO = 'P2' AND FORMID = 2500")),
              1);
}

// A switch looks at the first row and gives all of the user's rows the opposite value: 0 there
// turns the column on everywhere, 1 turns it off.
TEST_F(YetkiMatrisiTest, ColumnSwitchesAreDecidedByTheFirstRow)
{
    const int n = sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P2'"));
    // The lowest ID is taken as the first row of the window, the one that decides.
    const int ilk = sayi(QStringLiteral("SELECT MIN(ID) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P2'"));
    // The cases share the table and run in order, each starting from what the one before left. The
    // first turns OK on in all n rows, so the second finds 1 and ends at 0; the last turns SIL
    // back on after the case before cleared it.
    const struct {
        TfrmKullaniciYetkileri::Kolon kolon;
        const char* alan;
        int ilkSatir; // value of the first row before the switch
        int sonra;    // sum over the user's rows afterwards
    } durumlar[] = {
        {TfrmKullaniciYetkileri::GirisYetkisi, "OK", 0, n},
        {TfrmKullaniciYetkileri::GirisYetkisi, "OK", 1, 0},
        {TfrmKullaniciYetkileri::RaporSecimi, "YAZ", 0, n},
        {TfrmKullaniciYetkileri::RaporTasarimi, "RAPOR", 0, n},
        {TfrmKullaniciYetkileri::Yazdirma, "PRINT", 0, n},
        {TfrmKullaniciYetkileri::Ekle, "EKLE", 1, 0},
        {TfrmKullaniciYetkileri::Duzelt, "DUZELT", 1, 0},
        {TfrmKullaniciYetkileri::Silme, "SIL", 1, 0},
        {TfrmKullaniciYetkileri::Silme, "SIL", 0, n},
    };
    for (const auto& d : durumlar) {
        // Only the deciding row is set here, straight in the table, so the window is opened
        // afterwards.
        sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET %1 = %2 WHERE ID = %3")
                .arg(QLatin1String(d.alan))
                .arg(d.ilkSatir)
                .arg(ilk));
        goster([&] { w->kolonDegistir(d.kolon); });
        EXPECT_EQ(toplam(d.alan), d.sonra) << d.alan << " " << d.ilkSatir;
    }
    EXPECT_EQ(toplam("OK", "P1"), 0); // another user is untouched

    // "Tümünü Seç" decides by the entry right and sets every right.
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 0 WHERE ID = %1").arg(ilk));
    goster([&] { w->kolonDegistir(TfrmKullaniciYetkileri::TumunuSec); });
    // At this point YAZ, RAPOR, PRINT and SIL are on and OK, EKLE and DUZELT are off. The entry
    // right is 0 in the first row, so all seven go on, giving 7 * n. The next press finds 1 and
    // clears them.
    EXPECT_EQ(toplam("OK") + toplam("YAZ") + toplam("RAPOR") + toplam("PRINT") + toplam("EKLE") +
                  toplam("DUZELT") + toplam("SIL"),
              7 * n);
    goster([&] { w->kolonDegistir(TfrmKullaniciYetkileri::TumunuSec); });
    EXPECT_EQ(toplam("OK") + toplam("SIL"), 0);
}

TEST_F(YetkiMatrisiTest, RightsAreCopiedFromAnotherUserByFormCode)
{
    // SIL = 0 differs from P2's default of 1, so the check covers rights taken away as well as
    // given. OKU = 1 is expected to stay 0 for P2, because the copy leaves that column out.
    sql(QStringLiteral(
        "UPDATE KIVRAMASTERYETKI SET OK = 1, PRINT = 1, SIL = 0, OKU = 1 WHERE SICILNO = 'P1' AND "
        "FORMID IN (2500, 3200)"));
    // P1 lacks 2510: P2's row stays as it was.
    sql(QStringLiteral("DELETE FROM KIVRAMASTERYETKI WHERE SICILNO = 'P1' AND FORMID = 2510"));
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 1 WHERE SICILNO = 'P2' AND FORMID = 2510"));
    // The list opens from inside kullaniciListesindenAl, while the rights window is still open, so
    // its action has to be registered before goster.
    ui_->ekran(QStringLiteral("TfrmUserList"), [](QDialog* d) {
        auto* list = static_cast<TfrmUserList*>(d);
        list->sec(0); // P1, ordered by sicil number
    });
    goster([&] { w->kullaniciListesindenAl(); });
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM KIVRAMASTERYETKI WHERE SICILNO = 'P2' AND FORMID IN (2500, "
                            "3200) AND OK = 1 AND PRINT = 1 AND SIL = 0 AND OKU = 0")),
        2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT OK FROM KIVRAMASTERYETKI WHERE SICILNO = 'P2' AND FORMID = 2510")),
              1);
    // Forms 2500 and 3200 come from P1 and 2510 was already on, which makes 3. The other rows are
    // 0 for both users.
    EXPECT_EQ(toplam("OK"), 3);

    // Closing the user list without a pick copies nothing.
    ui_->pencereler.remove(QStringLiteral("TfrmUserList"));
    // P1 still has OK = 1 on two forms, so an unwanted copy would show up as a sum of 2.
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 0 WHERE SICILNO = 'P2'"));
    goster([&] { w->kullaniciListesindenAl(); });
    EXPECT_EQ(toplam("OK"), 0);
}

TEST_F(YetkiMatrisiTest, RefusedRowInTheCopyLeavesEveryRightAsItWas)
{
    // P1 now has both rights on every row while P2 still has neither, so a single copied row would
    // make the sums below differ from 0.
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 1, PRINT = 1 WHERE SICILNO = 'P1'"));
    // The injected failure: the database refuses one of the rows the copy writes.
    sql(QStringLiteral("CREATE EXCEPTION E_TEST_RED 'reddedildi'"));
    // Only P2's row for form 3200 is refused. The rest could be written, which is what makes a
    // partial copy possible and the check meaningful.
    sql(QStringLiteral(
        "CREATE TRIGGER T_TEST_RED FOR KIVRAMASTERYETKI BEFORE UPDATE AS BEGIN IF (NEW.FORMID = "
        "3200 AND NEW.SICILNO = 'P2') THEN EXCEPTION E_TEST_RED; END"));
    ui_->ekran(QStringLiteral("TfrmUserList"), [](QDialog* d) { static_cast<TfrmUserList*>(d)->sec(0); });
    goster([&] { w->kullaniciListesindenAl(); });
    EXPECT_EQ(toplam("OK"), 0);
    EXPECT_EQ(toplam("PRINT"), 0);
    EXPECT_EQ(ui_->hatalar().size(), 1);
}

TEST_F(YetkiMatrisiTest, WithoutTheEditRightOfUserAccountsNothingChanges)
{
    // Super user mode is switched off so that P1's own DUZELT right on form 3200 decides. The
    // window shows P1 himself, so he must not be able to grant himself rights.
    dmo_->Oturum.SuperKullanici = 0;
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET DUZELT = 0 WHERE SICILNO = 'P1' AND FORMID = 3200"));
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    w->SicilNo = QStringLiteral("P1");
    goster([&] {
        w->kolonDegistir(TfrmKullaniciYetkileri::TumunuSec);
        // Column 1 of the first window in the first section is its OK tick. A direct tick has to
        // be refused as well as the switch that sets everything.
        const QModelIndex ok = w->model()->index(0, 1, w->model()->index(0, 0));
        EXPECT_FALSE(w->model()->setData(ok, Qt::Checked, Qt::CheckStateRole));
    });
    EXPECT_EQ(toplam("OK", "P1"), 0);
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Kayıt Üzerinde Değişiklik Yapma Hakkına Sahip Değilsiniz...||")));
}

// Fixture for the password change window, which serves two kinds of account: a user's in the
// company database (pData) and the super user's in the configuration database (pConfig).
class ParolaDegistirTest : public KullanicilarTest
{
protected:
    void SetUp() override
    {
        KullanicilarTest::SetUp();
        // The name is stored with a capital letter and the password without one, so that tests can
        // try the same words in another case.
        hesapEkle(QStringLiteral("P1"), QStringLiteral("Ali"), QStringLiteral("eski"));
        QSqlQuery q(dmo_->pConfig());
        q.prepare(
            QStringLiteral("INSERT INTO KIVRAMASTER (ID, KULLANICIADI, PAROLA) VALUES (1, 'admin', ?)"));
        q.addBindValue(kivra::security::parolaOzeti(QStringLiteral("kok")));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        w = dmo_->form<TfrmParolaDegistir>();
    }
    // Fills the tab's fields and presses "Tamam"; returns whether the window closed.
    bool degistir(const QStringList& alanlar)
    {
        bool kapandi = false;
        ui_->ekran(QStringLiteral("TfrmParolaDegistir"), [&](QDialog*) {
            // The fields are taken from whichever tab the window has selected itself, so one
            // helper serves both users and super users. SuperKullanici must be set before the
            // call.
            const auto& a = w->alanlar[w->sekmeler->currentIndex()];
            // The order is the one callers give: current name, current password, new name, new
            // password, repeat. A list that is too short leaves the remaining fields empty.
            QLineEdit* edits[] = {a.guncelAd, a.guncelParola, a.yeniAd, a.yeniParola, a.yeniParolaTekrar};
            for (int i = 0; i < 5; ++i)
                edits[i]->setText(alanlar.value(i));
            w->tamam();
            // Read right after tamam, while the action is still running. Once showModal has
            // returned, the window would be closed after a refusal too.
            kapandi = !w->isVisible();
        });
        dmo_->ui().showModal(w);
        return kapandi;
    }
    QString ozet()
    {
        return deger(QStringLiteral("SELECT PAROLA FROM KIVRAUSERS WHERE SICILNO = 'P1'")).toString();
    }
    TfrmParolaDegistir* w = nullptr;
};

// Tries refused changes first, checking that the hash never moved, and then one that must succeed
// with the same current values.
TEST_F(ParolaDegistirTest, UserChangesHisOwnAccountOnlyWithTheRightCurrentNameAndPassword)
{
    dmo_->Oturum.SuperKullanici = 0;
    const QString once = ozet();
    const QString yanlis = QStringLiteral("mesaj: Yanlış Kullanıcı Adı/Parola...Tekrar Deneyiniz...||");
    // Three near misses against 'Ali' and 'eski': the name in another case, the password in
    // another case, and a trailing space after the name. None of them may count as a match.
    const QList<QStringList> reddedilenler = {
        {QStringLiteral("ali"), QStringLiteral("eski"), QStringLiteral("Veli"), QStringLiteral("y"),
         QStringLiteral("y")},
        {QStringLiteral("Ali"), QStringLiteral("Eski"), QStringLiteral("Veli"), QStringLiteral("y"),
         QStringLiteral("y")},
        {QStringLiteral("Ali "), QStringLiteral("eski"), QStringLiteral("Veli"), QStringLiteral("y"),
         QStringLiteral("y")},
    };
    for (const QStringList& alanlar : reddedilenler) {
        ui_->temizle();
        EXPECT_FALSE(degistir(alanlar)) << alanlar.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(ui_->gosterilenler.contains(yanlis));
    }
    // Right current values, but the new password is empty or its repeat differs.
    ui_->temizle();
    EXPECT_FALSE(degistir(
        {QStringLiteral("Ali"), QStringLiteral("eski"), QStringLiteral("Veli"), QString(), QString()}));
    EXPECT_FALSE(degistir({QStringLiteral("Ali"), QStringLiteral("eski"), QStringLiteral("Veli"),
                           QStringLiteral("a"), QStringLiteral("b")}));
    // An empty new user name is refused by the database.
    EXPECT_FALSE(degistir({QStringLiteral("Ali"), QStringLiteral("eski"), QString(), QStringLiteral("a"),
                           QStringLiteral("a")}));
    EXPECT_TRUE(
        ui_->hatalar().contains(QStringLiteral("Kullanıcı Adı için Geçerli Bir Değer Tanımlayınız...")));
    // Covers all six refused attempts. In the last, the new password was valid and only the name
    // was empty, so the password must not be stored without the name.
    EXPECT_EQ(ozet(), once);

    ui_->temizle();
    EXPECT_TRUE(degistir({QStringLiteral("Ali"), QStringLiteral("eski"), QStringLiteral("Veli"),
                          QStringLiteral("yeni"), QStringLiteral("yeni")}));
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Kullanıcı Adı/Parola Değişim İşlemi Başarı ile Gerçekleştirilmiştir.||")));
    EXPECT_EQ(deger(QStringLiteral("SELECT KULLANICIADI FROM KIVRAUSERS WHERE SICILNO = 'P1'")).toString(),
              QStringLiteral("Veli"));
    EXPECT_TRUE(kivra::security::parolaDogrula(QStringLiteral("yeni"), ozet()));
}

TEST_F(ParolaDegistirTest, SuperUserTabOnlyInSuperUserMode)
{
    dmo_->Oturum.SuperKullanici = 0;
    // An ordinary user starts on his own tab, with the super user tab disabled, and cancelling
    // must be reported.
    ui_->ekran(QStringLiteral("TfrmParolaDegistir"), [&](QDialog*) {
        EXPECT_FALSE(w->sekmeler->isTabEnabled(TfrmParolaDegistir::SuperKullaniciSekmesi));
        EXPECT_EQ(w->sekmeler->currentIndex(), TfrmParolaDegistir::KullaniciSekmesi);
        w->iptal();
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("mesaj: İşlem İptal Edilmiştir...||")));

    // The mode is changed between two openings of the same window, so the tabs must be set up
    // again each time it is shown.
    dmo_->Oturum.SuperKullanici = 1;
    ui_->temizle();
    EXPECT_TRUE(degistir({QStringLiteral("admin"), QStringLiteral("kok"), QStringLiteral("root"),
                          QStringLiteral("yeni"), QStringLiteral("yeni")}));
    EXPECT_FALSE(w->sekmeler->isTabEnabled(TfrmParolaDegistir::KullaniciSekmesi));
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral(
        "mesaj: Süper Kullanıcı Adı/Parola Değişim İşlemi| Başarı ile Gerçekleştirilmiştir...|")));
    QSqlQuery q(dmo_->pConfig());
    // next() moves to the first row, without which value() has nothing to read; && skips it if the
    // query itself failed.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT KULLANICIADI, PAROLA FROM KIVRAMASTER")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("root"));
    EXPECT_TRUE(kivra::security::parolaDogrula(QStringLiteral("yeni"), q.value(1).toString()));
}
