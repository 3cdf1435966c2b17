/*
 * Checks proformas from the first save to the order made of them, against the database and in the
 * real windows. The fixture adds units, weights and a vehicle to the stock data, and its helpers
 * write subscriptions and proformas by SQL. A window is driven by a callback given to ui_->ekran
 * before showModal; the callback acts on the form and leaves what it saw in locals, which are
 * compared once showModal returns, along with the messages ui_ recorded and the rows in the
 * database. Conversion is tested through the list window for the user's path and through
 * proforma::siparisOlustur for refusals and failures.
 */
#include "StokTest.h"

#include "tests/support/EkranGoruntusu.h"

#include "commercial/SiparisSorgulari.h"
#include "commercial/TfrmKonteyner.h"
#include "commercial/TfrmProforma.h"
#include "commercial/TfrmProformaListesi.h"
#include "commercial/TfrmSiparis.h"
#include "commercial/rules/ProformaKurallari.h"
#include "commercial/rules/SatisKurallari.h"
#include "organisation/BildirimAcici.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TwoLevelGrid.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QSqlQuery>
#include <QTabWidget>

// Proformas over the stock fixture: P1 logged in; item A1 has ratio 4 (unit II "KOLI") and, per unit II,
// net 2.5 kg, gross 3 kg and 0.02 m3; vehicle TIR carries 200 m3 and 24,000 kg.
class ProformaTest : public StokTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first: the UPDATE of A1 below needs its item row to exist and
        // would otherwise change nothing without an error.
        StokTest::SetUp();
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        for (const char* s :
             {"INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('KOLI', 'Koli')",
              "UPDATE STOKKART SET BIRIMORANI = 4, IIBIRIM = 'KOLI', SATISKDVORANI = 0.18 "
              "WHERE STOKKODU = 'A1'",
              "INSERT INTO STOKFIZIKI (STOKKODU, NETAGIRLIK, BRUTAGIRLIK, BRUTHACIM, EBAD, DIMENSION) "
              "VALUES ('A1', 2.5, 3, 0.02, '20x30', '20x30 cm')",
              "INSERT INTO SEVKARAC (ARACKODU, ARACTANIMI, MAXIMIMHACIM, MAXIMIMAGIRLIK) "
              "VALUES ('TIR', 'Tır', 200, "
              "24000)"})
            sql(QString::fromUtf8(s));
    }
    // Subscribes P1 to an event given by its AKSIYONNO; the subscription itself stores the ID of
    // the event's row. An unknown number inserts no row and raises no error. Call it before
    // writing the rows whose notices a test expects.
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
        // The id is drawn before the insert so that the lines and the caller can refer to the
        // header without reading it back.
        const int id = yeniId("GEN_PROFORMA_ID");
        sql(QStringLiteral(
                "INSERT INTO PROFORMA (ID, MUSTERIKODU, PROFORMATARIHI, YURTDISI, ODEMETIPI) VALUES (%1, "
                "'C1', '2026-02-01', %2, NULL)")
                .arg(id)
                .arg(yurtDisi));
        // Lines go in one by one in the order of the list. Tests that read the first line or
        // compare the order's lines in sequence depend on that. An empty list leaves a header
        // without lines.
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

