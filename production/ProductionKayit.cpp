/*
 * Registers the production side with the shell: window factories by name, then numeric form codes
 * that point to those names, then buttons in the parameter menu that point to the codes. The
 * narrower areas, such as costing and requirement plans, add their own entries through the
 * functions called at the end. Names and codes are the only link between the three steps, so a
 * change to one has to be carried through the others.
 */
#include "ProductionKayit.h"
#include "AgacReceteKayit.h"
#include "CalismaIhtiyaciKayit.h"
#include "GunPlaniKayit.h"
#include "IhtiyacPlaniKayit.h"
#include "MaliyetKayit.h"
#include "PlanlamaKayit.h"
#include "TfrmAraForm.h"
#include "TfrmAraKontrolTanim.h"
#include "TfrmDurusListesi.h"
#include "TfrmHurdaTanimi.h"
#include "TfrmLotNo.h"
#include "TfrmOperasyonListesi.h"
#include "TfrmPlanListe.h"
#include "TfrmPlanlama.h"
#include "TfrmReceteListesi.h"
#include "TfrmSonKontrolTanimlari.h"
#include "TfrmUretimMaliyetTanim.h"
#include "TfrmUretimRecetesi.h"
#include "TfrmUrunListesi.h"
#include "UretimKayitlari.h"

#include "shell/AltSistemKaydi.h"

void uretimKaydet(AltSistemKaydi& k)
{
    auto& p = k.pencereler;
    p.add(QStringLiteral("TfrmOperasyonListesi"), [] { return new TfrmOperasyonListesi; });
    p.add(QStringLiteral("TfrmDurusListesi"), [] { return new TfrmDurusListesi; });
    p.add(QStringLiteral("TfrmHurdaTanimi"), [] { return new TfrmHurdaTanimi; });
    p.add(QStringLiteral("TfrmUretimMaliyetTanim"), [] { return new TfrmUretimMaliyetTanim; });
    p.add(QStringLiteral("TfrmLotNo"), [] { return new TfrmLotNo; });
    p.add(QStringLiteral("TfrmUrunListesi"), [] { return new TfrmUrunListesi; });
    p.add(QStringLiteral("TfrmAraKontrolTanim"), [] { return new TfrmAraKontrolTanim; });
    p.add(QStringLiteral("TfrmSonKontrolTanimlari"), [] { return new TfrmSonKontrolTanimlari; });
    p.add(QStringLiteral("TfrmAraForm"), [] { return new TfrmAraForm; });
    p.add(QStringLiteral("TfrmUretimRecetesi"), [] { return new TfrmUretimRecetesi; });
    p.add(QStringLiteral("TfrmReceteListesi"), [] { return new TfrmReceteListesi; });
    p.add(QStringLiteral("TfrmPlanListe"), [] { return new TfrmPlanListe; });
    p.add(QStringLiteral("TfrmPlanlama"), [] { return new TfrmPlanlama; });
    uretimKayitlariniKaydet(k);

    // A code may name a window whose factory is not added above: TfrmKesinPlanlama, code 450, is
    // added by planlamaKaydet() further down.
    auto& t = k.formKodlari;
    t.ekle(400, "TfrmPlanlama");
    t.ekle(410, "TfrmPlanListe");
    t.ekle(420, "TfrmMalzemePlani");
    // The braces hold starting values for properties of the window, here GirisModu 0.
    t.ekle(430, "TfrmMalzemeRaporu", {{"GirisModu", 0}});
    t.ekle(440, "TfrmOngoruPlan");
    t.ekle(450, "TfrmKesinPlanlama");
    t.ekle(455, "TfrmYariMamulPlanlama");
    t.ekle(460, "TfrmSevkiyatPlani", {{"GirisModu", 0}});
    t.ekle(465, "TfrmYariMamulPlani", {{"GirisModu", 0}});
    t.ekle(470, "TfrmSinirliPlan");
    t.ekle(1810, "TfrmAraKontrolTanim");
    t.ekle(1820, "TfrmSonKontrolTanimlari");
    t.ekle(1825, "TfrmAraForm");
    // One window under two codes: 1900 opens it with GirisModu 1 and 1901 with GirisModu 2, so
    // each entry can be addressed separately.
    t.ekle(1900, "TfrmUretimler", {{"GirisModu", 1}});
    t.ekle(1901, "TfrmUretimler", {{"GirisModu", 2}});
    t.ekle(1910, "TfrmUretimRecetesi", {{"GirisModu", 0}});
    t.ekle(1911, "TfrmReceteListesi");
    t.ekle(1920, "TfrmUretimRaporu");
    t.ekle(1980, "TfrmBirimMaliyet");
    t.ekle(1990, "TfrmSatisMaliyet");
    t.katalog(10030, "Lot No/Sarj No/Seri No Listesi", 1900); // the batch picker, opened by name only
    t.katalog(10062, "Ürün Kalemlerinin Listesi", 1910);      // the recipe picker, opened by name only

    // Production's parameters in the shell's parameter menu: the working times first, the control
    // criteria after the commercial side's.
    auto& parametreler = k.serit
                             .grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"),
                                   QStringLiteral("Servis Yönetimi"), 10)
                             .altMenu(QStringLiteral("mParametreler"), QStringLiteral("Parametreler"), 40);
    parametreler.yer(5).dugme(QStringLiteral("Çalışma ve Dinlenme Zamanları"), 1831, 1831);
    // The numbers are the form codes entered above, so 1810 leads to TfrmAraKontrolTanim.
    parametreler.yer(20)
        .dugme(QStringLiteral("Ara Kontrol Kriterleri"), 1810, 1810)
        .dugme(QStringLiteral("Son Kontrol Kriterleri"), 1820, 1820)
        .dugme(QStringLiteral("Giriş Kalite Sonuç Parametreleri"), 1825, 1825);
    maliyetKaydet(k);
    ihtiyacPlaniKaydet(k);
    gunPlaniKaydet(k);
    calismaIhtiyaciKaydet(k);
    planlamaKaydet(k);
    agacReceteKaydet(k);
}
