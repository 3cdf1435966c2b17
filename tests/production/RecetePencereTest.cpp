#include "UretimTest.h"

#include "commercial/TfrmStokListesi.h"
#include "platform/db/TransactionScope.h"
#include "production/TfrmReceteListesi.h"
#include "production/TfrmUretimRecetesi.h"
#include "production/TfrmUrunListesi.h"
#include "tests/support/TestIzgara.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QRadioButton>

class RecetePencereTest : public UretimTest, public TestIzgara
{
protected:
    void SetUp() override
    {
        UretimTest::SetUp();
        p_ = recete(QStringLiteral("A1"), 2, 0, QStringLiteral("T1"), QStringLiteral("D1"));
        y_ = recete(QStringLiteral("A2"), 10, 1, QStringLiteral("T2"));
        satir(p_, QStringLiteral("A2"), 4);
        satir(p_, QStringLiteral("A3"), 6);
        satir(y_, QStringLiteral("A4"), 20);
    }
    // Opens the recipe window in a mode and lets `act` work in it.
    void receteAc(int mod, const std::function<void(TfrmUretimRecetesi*)>& act, int kayit = 0,
                  const QString& stok = {})
    {
        auto* w = dmo_->form<TfrmUretimRecetesi>();
        w->GirisModu = mod;
        w->KayitID = kayit;
        w->StokKodu = stok;
        ui_->ekran(QStringLiteral("TfrmUretimRecetesi"), [&](QDialog*) { act(w); });
        dmo_->ui().showModal(w);
    }
    QStringList satirlari(int id)
    {
        return satirlar(
            QStringLiteral("SELECT STOKKODU, MIKTAR, COALESCE(DEPOKODU, '-') FROM URETIMLISTESI WHERE "
                           "URETIMID = %1 ORDER BY ID")
                .arg(id));
    }
    int p_ = 0, y_ = 0;
};

// The three entry modes: the first recipe, the recipe of an id, the recipe of a stock code; a code
// without a recipe is told and the window stays on the first recipe; an id that is not found opens nothing.
TEST_F(RecetePencereTest, EntryModesPositionTheWindow)
{
    receteAc(0,
             [&](TfrmUretimRecetesi* w) { EXPECT_EQ(w->dtRecete->text(QStringLiteral("STOKKODU")), "A1"); });
    receteAc(
        1,
        [&](TfrmUretimRecetesi* w) {
            EXPECT_EQ(w->dtRecete->text(QStringLiteral("STOKKODU")), "A2");
            EXPECT_EQ(w->dtSatirlar->rowCount(), 1);
        },
        y_);
    receteAc(
        3, [&](TfrmUretimRecetesi* w) { EXPECT_EQ(w->dtRecete->text(QStringLiteral("STOKKODU")), "A2"); }, 0,
        QStringLiteral("A2"));
    ui_->temizle();
    receteAc(
        3, [&](TfrmUretimRecetesi* w) { EXPECT_EQ(w->dtRecete->text(QStringLiteral("STOKKODU")), "A1"); }, 0,
        QStringLiteral("A9"));
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("mesaj: Ürün Reçetesi Bulunamamıştır...||")));
    ui_->temizle();
    receteAc(
        1, [&](TfrmUretimRecetesi* w) { EXPECT_FALSE(w->isVisible() && w->result() == QDialog::Accepted); },
        9999);
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("mesaj: Ürün Reçetesi Bulunamamıştır...||")));
}