// A new proforma takes its number from series 8 and tells the subscribers of event 155; the subscribers of
// event 156 are told once, when it becomes converted, not on every later save; its notices go with it.
TEST_F(ProformaTest, NumberAndNotificationsOfAProforma)
{
    // Both subscriptions come before the first save, as a notice is written for those subscribed
    // at that moment.
    abone(155);
    abone(156);
    auto* w = dmo_->form<TfrmProforma>();
    w->GirisModu = 1;
    QString no;
    // The callback runs inside showModal, so what it finds is handed out through no. A failed
    // ASSERT leaves only the callback; no then stays empty and the ASSERT_GT on the id below ends
    // the test.
    ui_->ekran(QStringLiteral("TfrmProforma"), [&](QDialog*) {
        ASSERT_TRUE(w->dtProforma->append());
        EXPECT_FALSE(w->dtProforma->text(QStringLiteral("PROFORMANO")).isEmpty()) << "a preview";
        w->dtProforma->setValue(QStringLiteral("MUSTERIKODU"), QStringLiteral("C1"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtProforma)) << w->dtProforma->lastError().toStdString();
        // Read again after the save, because the number shown on the new row was only a preview.
        no = w->dtProforma->text(QStringLiteral("PROFORMANO"));
    });
    dmo_->ui().showModal(w);
    const int id = deger(QStringLiteral("SELECT ID FROM PROFORMA WHERE PROFORMANO = '%1'").arg(no)).toInt();
    ASSERT_GT(id, 0) << no.toStdString();
    // One save has used one number: showing the preview must not advance the counter, or it would
    // stand at 2 here.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 8")), 1.0);
    // In SQL a NULL operand makes the whole concatenation NULL, so a missing user gives an empty
    // text and fails the comparison as well.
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
    // Counts the conversion notices of this proforma; the notice of its creation hangs on
    // PROFORMA_KAYIT and is not counted.
    const auto donustu = [&] {
        return sayi(
            QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE PROFORMA_SIPARIS_OLDU_ID = %1").arg(id));
    };
    // These saves are plain SQL with no window involved, so the notices must come from the
    // database. The count goes 0 after an unrelated change, 1 after SIPARIOLDU turns 1, and still
    // 1 after another unrelated change to the converted row.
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
    // Both link columns are checked, since the creation notice and the conversion notice refer to
    // the proforma through different ones.
    sql(QStringLiteral("DELETE FROM PROFORMA WHERE ID = %1").arg(id));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE PROFORMA_KAYIT IS NOT NULL OR "
                                  "PROFORMA_SIPARIS_OLDU_ID IS NOT NULL")),
              0.0);
}

