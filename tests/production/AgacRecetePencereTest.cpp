#include "AgacTest.h"

#include "commercial/TfrmSiparis.h"
#include "commercial/TfrmStokListesi.h"
#include "platform/db/DataTreeModel.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "production/TfrmOperasyonListeTarvo.h"
#include "production/TfrmReceteListesiTarvo.h"
#include "production/TfrmReceteTarvo.h"
#include "production/TfrmSiparisRezarvasyon.h"
#include "shell/PencereAcici.h"
#include "tests/support/EkranGoruntusu.h"

#include <QTreeView>

namespace
{
class AgacRecetePencereTest : public AgacTest
{
protected:
    // The stock picker answers `kod` (nothing when empty).
    void stokSecilir(const QString& kod)
    {
        ui_->pencereler[QStringLiteral("TfrmStokListesi")] = [kod](QDialog* d) {
            auto* p = static_cast<TfrmStokListesi*>(d);
            p->StokKodu = kod;
            p->SecimOK = kod.isEmpty() ? 0 : 1;
            return 1;
        };
    }
    // Shows a registered window and lets `act` work in it.
    template <class T> void ac(const std::function<void(T*)>& act, int kayit = 0)
    {
        auto* w = dmo_->form<T>();
        w->KayitID = kayit;
        const QString ad = QString::fromLatin1(T::staticMetaObject.className());
        ui_->ekran(ad, [&](QDialog*) { act(w); });
        yetkiyleAc(w);
        ui_->pencereler.remove(ad);
    }
    QStringList dugumler()
    {
        return satirlar(QStringLiteral(
            "SELECT STOKKODU, COALESCE(PARENTID, -1), KADEME, TIP FROM URETIMTARVO ORDER BY ID"));
    }
    // The text a tree shows in column `sutun` for the node of dataset row `satir`.
    static QString hucre(QTreeView* agac, int satir, int sutun)
    {
        auto* m = static_cast<kivra::db::DataTreeModel*>(agac->model());
        return m->indexOfRow(satir, sutun).data().toString();
    }
};
} // namespace

