/*
 * Tests the person picker, which returns its result in public fields that the caller reads after
 * the showing. One form instance serves every showing in a test, so the tests also check what is
 * reset between showings and what stays: the confirmation flag, the passive box and the permission
 * for several choices are reset, while the last picked values remain.
 */
#include "OrgTest.h"

#include "organisation/TfrmPersonelListe.h"

#include <QCheckBox>
#include <QPushButton>

// Seeds two active persons and a passive one, and keeps the shared picker for repeated showings.
class PersonelListeTest : public OrgTest
{
protected:
    void SetUp() override
    {
        OrgTest::SetUp();
        // The persons are added out of order, so a list sorted by number cannot be an accident of
        // insertion.
        kisiEkle(QStringLiteral("P002"), QStringLiteral("Ayşe"), QStringLiteral("Çelik"), 0,
                 QStringLiteral("İST"));
        kisiEkle(QStringLiteral("P001"), QStringLiteral("Mehmet"), QStringLiteral("Öztürk"));
        kisiEkle(QStringLiteral("P003"), QStringLiteral("Şükrü"), QStringLiteral("Güneş"), 1);
        w = dmo_->form<TfrmPersonelListe>();
    }
    // Registers act for the picker's showing and returns once it has closed, so the result fields
    // can be read straight afterwards.
    void goster(std::function<void()> act)
    {
        ui_->ekran(QStringLiteral("TfrmPersonelListe"), [act](QDialog*) { act(); });
        dmo_->ui().showModal(w);
    }
    TfrmPersonelListe* w = nullptr;
};

TEST_F(PersonelListeTest, SinglePickReturnsTheRowAndClosingOtherwiseLeavesSecimOkFalse)
{
    QStringList gorunen;
    goster([&] {
        // Copied while the list is on screen, because the comparison runs after it has closed.
        gorunen = sutun(w->izgara(), 0);
        EXPECT_FALSE(w->CB1->isVisible()); // no multi-selection offered
        enter(w->izgara(), QStringLiteral("P002"));
    });
    EXPECT_EQ(gorunen,
              (QStringList{QStringLiteral("P001"), QStringLiteral("P002")})); // active staff, by sicil
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_EQ(w->SicilNo, QStringLiteral("P002"));
    EXPECT_EQ(w->Adi, QStringLiteral("Ayşe"));
    EXPECT_EQ(w->Soyadi, QStringLiteral("Çelik"));
    EXPECT_TRUE(w->liste()->isReadOnly());

    // Esc: no pick, though the last pick's values stay.
    goster([&] { QTest::keyClick(w->izgara(), Qt::Key_Escape); });
    EXPECT_FALSE(w->isVisible());
    // A caller must test this flag first, since the number below still names the person from the
    // earlier pick.
    EXPECT_EQ(w->SecimOK, 0);
    EXPECT_EQ(w->SicilNo, QStringLiteral("P002"));
}

TEST_F(PersonelListeTest, PassivePersonsOnlyWhileTheBoxIsTicked)
{
    goster([&] {
        w->cbPasif->click();
        EXPECT_EQ(sutun(w->izgara(), 0).size(), 3);
        enter(w->izgara(), QStringLiteral("P003"));
    });
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_EQ(w->SicilNo, QStringLiteral("P003"));
    goster([&] {
        EXPECT_FALSE(w->cbPasif->isChecked());
        EXPECT_EQ(sutun(w->izgara(), 0), (QStringList{QStringLiteral("P001"), QStringLiteral("P002")}));
    });
}

TEST_F(PersonelListeTest, MultiSelectionKeepsTheFirstHundredInDisplayedOrder)
{
    // Adds K100 to K249, 150 persons, which makes 152 active ones with P001 and P002 and so
    // exceeds the limit of 100.
    sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 250) DO BEGIN "
                       "INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                       "('1980-01-01', 'K' || :I, 'A', 'B', "
                       "'2020-01-01'); I = I + 1; END END"));
    // Has to be set before each showing that should offer several choices.
    w->CokluSecim = 1;
    goster([&] {
        EXPECT_TRUE(w->CB1->isVisibleTo(w));
        w->CB1->setChecked(true);
        // Sorting comes before the selection and the transfer, because the displayed order decides
        // which hundred are kept.
        w->izgara()->sortByColumn(0, Qt::DescendingOrder);
        w->izgara()->selectAll();
        w->btnAktar->click();
    });
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_TRUE(w->CB1->isChecked());
    // This is the last used index and not a count, so 99 means 100 entries. After the two P
    // numbers, entry i holds K(251 - i), which gives K152 at 99.
    EXPECT_EQ(w->SonSecilen, 99);
    EXPECT_EQ(w->Secilenler[0], QStringLiteral("P002")); // descending: P002, P001, K249...
    EXPECT_EQ(w->Secilenler[2], QStringLiteral("K249"));
    EXPECT_EQ(w->Secilenler[99], QStringLiteral("K152"));
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("mesaj: Seçilen ilk 100 kaydı işleme almıştır...||")));

    // The permission ended with the showing: a single-pick caller sees no panel.
    EXPECT_EQ(w->CokluSecim, 0);
    goster([&] {
        EXPECT_FALSE(w->CB1->isVisibleTo(w));
        EXPECT_EQ(w->izgara()->selectionMode(), QAbstractItemView::SingleSelection);
    });
}

TEST_F(PersonelListeTest, TransferWithNothingSelectedAndDoubleClickInMultiMode)
{
    w->CokluSecim = 1;
    goster([&] {
        w->CB1->setChecked(true);
        w->izgara()->clearSelection();
        w->btnAktar->click();
    });
    EXPECT_EQ(w->SecimOK, 1);
    // An empty transfer still counts as confirmed, so a caller has to look for -1 here before
    // reading any entry.
    EXPECT_EQ(w->SonSecilen, -1);

    // A double click while several may be chosen returns that person as a one-entry choice.
    w->CokluSecim = 1;
    goster([&] {
        w->izgara()->clearSelection();
        enter(w->izgara(), QStringLiteral("P001"));
    });
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_EQ(w->SonSecilen, 0);
    // The choice fills both the list and the single-pick fields, so either way of reading the
    // result works.
    EXPECT_EQ(w->Secilenler[0], QStringLiteral("P001"));
    EXPECT_EQ(w->SicilNo, QStringLiteral("P001"));
}
