#include "StokTest.h"

#include "tests/support/EkranGoruntusu.h"

#include "commercial/TfrmKonteyner.h"
#include "commercial/TfrmProforma.h"
#include "commercial/TfrmProformaListesi.h"
#include "commercial/rules/ProformaKurallari.h"
#include "organisation/BildirimAcici.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TwoLevelGrid.h"

#include <QCheckBox>
#include <QTabWidget>

// Proformas over the stock fixture: P1 logged in; item A1 has ratio 4 (unit II "KOLI") and, per unit II,
// net 2.5 kg, gross 3 kg and 0.02 m3; vehicle TIR carries 200 m3 and 24,000 kg.
class ProformaTest : public StokTest
{
protected:
    void SetUp() override
    {
        StokTest::SetUp();
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        for (const char* s : {"INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('KOLI', 'Koli')",
                              "UPDATE STOKKART SET BIRIMORANI = 4, IIBIRIM = 'KOLI', SATISKDVORANI = 0.18 "
                              "WHERE STOKKODU = 'A1'",
                              "INSERT INTO STOKFIZIKI (STOKKODU, NETAGIRLIK, BRUTAGIRLIK, BRUTHACIM) VALUES "
                              "('A1', 2.5, 3, 0.02)",
                              "INSERT INTO SEVKARAC (ARACKODU, ARACTANIMI, MAXIMIMHACIM, MAXIMIMAGIRLIK) "
                              "VALUES ('TIR', 'Tır', 200, "
                              "24000)"})
            sql(QString::fromUtf8(s));
    }
    void abone(int olay)
    {
        sql(QStringLiteral(
                "INSERT INTO KIVRAAKSIYONLISTESI (AKSIYONID, SICILNO) SELECT ID, 'P1' FROM KIVRAAKSIYON "
                "WHERE AKSIYONNO = %1")
                .arg(olay));
    }
    // A proforma of C1 with lines (item, quantity, price); returns its id.
    int proformaYaz(const QList<std::tuple<const char*, double, double>>& satirlar, int yurtDisi = 0)
    {
        const int id = yeniId("GEN_PROFORMA_ID");
        sql(QStringLiteral(
                "INSERT INTO PROFORMA (ID, MUSTERIKODU, PROFORMATARIHI, YURTDISI, ODEMETIPI) VALUES (%1, "
                "'C1', '2026-02-01', %2, NULL)")
                .arg(id)
                .arg(yurtDisi));
        for (const auto& [stok, miktar, fiyat] : satirlar)
            sql(QStringLiteral(
                    "INSERT INTO PROFORMADETAYLARI (PROFORMAID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT) "
                    "VALUES (%1, '%2', 'AD', %3, %4)")
                    .arg(id)
                    .arg(QLatin1String(stok))
                    .arg(miktar)
                    .arg(fiyat));
        return id;
    }
};

// The five quantities follow whichever one was typed, always through the unit-II quantity; a zero, or a
// zero figure to divide by, derives nothing.
TEST_F(ProformaTest, FiveQuantitiesFollowTheTypedOne)
{
    using proforma::Surucu;
    const proforma::Fiziki f{4, 2.5, 3, 0.02};
    struct Durum {
        const char* ad;
        Surucu surucu;
        proforma::Miktarlar girilen;
        bool turer;
        proforma::Miktarlar beklenen;
    };
    for (const Durum& d :
         {Durum{"quantity 12", Surucu::Miktar, {12, 0, 0, 0, 0}, true, {12, 3, 7.5, 9, 0.06}},
          Durum{"gross 9", Surucu::BrutAgirlik, {0, 0, 0, 9, 0}, true, {12, 3, 7.5, 9, 0.06}},
          Durum{"net 7.5", Surucu::NetAgirlik, {0, 0, 7.5, 0, 0}, true, {12, 3, 7.5, 9, 0.06}},
          Durum{"volume 0.06", Surucu::Hacim, {0, 0, 0, 0, 0.06}, true, {12, 3, 7.5, 9, 0.06}},
          Durum{"unit II 2", Surucu::BirimII, {0, 2, 0, 0, 0}, true, {8, 2, 5, 6, 0.04}},
          Durum{"quantity 0", Surucu::Miktar, {0, 5, 1, 1, 1}, false, {0, 5, 1, 1, 1}}}) {
        SCOPED_TRACE(d.ad);
        proforma::Miktarlar m = d.girilen;
        EXPECT_EQ(proforma::turet(d.surucu, f, m), d.turer);
        EXPECT_DOUBLE_EQ(m.miktar, d.beklenen.miktar);
        EXPECT_DOUBLE_EQ(m.birimIIMiktari, d.beklenen.birimIIMiktari);
        EXPECT_DOUBLE_EQ(m.netAgirlik, d.beklenen.netAgirlik);
        EXPECT_DOUBLE_EQ(m.brutAgirlik, d.beklenen.brutAgirlik);
        EXPECT_NEAR(m.hacim, d.beklenen.hacim, 1e-12);
    }
    proforma::Miktarlar m{12, 1, 1, 1, 1};
    EXPECT_FALSE(proforma::turet(Surucu::Miktar, proforma::Fiziki{0, 2.5, 3, 0.02}, m)) << "zero ratio";
    EXPECT_FALSE(proforma::turet(Surucu::NetAgirlik, proforma::Fiziki{4, 0, 3, 0.02}, m))
        << "zero net figure";
    EXPECT_DOUBLE_EQ(m.birimIIMiktari, 1.0);
}