// The editor builds a tree as a user does: a product, a part below it, a material below that; the picker
// cancelled adds nothing; a change typed in a cell is saved; deleting asks and takes the subtree.
TEST_F(AgacRecetePencereTest, TreeEditorBuildsAndDeletesNodes)
{
    ac<TfrmReceteTarvo>([&](TfrmReceteTarvo* w) {
        stokSecilir(QStringLiteral("A1"));
        w->yeniUrun();
        stokSecilir(QStringLiteral("A2"));
        w->altUrun();
        stokSecilir(QStringLiteral("A3"));
        w->altUrun();
        stokSecilir(QString());
        w->altUrun();
        EXPECT_EQ(dugumler(), QStringList({QStringLiteral("A1|-1|0|1"), QStringLiteral("A2|1|1|1"),
                                           QStringLiteral("A3|2|2|2")}));
        ASSERT_TRUE(w->dtAgac->locate(QStringLiteral("STOKKODU"), QStringLiteral("A2")));
        EXPECT_EQ(hucre(w->agac, w->dtAgac->currentRow(), 5), QStringLiteral("Yarı Mamül"));
        EXPECT_EQ(hucre(w->agac, w->dtAgac->currentRow(), 1), QStringLiteral("Kalem 2"));
        EXPECT_EQ(w->agac->currentIndex().internalId(), quintptr(w->dtAgac->currentRow()));

        // Quantity typed in its cell.
        auto* m = static_cast<kivra::db::DataTreeModel*>(w->agac->model());
        EXPECT_TRUE(m->setData(m->indexOfRow(w->dtAgac->currentRow(), 4), 2.5, Qt::EditRole));
        EXPECT_DOUBLE_EQ(
            deger(QStringLiteral("SELECT MIKTAR FROM URETIMTARVO WHERE STOKKODU = 'A2'")).toDouble(), 2.5);
        EXPECT_FALSE(m->flags(m->indexOfRow(0, 7)) & Qt::ItemIsEditable) << "the depth is not typed";
        // The type chosen in its drop-down, the warehouse from its list.
        EXPECT_TRUE(m->setData(m->indexOfRow(w->dtAgac->currentRow(), 6), QStringLiteral("2"), Qt::EditRole));
        EXPECT_TRUE(
            m->setData(m->indexOfRow(w->dtAgac->currentRow(), 2), QStringLiteral("D2"), Qt::EditRole));
        EXPECT_EQ(hucre(w->agac, w->dtAgac->currentRow(), 5), QStringLiteral("Malzeme"));
        EXPECT_EQ(satirlar(QStringLiteral("SELECT TIP, DEPOKODU FROM URETIMTARVO WHERE STOKKODU = 'A2'")),
                  QStringList{QStringLiteral("2|D2")});
        // A warehouse that is not defined is refused with its message and stays typed.
        ui_->temizle();
        EXPECT_FALSE(
            m->setData(m->indexOfRow(w->dtAgac->currentRow(), 2), QStringLiteral("XX"), Qt::EditRole));
        EXPECT_TRUE(ui_->gosterilenler.join('|').contains(QStringLiteral("Depo Kodu, Depo Tanımları")));
        EXPECT_EQ(w->dtAgac->state(), kivra::db::DataSet::Edit);
        w->dtAgac->cancel();

        ekranVeGoruntusu(w, "agac-recete", 150);
        // The tree printed as shown, and its page setup.
        ui_->ekran(QStringLiteral("QPrintPreviewDialog"),
                   [&](QDialog* d) { ekranVeGoruntusu(d, "agac-recete-yazdir", 400); });
        w->yazdir();
        ui_->pencereler.remove(QStringLiteral("QPrintPreviewDialog"));
        w->sayfaDuzeni();
        EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("pencere: QPrintPreviewDialog")));
        EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("pencere: QPageSetupDialog")));
        ui_->cevaplar = {QMessageBox::No};
        w->sil();
        EXPECT_EQ(dugumler().size(), 3);
        EXPECT_TRUE(ui_->gosterilenler.contains(
            QStringLiteral("soru: Bu Kayıt ve Buna Bağlı Kayıtlar Silinecektir.  Devam Edilsin mi ?")));
        ui_->cevaplar = {QMessageBox::Yes};
        w->sil();
        EXPECT_EQ(dugumler(), QStringList{QStringLiteral("A1|-1|0|0")});
        EXPECT_EQ(w->dtAgac->rowCount(), 1);
    });
    ui_->pencereler.remove(QStringLiteral("TfrmStokListesi"));
}

// Every write of the editor is under the recipe's rights: without the right to add, the new node is refused
// before the picker opens; without the right to delete, nothing is asked or deleted.
TEST_F(AgacRecetePencereTest, TreeEditorWritesOnlyWithTheRights)
{
    dugum(QStringLiteral("A1"), 0);
    kisitliKullanici(TfrmReceteTarvo::FormKodu, "EKLE");
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET SIL = 0 WHERE FORMID = %1")
            .arg(TfrmReceteTarvo::FormKodu));
    ac<TfrmReceteTarvo>([&](TfrmReceteTarvo* w) {
        stokSecilir(QStringLiteral("A2"));
        ui_->temizle();
        w->yeniUrun();
        w->altUrun();
        w->sil();
        EXPECT_FALSE(ui_->gosterilenler.join('|').contains(QStringLiteral("pencere: TfrmStokListesi")));
        EXPECT_FALSE(ui_->gosterilenler.join('|').contains(QStringLiteral("soru:")));
    });
    ui_->pencereler.remove(QStringLiteral("TfrmStokListesi"));
    EXPECT_EQ(dugumler(), QStringList{QStringLiteral("A1|-1|0|0")});
}

