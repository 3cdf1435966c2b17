#include "UretimTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "shell/KivraForm.h"

// Each production window as a user sees it, with a few rows of data.
TEST_F(UretimTest, ProductionWindowsArePictured)
{
    const int p = recete(QStringLiteral("A1"), 2, 0, QStringLiteral("Pompa"), QStringLiteral("D1"));
    satir(p, QStringLiteral("A2"), 4);
    satir(p, QStringLiteral("A3"), 6);
    for (const char* s :
         {"INSERT INTO OPERASYONTANIM VALUES ('KES', 'Kesim')",
          "INSERT INTO URETIMPERMALIYETTANIM VALUES ('USTA', 'Usta İşçilik', 12.5)",
          "INSERT INTO OPERASYONLISTESI (URETIMID, OPERASYONKODU, MIKTAR) SELECT ID, 'KES', 120 FROM "
          "URETIMRECETESI",
          "INSERT INTO URUNTIPLERI (ID, URUNTIPI) VALUES (1, 'Pompa')",
          "INSERT INTO ARAKONTROLTANIM (KONTROLGRUBU, GRUPKODU, GRUPTANIMI, URUNTIPI) VALUES ('Boyut', "
          "'B-1', "
          "'Gövde Ölçüleri', 'Pompa')",
          "INSERT INTO URUNTIPPROSESLERI (SIRANO, PROSES, URUNTIPID) VALUES (1, 'Kesim ve Büküm', 1)"})
        sql(QString::fromUtf8(s));
    for (const auto& [sinif, mod] :
         {std::pair{"TfrmUretimRecetesi", 0}, std::pair{"TfrmReceteListesi", 0},
          std::pair{"TfrmUrunListesi", 0}, std::pair{"TfrmOperasyonListesi", 1},
          std::pair{"TfrmUretimMaliyetTanim", 1}, std::pair{"TfrmHurdaTanimi", 1},
          std::pair{"TfrmDurusListesi", 1}, std::pair{"TfrmLotNo", 0}, std::pair{"TfrmAraKontrolTanim", 0},
          std::pair{"TfrmSonKontrolTanimlari", 0}, std::pair{"TfrmAraForm", 0}, std::pair{"TfrmPlanListe", 0},
          std::pair{"TfrmPlanlama", 0}}) {
        auto* w = qobject_cast<KivraForm*>(dmo_->formlar().instance(QLatin1String(sinif)));
        ASSERT_TRUE(w) << sinif;
        w->GirisModu = mod;
        ui_->ekran(QLatin1String(sinif),
                   [&](QDialog*) { ekranVeGoruntusu(w, (QByteArray("uretim-") + sinif).constData(), 150); });
        dmo_->ui().showModal(w);
    }
}
