/*
 * Drives the department and position windows as a user would and checks what reaches the database.
 * Each fixture fills its tables, fetches its window once and shows it through goster, which runs
 * the test's steps while the window is open. Results are read at three places: the window's public
 * fields, the messages and questions recorded by ui_, and the tables themselves. Scripts for
 * further windows and answers to questions have to be queued before the step that calls for them.
 */
#include "OrgTest.h"
#include "platform/db/TransactionScope.h"

#include "organisation/TfrmDepartmanlar.h"
#include "organisation/TfrmPersonelListe.h"
#include "organisation/TfrmPozisyonTanimlari.h"
#include "platform/widgets/DataNavigator.h"

using kivra::db::DataSet;
using kivra::widgets::DataNavigator;

// Starts with two departments, KAL under P001 and ALM under P002. The same window object is shown
// again within a test, so anything it keeps from one showing to the next becomes visible.
class DepartmanTest : public OrgTest
{
protected:
    // Persons go in before the departments that name them as responsible, and the window is
    // fetched when both are there.
    void SetUp() override
    {
        OrgTest::SetUp();
        kisiEkle(QStringLiteral("P001"), QStringLiteral("Mehmet"), QStringLiteral("Öztürk"));
        kisiEkle(QStringLiteral("P002"), QStringLiteral("Ayşe"), QStringLiteral("Çelik"));
        sql(QStringLiteral("INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('KAL', "
                           "'Kalite', 'P001')"));
        sql(QStringLiteral("INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('ALM', "
                           "'Satınalma', 'P002')"));
        w = dmo_->form<TfrmDepartmanlar>();
    }
    // The mode is set and the steps are registered under the window's name before showModal, which
    // does not return until the window is left. Checks after goster therefore see the outcome of
    // the exit as well.
    void goster(int mod, std::function<void()> act)
    {
        w->GirisModu = mod;
        ui_->ekran(QStringLiteral("TfrmDepartmanlar"), [act](QDialog*) { act(); });
        dmo_->ui().showModal(w);
    }
    // Searches by type without a name, so it suits a window with a single navigator; the result is
    // null if there is none.
    DataNavigator* gezgin() { return w->findChild<DataNavigator*>(); }
    TfrmDepartmanlar* w = nullptr;
};