// A new proforma takes its number from series 8 and tells the subscribers of event 155; the subscribers of
// event 156 are told once, when it becomes converted, not on every later save; its notices go with it.
TEST_F(ProformaTest, NumberAndNotificationsOfAProforma)
{
    abone(155);
    abone(156);
    auto* w = dmo_->form<TfrmProforma>();
    w->GirisModu = 1;
    QString no;
    ui_->ekran(QStringLiteral("TfrmProforma"), [&](QDialog*) {
        ASSERT_TRUE(w->dtProforma->append());
        EXPECT_FALSE(w->dtProforma->text(QStringLiteral("PROFORMANO")).isEmpty()) << "a preview";
        w->dtProforma->setValue(QStringLiteral("MUSTERIKODU"), QStringLiteral("C1"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtProforma)) << w->dtProforma->lastError().toStdString();
        no = w->dtProforma->text(QStringLiteral("PROFORMANO"));
    });
    dmo_->ui().showModal(w);
    const int id = deger(QStringLiteral("SELECT ID FROM PROFORMA WHERE PROFORMANO = '%1'").arg(no)).toInt();
    ASSERT_GT(id, 0) << no.toStdString();
    EXPECT_EQ(sayi(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 8")), 1.0);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SIPARISSICILNO || '/' || IIF(SIPARISKAYITZAMANI IS NULL, '-', '+') FROM "
                             "PROFORMA WHERE ID = %1")
                  .arg(id))
            .toString(),
        QStringLiteral("P1/+"));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT BILGI || '|' || ACIKLAMA FROM BILGILENDIRME WHERE PROFORMA_KAYIT = %1")
                  .arg(id))
            .toString(),
        QStringLiteral("Yeni Proforma|Yeni Proforma :%1  no'lu Yeni Proforma Açılmıştır...").arg(no));
    const auto donustu = [&] {
        return sayi(
            QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE PROFORMA_SIPARIS_OLDU_ID = %1").arg(id));
    };
    sql(QStringLiteral("UPDATE PROFORMA SET YETKILI = 'Ali' WHERE ID = %1").arg(id));
    EXPECT_EQ(donustu(), 0.0);
    sql(QStringLiteral("UPDATE PROFORMA SET SIPARIOLDU = 1 WHERE ID = %1").arg(id));
    sql(QStringLiteral("UPDATE PROFORMA SET YETKILI = 'Veli' WHERE ID = %1").arg(id));
    EXPECT_EQ(donustu(), 1.0);
    EXPECT_EQ(deger(QStringLiteral("SELECT BILGI || '|' || BILGIGRUP FROM BILGILENDIRME WHERE "
                                   "PROFORMA_SIPARIS_OLDU_ID = %1")
                        .arg(id))
                  .toString(),
              QStringLiteral("Proforma Siparise Donustu..|Siparis"));
    sql(QStringLiteral("DELETE FROM PROFORMA WHERE ID = %1").arg(id));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE PROFORMA_KAYIT IS NOT NULL OR "
                                  "PROFORMA_SIPARIS_OLDU_ID IS NOT NULL")),
              0.0);
}