// Typing a line's quantity or gross weight in the window fills the other four; the header's totals follow
// the saved lines, and a vehicle too small for them is warned about but kept.
TEST_F(ProformaTest, LineQuantitiesAndTheContainerCheckInTheWindow)
{
    // The proforma starts without lines, so the header total checked below comes from the two
    // lines entered in the window alone.
    const int id = proformaYaz({});
    auto* w = dmo_->form<TfrmProforma>();
    w->GirisModu = 2;
    w->KayitID = id;
    QStringList satir1, satir2;
    // Messages recorded so far are dropped, so the warnings counted at the end are those of this
    // window.
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmProforma"), [&](QDialog*) {
        w->sayfalar->setCurrentIndex(1);
        ASSERT_TRUE(w->dtDetay->append());
        // The item is set before the quantity because the ratio and the weights per unit II belong
        // to the item.
        w->dtDetay->setValue(QStringLiteral("STOKKODU"), QStringLiteral("A1"));
        // 12 AD at ratio 4 make 3 KOLI, hence 3 x 2.5 = 7.5 kg net, 3 x 3 = 9 kg gross and 3 x
        // 0.02 = 0.06 m3.
        w->dtDetay->setValue(QStringLiteral("MIKTAR"), 12);
        // Ten significant digits hide binary rounding noise, so that a product such as 3 x 0.02
        // compares as "0.06".
        for (const char* a : {"BIRIMIIMIKTARI", "NETAGIRLIK", "BRUTAGIRLIK", "HACIM"})
            satir1 << QString::number(w->dtDetay->value(QLatin1String(a)).toDouble(), 'g', 10);
        satir1 << w->dtDetay->text(QStringLiteral("BIRIMII"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtDetay)) << w->dtDetay->lastError().toStdString();
        // The item's size from its physical details, shown with the line once saved.
        satir1 << w->dtDetay->text(QStringLiteral("EBAT")) << w->dtDetay->text(QStringLiteral("DIMENSION"));
        ASSERT_TRUE(w->dtDetay->append());
        w->dtDetay->setValue(QStringLiteral("STOKKODU"), QStringLiteral("A1"));
        // The other direction: 25992 kg gross at 3 kg each are 8664 KOLI, and at ratio 4 that is
        // 34656 AD.
        w->dtDetay->setValue(QStringLiteral("BRUTAGIRLIK"), 25992);
        for (const char* a : {"BIRIMIIMIKTARI", "MIKTAR"})
            satir2 << QString::number(w->dtDetay->value(QLatin1String(a)).toDouble(), 'g', 10);
        ASSERT_TRUE(kivra::db::postAlone(w->dtDetay));
        // 9 + 25992 = 26001 kg, read from the header right after the second line is posted and
        // without reopening the window.
        EXPECT_DOUBLE_EQ(w->dtProforma->value(QStringLiteral("TOPLAMBRUTAGIRLIK")).toDouble(), 26001.0);
        auto* arac = dmo_->form<TfrmKonteyner>();
        // The vehicle window opens from within aracSec, so its callback has to be registered
        // before that call.
        ui_->ekran(QStringLiteral("TfrmKonteyner"), [&](QDialog*) {
            ASSERT_TRUE(arac->liste()->locate(QStringLiteral("ARACKODU"), QStringLiteral("TIR")));
            // The test emits the grid's signal itself in place of a user activating the row; this
            // is what hands TIR back to the proforma.
            emit arac->izgara()->rowActivated(arac->liste()->currentRow());
        });
        w->aracSec();
        EXPECT_EQ(w->dtProforma->text(QStringLiteral("ARACTIPI")), QStringLiteral("TIR"));
        EXPECT_TRUE(kivra::db::postAlone(w->dtProforma));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(satir1, (QStringList{"3", "7.5", "9", "0.06", "KOLI", "20x30", "20x30 cm"}));
    EXPECT_EQ(satir2, (QStringList{"8664", "34656"}));
    // The load of 26001 kg is over the vehicle's 24,000, while 8667 KOLI x 0.02 = 173.34 m3 stay
    // under its 200. So the weight warning comes once and the volume warning not at all.
    EXPECT_EQ(ui_->gosterilenler.filter(satis::kYukYetmez).size(), 1);
    EXPECT_EQ(ui_->gosterilenler.filter(satis::kHacimYetmez).size(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT ARACTIPI FROM PROFORMA WHERE ID = %1").arg(id)).toString(),
              QStringLiteral("TIR"));
}

// The list's filters and its computed amounts: an export proforma carries no VAT; a domestic line of 100 at
// 18 % shows 18 and 118.
TEST_F(ProformaTest, ListFiltersAndAmounts)
{
    // The two proformas have equal lines, 10 x 10 = 100, so the difference in VAT can come only
    // from the export flag.
    const int yurtici = proformaYaz({{"A1", 10, 10}});
    const int ihracat = proformaYaz({{"A1", 10, 10}}, 1);
    // Each proforma gets a different mark, so the filters can be told apart: the export one is
    // converted, the domestic one is unconverted and has its tender won.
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
        // The order of the filters here is the order of the counts expected in sayilar: 2 for all,
        // then 1 for each of the others.
        for (F f : {F::Tumu, F::SipariseDonusmus, F::SipariseDonusmemis, F::KazanilanIhale}) {
            w->listele(f);
            sayilar << w->dtListe->rowCount();
        }
        // Back to the unfiltered list: the last filter left only the domestic proforma, and the
        // export one could not be located in it.
        w->listele(F::Tumu);
        for (int id : {yurtici, ihracat}) {
            ASSERT_TRUE(w->dtListe->locate(QStringLiteral("ID"), id));
            tutarlar += QStringLiteral("%1/%2/%3 ")
                            .arg(w->dtListe->value(QStringLiteral("TOPLAMTUTAR")).toDouble())
                            .arg(w->dtListe->value(QStringLiteral("KDVTUTARI")).toDouble())
                            .arg(w->dtListe->value(QStringLiteral("KDVLITOPLAMTUTAR")).toDouble());
            // dtSatir follows the current row of dtListe, so after locate it holds the lines of
            // that proforma. With one line each, line and header amounts must agree.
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
    // The space at the end belongs to the format, which adds one after each proforma.
    EXPECT_EQ(tutarlar, QStringLiteral("100/18/118 100/0/100 "));
    EXPECT_EQ(satirTutarlari, QStringLiteral("100/18/118 100/0/100 "));
    EXPECT_EQ(ihale, QStringLiteral("IH-7/Belediye"));
}

// The proforma windows as a user sees them.
TEST_F(ProformaTest, ProformaWindowsArePictured)
{
    const int id = proformaYaz({{"A1", 12, 10}, {"B1", 5, 4}});
    // Window class, picture name and entry mode. The proforma is opened in mode 2 on the record in
    // KayitID, the other two in mode 1.
    for (auto [sinif, ad, mod] :
         {std::tuple{"TfrmProforma", "proforma", 2}, std::tuple{"TfrmProformaListesi", "proforma-listesi", 1},
          std::tuple{"TfrmKonteyner", "konteyner", 1}}) {
        // Forms are fetched by class name here; qobject_cast gives null for a form that is not a
        // KivraForm, and the ASSERT stops before it is used.
        auto* w = qobject_cast<KivraForm*>(dmo_->formlar().instance(QLatin1String(sinif)));
        ASSERT_TRUE(w) << sinif;
        w->GirisModu = mod;
        w->KayitID = id;
        // One callback serves the three windows, and the casts inside pick the extra steps: the
        // list is expanded so that its lines are in the picture, and the proforma gets a second
        // picture of its lines page.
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
    // A second proforma that must not be opened. Its line is A1 and the wanted one's is B1, so the
    // item code read below also shows that the lines belong to the right record.
    proformaYaz({{"A1", 1, 1}});
    const int id = proformaYaz({{"B1", 2, 1}});
    sql(QStringLiteral("UPDATE PROFORMA SET SIPARIOLDU = 1 WHERE ID = %1").arg(id));
    kivra::db::DataSet ds;
    // Ordered by ID, row 0 is the notice of the new proforma and row 1 that of its conversion,
    // each linked through its own column.
    ds.setSelectSql(QStringLiteral("SELECT * FROM BILGILENDIRME WHERE PROFORMA_KAYIT = %1 OR "
                                   "PROFORMA_SIPARIS_OLDU_ID = %1 ORDER BY ID")
                        .arg(id));
    ds.setUpdateTable(QStringLiteral("BILGILENDIRME"));
    ASSERT_TRUE(ds.open());
    ASSERT_EQ(ds.rowCount(), 2);
    auto* w = dmo_->form<TfrmProforma>();
    for (int i = 0; i < 2; ++i) {
        QString acilan;
        // Registered anew in each round because it writes to acilan, which lives for one round
        // only.
        ui_->ekran(QStringLiteral("TfrmProforma"), [&](QDialog*) {
            acilan = w->dtProforma->text(QStringLiteral("ID")) + QLatin1Char('/') +
                     w->dtDetay->text(QStringLiteral("STOKKODU"));
        });
        // kaynagiAc takes no row number; it works on the dataset's current row.
        ASSERT_TRUE(ds.setCurrentRow(i));
        EXPECT_EQ(bildirim::kaynagiAc(&ds, bildirim::Kutu::Panel), bildirim::AcmaSonucu::Acildi);
        EXPECT_EQ(acilan, QStringLiteral("%1/B1").arg(id)) << ds.text(QStringLiteral("BILGI")).toStdString();
    }
}

// A proforma of three lines becomes one order of three lines through the list's conversion: each order line
// names its proforma line, the payment plan and the loading row go to the order (which keeps one loading
// row), the subscribers of event 156 are told once; a second conversion is refused with the warning.
TEST_F(ProformaTest, ThreeLineProformaBecomesOneOrder)
{
    abone(156);
    // A1 stands on two lines with different quantities, so an order line cannot be matched to its
    // proforma line by item code alone.
    const int id = proformaYaz({{"A1", 12, 10}, {"B1", 5, 4}, {"A1", 3, 10}});
    sql(QStringLiteral("UPDATE PROFORMADETAYLARI SET ITEMNO = '7', ITEMTANIMI = 'Kalem 7', TERMINTARIHI = "
                       "'2026-03-01' WHERE PROFORMAID = %1 AND STOKKODU = 'B1'")
            .arg(id));
    // The customer's approval is stored with a time of day; the order is expected to show the date
    // alone, 2026-02-03.
    sql(QStringLiteral("UPDATE PROFORMA SET YETKILI = 'Ali', KARGO = 'Hızlı', IHALEKAZANILDI = 1, "
                       "MUSTERIPROFORMAONATARIHI = '2026-02-03 10:00:00' WHERE ID = %1")
            .arg(id));
    for (int tutar : {100, 200})
        sql(QStringLiteral("INSERT INTO SIPARISODEMELERI (PROFORMAID, TARIH, PARABIRIMI, TUTAR) VALUES (%1, "
                           "'2026-04-01', 'TL', %2)")
                .arg(id)
                .arg(tutar));
    sql(QStringLiteral("INSERT INTO SIPARISYUKLEME (PROFORMAID, YUKLEMEYERI) VALUES (%1, 'Mersin')").arg(id));
    auto* w = dmo_->form<TfrmProformaListesi>();
    // One attempt at converting: the answer is queued before the window opens, because the
    // question comes up while proformaSecildi is running. The same form is used for every attempt,
    // so its entry mode is set again each time.
    const auto donustur = [&](QMessageBox::StandardButton cevap) {
        w->GirisModu = TfrmProformaListesi::Donusum;
        ui_->cevaplar = {cevap};
        ui_->ekran(QStringLiteral("TfrmProformaListesi"), [&](QDialog*) {
            ASSERT_TRUE(w->dtListe->locate(QStringLiteral("ID"), id));
            w->proformaSecildi(w->dtListe->currentRow());
        });
        dmo_->ui().showModal(w);
    };
    // Declining comes first, while there are no orders at all, so a count of 0 proves that nothing
    // was written.
    donustur(QMessageBox::No);
    EXPECT_EQ(w->SecimOK, 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARIS")), 0.0) << "declined: nothing written";
    donustur(QMessageBox::Yes);
    ASSERT_EQ(w->SecimOK, 1) << ui_->gosterilenler.join('\n').toStdString();
    const int siparis = w->SiparisID;
    // The copied fields are joined into one text, and a single NULL among them would empty all of
    // it. KAZANILANIHALE is the proforma's IHALEKAZANILDI, and 'no' means that the order carries
    // the proforma's number.
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT S.MUSTERIKODU || '/' || S.YETKILI || '/' || S.KARGO || '/' || "
                        "S.KAZANILANIHALE || '/' || S.ONAYTARIHI || '/' || S.SIPARISSICILNO || '/' || "
                        "IIF(S.PROFORMANO = P.PROFORMANO, 'no', '-') || '/' || S.PROFORMAID FROM SIPARIS S "
                        "JOIN PROFORMA P ON P.ID = S.PROFORMAID WHERE S.ID = %1")
                        .arg(siparis))
                  .toString(),
              QStringLiteral("C1/Ali/Hızlı/1/2026-02-03/P1/no/%1").arg(id));
    // PROFORMAID of an order line holds the id of the proforma line, not of the header. A line
    // with no match drops out of the join and shortens the list. COALESCE is needed because LIST
    // skips NULL values, so lines without an item number would vanish too.
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT LIST(L.STOKKODU || ':' || L.MIKTAR || ':' || COALESCE(L.ITEMNO, '') || "
                        "':' || IIF(L.PROFORMAID = D.ID, 'ok', '-'), ',') FROM (SELECT * FROM SIPARISLER "
                        "WHERE SIPARISID = %1 ORDER BY ID) L JOIN PROFORMADETAYLARI D ON D.ID = "
                        "L.PROFORMAID")
                        .arg(siparis))
                  .toString(),
              QStringLiteral("A1:12::ok,B1:5:7:ok,A1:3::ok"));
    // ITEMNO is compared as a number here, although '7' was stored as text on the proforma line.
    EXPECT_EQ(deger(QStringLiteral("SELECT TERMINTARIHI FROM SIPARISLER WHERE SIPARISID = %1 AND ITEMNO = 7")
                        .arg(siparis))
                  .toDate(),
              QDate(2026, 3, 1));
    // The payment rows stay linked to the proforma and gain the order's id, so both of them are
    // found under the pair.
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARISODEMELERI WHERE SIPARSID = %1 AND PROFORMAID = %2")
                 .arg(siparis)
                 .arg(id)),
        2.0);
    // LIST joins values with commas, so a second row with a loading place would show up behind
    // "Mersin".
    EXPECT_EQ(
        deger(
            QStringLiteral("SELECT LIST(YUKLEMEYERI) FROM SIPARISYUKLEME WHERE SIPARISID = %1").arg(siparis))
            .toString(),
        QStringLiteral("Mersin"))
        << "one loading row";
    EXPECT_EQ(sayi(QStringLiteral("SELECT SIPARIOLDU FROM PROFORMA WHERE ID = %1").arg(id)), 1.0);
    EXPECT_EQ(
        sayi(
            QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE PROFORMA_SIPARIS_OLDU_ID = %1").arg(id)),
        1.0);

    // Cleared so that the question asked during the successful conversion is not counted against
    // the refused one.
    ui_->temizle();
    donustur(QMessageBox::Yes);
    // SecimOK was 1 after the conversion before, so 0 also shows that the form does not keep its
    // old result.
    EXPECT_EQ(w->SecimOK, 0);
    EXPECT_EQ(ui_->gosterilenler.filter(proforma::kDahaOnceAktarildi).size(), 1);
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("soru:")).size(), 0) << "refused before the question";
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARIS")), 1.0);

    // What was shipped of an order line shows on its proforma line.
    sql(QStringLiteral(
        "INSERT INTO SIPARISGIDEN (ID, MUSTERIKODU, TARIH, ISLEM) VALUES (90, 'C1', '2026-03-02', "
        "'C')"));
    // Quantity 12 singles out the first of the two A1 lines. The shipment refers to it by its id
    // in SIPARISLERID.
    sql(QStringLiteral(
            "INSERT INTO SIPARISGIDENLER (SIPARISGIDENID, STOKKODU, BIRIM, MIKTAR, ISLEM, "
            "SIPARISLERID) SELECT 90, STOKKODU, BIRIM, 4, 'C', ID FROM SIPARISLER WHERE SIPARISID = %1 AND "
            "MIKTAR = 12")
            .arg(siparis));
    // Mode 1 opens the list for viewing, without the conversion of the attempts above.
    w->GirisModu = 1;
    QString sevk;
    ui_->ekran(QStringLiteral("TfrmProformaListesi"), [&](QDialog*) {
        ASSERT_TRUE(w->dtListe->locate(QStringLiteral("ID"), id));
        ASSERT_TRUE(w->dtSatir->first());
        sevk = QStringLiteral("%1/%2")
                   .arg(w->dtSatir->value(QStringLiteral("SEVKMIKTARI")).toDouble())
                   .arg(w->dtSatir->value(QStringLiteral("BAKIYEMIKTAR")).toDouble());
    });
    dmo_->ui().showModal(w);
    // 4 of 12 shipped leaves 8.
    EXPECT_EQ(sevk, QStringLiteral("4/8"));
}