TEST_F(DepartmanTest, PickerModeReturnsTheRowWithItsResponsible)
{
    goster(TfrmDepartmanlar::Secici, [&] {
        // KAL was inserted first, yet ALM is expected on top: the rows come ordered by code, not
        // by insertion.
        EXPECT_EQ(sutun(w->izgara(), 0), (QStringList{QStringLiteral("ALM"), QStringLiteral("KAL")}));
        // Column 3 shows the responsible's first name, in the same row order: ALM has Ayşe (P002),
        // KAL has Mehmet (P001).
        EXPECT_EQ(sutun(w->izgara(), 3), (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Mehmet")}));
        EXPECT_FALSE(w->dtDepartman()->append()); // read-only
        enter(w->izgara(), QStringLiteral("KAL"));
    });
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_EQ(w->DepartmanKodu, QStringLiteral("KAL"));
    EXPECT_EQ(w->DepartmanTanimi, QStringLiteral("Kalite"));
    EXPECT_EQ(w->SicilNo, QStringLiteral("P001"));
    EXPECT_EQ(w->Adi, QStringLiteral("Mehmet"));
    EXPECT_EQ(w->Soyadi, QStringLiteral("Öztürk"));

    // Opened for maintenance afterwards: writable again, and a double click picks nothing.
    goster(TfrmDepartmanlar::Bakim, [&] {
        EXPECT_FALSE(w->dtDepartman()->isReadOnly());
        // The rectangle from visualRect is in viewport coordinates, so the click is sent to the
        // viewport rather than to the grid.
        QTest::mouseDClick(w->izgara()->viewport(), Qt::LeftButton, {},
                           w->izgara()->visualRect(w->izgara()->model()->index(0, 3)).center());
        EXPECT_TRUE(w->isVisible());
    });
    // The first showing left this at 1, so 0 proves that opening the window resets the earlier
    // pick.
    EXPECT_EQ(w->SecimOK, 0);
}

TEST_F(DepartmanTest, NewDepartmentTakesItsResponsibleFromThePersonnelPicker)
{
    // Registered ahead of time because sorumluSec opens this picker while the department window is
    // still showing.
    ui_->ekran(QStringLiteral("TfrmPersonelListe"), [](QDialog* d) {
        enter(static_cast<TfrmPersonelListe*>(d)->izgara(), QStringLiteral("P002"));
    });
    goster(TfrmDepartmanlar::Bakim, [&] {
        auto* ds = w->dtDepartman();
        gezgin()->trigger(DataNavigator::Insert);
        ASSERT_EQ(ds->state(), DataSet::Insert);
        // Rows count from 0 and two exist already, so the new one is row 2.
        EXPECT_EQ(ds->currentRow(), 2); // appended at the end
        ds->setValue(QStringLiteral("DEPARTMANKODU"), QStringLiteral("URT"));
        // Without a responsible the database refuses the row, which stays open.
        gezgin()->trigger(DataNavigator::Post);
        EXPECT_EQ(ui_->hatalar(),
                  QStringList{QStringLiteral(
                      "Departman Sorumlusu (Sicil No) için Geçerli Bir Değer Tanımlayınız...")});
        EXPECT_EQ(ds->state(), DataSet::Insert);
        // Picking fills the open row with both the code and the person's name, which the next
        // check reads before anything is posted.
        EXPECT_EQ(w->sorumluSec(), QStringLiteral("P002"));
        EXPECT_EQ(ds->text(QStringLiteral("ADI")), QStringLiteral("Ayşe"));
        gezgin()->trigger(DataNavigator::Post);
        EXPECT_EQ(ds->state(), DataSet::Browse);
        // An existing code is refused with its message.
        ui_->temizle();
        gezgin()->trigger(DataNavigator::Insert);
        ds->setValue(QStringLiteral("DEPARTMANKODU"), QStringLiteral("KAL"));
        ds->setValue(QStringLiteral("SICILNO"), QStringLiteral("P001"));
        gezgin()->trigger(DataNavigator::Post);
        // The comparison covers the whole list of errors, so it relies on the earlier refusal
        // having been cleared.
        EXPECT_EQ(ui_->hatalar(),
                  QStringList{QStringLiteral(
                      "Departman Kodu Tekil Bir Değer Olmalıdır. Lütfen Başka Bir Departman Kodu Seçiniz.")});
        // The refused row is still open. Left that way, it would bring up the exit question, for
        // which no answer is queued here.
        gezgin()->trigger(DataNavigator::Cancel);
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT SICILNO FROM DEPARTMAN WHERE DEPARTMANKODU = 'URT'")).toString(),
              QStringLiteral("P002"));
    // Two departments from SetUp plus URT; the second KAL added nothing.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DEPARTMAN")).toInt(), 3);
}

TEST_F(DepartmanTest, ExitAsksAboutAnUnsavedChangeAndARenamedPersonFollows)
{
    // Queued first, since the question comes up while the window is being left, after the steps
    // below have ended with the row still in edit.
    ui_->cevaplar = {QMessageBox::Yes};
    goster(TfrmDepartmanlar::Bakim, [&] {
        auto* ds = w->dtDepartman();
        ds->locate(QStringLiteral("DEPARTMANKODU"), QStringLiteral("KAL"));
        ASSERT_TRUE(ds->edit());
        ds->setValue(QStringLiteral("VEKALET"), 1);
    });
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("soru: Kayıtda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?")));
    EXPECT_EQ(deger(QStringLiteral("SELECT VEKALET FROM DEPARTMAN WHERE DEPARTMANKODU = 'KAL'")).toInt(), 1);

    // The person's code changes by plain SQL with no window involved, so it is the database that
    // carries P009 over to the department.
    sql(QStringLiteral("UPDATE PERSONEL SET SICILNO = 'P009' WHERE SICILNO = 'P001'"));
    EXPECT_EQ(deger(QStringLiteral("SELECT SICILNO FROM DEPARTMAN WHERE DEPARTMANKODU = 'KAL'")).toString(),
              QStringLiteral("P009"));
}

// Provides one department section, one duty group and one title group, whose codes a position
// refers to and whose names the grid shows beside them.
class PozisyonTest : public OrgTest
{
protected:
    void SetUp() override
    {
        OrgTest::SetUp();
        // These inserts give no column list, so they depend on each table having just code and
        // name, in that order.
        sql(QStringLiteral("INSERT INTO ORGBOLUMTANIMLARI VALUES ('B1', 'Üretim Bölümü')"));
        sql(QStringLiteral("INSERT INTO PERSONELGOREVGRUP VALUES ('G1', 'Operatör')"));
        sql(QStringLiteral("INSERT INTO UNVANGRUP VALUES ('U1', 'Uzman')"));
        w = dmo_->form<TfrmPozisyonTanimlari>();
    }
    void goster(int mod, std::function<void()> act)
    {
        w->GirisModu = mod;
        ui_->ekran(QStringLiteral("TfrmPozisyonTanimlari"), [act](QDialog*) { act(); });
        dmo_->ui().showModal(w);
    }
    TfrmPozisyonTanimlari* w = nullptr;
};

TEST_F(PozisyonTest, PositionsAreKeptWithTheirGroupNamesAndPicked)
{
    goster(TfrmPozisyonTanimlari::Bakim, [&] {
        auto* ds = w->dtPozisyon();
        ASSERT_TRUE(ds->append());
        ds->setValue(QStringLiteral("POZISYONKODU"), QStringLiteral("OP1"));
        ds->setValue(QStringLiteral("POZISYONTANIMI"), QStringLiteral("Pres Operatörü"));
        // The code goes in through the drop-down's cell; the name beside it follows at once.
        auto* model = w->izgara()->model();
        // Columns 3, 5 and 7 take the section, duty group and title group codes. Writing through
        // the model follows the path of a grid edit, which setting the dataset field would bypass.
        model->setData(model->index(ds->currentRow(), 3), QStringLiteral("B1"));
        model->setData(model->index(ds->currentRow(), 5), QStringLiteral("G1"));
        model->setData(model->index(ds->currentRow(), 7), QStringLiteral("U1"));
        // Checked before the post, so the name cannot come from re-reading the saved row.
        EXPECT_EQ(model->index(ds->currentRow(), 4).data().toString(), QStringLiteral("Üretim Bölümü"));
        ASSERT_TRUE(kivra::db::postAlone(ds));
        EXPECT_EQ(ds->text(QStringLiteral("GOREVGRUPTANIMI")), QStringLiteral("Operatör"));
        // A duplicate code is refused; the exit question has the window's own words.
        ASSERT_TRUE(ds->append());
        ds->setValue(QStringLiteral("POZISYONKODU"), QStringLiteral("OP1"));
        EXPECT_FALSE(kivra::db::postAlone(ds));
        // Answers the exit question about the duplicate row, which stays open after its refusal.
        // "Yes" would try to post the same code again.
        ui_->cevaplar = {QMessageBox::No};
    });
    EXPECT_EQ(ui_->hatalar(),
              QStringList{QStringLiteral(
                  "Pozisyon Kodu Tekil Bir Değer Olmalıdır. Lütfen Başka Bir Pozisyon Kodu Seçiniz.")});
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("soru: Pozisyon Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?")));
    // Shows that "No" dropped the duplicate and kept the first OP1.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM POZISYONTANIMLARI")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT UNVANGRUPKODU FROM POZISYONTANIMLARI")).toString(),
              QStringLiteral("U1"));

    goster(TfrmPozisyonTanimlari::Secici, [&] {
        EXPECT_TRUE(w->dtPozisyon()->isReadOnly());
        enter(w->izgara(), QString()); // the first column is the "Pasif" check box
    });
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_EQ(w->PozisyonKodu, QStringLiteral("OP1"));
}

