/*
 * Tests the list windows around personnel: groups and their members, labour resources, the full
 * personnel list and attendance. Group and resource windows serve both as picker and as
 * maintenance form; the caller writes `GirisModu`, shows the window, then reads `SecimOK` and the
 * code field. Scripts registered with `ui_->ekran` act as the user while `showModal` runs, and
 * they have to be registered first. Several rules are also tried by plain SQL or a bare DataSet,
 * to show that the database keeps them without the windows.
 */
#include "OrgTest.h"
#include "platform/db/TransactionScope.h"

#include "organisation/IzgaraSayfasi.h"
#include "organisation/TfrmIKATanimlari.h"
#include "organisation/TfrmPersonelDevamTakip.h"
#include "organisation/TfrmPersonelGrup.h"
#include "organisation/TfrmPersonelListe.h"
#include "organisation/TfrmPersonelTumListe.h"
#include "platform/widgets/DataNavigator.h"

using kivra::db::DataSet;

// Adds two groups to the three persons: BAKIM with the member P001, and BOS with none, so that
// both kinds can be picked.
class PersonelGrupTest : public OrgTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the inserts need its database, and the persons come
        // before the membership row that names P001.
        OrgTest::SetUp();
        ucKisiEkle();
        sql(QStringLiteral(
            "INSERT INTO PERSONELGRUP (GRUPKODU, GRUPTANIMI) VALUES ('BAKIM', 'Bakım Ekibi')"));
        sql(QStringLiteral("INSERT INTO PERSONELGRUP (GRUPKODU, GRUPTANIMI) VALUES ('BOS', 'Boş Grup')"));
        sql(QStringLiteral("INSERT INTO PERSONELGRUPLARI (GRUP, SICILNO) VALUES ('BAKIM', 'P001')"));
    }
};