// A new recipe: an item that has a recipe already is told at once; a new line takes the process
// warehouse and the item's unit and production price; a line that would close a cycle is refused with its
// message and stays on screen; lines copied from another recipe come in stored order.
TEST_F(RecetePencereTest, RecipeLinesFollowTheirRules)
{
    sql(QStringLiteral("UPDATE STOKKART SET URETIMFIYATI = 3.5, URETIMPARABIRIMI = 'USD', BIRIM = 'KG' WHERE "
                       "STOKKODU = 'A6'"));
    receteAc(0, [&](TfrmUretimRecetesi* w) {
        ASSERT_TRUE(w->dtRecete->append());
        w->dtRecete->setValue(QStringLiteral("STOKKODU"), QStringLiteral("A2"));
        w->urunKoduCikis();
        EXPECT_TRUE(ui_->gosterilenler.contains(
            QStringLiteral("mesaj: Üretim Reçetesi Daha Evvelden Tanımlanmıştır..||")));
        w->dtRecete->setValue(QStringLiteral("STOKKODU"), QStringLiteral("A5"));
        w->dtRecete->setValue(QStringLiteral("MIKTAR"), 1);
        w->dtRecete->setValue(QStringLiteral("BIRIM"), QStringLiteral("AD"));
        w->dtRecete->setValue(QStringLiteral("DEPOKODU"), QStringLiteral("D2"));
        ASSERT_TRUE(w->dtSatirlar->append()); // saves the new recipe first
        EXPECT_EQ(w->dtRecete->state(), kivra::db::DataSet::Browse);
        w->dtSatirlar->setValue(QStringLiteral("STOKKODU"), QStringLiteral("A6"));
        EXPECT_EQ(w->dtSatirlar->text(QStringLiteral("BIRIM")), QStringLiteral("KG"));
        EXPECT_DOUBLE_EQ(w->dtSatirlar->value(QStringLiteral("BIRIMMALIYET")).toDouble(), 3.5);
        EXPECT_EQ(w->dtSatirlar->text(QStringLiteral("PARABIRIMI")), QStringLiteral("USD"));
        EXPECT_EQ(w->dtSatirlar->text(QStringLiteral("YANURUNDEPOKODU")), QStringLiteral("D2"));
        w->dtSatirlar->setValue(QStringLiteral("MIKTAR"), 2);
        ASSERT_TRUE(kivra::db::postAlone(w->dtSatirlar));

        // A2 is a component of A1: A1 cannot go into A2's recipe.
        ASSERT_TRUE(w->receteyeGit(QStringLiteral("A2")));
        ASSERT_TRUE(w->dtSatirlar->append());
        w->dtSatirlar->setValue(QStringLiteral("STOKKODU"), QStringLiteral("A1"));
        w->dtSatirlar->setValue(QStringLiteral("MIKTAR"), 1);
        EXPECT_FALSE(kivra::db::postAlone(w->dtSatirlar));
        EXPECT_EQ(w->dtSatirlar->state(), kivra::db::DataSet::Insert);
        w->dtSatirlar->cancel();

        // Copy A1's lines into A2's recipe... refused as a whole: A1's line A2 is A2 itself.
        ui_->pencereler[QStringLiteral("TfrmUrunListesi")] = [](QDialog* d) {
            auto* u = static_cast<TfrmUrunListesi*>(d);
            u->show();
            TestIzgara::enter(u->izgara(), QStringLiteral("A1"));
            return 1;
        };
        w->listedenMalzemeAl();
        EXPECT_EQ(w->dtSatirlar->rowCount(), 1);
        // Into A5's recipe it goes, in stored order, with A5's warehouse.
        ASSERT_TRUE(w->receteyeGit(QStringLiteral("A5")));
        w->listedenMalzemeAl();
        EXPECT_EQ(w->dtSatirlar->rowCount(), 3);
    });
    EXPECT_EQ(ui_->hatalar().size(), 2) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    for (const QString& h : ui_->hatalar())
        EXPECT_TRUE(h.startsWith(QStringLiteral("Bu Malzeme Reçeteye Eklenemez"))) << h.toStdString();
    const int yeni = deger(QStringLiteral("SELECT ID FROM URETIMRECETESI WHERE STOKKODU = 'A5'")).toInt();
    EXPECT_EQ(satirlari(yeni),
              (QStringList{QStringLiteral("A6|2|D2"), QStringLiteral("A2|4|D2"), QStringLiteral("A3|6|D2")}));
    EXPECT_EQ(satirlari(y_), QStringList{QStringLiteral("A4|20|-")});
}