// Typing a line's quantity or gross weight in the window fills the other four; the header's totals follow
// the saved lines, and a vehicle too small for them is warned about but kept.
TEST_F(ProformaTest, LineQuantitiesAndTheContainerCheckInTheWindow)
{
    const int id = proformaYaz({});
    auto* w = dmo_->form<TfrmProforma>();
    w->GirisModu = 2;
    w->KayitID = id;
    QStringList satir1, satir2;
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmProforma"), [&](QDialog*) {
        w->sayfalar->setCurrentIndex(1);
        ASSERT_TRUE(w->dtDetay->append());
        w->dtDetay->setValue(QStringLiteral("STOKKODU"), QStringLiteral("A1"));
        w->dtDetay->setValue(QStringLiteral("MIKTAR"), 12);
        for (const char* a : {"BIRIMIIMIKTARI", "NETAGIRLIK", "BRUTAGIRLIK", "HACIM"})
            satir1 << QString::number(w->dtDetay->value(QLatin1String(a)).toDouble(), 'g', 10);
        satir1 << w->dtDetay->text(QStringLiteral("BIRIMII"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtDetay)) << w->dtDetay->lastError().toStdString();
        ASSERT_TRUE(w->dtDetay->append());
        w->dtDetay->setValue(QStringLiteral("STOKKODU"), QStringLiteral("A1"));
        w->dtDetay->setValue(QStringLiteral("BRUTAGIRLIK"), 25992);
        for (const char* a : {"BIRIMIIMIKTARI", "MIKTAR"})
            satir2 << QString::number(w->dtDetay->value(QLatin1String(a)).toDouble(), 'g', 10);
        ASSERT_TRUE(kivra::db::postAlone(w->dtDetay));
        EXPECT_DOUBLE_EQ(w->dtProforma->value(QStringLiteral("TOPLAMBRUTAGIRLIK")).toDouble(), 26001.0);
        auto* arac = dmo_->form<TfrmKonteyner>();
        ui_->ekran(QStringLiteral("TfrmKonteyner"), [&](QDialog*) {
            ASSERT_TRUE(arac->liste()->locate(QStringLiteral("ARACKODU"), QStringLiteral("TIR")));
            emit arac->izgara()->rowActivated(arac->liste()->currentRow());
        });
        w->aracSec();
        EXPECT_EQ(w->dtProforma->text(QStringLiteral("ARACTIPI")), QStringLiteral("TIR"));
        EXPECT_TRUE(kivra::db::postAlone(w->dtProforma));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(satir1, (QStringList{"3", "7.5", "9", "0.06", "KOLI"}));
    EXPECT_EQ(satir2, (QStringList{"8664", "34656"}));
    EXPECT_EQ(ui_->gosterilenler.filter(proforma::kYukYetmez).size(), 1);
    EXPECT_EQ(ui_->gosterilenler.filter(proforma::kHacimYetmez).size(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT ARACTIPI FROM PROFORMA WHERE ID = %1").arg(id)).toString(),
              QStringLiteral("TIR"));
}

// The list's filters and its computed amounts: an export proforma carries no VAT; a domestic line of 100 at
// 18 % shows 18 and 118.
TEST_F(ProformaTest, ListFiltersAndAmounts)
{
    const int yurtici = proformaYaz({{"A1", 10, 10}});
    const int ihracat = proformaYaz({{"A1", 10, 10}}, 1);
    sql(QStringLiteral("UPDATE PROFORMA SET SIPARIOLDU = 1 WHERE ID = %1").arg(ihracat));
    sql(QStringLiteral("UPDATE PROFORMA SET IHALEKAZANILDI = 1 WHERE ID = %1").arg(yurtici));
    sql(QStringLiteral(
            "INSERT INTO PROFORMAIHALE (PROFORMAID, IHALENO, IHALEKURUMU) VALUES (%1, 'IH-7', 'Belediye')")
            .arg(yurtici));
    auto* w = dmo_->form<TfrmProformaListesi>();
    w->GirisModu = 1;
    QList<int> sayilar;
    QString tutarlar, satirTutarlari, ihale;
    ui_->ekran(QStringLiteral("TfrmProformaListesi"), [&](QDialog*) {
        using F = TfrmProformaListesi::Filtre;
        for (F f : {F::Tumu, F::SipariseDonusmus, F::SipariseDonusmemis, F::KazanilanIhale}) {
            w->listele(f);
            sayilar << w->dtListe->rowCount();
        }
        w->listele(F::Tumu);
        for (int id : {yurtici, ihracat}) {
            ASSERT_TRUE(w->dtListe->locate(QStringLiteral("ID"), id));
            tutarlar += QStringLiteral("%1/%2/%3 ")
                            .arg(w->dtListe->value(QStringLiteral("TOPLAMTUTAR")).toDouble())
                            .arg(w->dtListe->value(QStringLiteral("KDVTUTARI")).toDouble())
                            .arg(w->dtListe->value(QStringLiteral("KDVLITOPLAMTUTAR")).toDouble());
            satirTutarlari += QStringLiteral("%1/%2/%3 ")
                                  .arg(w->dtSatir->value(QStringLiteral("TOPLAMTUTAR")).toDouble())
                                  .arg(w->dtSatir->value(QStringLiteral("KDVTUTARI")).toDouble())
                                  .arg(w->dtSatir->value(QStringLiteral("KDVLITOPLAMTUTAR")).toDouble());
        }
        w->dtListe->locate(QStringLiteral("ID"), yurtici);
        ihale = w->dtListe->text(QStringLiteral("IHALENO")) + QLatin1Char('/') +
                w->dtListe->text(QStringLiteral("IHALEKURUMU"));
        EXPECT_EQ(w->model->detailCount(w->dtListe->currentRow()), 1);
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(sayilar, (QList<int>{2, 1, 1, 1}));
    EXPECT_EQ(tutarlar, QStringLiteral("100/18/118 100/0/100 "));
    EXPECT_EQ(satirTutarlari, QStringLiteral("100/18/118 100/0/100 "));
    EXPECT_EQ(ihale, QStringLiteral("IH-7/Belediye"));
}

// The proforma windows as a user sees them.
TEST_F(ProformaTest, ProformaWindowsArePictured)
{
    const int id = proformaYaz({{"A1", 12, 10}, {"B1", 5, 4}});
    for (auto [sinif, ad, mod] :
         {std::tuple{"TfrmProforma", "proforma", 2}, std::tuple{"TfrmProformaListesi", "proforma-listesi", 1},
          std::tuple{"TfrmKonteyner", "konteyner", 1}}) {
        auto* w = qobject_cast<KivraForm*>(dmo_->formlar().instance(QLatin1String(sinif)));
        ASSERT_TRUE(w) << sinif;
        w->GirisModu = mod;
        w->KayitID = id;
        ui_->ekran(QLatin1String(sinif), [&](QDialog* d) {
            d->resize(1366, 740);
            if (auto* p = qobject_cast<TfrmProformaListesi*>(d)) p->izgara->expandAll();
            EXPECT_TRUE(ekranGoruntusu(d, QLatin1String(ad)));
            if (auto* p = qobject_cast<TfrmProforma*>(d)) {
                p->sayfalar->setCurrentIndex(1);
                EXPECT_TRUE(ekranGoruntusu(d, QStringLiteral("proforma-detaylari")));
            }
        });
        dmo_->ui().showModal(w);
    }
}

// The inbox rows of a proforma open it on its record, a new one and a converted one alike.
TEST_F(ProformaTest, InboxRowsOpenTheProforma)
{
    abone(155);
    abone(156);
    proformaYaz({{"A1", 1, 1}});
    const int id = proformaYaz({{"B1", 2, 1}});
    sql(QStringLiteral("UPDATE PROFORMA SET SIPARIOLDU = 1 WHERE ID = %1").arg(id));
    kivra::db::DataSet ds;
    ds.setSelectSql(QStringLiteral("SELECT * FROM BILGILENDIRME WHERE PROFORMA_KAYIT = %1 OR "
                                   "PROFORMA_SIPARIS_OLDU_ID = %1 ORDER BY ID")
                        .arg(id));
    ds.setUpdateTable(QStringLiteral("BILGILENDIRME"));
    ASSERT_TRUE(ds.open());
    ASSERT_EQ(ds.rowCount(), 2);
    auto* w = dmo_->form<TfrmProforma>();
    for (int i = 0; i < 2; ++i) {
        QString acilan;
        ui_->ekran(QStringLiteral("TfrmProforma"), [&](QDialog*) {
            acilan = w->dtProforma->text(QStringLiteral("ID")) + QLatin1Char('/') +
                     w->dtDetay->text(QStringLiteral("STOKKODU"));
        });
        ASSERT_TRUE(ds.setCurrentRow(i));
        EXPECT_EQ(bildirim::kaynagiAc(&ds, bildirim::Kutu::Panel), bildirim::AcmaSonucu::Acildi);
        EXPECT_EQ(acilan, QStringLiteral("%1/B1").arg(id)) << ds.text(QStringLiteral("BILGI")).toStdString();
    }
}
