#include "UretimTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "production/TfrmUretimler.h"
#include "shell/KivraForm.h"

#include <QTabWidget>

// Each production window as a user sees it, with a few rows of data.
TEST_F(UretimTest, ProductionWindowsArePictured)
{
    // The recipe comes before the SQL list below, because the OPERASYONLISTESI insert selects its
    // URETIMID from URETIMRECETESI and would add no row without one.
    const int p = recete(QStringLiteral("A1"), 2, 0, QStringLiteral("Pompa"), QStringLiteral("D1"));
    satir(p, QStringLiteral("A2"), 4);
    satir(p, QStringLiteral("A3"), 6);
    // Parents stand before their children: the operation KES, the type with ID 1 and the
    // production with ID 1 are named by later rows.
    for (const char* s :
         {"INSERT INTO OPERASYONTANIM VALUES ('KES', 'Kesim')",
          "INSERT INTO URETIMPERMALIYETTANIM VALUES ('USTA', 'Usta İşçilik', 12.5)",
          "INSERT INTO OPERASYONLISTESI (URETIMID, OPERASYONKODU, MIKTAR) SELECT ID, 'KES', 120 FROM "
          "URETIMRECETESI",
          "INSERT INTO URUNTIPLERI (ID, URUNTIPI) VALUES (1, 'Pompa')",
          "INSERT INTO ARAKONTROLTANIM (KONTROLGRUBU, GRUPKODU, GRUPTANIMI, URUNTIPI) VALUES ('Boyut', "
          "'B-1', "
          "'Gövde Ölçüleri', 'Pompa')",
          "INSERT INTO URUNTIPPROSESLERI (SIRANO, PROSES, URUNTIPID) VALUES (1, 'Kesim ve Büküm', 1)",
          "INSERT INTO URETIM (ID, LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR, DEPOKODU, NETSURE) VALUES (1, "
          "'UR-0001', "
          "'2026-03-02', 'A1', 'AD', 20, 'D1', 90)",
          "INSERT INTO URETIMMALZEMELERI (URETIMID, STOKKODU, BIRIM, MIKTAR, DEPOKODU) VALUES (1, 'A2', "
          "'AD', 40, "
          "'D1')",
          "INSERT INTO URETIMOPERASYON (URETIMID, OPERASYONKODU, SAATLIKKAPASITE, HEDEFSURE, "
          "GERCEKLESENSURE, "
          "MIKTAR) VALUES (1, 'KES', 120, 10, 12, 20)"})
        sql(QString::fromUtf8(s));
    // Each class name is paired with the entry mode its window is opened in.
    for (const auto& [sinif, mod] :
         {std::pair{"TfrmUretimRecetesi", 0}, std::pair{"TfrmReceteListesi", 0},
          std::pair{"TfrmUrunListesi", 0}, std::pair{"TfrmOperasyonListesi", 1},
          std::pair{"TfrmUretimMaliyetTanim", 1}, std::pair{"TfrmHurdaTanimi", 1},
          std::pair{"TfrmDurusListesi", 1}, std::pair{"TfrmLotNo", 0}, std::pair{"TfrmAraKontrolTanim", 0},
          std::pair{"TfrmSonKontrolTanimlari", 0}, std::pair{"TfrmAraForm", 0}, std::pair{"TfrmPlanListe", 0},
          std::pair{"TfrmPlanlama", 0}, std::pair{"TfrmUretimler", 2}, std::pair{"TfrmUretimRaporu", 0}}) {
        // The lookup goes by name, so a class that is not registered or is no KivraForm ends the
        // test here with its name.
        auto* w = qobject_cast<KivraForm*>(dmo_->formlar().instance(QLatin1String(sinif)));
        ASSERT_TRUE(w) << sinif;
        w->GirisModu = mod;
        ui_->ekran(QLatin1String(sinif),
                   [&](QDialog*) { ekranVeGoruntusu(w, (QByteArray("uretim-") + sinif).constData(), 150); });
        dmo_->ui().showModal(w);
    }
}

// The production header as it is typed: every group of the header tab, then the operations with their
// efficiency.
TEST_F(UretimTest, ProductionHeaderIsPictured)
{
    recete(QStringLiteral("A1"), 2, 0, {}, QStringLiteral("D1"));
    sql(QStringLiteral("INSERT INTO OPERASYONTANIM VALUES ('KES', 'Kesim')"));
    sql(QStringLiteral("INSERT INTO URETIM (ID, LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR) VALUES (1, 'UR-0001', "
                       "'2026-03-02', 'A1', 'AD', 20)"));
    // The target fits the other columns: 20 pieces at 120 an hour take 10 minutes, against 12
    // actually spent.
    sql(QStringLiteral("INSERT INTO URETIMOPERASYON (URETIMID, OPERASYONKODU, SAATLIKKAPASITE, HEDEFSURE, "
                       "GERCEKLESENSURE, MIKTAR) VALUES (1, 'KES', 120, 10, 12, 20)"));
    auto* w = dmo_->form<TfrmUretimler>();
    w->GirisModu = TfrmUretimler::StokIcin;
    ui_->ekran(QStringLiteral("TfrmUretimler"), [&](QDialog*) {
        auto* sekmeler = w->sekmeler;
        // The operations are pictured before append(), while the stored production is still the
        // current record; a new record has no operations to show.
        sekmeler->setCurrentIndex(3);
        ekranVeGoruntusu(w, "uretim-TfrmUretimler-operasyon", 150);
        auto* ds = w->dtUretim;
        ASSERT_TRUE(ds->append());
        sekmeler->setCurrentIndex(0);
        ekranVeGoruntusu(w, "uretim-TfrmUretimler-baslik", 150);
        // Drops the unsaved record, so the window does not close with an insert pending.
        ds->cancel();
    });
    dmo_->ui().showModal(w);
}