// Operations, resources and by-products belong to the item: two nodes of one item share them; a detail
// row takes its operation, a by-product its unit.
TEST_F(AgacRecetePencereTest, OperationWindowKeepsTheItemsRows)
{
    sql(QStringLiteral("INSERT INTO OPERASYONTANIM VALUES ('OP1', 'Kesim')"));
    sql(QStringLiteral(
        "INSERT INTO IKATANIMLARI (KAYNAKKODU, KAYNAKTANIMI, IKAMALIYET) VALUES ('I1', 'Usta', 60)"));
    sql(QStringLiteral("UPDATE STOKKART SET BIRIM = 'KG' WHERE STOKKODU = 'A5'"));
    dmo_->form<TfrmOperasyonListeTarvo>()->StokKodu = QStringLiteral("A1");
    ac<TfrmOperasyonListeTarvo>([&](TfrmOperasyonListeTarvo* w) {
        ASSERT_TRUE(w->dtOperasyonlar->append());
        w->dtOperasyonlar->setValue(QStringLiteral("OPERASYONKODU"), QStringLiteral("OP1"));
        w->dtOperasyonlar->setValue(QStringLiteral("MIKTAR"), 12);
        ASSERT_TRUE(w->dtIkalar->append()); // saves the operation first
        w->dtIkalar->setValue(QStringLiteral("KAYNAKKODU"), QStringLiteral("I1"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtIkalar)) << w->dtIkalar->lastError().toStdString();
        ASSERT_TRUE(w->dtYanUrunler->append());
        w->dtYanUrunler->setValue(QStringLiteral("YANURUNSTOKKODU"), QStringLiteral("A5"));
        EXPECT_EQ(w->dtYanUrunler->text(QStringLiteral("BIRIM")), QStringLiteral("KG"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtYanUrunler));
        ekranVeGoruntusu(w, "agac-operasyon", 150);
    });
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT O.STOKKODU, O.OPERASYONKODU, O.MIKTAR, I.KAYNAKKODU FROM OPERTARVOLISTE "
                  "O JOIN OPERIKALISTE I ON I.OPERID = O.ID")),
              QStringList{QStringLiteral("A1|OP1|12|I1")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, YANURUNSTOKKODU, BIRIM FROM RECETEYANURUN")),
              QStringList{QStringLiteral("A1|A5|KG")});
    // Another node of A1 opens the same rows.
    dugum(QStringLiteral("A1"), 0);
    dugum(QStringLiteral("A1"), 0);
    ac<TfrmReceteTarvo>([&](TfrmReceteTarvo* w) {
        w->dtAgac->last();
        w->operasyonTanimla();
    });
    ac<TfrmOperasyonListeTarvo>([&](TfrmOperasyonListeTarvo* w) {
        EXPECT_EQ(w->dtOperasyonlar->rowCount(), 1);
        EXPECT_EQ(w->dtIkalar->rowCount(), 1);
        EXPECT_EQ(w->dtYanUrunler->rowCount(), 1);
    });
}

// The price list shows each node's figures and follows a quantity changed in place.
TEST_F(AgacRecetePencereTest, PriceListShowsTheRollUpAndFollowsChanges)
{
    sql(QStringLiteral(
        "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, "
        "SONFIYATTARIHI, BIRIM, VADEGUN, TESLIMATGUN) VALUES ('T1', 'A2', 'TL', 1000, CURRENT_DATE, "
        "'AD', 0, 0)"));
    const int u = dugum(QStringLiteral("A1"), 0);
    dugum(QStringLiteral("A2"), u, 2.5);
    ac<TfrmReceteListesiTarvo>([&](TfrmReceteListesiTarvo* w) {
        ASSERT_TRUE(w->dtAgac->locate(QStringLiteral("STOKKODU"), QStringLiteral("A2")));
        const int m = w->dtAgac->currentRow();
        EXPECT_EQ(hucre(w->agac, m, 6), QStringLiteral("2.500,000"));
        EXPECT_EQ(hucre(w->agac, 0, 7), QStringLiteral("2.500,000"));
        auto* model = static_cast<kivra::db::DataTreeModel*>(w->agac->model());
        EXPECT_TRUE(model->setData(model->indexOfRow(m, 3), 1.5, Qt::EditRole));
        EXPECT_EQ(hucre(w->agac, 0, 7), QStringLiteral("1.500,000"));
        ekranVeGoruntusu(w, "agac-fiyat", 150);
    });
}