// Quantities that are not whole and item numbers that are not numbers are refused before anything is
// written; a conversion that fails on the way leaves nothing behind, and the proforma can be converted
// again.
TEST_F(ProformaTest, RefusedOrFailedConversionLeavesNothing)
{
    abone(156);
    // Counts whole tables, not just what belongs to id, so it holds only as long as no conversion
    // in this test has succeeded. It covers the order, its lines, the proforma's mark, the notices
    // and the links of the payments.
    const auto hicbirSey = [&](int id) {
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARIS")), 0.0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARISLER")), 0.0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT SIPARIOLDU FROM PROFORMA WHERE ID = %1").arg(id)), 0.0);
        EXPECT_EQ(
            sayi(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE PROFORMA_SIPARIS_OLDU_ID IS NOT "
                                "NULL")),
            0.0);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARISODEMELERI WHERE SIPARSID IS NOT NULL")),
                  0.0);
    };
    QString hata;
    // The whole quantity stands on the first line and 12.5 on the second, so checking the first
    // line alone would not be enough.
    const int kesirli = proformaYaz({{"A1", 12, 1}, {"B1", 12.5, 1}});
    EXPECT_EQ(proforma::siparisOlustur(QStringLiteral("pData"), kesirli, QStringLiteral("P1"), &hata), 0);
    // Only the beginning is compared, which lets the message go on after the fixed text.
    EXPECT_TRUE(hata.startsWith(proforma::kKesirliMiktar)) << hata.toStdString();
    hicbirSey(kesirli);
    const int harfli = proformaYaz({{"A1", 12, 1}});
    sql(QStringLiteral("UPDATE PROFORMADETAYLARI SET ITEMNO = 'A7' WHERE PROFORMAID = %1").arg(harfli));
    EXPECT_EQ(proforma::siparisOlustur(QStringLiteral("pData"), harfli, QStringLiteral("P1"), &hata), 0);
    EXPECT_TRUE(hata.startsWith(proforma::kItemNoSayiDegil)) << hata.toStdString();
    hicbirSey(harfli);

    // The third order line is refused by the database after two were written.
    const int id = proformaYaz({{"A1", 1, 1}, {"A1", 2, 1}, {"B1", 3, 1}});
    // Gives the proforma a payment, so that a link to the failed order left behind would be seen
    // by hicbirSey.
    sql(QStringLiteral("INSERT INTO SIPARISODEMELERI (PROFORMAID, TARIH, PARABIRIMI, TUTAR) VALUES (%1, "
                       "'2026-04-01', 'TL', 5)")
            .arg(id));
    sql(QStringLiteral("CREATE EXCEPTION E_DENEME_B1 'B1 olmaz'"));
    // The trigger rejects B1 alone: both A1 lines pass and the third insert raises the exception,
    // when the order header and two lines have already been written.
    sql(QStringLiteral(
        "CREATE TRIGGER DENEME_B1 FOR SIPARISLER BEFORE INSERT AS BEGIN IF (NEW.STOKKODU = 'B1') THEN "
        "EXCEPTION E_DENEME_B1; END"));
    EXPECT_EQ(proforma::siparisOlustur(QStringLiteral("pData"), id, QStringLiteral("P1"), &hata), 0);
    // The database's own text has to reach the caller through hata.
    EXPECT_TRUE(hata.contains(QStringLiteral("B1 olmaz"))) << hata.toStdString();
    hicbirSey(id);
    // With the trigger gone the same proforma converts, which shows that the failed attempt did
    // not leave it marked or half converted.
    sql(QStringLiteral("DROP TRIGGER DENEME_B1"));
    EXPECT_GT(proforma::siparisOlustur(QStringLiteral("pData"), id, QStringLiteral("P1"), &hata), 0)
        << hata.toStdString();
}

