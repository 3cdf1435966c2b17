/*
 * Tests the windows that pick and maintain process vocabularies, process groups and processes. The
 * fixture fills the nine vocabulary tables, two groups and one process. A case then shows a form
 * modally, acts on its grid from a queued callback, and reads the form's result fields after it
 * has closed. SecimOK tells a pick from a plain close, and several cases show the same form again
 * to check that an earlier pick does not linger.
 */
#include "OrgTest.h"
#include "platform/db/TransactionScope.h"

#include "organisation/IzgaraSayfasi.h"
#include "organisation/TfrmSurecListesi.h"
#include "organisation/TfrmSurecSec.h"
#include "organisation/TfrmSurecTanimlari.h"
#include "organisation/TfrmSurecinListesi.h"

#include <QLabel>
#include <QTabWidget>

class SurecTest : public OrgTest
{
protected:
    // The seeded keys tell where they come from: the number after T is the kind, so a grid filled
    // from the wrong table shows at once.
    void SetUp() override
    {
        OrgTest::SetUp();
        const QStringList tablolar = {"SURECCIKTITANIM",      "SURECFALIYETTANIM", "SURECGIRDITANIM",
                                      "SURECKAYNAKTANIM",     "SURECKONTROLTANIM", "SURECKRITIKTANIM",
                                      "SURECPERFORMANSTANIM", "SURECPERIYODTANIM", "SURECPROSESTANIM"};
        // Two rows in each vocabulary, named after the table, keyed in reverse order of insertion.
        for (int i = 0; i < tablolar.size(); ++i) {
            // Kinds count from 1 and the list from 0: index 2, SURECGIRDITANIM, is kind 3. The
            // assertion pins this order, on which the captions and keys in the tests rest.
            const TfrmSurecSec::Tur* t = TfrmSurecSec::tur(i + 1);
            ASSERT_EQ(QString::fromLatin1(t->tablo), tablolar[i]);
            // K2 goes in before K1, so a list that shows K1 first must have been sorted. For kind
            // 3 the rows are T3-K2 and T3-K1.
            for (const char* kod : {"K2", "K1"})
                sql(QStringLiteral("INSERT INTO %1 (%2) VALUES ('T%3-%4')")
                        .arg(tablolar[i], QString::fromLatin1(t->anahtar))
                        .arg(i + 1)
                        .arg(QString::fromLatin1(kod)));
        }
        sql(QStringLiteral("INSERT INTO SURECTANIMLARI (SURECKODU, SURECTANIMI) VALUES ('YON', 'Yönetim')"));
        sql(QStringLiteral("INSERT INTO SURECTANIMLARI (SURECKODU, SURECTANIMI) VALUES ('URT', 'Üretim')"));
        sql(QStringLiteral("INSERT INTO DOKUMANTIPI (DOKUMANTIPI) VALUES ('PR')"));
        sql(QStringLiteral("INSERT INTO DOKUMANGRUP (DOKUMANGRUP) VALUES ('KL')"));
        // The process belongs to URT and leaves YON unused, so the tests have one group in use and
        // one that is free.
        sql(QStringLiteral(
            "INSERT INTO SURECLER (SURECKODU, SURECGRUPKODU, DOKUMANTIPI, DOKUMANGRUBU, YAYINTARIHI, "
            "SURECSORUMLU, SURECTANIMI) VALUES ('S-01', 'URT', 'PR', 'KL', '2024-01-01', 'P001', "
            "'Kesim')"));
    }
};