// The order window's button opens the evaluation of its current line; reserving writes the reservations
// once; the next opening shows the same evaluation; leaving without reserving drops it.
TEST_F(AgacRecetePencereTest, OrderLineEvaluationFromTheOrderWindow)
{
    const int u = dugum(QStringLiteral("A1"), 0);
    dugum(QStringLiteral("A2"), u, 2);
    stok(QStringLiteral("A1"), 30);
    stok(QStringLiteral("A2"), 50);
    const int s =
        deger(QStringLiteral("INSERT INTO SIPARIS (SIPARISTARIHI) VALUES (CURRENT_DATE) RETURNING ID"))
            .toInt();
    const int satir =
        deger(QStringLiteral("INSERT INTO SIPARISLER (SIPARISID, STOKKODU, MIKTAR, BIRIM) VALUES "
                             "(%1, 'A1', 100, 'AD') RETURNING ID")
                  .arg(s))
            .toInt();
    int acilan = 0;
    ui_->ekran(QStringLiteral("TfrmSiparisRezarvasyon"), [&](QDialog* d) {
        auto* w = static_cast<TfrmSiparisRezarvasyon*>(d);
        acilan = w->KayitID;
        EXPECT_EQ(w->dtKontrol->rowCount(), 1);
        EXPECT_EQ(w->dtAgac->rowCount(), 2);
        EXPECT_EQ(hucre(w->agac, 0, 7), QStringLiteral("70"));
        EXPECT_EQ(hucre(w->agac, 1, 7), QStringLiteral("90"));
        ekranVeGoruntusu(w, "siparis-rezervasyon", 150);
        w->rezerveEt();
        w->rezerveEt();
    });
    auto* f = dmo_->form<TfrmSiparis>();
    f->GirisModu = 2;
    f->KayitID = s;
    ui_->ekran(QStringLiteral("TfrmSiparis"), [&](QDialog*) {
        ASSERT_TRUE(f->dtSatir->locate(QStringLiteral("ID"), satir));
        f->rezervasyon();
    });
    dmo_->ui().showModal(f);
    EXPECT_EQ(acilan, satir);
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("mesaj: Rezervasyon İşlemi Tamamlanmıştır...||")));
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Bu Sipariş Satırı İçin Rezervasyon Daha Önce Yapılmıştır...||")));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR FROM STOKREZERVASYON ORDER BY ID")),
              QStringList({QStringLiteral("A1|30"), QStringLiteral("A2|50")}));
    const int kontrol = deger(QStringLiteral("SELECT ID FROM STOKREZERKONTOL")).toInt();

    // Opened again: the reserved evaluation as it was.
    ui_->ekran(QStringLiteral("TfrmSiparisRezarvasyon"), [&](QDialog* d) {
        EXPECT_EQ(static_cast<TfrmSiparisRezarvasyon*>(d)->dtKontrol->value(QStringLiteral("ID")).toInt(),
                  kontrol);
    });
    auto* r = dmo_->form<TfrmSiparisRezarvasyon>();
    r->KayitID = satir;
    yetkiyleAc(r);

    // Another line, left without reserving: nothing stays.
    const int ikinci =
        deger(QStringLiteral("INSERT INTO SIPARISLER (SIPARISID, STOKKODU, MIKTAR, BIRIM) VALUES "
                             "(%1, 'A2', 5, 'AD') RETURNING ID")
                  .arg(s))
            .toInt();
    ui_->ekran(QStringLiteral("TfrmSiparisRezarvasyon"), [&](QDialog* d) {
        EXPECT_EQ(static_cast<TfrmSiparisRezarvasyon*>(d)->dtAgac->rowCount(), 1);
    });
    r->KayitID = ikinci;
    yetkiyleAc(r);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKREZERKONTOL")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIMTARVOKONTROL")).toInt(), 2);
}