TEST_F(PersonelGrupTest, GroupPickerReturnsTheCodeAndEscAfterAPickReportsNone)
{
    auto* w = dmo_->form<TfrmPersonelGrup>();
    w->GirisModu = TfrmPersonelGrup::Secici;
    ui_->ekran(QStringLiteral("TfrmPersonelGrup"), [&](QDialog*) {
        EXPECT_TRUE(w->dtGrup()->isReadOnly());
        EXPECT_TRUE(w->dtUyeler()->isReadOnly());
        // BAKIM is the current group on opening, so the member grid shows its single member.
        // Column 1 is the first name.
        EXPECT_EQ(sutun(w->uyeSayfasi()->izgara(), 1), QStringList{QStringLiteral("Mehmet")});
        enter(w->grupSayfasi()->izgara(), QStringLiteral("BOS")); // a group without members picks too
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_EQ(w->GrupKodu, QStringLiteral("BOS"));

    // The window object still carries the result of the pick above. `SecimOK` has to fall back to
    // 0 on Escape, or the caller would take the old code as a new choice.
    ui_->ekran(QStringLiteral("TfrmPersonelGrup"),
               [&](QDialog*) { QTest::keyClick(w->grupSayfasi()->izgara(), Qt::Key_Escape); });
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 0);
    EXPECT_EQ(w->GirisModu, TfrmPersonelGrup::Secici); // the mode a caller wrote stays

    // Maintenance: a double click picks nothing.
    w->GirisModu = TfrmPersonelGrup::Bakim;
    ui_->ekran(QStringLiteral("TfrmPersonelGrup"), [&](QDialog*) {
        EXPECT_FALSE(w->dtGrup()->isReadOnly());
        // With editing off, Enter cannot open a cell editor, so the window staying open shows that
        // maintenance mode does not treat the key as a pick.
        w->grupSayfasi()->izgara()->setEditable(false);
        enter(w->grupSayfasi()->izgara(), QStringLiteral("BAKIM"));
        EXPECT_TRUE(w->isVisible());
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 0);
}

TEST_F(PersonelGrupTest, MembersComeFromThePersonnelPickerOnceEachAndANewGroupIsSavedFirst)
{
    auto* w = dmo_->form<TfrmPersonelGrup>();
    w->GirisModu = TfrmPersonelGrup::Bakim;
    // Captured by reference, so the picker script reads it when the picker opens. The script stays
    // registered and answers both `uyeSec()` calls below.
    QString secilecek = QStringLiteral("P002");
    ui_->ekran(QStringLiteral("TfrmPersonelListe"),
               [&](QDialog* d) { enter(static_cast<TfrmPersonelListe*>(d)->izgara(), secilecek); });
    ui_->ekran(QStringLiteral("TfrmPersonelGrup"), [&](QDialog*) {
        auto* uyeler = w->dtUyeler();
        // A new group, still being typed, gets a member: the group is saved first.
        ASSERT_TRUE(w->dtGrup()->append());
        w->dtGrup()->setValue(QStringLiteral("GRUPKODU"), QStringLiteral("YENI"));
        // Appending a member is what posts the pending group: its data set goes from insert to
        // browse without a post call here, and the new row takes over the group code.
        ASSERT_TRUE(uyeler->append());
        EXPECT_EQ(w->dtGrup()->state(), DataSet::Browse);
        EXPECT_EQ(uyeler->text(QStringLiteral("GRUP")), QStringLiteral("YENI"));
        // `uyeSec()` opens the picker, writes the chosen person into the row and posts it, which
        // is why the member set is back in browse state.
        EXPECT_EQ(w->uyeSec(), QStringLiteral("P002"));
        EXPECT_EQ(uyeler->state(), DataSet::Browse);
        EXPECT_EQ(uyeler->text(QStringLiteral("SOYADI")), QStringLiteral("Çelik"));
        // The same person twice in one group is refused.
        ASSERT_TRUE(uyeler->append());
        // The chosen code is returned even when the row is refused, so the return value alone does
        // not tell whether it was saved. The row stays in insert state until it is cancelled.
        EXPECT_EQ(w->uyeSec(), QStringLiteral("P002"));
        EXPECT_EQ(uyeler->state(), DataSet::Insert);
        EXPECT_EQ(ui_->hatalar().last(), QStringLiteral("Bu Personel Bu Grupta Zaten Var..."));
        uyeler->cancel();
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONELGRUPLARI WHERE GRUP = 'YENI'")).toInt(), 1);
    // Renaming a group carries its members; deleting it takes them along.
    sql(QStringLiteral("UPDATE PERSONELGRUP SET GRUPKODU = 'YENI2' WHERE GRUPKODU = 'YENI'"));
    // The group was renamed by plain SQL, so the member row can have followed only through the
    // database; the same holds for the delete below.
    EXPECT_EQ(deger(QStringLiteral("SELECT GRUP FROM PERSONELGRUPLARI WHERE SICILNO = 'P002'")).toString(),
              QStringLiteral("YENI2"));
    sql(QStringLiteral("DELETE FROM PERSONELGRUP WHERE GRUPKODU = 'YENI2'"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONELGRUPLARI WHERE SICILNO = 'P002'")).toInt(),
              0);
}

TEST_F(PersonelGrupTest, LabourResourcePickerProtocolAndCodeWidth)
{
    sql(QStringLiteral(
        "INSERT INTO IKATANIMLARI (KAYNAKKODU, KAYNAKTANIMI, IKAMALIYET) VALUES ('KAYNAK-15-KARAK', "
        "'Kaynakçı', 120.5)"));
    // The master is as wide as the operation lists that store the code.
    kivra::db::DataSet ds;
    // A bare data set bypasses the window, and the silent flag is set before opening. The code
    // stored above has exactly 15 characters; the one tried next has 16 and must be refused
    // instead of cut.
    ds.setSelectSql(QStringLiteral("SELECT * FROM IKATANIMLARI"));
    ds.setUpdateTable(QStringLiteral("IKATANIMLARI"));
    ds.setSilent(true);
    ASSERT_TRUE(ds.open());
    ASSERT_TRUE(ds.append());
    ds.setValue(QStringLiteral("KAYNAKKODU"), QStringLiteral("KAYNAK-16-KARAKT"));
    EXPECT_FALSE(kivra::db::postAlone(&ds));
    // The refused row is still pending, so it is dropped before the window is opened.
    ds.cancel();

    auto* w = dmo_->form<TfrmIKATanimlari>();
    w->GirisModu = TfrmIKATanimlari::Secici;
    ui_->ekran(QStringLiteral("TfrmIKATanimlari"), [&](QDialog*) {
        EXPECT_TRUE(w->liste()->isReadOnly());
        // A picker hides the navigator as well as locking the list; the maintenance part below
        // expects it visible again.
        EXPECT_FALSE(w->findChild<kivra::widgets::DataNavigator*>()->isVisible());
        enter(w->izgara(), QStringLiteral("KAYNAK-15-KARAK"));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_EQ(w->KaynakKodu, QStringLiteral("KAYNAK-15-KARAK"));
    ui_->ekran(QStringLiteral("TfrmIKATanimlari"),
               [&](QDialog*) { QTest::keyClick(w->izgara(), Qt::Key_Escape); });
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 0);

    // Maintenance for an ordinary user: guarded by the rights of the calling window.
    dmo_->Oturum.SuperKullanici = 0;
    // The session becomes P001, who is given no rights in this test. `CagiranFormKodu` names the
    // window whose rights apply and is set before showing. The navigator stays visible, and the
    // refusal comes when a row is appended.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P001");
    w->GirisModu = TfrmIKATanimlari::Bakim;
    w->CagiranFormKodu = 1000;
    ui_->ekran(QStringLiteral("TfrmIKATanimlari"), [&](QDialog*) {
        EXPECT_TRUE(w->findChild<kivra::widgets::DataNavigator*>()->isVisible());
        EXPECT_FALSE(w->liste()->append());
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(
        ui_->gosterilenler.join('|').contains(QStringLiteral("Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz")));
}

TEST_F(PersonelGrupTest, FullListHasOneRowPerPersonAndAttendanceListIsOldestFirst)
{
    sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU, LOKASYONTANIMI) VALUES ('IST', 'İstanbul')"));
    sql(QStringLiteral(
        "INSERT INTO POZISYONTANIMLARI (POZISYONKODU, POZISYONTANIMI) VALUES ('MUH', 'Mühendis')"));
    // P002 alone gets a location and a position. The other two keep NULL in both and must still
    // appear, so the list may not drop persons without them.
    sql(QStringLiteral("UPDATE PERSONEL SET CINSIYET = 1, LOKASYONKODU = 'IST', POZISYONKODU = 'MUH' WHERE "
                       "SICILNO = 'P002'"));
    // The total and the distinct count must both be 3: a lower total would mean a lost person, a
    // lower distinct count a person listed twice.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SP_PERSONELLISTESI")).toInt(), 3);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(DISTINCT SICILNO) FROM SP_PERSONELLISTESI")).toInt(), 3);
    // In SQL `||` yields NULL as soon as one part is NULL, so this one comparison proves that all
    // three texts were found. CINSIYET 1 reads as "Kadın".
    EXPECT_EQ(deger(QStringLiteral("SELECT CINSIYETI || '/' || POZISYONTANIMI || '/' || LOKASYONTANIMI FROM "
                                   "SP_PERSONELLISTESI WHERE SICILNO = 'P002'"))
                  .toString(),
              QStringLiteral("Kadın/Mühendis/İstanbul"));

    auto* liste = dmo_->form<TfrmPersonelTumListe>();
    ui_->ekran(QStringLiteral("TfrmPersonelTumListe"), [&](QDialog*) {
        EXPECT_EQ(sutun(liste->izgara(), 0),
                  (QStringList{QStringLiteral("P001"), QStringLiteral("P002"), QStringLiteral("P003")}));
        EXPECT_EQ(liste->izgara()->model()->columnCount(), 21);
        EXPECT_TRUE(liste->liste()->isReadOnly());
    });
    dmo_->ui().showModal(liste);

    // The newest entry is inserted first so that insertion order cannot pass for date order. The
    // two entries of 1 March share the same time, and "Hasta" is expected ahead of "Vizite"
    // although it was inserted later and has the higher SICILNO.
    sql(QStringLiteral("INSERT INTO PERSONELDEVAM (SICILNO, NEDEN, BASLAMASAATI) VALUES ('P003', 'Izin', "
                       "'2024-03-02 08:00')"));
    sql(QStringLiteral("INSERT INTO PERSONELDEVAM (SICILNO, NEDEN, BASLAMASAATI) VALUES ('P001', 'Vizite', "
                       "'2024-03-01 08:00')"));
    sql(QStringLiteral("INSERT INTO PERSONELDEVAM (SICILNO, NEDEN, BASLAMASAATI) VALUES ('P002', 'Hasta', "
                       "'2024-03-01 08:00')"));
    auto* devam = dmo_->form<TfrmPersonelDevamTakip>();
    ui_->ekran(QStringLiteral("TfrmPersonelDevamTakip"), [&](QDialog*) {
        EXPECT_EQ(sutun(devam->izgara(), 0),
                  (QStringList{QStringLiteral("Hasta"), QStringLiteral("Vizite"), QStringLiteral("Izin")}));
        EXPECT_EQ(sutun(devam->izgara(), 3).last(), QStringLiteral("Güneş")); // passive persons too
        EXPECT_EQ(sutun(devam->izgara(), 4).first(), QStringLiteral("01.03.2024 08:00"));
    });
    dmo_->ui().showModal(devam);
    // Three attendance rows with three different reasons exist by now, and the view has to narrow
    // them to one.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONELVIZITEVIEW")).toInt(), 1);
}
