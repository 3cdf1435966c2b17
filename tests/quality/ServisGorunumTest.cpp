/*
 * Loads one linked set of rows for customer C1 into the return, survey and service tables, then
 * opens eleven windows in turn over them. Each opened window goes to ekranVeGoruntusu under the
 * name "servis-" plus its class name, so a renamed class also renames its picture.
 */
#include "MusteriTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "platform/db/DataSet.h"

// Each window of returns, surveys and service as a user sees it, with a row of data.
TEST_F(MusteriTest, ReturnSurveyAndServiceWindowsArePictured)
{
    // Parents come before the rows that name them: the return's detail carries IADEID 1, the
    // survey question ANKETID 1 and the plan row SERVISID 1. The returned 10 pieces are split into
    // 6 and 4.
    for (const char* s :
         {"INSERT INTO MUSTERIIADE (ID, MUSTERIKODU, TARIH, EVRAKNO) VALUES (1, 'C1', '2026-03-02', 'IR-1')",
          "INSERT INTO MUSTERIIADEDETAY (IADEID, STOKKODU, TARIH, MIKTAR, BIRIM, BIRIMFIYAT, CARIKODU, "
          "HATAKODU, "
          "STOKTESLIM, HURDA, DEPOKODU, DEGERLENDIRME) VALUES (1, 'A1', '2026-03-02', 10, 'AD', 2.5, 'C1', "
          "'H1', 6, "
          "4, 'D1', 'Yüzey çizik, ayıklandı')",
          "INSERT INTO ANKETGRUPLARI VALUES ('G1', 'Memnuniyet', 0)",
          "INSERT INTO ANKETMUSTERI (ID, MUSTERIKODU, TARIH, ANKETGRUPKODU, KAYITSICILNO) VALUES (1, 'C1', "
          "'2026-02-01', 'G1', 'P1')",
          "INSERT INTO ANKETMUSTERISORULARI (ANKETID, SIRANO, SORU, SONUC) VALUES (1, 1, 'Teslimat zamanında "
          "mı?', 4)",
          "INSERT INTO URUNTIPLERI (URUNTIPI) VALUES ('Kompresör')",
          "INSERT INTO SERVISMAKINALARI (ID, MAKINAKODU, MAKINATANIMI, SERINO, MUSTERIKODU, URUNTIPI, "
          "SERVISUCRETI, "
          "PARABIRIMI, AYLIKSERVIS, IL, ILCE) VALUES (1, 'KMP-01', 'Vidalı Kompresör', 'SN-1', 'C1', "
          "'Kompresör', "
          "100, 'TL', 1, 'İzmir', 'Bornova')",
          "INSERT INTO SERVISPLANI (SERVISID, YIL, AY, PLANTARIHI, MUSTERIKODU, SERINO) VALUES (1, 2026, "
          "'Ocak', "
          "'2026-01-15', 'C1', 'SN-1')",
          "INSERT INTO SERVISARIZATALEP (MUSTERIKODU, SERINO, MUDAHALEZAMANI, ARIZASERVISUCRETI, PARABIRIMI, "
          "ONCELIK) VALUES ('C1', 'SN-1', '2026-03-01', 50, 'TL', 'Yüksek')"})
        sql(QString::fromUtf8(s));
    // Set ahead of the loop, whose callback is the same for all windows and passes no customer.
    dmo_->formlar()
        .instance(QStringLiteral("TfrmServisListesi"))
        ->setProperty("MusteriKodu", QStringLiteral("C1"));
    for (const char* sinif :
         {"TfrmMusteriIadeAnaliz", "TfrmMusteriIadeListesi", "TfrmMusteriKumulatif", "TfrmMusIadeHataTanim",
          "TfrmMusteriAnketi", "TfrmAnketSonuclari", "TfrmServisMakinalari", "TfrmServisPlanlama",
          "TfrmPeriyodik", "TfrmArizaTalep", "TfrmServisListesi"}) {
        goster<KivraForm>(QLatin1String(sinif), 1, [&](KivraForm* w) {
            // The joined QByteArray lives until the call ends, so the pointer from constData()
            // stays valid inside it.
            ekranVeGoruntusu(w, (QByteArray("servis-") + sinif).constData(), 150);
        });
    }
}