// The recipe picker hands over up to 51 recipes; more is refused with a message and the picker stays
// open with the selection.
TEST_F(RecetePencereTest, PickerRefusesMoreThanItHolds)
{
    for (int i = 10; i < 70; ++i) {
        sql(QStringLiteral("INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('R%1', 'R', 'AD')")
                .arg(i));
        recete(QStringLiteral("R%1").arg(i), 1);
    }
    auto* u = dmo_->form<TfrmUrunListesi>();
    u->CokluSecim = 1;
    const auto sec = [&](int n) {
        u->cbCoklu->setChecked(true);
        u->izgara()->clearSelection();
        for (int r = 0; r < n; ++r)
            u->izgara()->selectionModel()->select(u->izgara()->model()->index(r, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
        u->cokluSecimiAktar();
    };
    ui_->ekran(QStringLiteral("TfrmUrunListesi"), [&](QDialog* d) {
        EXPECT_EQ(u->liste()->rowCount(), 62);
        sec(52);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(u->SecimOK, 0);
        EXPECT_EQ(u->izgara()->selectedDataSetRows().size(), 52);
        sec(51);
    });
    dmo_->ui().showModal(u);
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("mesaj: En Fazla 51 Ürün Seçilebilir. Lütfen Seçimi "
                                                   "Azaltınız...||")));
    EXPECT_EQ(u->SecimOK, 1);
    EXPECT_EQ(u->SonSecilen, 50);
    EXPECT_EQ(u->Secilenler[0], QStringLiteral("A1"));

    // The type filter.
    u->CokluSecim = 0;
    ui_->ekran(QStringLiteral("TfrmUrunListesi"), [&](QDialog*) {
        u->rbYariMamul->click();
        EXPECT_EQ(sutun(u->izgara(), 0), QStringList{QStringLiteral("A2")});
    });
    dmo_->ui().showModal(u);
}

// "Üretim Tipindeki Tüm Ürünlere Uygula..." asks first, needs the delete and insert rights of the list,
// tells an empty type, and reports its end in two lines.
TEST_F(RecetePencereTest, ApplyToTypeAsksAndIsGuarded)
{
    const int h = recete(QStringLiteral("A7"), 1, 0, QStringLiteral("T1"));
    satir(h, QStringLiteral("A8"), 1);
    recete(QStringLiteral("A9"), 1);
    auto* w = dmo_->form<TfrmReceteListesi>();
    const auto uygula = [&](const char* kod) {
        ui_->ekran(QStringLiteral("TfrmReceteListesi"), [&](QDialog*) {
            ASSERT_TRUE(w->dtReceteler->locate(QStringLiteral("STOKKODU"), QLatin1String(kod)));
            w->tipeUygula();
        });
        dmo_->ui().showModal(w);
    };
    const QString a7 =
        QStringLiteral("SELECT LIST(STOKKODU, ',') FROM URETIMLISTESI WHERE URETIMID = %1").arg(h);
    ui_->cevaplar = {QMessageBox::No};
    uygula("A1");
    EXPECT_EQ(deger(a7).toString(), QStringLiteral("A8"));
    uygula("A9");
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("mesaj: Tip Alanı Boş İşlem İptal Edilmiştir...||")));

    kisitliKullanici(1911, "SIL");
    ui_->temizle();
    uygula("A1");
    EXPECT_EQ(deger(a7).toString(), QStringLiteral("A8"));
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET SIL = 1 WHERE FORMID = 1911"));
    uygula("A1");
    EXPECT_EQ(deger(a7).toString(), QStringLiteral("A2,A3"));
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral(
        "mesaj: Seçilen Ürün Tipi Aynı Tipteki Üretim Tiplerine|Aktarma İşlemlerine Tamamlanımıştır....|")));
}
