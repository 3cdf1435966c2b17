/*
 * Hands the equipment and calibration windows over to the shell's subsystem record, pairing a
 * class name with a lambda that creates the window. The lambdas only hold the `new` expression, so
 * a window comes into being when its lambda is called. Two list windows used for picking are also
 * entered in the form code catalogue under a Turkish title.
 */
#include "QualityKayit.h"
#include "TfrmBakimArizaListesi.h"
#include "TfrmBakimPlanlama.h"
#include "TfrmBakimTalebi.h"
#include "TfrmCihazListesi.h"
#include "TfrmKalCihazKarti.h"
#include "TfrmKalCihazRapor.h"
#include "TfrmKalDeger.h"
#include "TfrmKalibrasyonCihazTipleri.h"
#include "TfrmKalibrasyonRaporListesi.h"
#include "TfrmMakOpListe.h"
#include "TfrmMakinaKarti.h"
#include "TfrmMakinaListesi.h"
#include "TfrmMakinaTumListesi.h"
#include "TfrmProsesParametre.h"

#include "shell/AltSistemKaydi.h"

void ekipmanKaydet(AltSistemKaydi& k)
{
    // The name is plain text that the compiler does not compare with the class in the lambda, so a
    // misspelt name still builds.
    k.pencereler.add(QStringLiteral("TfrmMakinaKarti"), [] { return new TfrmMakinaKarti; });
    k.pencereler.add(QStringLiteral("TfrmMakinaTumListesi"), [] { return new TfrmMakinaTumListesi; });
    k.pencereler.add(QStringLiteral("TfrmMakinaListesi"), [] { return new TfrmMakinaListesi; });
    k.pencereler.add(QStringLiteral("TfrmMakOpListe"), [] { return new TfrmMakOpListe; });
    k.pencereler.add(QStringLiteral("TfrmProsesParametre"), [] { return new TfrmProsesParametre; });
    k.pencereler.add(QStringLiteral("TfrmBakimPlanlama"), [] { return new TfrmBakimPlanlama; });
    k.pencereler.add(QStringLiteral("TfrmBakimTalebi"), [] { return new TfrmBakimTalebi; });
    k.pencereler.add(QStringLiteral("TfrmBakimArizaListesi"), [] { return new TfrmBakimArizaListesi; });
    k.pencereler.add(QStringLiteral("TfrmKalCihazKarti"), [] { return new TfrmKalCihazKarti; });
    k.pencereler.add(QStringLiteral("TfrmKalCihazRapor"), [] { return new TfrmKalCihazRapor; });
    k.pencereler.add(QStringLiteral("TfrmKalibrasyonCihazTipleri"),
                     [] { return new TfrmKalibrasyonCihazTipleri; });
    k.pencereler.add(QStringLiteral("TfrmKalDeger"), [] { return new TfrmKalDeger; });
    k.pencereler.add(QStringLiteral("TfrmKalibrasyonRaporListesi"),
                     [] { return new TfrmKalibrasyonRaporListesi; });
    k.pencereler.add(QStringLiteral("TfrmCihazListesi"), [] { return new TfrmCihazListesi; });
    // The form code comes from the class constant, so catalogue and class cannot drift apart; only
    // the title and the number are written here.
    k.formKodlari.katalog(TfrmCihazListesi::FormKodu, "Cihaz Kart Listesi (Seçim)", 1500);
    k.formKodlari.katalog(TfrmMakinaListesi::FormKodu, "Makina Listesi (Seçim)", 1400);
}
