/*
 * Registers the quality windows with the shell in three steps: factories by class name, form codes
 * that map a number to such a name with its entry fields, and ribbon buttons that refer to the
 * numbers. The class name ties the first two steps together and the form code the last two, so a
 * rename or a new number has to be carried through each table. The equipment, corrective-action
 * flow and complaint parts add their own entries through separate functions called from here.
 */
#include "QualityKayit.h"
#include "KaliteParametreleri.h"
#include "TfrmAnketSonuclari.h"
#include "TfrmArizaTalep.h"
#include "TfrmDOFKayitParametre.h"
#include "TfrmDuzelticiFaaliyet.h"
#include "TfrmDuzelticiServis.h"
#include "TfrmDuzelticiTakibi.h"
#include "TfrmDuzelticiVeriAnalizi.h"
#include "TfrmHizmet_Tanim.h"
#include "TfrmKazaParametreListeleri.h"
#include "TfrmMusIadeHataTanim.h"
#include "TfrmMusteriAnketi.h"
#include "TfrmMusteriIadeAnaliz.h"
#include "TfrmMusteriIadeListesi.h"
#include "TfrmMusteriKayitParametre.h"
#include "TfrmMusteriKumulatif.h"
#include "TfrmOlayListesi.h"
#include "TfrmPeriyodik.h"
#include "TfrmServisGirisleri.h"
#include "TfrmServisListesi.h"
#include "TfrmServisMakinalari.h"
#include "TfrmServisPlanlama.h"

#include "shell/AltSistemKaydi.h"

