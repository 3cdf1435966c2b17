#include "UretimTest.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "production/TfrmAraForm.h"
#include "production/TfrmAraKontrolTanim.h"
#include "production/TfrmLotNo.h"
#include "production/TfrmOperasyonListesi.h"
#include "production/TfrmSonKontrolTanimlari.h"
#include "production/TfrmUretimMaliyetTanim.h"
#include "tests/support/TestIzgara.h"

class KodListeleriTest : public UretimTest, public TestIzgara
{
};

// The cost-code window shows the list its mode names, editable in modes 1 to 3 and picked from in 11, 22
// and 33, always under the same caption; a mode outside the six opens nothing.
TEST_F(KodListeleriTest, CostCodeWindowFollowsItsMode)
{
    sql(QStringLiteral("INSERT INTO URETIMPERMALIYETTANIM VALUES ('P1', 'Usta', 10)"));
    sql(QStringLiteral("INSERT INTO URETIMMAKMALIYETTANIM VALUES ('M1', 'Pres', 40)"));
    sql(QStringLiteral("INSERT INTO URETIMGENMALIYETTANIM VALUES ('G1', 'Enerji', 5)"));
    auto* w = dmo_->form<TfrmUretimMaliyetTanim>();
    struct Durum {
        int mod;
        const char* kod;
        bool secici;
    } durumlar[] = {{1, "P1", false}, {2, "M1", false}, {3, "G1", false},
                    {11, "P1", true}, {22, "M1", true}, {33, "G1", true}};
    for (const Durum& d : durumlar) {
        w->GirisModu = d.mod;
        ui_->ekran(QStringLiteral("TfrmUretimMaliyetTanim"), [&](QDialog*) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Üretim Maliyet Tanımları"));
            EXPECT_EQ(sutun(w->izgara(), 0), QStringList{QLatin1String(d.kod)}) << d.mod;
            EXPECT_EQ(w->liste()->isReadOnly(), d.secici) << d.mod;
            if (d.secici) enter(w->izgara(), QLatin1String(d.kod));
        });
        dmo_->ui().showModal(w);
        EXPECT_EQ(w->SecimOK, d.secici ? 1 : 0) << d.mod;
        EXPECT_EQ(w->MaliyetKodu(), d.secici ? QLatin1String(d.kod) : QString()) << d.mod;
    }
    w->GirisModu = 5;
    ui_->ekran(QStringLiteral("TfrmUretimMaliyetTanim"),
               [&](QDialog*) { EXPECT_FALSE(w->liste()->isOpen()); });
    dmo_->ui().showModal(w);
}