TEST_F(SurecTest, VocabularyPickerListsTheKindsTableUnderItsCaptionAndPicksItsKey)
{
    // In the order of the kinds, so the caption of a kind is found at kind - 1.
    const QStringList basliklar = {
        "Süreç Çıktı Tanımları Listesi...",      "Süreç Faliyet Tanımları Listesi...",
        "Süreç Girdi Tanımları Listesi...",      "Süreç Kaynak Tanımları Listesi...",
        "Süreç Kontrol Tanımları Listesi...",    "Süreç Kriter Tanımları Listesi...",
        "Süreç Performans Tanımları Listesi...", "Süreç Periyod Tanımları Listesi...",
        "Süreç Proses Tanımları Listesi..."};
    auto* w = dmo_->form<TfrmSurecSec>();
    // One form serves all the kinds in turn, in mixed order. Kind 8 comes first because it has an
    // extra column: kind 3 right after it must be back to two.
    for (int kind : {8, 3, 1, 2, 4, 5, 6, 7, 9}) {
        SCOPED_TRACE(kind);
        const QString tablo = QStringLiteral("T%1").arg(kind);
        w->GirisModu = kind;
        // Filled while the window is open and checked after it has closed.
        int sutunSayisi = 0;
        ui_->ekran(QStringLiteral("TfrmSurecSec"), [&](QDialog*) {
            EXPECT_EQ(w->windowTitle(), basliklar[kind - 1]);
            EXPECT_EQ(w->cerceve->text(), basliklar[kind - 1]);
            EXPECT_EQ(sutun(w->izgara(), 0), (QStringList{tablo + "-K1", tablo + "-K2"})); // ordered by key
            EXPECT_TRUE(w->liste()->isReadOnly());
            EXPECT_FALSE(w->liste()->append());
            sutunSayisi = w->izgara()->model()->columnCount();
            // The second row is chosen, so a form that simply returned its first row would fail.
            enter(w->izgara(), tablo + "-K2");
        });
        dmo_->ui().showModal(w);
        EXPECT_EQ(sutunSayisi, kind == 8 ? 3 : 2); // periods show their duration
        EXPECT_EQ(w->SecimOK, 1);
        EXPECT_EQ(w->SecilenKod, tablo + "-K2");
    }
    // Closed with Esc: no pick.
    w->GirisModu = 3;
    ui_->ekran(QStringLiteral("TfrmSurecSec"),
               [&](QDialog*) { QTest::keyClick(w->izgara(), Qt::Key_Escape); });
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 0);
    // A kind outside 1..9 lists nothing.
    EXPECT_EQ(TfrmSurecSec::tur(0), nullptr);
    EXPECT_EQ(TfrmSurecSec::tur(10), nullptr);
}