// A user without rights for the windows' form codes cannot change departments or positions.
TEST_F(DepartmanTest, RecordGuardsOfTheFormCodesApply)
{
    sql(QStringLiteral(
        "INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P002', 'ayse', 'x')"));
    // Has no SICILNO condition, so it applies to every user's row for this form. DUZELT is left
    // alone, which is why editing still works below.
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET EKLE = 0, SIL = 0 WHERE FORMID = 2500"));
    // The window was already created in SetUp under the earlier login, so these checks hold only
    // if rights are looked up later than its construction.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P002");
    dmo_->Oturum.SuperKullanici = 0;
    goster(TfrmDepartmanlar::Bakim, [&] {
        EXPECT_FALSE(w->dtDepartman()->append());
        EXPECT_FALSE(kivra::db::removeAlone(w->dtDepartman()));
        EXPECT_TRUE(w->dtDepartman()->edit()); // the edit right stayed
        w->dtDepartman()->cancel();
    });
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz....||")));
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("mesaj: Kayıt Silme Hakkına Sahip Değilsiniz....||")));

    // Positions are guarded by the rights of their own form code.
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET EKLE = 0 WHERE FORMID = 29006"));
    // The department part recorded the very same message; without clearing, the last check would
    // pass on that old entry.
    ui_->temizle();
    auto* poz = dmo_->form<TfrmPozisyonTanimlari>();
    poz->GirisModu = TfrmPozisyonTanimlari::Bakim;
    // The fixture's goster shows the department window, so the steps for this one are registered
    // and run by hand, in the same order.
    ui_->ekran(QStringLiteral("TfrmPozisyonTanimlari"),
               [poz](QDialog*) { EXPECT_FALSE(poz->dtPozisyon()->append()); });
    dmo_->ui().showModal(poz);
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz....||")));
}