// The operation list picks only in mode 2; an Enter in edit mode returns nothing and keeps the window
// open. Its writes follow the opener's rights.
TEST_F(KodListeleriTest, OperationListPicksOnlyInPickMode)
{
    sql(QStringLiteral("INSERT INTO OPERASYONTANIM VALUES ('KES', 'Kesim')"));
    auto* w = dmo_->form<TfrmOperasyonListesi>();
    w->GirisModu = 1;
    ui_->ekran(QStringLiteral("TfrmOperasyonListesi"), [&](QDialog* d) {
        enter(w->izgara(), QStringLiteral("KES"));
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(w->liste()->isReadOnly());
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 0);
    EXPECT_TRUE(w->OperasyonKodu().isEmpty());
    w->GirisModu = 2;
    ui_->ekran(QStringLiteral("TfrmOperasyonListesi"),
               [&](QDialog*) { enter(w->izgara(), QStringLiteral("KES")); });
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_EQ(w->OperasyonKodu(), QStringLiteral("KES"));

    // A user without the recipe window's insert right cannot add operations here either.
    kisitliKullanici(1910, "EKLE");
    w->GirisModu = 1;
    ui_->ekran(QStringLiteral("TfrmOperasyonListesi"), [&](QDialog*) { EXPECT_FALSE(w->liste()->append()); });
    dmo_->ui().showModal(w);
}

// The batch picker offers what is left of each purchase batch and hides the batches used up.
TEST_F(KodListeleriTest, BatchPickerOffersWhatIsLeft)
{
    sql(QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Acme Ltd.')"));
    const auto giris = [&](int id, const char* stok, int miktar, const char* lot) {
        sql(QStringLiteral(
                "INSERT INTO TALEPGELENLER (ID, STOKKODU, CARIKOD, BIRIM, MIKTAR, BIRIMFIYAT, PARABIRIMI, "
                "SONUC, ISLEM, LOTNO, TARIH) VALUES (%1, '%2', 'C1', 'AD', %3, 1, 'TL', 'KABUL', 'G', '%4', "
                "'2026-01-02')")
                .arg(id)
                .arg(QLatin1String(stok))
                .arg(miktar)
                .arg(QLatin1String(lot)));
    };
    giris(71, "A1", 100, "L-100");
    giris(72, "A1", 10, "L-10");
    giris(73, "A2", 5, "L-B");
    const int r = recete(QStringLiteral("A5"), 1);
    Q_UNUSED(r);
    sql(QStringLiteral("INSERT INTO URETIM (ID, LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR) VALUES (1, 'U1', "
                       "'2026-02-01', 'A5', 'AD', 1)"));
    sql(QStringLiteral(
        "INSERT INTO URETIMMALZEMELERI (URETIMID, STOKKODU, BIRIM, MIKTAR, TALEPGELENID) VALUES (1, "
        "'A1', 'AD', 40, 71)"));
    sql(QStringLiteral(
        "INSERT INTO URETIMMALZEMELERI (URETIMID, STOKKODU, BIRIM, MIKTAR, TALEPGELENID) VALUES (1, "
        "'A1', 'AD', 10, 72)"));
    auto* w = dmo_->form<TfrmLotNo>();
    w->StokKodu = QStringLiteral("A1");
    ui_->ekran(QStringLiteral("TfrmLotNo"), [&](QDialog*) {
        ASSERT_EQ(w->liste()->rowCount(), 1); // L-10 is used up
        enter(w->izgara(), QStringLiteral("71"));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_EQ(w->LotNo, QStringLiteral("L-100"));
    EXPECT_EQ(w->TalepGelenID, 71);
    EXPECT_DOUBLE_EQ(w->KullanilabilirMiktar, 60);
}

// The criteria windows: each product type shows its own groups, a new group carries the selected type
// and a new item the selected group; deleting a group takes its items; renaming a type renames it in its
// groups, and a type still in use cannot be deleted.
TEST_F(KodListeleriTest, CriteriaFollowTheSelectedTypeAndGroup)
{
    sql(QStringLiteral("INSERT INTO URUNTIPLERI (ID, URUNTIPI) VALUES (1, 'Kompresör')"));
    sql(QStringLiteral("INSERT INTO URUNTIPLERI (ID, URUNTIPI) VALUES (2, 'Pompa')"));
    sql(QStringLiteral(
        "INSERT INTO ARAKONTROLTANIM (KONTROLGRUBU, GRUPKODU, GRUPTANIMI, URUNTIPI) VALUES ('G', "
        "'P-1', 'Pompa Gövde', 'Pompa')"));
    for (KontrolTanimPenceresi* w :
         {static_cast<KontrolTanimPenceresi*>(dmo_->form<TfrmAraKontrolTanim>()),
          static_cast<KontrolTanimPenceresi*>(dmo_->form<TfrmSonKontrolTanimlari>())}) {
        ui_->ekran(QString::fromLatin1(w->metaObject()->className()), [&](QDialog*) {
            ASSERT_TRUE(w->dtTipler->locate(QStringLiteral("ID"), 1));
            EXPECT_TRUE(w->dtGruplar->isEmpty());
            ASSERT_TRUE(w->dtGruplar->append());
            w->dtGruplar->setValue(QStringLiteral("GRUPKODU"), QStringLiteral("K-1"));
            w->dtGruplar->setValue(QStringLiteral("GRUPTANIMI"), QStringLiteral("Basınç"));
            ASSERT_TRUE(w->dtDetaylar->append()); // saves the group first
            w->dtDetaylar->setValue(QStringLiteral("DETAYKODU"), QStringLiteral("D1"));
            ASSERT_TRUE(kivra::db::postAlone(w->dtDetaylar));
            ASSERT_TRUE(w->dtTipler->locate(QStringLiteral("ID"), 2));
            EXPECT_EQ(w->dtGruplar->rowCount(),
                      w->dtGruplar == dmo_->form<TfrmAraKontrolTanim>()->dtGruplar ? 1 : 0);
        });
        dmo_->ui().showModal(w);
    }
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT G.URUNTIPI, G.GRUPKODU, D.DETAYKODU FROM ARAKONTROLTANIM G JOIN "
                  "ARAKONTROLDETAYTANIM D ON D.ARAKONTROLID = G.ID UNION ALL SELECT G.URUNTIPI, "
                  "G.GRUPKODU, D.DETAYKODU FROM SONKONTROLTANIMLARI G JOIN "
                  "SONKONTROLDETAYTANIMLARI D ON D.SONKONTROLID = G.ID")),
              (QStringList{QStringLiteral("Kompresör|K-1|D1"), QStringLiteral("Kompresör|K-1|D1")}));

    // A type name as long as the column takes, in both group tables.
    QString hata;
    const QString uzun = QStringLiteral("Otuz Karakterlik Ürün Tipi Adı");
    ASSERT_EQ(uzun.size(), 30);
    EXPECT_TRUE(kivra::db::execInUnit(QStringLiteral("pData"),
                                      QStringLiteral("UPDATE URUNTIPLERI SET URUNTIPI = ? WHERE ID = 1"),
                                      {uzun}, &hata))
        << hata.toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT URUNTIPI FROM SONKONTROLTANIMLARI")).toString(), uzun);
    EXPECT_FALSE(kivra::db::execInUnit(QStringLiteral("pData"),
                                       QStringLiteral("DELETE FROM URUNTIPLERI WHERE ID = 1"), {}, &hata));
    EXPECT_TRUE(hata.startsWith(QStringLiteral("Ürün Tipi Ürün Tiplerinde"))) << hata.toStdString();
    EXPECT_TRUE(kivra::db::execInUnit(
        QStringLiteral("pData"), QStringLiteral("DELETE FROM ARAKONTROLTANIM WHERE URUNTIPI = ?"), {uzun}));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ARAKONTROLDETAYTANIM")).toInt(), 0);
}

// The result weights: the seed, the weight lookup, and a weight outside 0..100 refused with its message.
TEST_F(KodListeleriTest, ResultWeightsAreBounded)
{
    const auto agirlik = [&](const QString& sonuc) {
        return yordam("SP_KALITEAGIRLIK", {QStringLiteral("SON")}, {sonuc}, {QStringLiteral("AG")});
    };
    EXPECT_EQ(agirlik(QStringLiteral("ŞARTLI KABUL")), QStringLiteral("70"));
    auto* w = dmo_->form<TfrmAraForm>();
    ui_->ekran(QStringLiteral("TfrmAraForm"), [&](QDialog*) {
        EXPECT_EQ(w->liste()->rowCount(), 4);
        ASSERT_TRUE(w->liste()->append());
        w->liste()->setValue(QStringLiteral("SONUC"), QStringLiteral("YENİ"));
        w->liste()->setValue(QStringLiteral("AGIRLIK"), 101);
        EXPECT_FALSE(kivra::db::postAlone(w->liste()));
        EXPECT_TRUE(w->liste()->isEditing()); // the user's row stays
        w->liste()->setValue(QStringLiteral("AGIRLIK"), 50);
        EXPECT_TRUE(kivra::db::postAlone(w->liste()));
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(
        ui_->hatalar().contains(QStringLiteral("Ağırlık Değeri 0 ile 100 arasında olması gerekir...")))
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(agirlik(QStringLiteral("YENİ")), QStringLiteral("50"));
}