// An order made from a proforma shows the proforma's tender row, edits it with "İhale Detaylarını
// Kaydet..", and the order list shows it; an order without a proforma has no tender row to type into.
TEST_F(ProformaTest, TheOrderShowsAndKeepsItsProformasTenderDetails)
{
    const int proforma = proformaYaz({{"A1", 10, 10}});
    // The tender row belongs to the proforma; the order reaches it only through its PROFORMAID.
    sql(QStringLiteral(
            "INSERT INTO PROFORMAIHALE (PROFORMAID, IHALENO, IHALEKURUMU) VALUES (%1, 'IH-7', 'Belediye')")
            .arg(proforma));
    const int siparis = yeniId("GEN_SIPARIS_ID");
    const int yalniz = yeniId("GEN_SIPARIS_ID");
    sql(QStringLiteral("INSERT INTO SIPARIS (ID, MUSTERIKODU, SIPARISTARIHI, PROFORMAID) VALUES (%1, 'C1', "
                       "'2026-02-02', %2)")
            .arg(siparis)
            .arg(proforma));
    sql(QStringLiteral("INSERT INTO SIPARIS (ID, MUSTERIKODU, SIPARISTARIHI) VALUES (%1, 'C1', '2026-02-03')")
            .arg(yalniz));
    auto* f = dmo_->form<TfrmSiparis>();
    f->GirisModu = 2;
    f->KayitID = siparis;
    // Finds the page by its title, so the test does not depend on the order of the tabs. It gives
    // -1 when there is no such page, which the callback checks before using the index.
    const auto ihaleSayfasi = [&] {
        for (int i = 0; i < f->sayfalar->count(); ++i)
            if (f->sayfalar->tabText(i) == QStringLiteral("İhale Detayları")) return i;
        return -1;
    };
    ui_->ekran(QStringLiteral("TfrmSiparis"), [&](QDialog*) {
        ASSERT_GE(ihaleSayfasi(), 0);
        f->sayfalar->setCurrentIndex(ihaleSayfasi());
        EXPECT_EQ(f->dtIhale->text(QStringLiteral("IHALENO")), QStringLiteral("IH-7"));
        ASSERT_TRUE(f->dtIhale->edit());
        f->dtIhale->setValue(QStringLiteral("IHALESONUCU"), QStringLiteral("Kazanıldı"));
        f->ihaleKaydet();
        // Leaving edit mode is the sign that the save went through; a refused save would keep the
        // row in editing.
        EXPECT_FALSE(f->dtIhale->isEditing()) << f->dtIhale->lastError().toStdString();
        // The order without a proforma: nothing to show, no row started.
        f->sayfalar->setCurrentIndex(0);
        // The order is changed while another page is in front, so the tender page is entered
        // afresh for the order without a proforma.
        ASSERT_TRUE(f->dtSiparis->locate(QStringLiteral("ID"), yalniz));
        f->sayfalar->setCurrentIndex(ihaleSayfasi());
        EXPECT_EQ(f->dtIhale->rowCount(), 0);
        EXPECT_FALSE(f->dtIhale->isEditing());
    });
    dmo_->ui().showModal(f);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT IHALESONUCU FROM PROFORMAIHALE WHERE PROFORMAID = %1").arg(proforma))
            .toString(),
        QStringLiteral("Kazanıldı"));
    // Still one row: the edit updated the existing one, and visiting the order without a proforma
    // added none.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PROFORMAIHALE")).toInt(), 1);
    // The order list's tender columns, in the one query of the lists.
    QSqlQuery q(dmo_->pData());
    // The condition is placed in the query by the caller and names the order table by its alias S.
    ASSERT_TRUE(q.exec(satis::baslikSorgusu(QStringLiteral("S.ID IN (%1, %2)").arg(siparis).arg(yalniz))));
    QStringList ihaleler;
    while (q.next())
        ihaleler << q.value(QStringLiteral("IHALENO")).toString() + QLatin1Char('/') +
                        q.value(QStringLiteral("IHALESONUCU")).toString();
    // The order without a proforma must stay in the result with empty tender columns, giving "/".
    // The comparison also counts on the query returning the order with the proforma first.
    EXPECT_EQ(ihaleler, (QStringList{QStringLiteral("IH-7/Kazanıldı"), QStringLiteral("/")}));
}