// Fills the registration object handed in by the shell. Windows are stored as factories, so
// nothing is constructed here; a window comes into being when its factory is called.
void kaliteKaydet(AltSistemKaydi& k)
{
    // The parameter pages are optional in the registration object, so a null pointer skips them
    // and the rest is still registered.
    if (k.parametreSayfalari) kaliteParametreSayfalariniKaydet(*k.parametreSayfalari);
    k.pencereler.add(QStringLiteral("TfrmDuzelticiServis"), [] { return new TfrmDuzelticiServis; });
    k.pencereler.add(QStringLiteral("TfrmDuzelticiFaaliyet"), [] { return new TfrmDuzelticiFaaliyet; });
    k.pencereler.add(QStringLiteral("TfrmDuzelticiTakibi"), [] { return new TfrmDuzelticiTakibi; });
    k.pencereler.add(QStringLiteral("TfrmDuzelticiVeriAnalizi"), [] { return new TfrmDuzelticiVeriAnalizi; });
    k.pencereler.add(QStringLiteral("TfrmServisGirisleri"), [] { return new TfrmServisGirisleri; });
    k.pencereler.add(QStringLiteral("TfrmHizmet_Tanim"), [] { return new TfrmHizmet_Tanim; });
    k.pencereler.add(QStringLiteral("TfrmKazaParametreListeleri"),
                     [] { return new TfrmKazaParametreListeleri; });
    k.pencereler.add(QStringLiteral("TfrmOlayListesi"), [] { return new TfrmOlayListesi; });
    k.pencereler.add(QStringLiteral("TfrmDOFKayitParametre"), [] { return new TfrmDOFKayitParametre; });
    k.pencereler.add(QStringLiteral("TfrmMusteriKayitParametre"),
                     [] { return new TfrmMusteriKayitParametre; });
    k.pencereler.add(QStringLiteral("TfrmMusteriIadeAnaliz"), [] { return new TfrmMusteriIadeAnaliz; });
    k.pencereler.add(QStringLiteral("TfrmMusteriIadeListesi"), [] { return new TfrmMusteriIadeListesi; });
    k.pencereler.add(QStringLiteral("TfrmMusteriKumulatif"), [] { return new TfrmMusteriKumulatif; });
    k.pencereler.add(QStringLiteral("TfrmMusIadeHataTanim"), [] { return new TfrmMusIadeHataTanim; });
    k.pencereler.add(QStringLiteral("TfrmMusteriAnketi"), [] { return new TfrmMusteriAnketi; });
    k.pencereler.add(QStringLiteral("TfrmAnketSonuclari"), [] { return new TfrmAnketSonuclari; });
    k.pencereler.add(QStringLiteral("TfrmServisMakinalari"), [] { return new TfrmServisMakinalari; });
    k.pencereler.add(QStringLiteral("TfrmServisPlanlama"), [] { return new TfrmServisPlanlama; });
    k.pencereler.add(QStringLiteral("TfrmServisListesi"), [] { return new TfrmServisListesi; });
    k.pencereler.add(QStringLiteral("TfrmPeriyodik"), [] { return new TfrmPeriyodik; });
    k.pencereler.add(QStringLiteral("TfrmArizaTalep"), [] { return new TfrmArizaTalep; });
    // The form codes below also name windows such as TfrmMakinaKarti and TfrmKalCihazKarti, which
    // have no factory in the list above. They belong to the machines and measuring devices that
    // ekipmanKaydet stands for.
    ekipmanKaydet(k);
    dofAkisKaydet(k);
    sikayetKaydet(k);

    auto& t = k.formKodlari;
    // One class can stand behind several codes, told apart by GirisModu: TfrmDuzelticiServis opens
    // with 10 for code 150, 4 for 1220, 5 for 1230, 6 for 1240 and 9 for 2740. The mode selects
    // the list, so two codes with the same mode would show the same one.
    t.ekle(150, "TfrmDuzelticiServis", {{"GirisModu", 10}});
    t.ekle(900, "TfrmArizaTalep");
    t.ekle(910, "TfrmPeriyodik");
    t.ekle(920, "TfrmServisPlanlama");
    t.ekle(930, "TfrmServisMakinalari");
    t.katalog(10050, "Servis Plan Listesi", 910); // the open-plan picker, opened by name only
    t.ekle(1200, "TfrmDuzelticiFaaliyet", {{"GirisModu", 1}});
    t.ekle(1210, "TfrmDuzelticiTakibi");
    t.ekle(1220, "TfrmDuzelticiServis", {{"GirisModu", 4}});
    t.ekle(1230, "TfrmDuzelticiServis", {{"GirisModu", 5}});
    t.ekle(1240, "TfrmDuzelticiServis", {{"GirisModu", 6}});
    t.ekle(1250, "TfrmDuzelticiVeriAnalizi");
    // The chained katalog call adds a title and a second form code to the entry just made; here
    // 1200, the code of the corrective action registered above.
    t.ekle(1255, "TfrmDOFKayitParametre").katalog("DÖF Kayıt Yetkilendirme", 1200);
    // This entry sets KayitID instead of GirisModu: the braces name whichever entry field the
    // window is to receive.
    t.ekle(1400, "TfrmMakinaKarti", {{"KayitID", -1}});
    t.ekle(1405, "TfrmMakinaTumListesi");
    t.ekle(1410, "TfrmBakimPlanlama");
    t.ekle(1420, "TfrmBakimTalebi", {{"GirisModu", 1}});
    t.ekle(1430, "TfrmBakimArizaListesi");
    t.ekle(1440, "TfrmProsesParametre", {{"GirisModu", 1}}).katalog("Proses Parametre Tanımları", 1400);
    t.ekle(1500, "TfrmKalCihazKarti");
    t.ekle(1510, "TfrmKalCihazRapor");
    t.ekle(1520, "TfrmKalibrasyonCihazTipleri", {{"GirisModu", 1}});
    t.ekle(1530, "TfrmKalDeger");
    t.ekle(1540, "TfrmKalibrasyonRaporListesi");
    t.ekle(1700, "TfrmAnketSonuclari");
    t.ekle(1710, "TfrmMusteriAnketi");
    // The two codes open the same window in different modes, 2300 with mode 2 and 2310 with mode
    // 1. Exchanging the modes would exchange what the codes show.
    t.ekle(2300, "TfrmHizmet_Tanim", {{"GirisModu", 2}});
    t.ekle(2310, "TfrmHizmet_Tanim", {{"GirisModu", 1}});
    t.ekle(2512, "TfrmServisGirisleri", {{"GirisModu", 1}}).katalog("Lokasyon Tanımları", 2510);
    // Has no button in the ribbon built below, and neither have 150 and 2512, so a search through
    // the buttons does not find these codes.
    t.ekle(2740, "TfrmDuzelticiServis", {{"GirisModu", 9}});
    t.ekle(3300, "TfrmOlayListesi", {{"GirisModu", 1}});
    t.ekle(3301, "TfrmOlayListesi", {{"GirisModu", 2}});
    t.ekle(5001, "TfrmMusteriIadeAnaliz", {{"GirisModu", 1}});
    t.ekle(5002, "TfrmMusteriIadeListesi");
    t.ekle(5003, "TfrmMusteriKumulatif");
    t.ekle(5004, "TfrmMusIadeHataTanim", {{"GirisModu", 1}});
    // The code is registered here, but its button stands in the complaints menu that sikayetKaydet
    // builds. Both places must keep the number 22007.
    t.ekle(22007, "TfrmMusteriKayitParametre").katalog("Müşteri Şikayet Kayıt Yetkilendirme", 5004);

    auto& s = k.serit;
    // The calls chain downwards: a group on a tab, a submenu in it, then the submenu's buttons.
    // Each button carries a caption and two form codes, which are the same number throughout this
    // menu.
    s.grup(QStringLiteral("Kalite"), QStringLiteral("rDOFYonetimi"),
           QStringLiteral("Düzeltici Faaliyet Yönetimi"), 10)
        .altMenu(QStringLiteral("mDuzelticiVeOnleyiciFaaliyetYonetimi"),
                 QStringLiteral("Düzeltici ve Önleyici Faaliyet Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Yeni Düzeltici Önleyici Faaliyet"), 1200, 1200)
        .dugme(QStringLiteral("Düzeltici Önleyici Faaliyet Listesi"), 1210, 1210)
        .dugme(QStringLiteral("Uygunsuzluk Tanımları"), 1220, 1220)
        .dugme(QStringLiteral("Kök Neden Tanımları"), 1230, 1230)
        .dugme(QStringLiteral("DÖF Sonuç Tanımları"), 1240, 1240)
        .dugme(QStringLiteral("Düzeltici Önleyici Faaliyet Analizleri"), 1250, 1250)
        .dugme(QStringLiteral("DÖF Kayıt Yetkilendirme"), 1255, 1255);
    // The two codes of a button may differ: Cihaz Listesi passes 1500 and 1510, while Cihaz Kartı
    // passes 1500 twice. When a code changes, both positions have to be looked at.
    s.grup(QStringLiteral("Kontrol"), QStringLiteral("rKalibrasyonYonetimi"),
           QStringLiteral("Kalibrasyon Yönetim"), 20)
        .altMenu(QStringLiteral("mKalibrasyonYonetimi"), QStringLiteral("Kalibrasyon Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Cihaz Kartı"), 1500, 1500)
        .dugme(QStringLiteral("Cihaz Listesi"), 1500, 1510)
        .dugme(QStringLiteral("Kalibrasyon Raporları"), 1530, 1530)
        .dugme(QStringLiteral("Kalibrasyon Rapor Listesi"), 1540, 1540)
        .dugme(QStringLiteral("Cihaz Tipleri"), 1520, 1520);
    s.grup(QStringLiteral("Kontrol"), QStringLiteral("rBakimYonetimi"), QStringLiteral("Bakım Yönetimi"), 40)
        .altMenu(QStringLiteral("mBakimYonetimi"), QStringLiteral("Bakım Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Makina Kartı"), 1400, 1400)
        .dugme(QStringLiteral("Makina Listesi"), 1405, 1405)
        .dugme(QStringLiteral("Bakım Planı"), 1410, 1410)
        .dugme(QStringLiteral("Arıza Bildirimi"), 1420, 1420)
        .dugme(QStringLiteral("Arıza Bildirim Listesi"), 1430, 1430)
        .dugme(QStringLiteral("Proses Parametre Tanımları"), 1440, 1440);
    // Repeats the tab, key, caption and number of the maintenance group above, so that technical
    // service becomes a second submenu of that group. Changing these arguments in one of the calls
    // has to be done in the other too.
    s.grup(QStringLiteral("Kontrol"), QStringLiteral("rBakimYonetimi"), QStringLiteral("Bakım Yönetimi"), 40)
        .altMenu(QStringLiteral("mTeknikServisYonetimi"), QStringLiteral("Teknik Servis Yönetimi"), 20)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Servis Makina Tanımları"), 930, 930)
        .dugme(QStringLiteral("Arıza Talepleri"), 900, 900)
        .dugme(QStringLiteral("Periyodik Servisler"), 910, 910)
        .dugme(QStringLiteral("Periyodik Servis Planı"), 920, 920);
    s.grup(QStringLiteral("Kontrol"), QStringLiteral("rMusteriIade"), QStringLiteral("Müşteri İade"), 50)
        .altMenu(QStringLiteral("mMusteriIade"), QStringLiteral("Müşteri İade"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Müşteri İade"), 5001, 5001)
        .dugme(QStringLiteral("Müşteri İade Listesi"), 5002, 5002)
        .dugme(QStringLiteral("Kümülatif İade Raporu"), 5003, 5003)
        .dugme(QStringLiteral("Hata Kod Tanımları"), 5004, 5004);
    s.grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"), QStringLiteral("Servis Yönetimi"), 10)
        .altMenu(QStringLiteral("mOlaylar"), QStringLiteral("Olaylar"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Olay Yönetimi"), 3300, 3300)
        .dugme(QStringLiteral("Olay Yönetim Tanımları"), 3301, 3301);
    // Uses the same group arguments as the Olaylar menu above and differs from it in the submenu,
    // so both submenus share the service group.
    s.grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"), QStringLiteral("Servis Yönetimi"), 10)
        .altMenu(QStringLiteral("mHizmetler"), QStringLiteral("Hizmetler"), 20)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Hizmet Tanım Listesi"), 2300, 2310)
        .dugme(QStringLiteral("Hizmet Tanımları"), 2310, 2300);
}