TEST_F(SurecTest, OnlyTheGroupPagePicksAndTheGroupGridIsReadOnlyWhilePicking)
{
    auto* w = dmo_->form<TfrmSurecTanimlari>();
    w->GirisModu = TfrmSurecTanimlari::Secici;
    ui_->ekran(QStringLiteral("TfrmSurecTanimlari"), [&](QDialog*) {
        // Page 0 is the group page; the vocabularies follow in an order of their own, since page 1
        // shows the keys of kind 4.
        EXPECT_EQ(w->sayfalar()->count(), 10);
        EXPECT_TRUE(w->dtSurecGrup()->isReadOnly());
        EXPECT_FALSE(w->sayfa(1)->veri()->isReadOnly()); // vocabularies stay editable
        // A double click on the resources page picks nothing.
        w->sayfalar()->setCurrentIndex(1);
        enter(w->sayfa(1)->izgara(), QStringLiteral("T4-K1"));
        EXPECT_TRUE(w->isVisible());
        // Back on the group page the same gesture picks YON and closes the window.
        w->sayfalar()->setCurrentIndex(0);
        enter(w->sayfa(0)->izgara(), QStringLiteral("YON"));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_EQ(w->SurecKodu, QStringLiteral("YON"));

    // Maintenance: the group grid edits and a double click picks nothing.
    w->GirisModu = TfrmSurecTanimlari::Bakim;
    ui_->ekran(QStringLiteral("TfrmSurecTanimlari"), [&](QDialog*) {
        EXPECT_FALSE(w->dtSurecGrup()->isReadOnly());
        // With cell editing switched off the gesture cannot open an editor, so it is the
        // maintenance mode itself that has to refuse the pick.
        w->sayfa(0)->izgara()->setEditable(false);
        enter(w->sayfa(0)->izgara(), QStringLiteral("URT"));
        EXPECT_TRUE(w->isVisible());
    });
    dmo_->ui().showModal(w);
    // The previous showing left SecimOK at 1; it must not carry over.
    EXPECT_EQ(w->SecimOK, 0);
}

TEST_F(SurecTest, GroupRenameCascadesToProcessesAndAUsedGroupIsNotDeleted)
{
    auto* w = dmo_->form<TfrmSurecTanimlari>();
    w->GirisModu = TfrmSurecTanimlari::Bakim;
    ui_->ekran(QStringLiteral("TfrmSurecTanimlari"), [&](QDialog*) {
        auto* ds = w->dtSurecGrup();
        // URT is the group that S-01 uses, so the rename has a process to reach and the delete has
        // a reason to be refused.
        ASSERT_TRUE(ds->locate(QStringLiteral("SURECKODU"), QStringLiteral("URT")));
        ASSERT_TRUE(ds->edit());
        ds->setValue(QStringLiteral("SURECKODU"), QStringLiteral("URETIM"));
        ASSERT_TRUE(kivra::db::postAlone(ds));
        EXPECT_FALSE(kivra::db::removeAlone(ds));
        // A count of one also shows that the rename before it raised no error.
        EXPECT_EQ(ui_->hatalar().size(), 1);
        // A new group with an existing code is refused and stays in insert state.
        ASSERT_TRUE(ds->append());
        ds->setValue(QStringLiteral("SURECKODU"), QStringLiteral("YON"));
        EXPECT_FALSE(kivra::db::postAlone(ds));
        // Staying in insert state keeps the typed row for correction, so it has to be cancelled
        // below before the window closes.
        EXPECT_EQ(ds->state(), kivra::db::DataSet::Insert);
        EXPECT_EQ(
            ui_->hatalar().last(),
            QStringLiteral(
                "Süreç Grup Kodu Tekil Bir Değer Olmalıdır. Lütfen Başka Bir Süreç Grup Kodu Seçiniz."));
        ds->cancel();
    });
    dmo_->ui().showModal(w);
    // The process was never edited here: its new group code comes from the rename alone.
    EXPECT_EQ(deger(QStringLiteral("SELECT SURECGRUPKODU FROM SURECLER WHERE SURECKODU = 'S-01'")).toString(),
              QStringLiteral("URETIM"));
    // One row: the rename changed the group in place and the refused delete left it there.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SURECTANIMLARI WHERE SURECKODU = 'URETIM'")).toInt(),
              1);
}

TEST_F(SurecTest, ProcessPickersReturnTheProcessItsGroupOwnerAndId)
{
    auto* l = dmo_->form<TfrmSurecListesi>();
    ui_->ekran(QStringLiteral("TfrmSurecListesi"), [&](QDialog*) {
        EXPECT_EQ(sutun(l->izgara(), 2), QStringList{QStringLiteral("Üretim")}); // the group's name
        // The row is found by its group code, yet the pick must return the code of the process,
        // S-01, along with the group.
        enter(l->izgara(), QStringLiteral("URT"));
    });
    dmo_->ui().showModal(l);
    EXPECT_EQ(l->SecimOK, 1);
    EXPECT_EQ(l->SurecKodu, QStringLiteral("S-01"));
    EXPECT_EQ(l->SurecGrupKodu, QStringLiteral("URT"));

    auto* s = dmo_->form<TfrmSurecinListesi>();
    ui_->ekran(QStringLiteral("TfrmSurecinListesi"),
               [&](QDialog*) { enter(s->izgara(), QStringLiteral("S-01")); });
    dmo_->ui().showModal(s);
    EXPECT_EQ(s->SecimOK, 1);
    EXPECT_EQ(s->SurecKodu, QStringLiteral("S-01"));
    EXPECT_EQ(s->SorumluSicilNo, QStringLiteral("P001"));
    // No WHERE is needed because the fixture stores a single process.
    EXPECT_EQ(s->ID, deger(QStringLiteral("SELECT ID FROM SURECLER")).toInt());
    // The same form again, now closed with Esc after a successful pick.
    ui_->ekran(QStringLiteral("TfrmSurecinListesi"),
               [&](QDialog*) { QTest::keyClick(s->izgara(), Qt::Key_Escape); });
    dmo_->ui().showModal(s);
    EXPECT_EQ(s->SecimOK, 0);
}
