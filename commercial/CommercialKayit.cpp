/*
 * Registers the commercial windows with the application in one pass over the AltSistemKaydi it is
 * given. Each window goes in under its class name with a lambda that constructs it; numeric form
 * codes then tie a class name to preset values such as GirisModu, and ribbon buttons carry such
 * numbers. Strings and numbers are the only link between the three tables, so a renamed class or a
 * changed code has to be altered wherever it is mentioned, because the compiler cannot notice a
 * mismatch.
 */
#include "CommercialKayit.h"
#include "CommercialParametreleri.h"
#include "PlanSatinalmaKayit.h"
#include "SatinalmaKayit.h"
#include "SatisKayit.h"
#include "SevkiyatKayit.h"
#include "TfrmCariKart.h"
#include "TfrmCariKartListesi.h"
#include "TfrmCariListe.h"
#include "TfrmCekSenetIslemleri.h"
#include "TfrmDepoDevir.h"
#include "TfrmDepoTanim.h"
#include "TfrmDepoTransfer.h"
#include "TfrmDovizGunlukKayit.h"
#include "TfrmDovizMerkezden.h"
#include "TfrmGirisKaliteKriterleri.h"
#include "TfrmKritikStok.h"
#include "TfrmKurGiris.h"
#include "TfrmPortfoyCekSenet.h"
#include "TfrmStokBirimleri.h"
#include "TfrmStokFoto.h"
#include "TfrmStokHareket.h"
#include "TfrmStokKart.h"
#include "TfrmStokListeRaporu.h"
#include "TfrmStokListesi.h"
#include "TfrmStokListesiMarka.h"
#include "TfrmTicari.h"
#include "TfrmTicariHareket.h"

#include "shell/AltSistemKaydi.h"

// Fills k's tables in turn: parameter pages, window factories, form codes, catalogue entries and
// ribbon. No window is constructed by the code here; only the recipes for them are stored.
void ticariKaydet(AltSistemKaydi& k)
{
    // The page table is a pointer and may be null; the commercial page is then skipped while
    // windows, codes and ribbon are still registered.
    if (k.parametreSayfalari) ticariParametreSayfalariniKaydet(*k.parametreSayfalari);
    // The key is the class name as text and must match the spelling used in the form codes below.
    // Each call of the lambda gives a new window without a parent, so whoever calls it takes
    // charge of its lifetime.
    k.pencereler.add(QStringLiteral("TfrmCariListe"), [] { return new TfrmCariListe; });
    k.pencereler.add(QStringLiteral("TfrmCariKart"), [] { return new TfrmCariKart; });
    k.pencereler.add(QStringLiteral("TfrmCariKartListesi"), [] { return new TfrmCariKartListesi; });
    k.pencereler.add(QStringLiteral("TfrmTicariHareket"), [] { return new TfrmTicariHareket; });
    k.pencereler.add(QStringLiteral("TfrmDovizGunlukKayit"), [] { return new TfrmDovizGunlukKayit; });
    k.pencereler.add(QStringLiteral("TfrmKurGiris"), [] { return new TfrmKurGiris; });
    k.pencereler.add(QStringLiteral("TfrmDovizMerkezden"), [] { return new TfrmDovizMerkezden; });
    k.pencereler.add(QStringLiteral("TfrmStokListesi"), [] { return new TfrmStokListesi; });
    k.pencereler.add(QStringLiteral("TfrmStokListesiMarka"), [] { return new TfrmStokListesiMarka; });
    k.pencereler.add(QStringLiteral("TfrmStokKart"), [] { return new TfrmStokKart; });
    k.pencereler.add(QStringLiteral("TfrmStokFoto"), [] { return new TfrmStokFoto; });
    k.pencereler.add(QStringLiteral("TfrmDepoDevir"), [] { return new TfrmDepoDevir; });
    k.pencereler.add(QStringLiteral("TfrmStokHareket"), [] { return new TfrmStokHareket; });
    k.pencereler.add(QStringLiteral("TfrmStokListeRaporu"), [] { return new TfrmStokListeRaporu; });
    k.pencereler.add(QStringLiteral("TfrmKritikStok"), [] { return new TfrmKritikStok; });
    k.pencereler.add(QStringLiteral("TfrmStokBirimleri"), [] { return new TfrmStokBirimleri; });
    k.pencereler.add(QStringLiteral("TfrmDepoTanim"), [] { return new TfrmDepoTanim; });
    k.pencereler.add(QStringLiteral("TfrmGirisKaliteKriterleri"),
                     [] { return new TfrmGirisKaliteKriterleri; });
    k.pencereler.add(QStringLiteral("TfrmDepoTransfer"), [] { return new TfrmDepoTransfer; });
    // The purchasing, sales, shipment and planning parts receive the same k, so they can add to
    // the same tables. Form codes below also name classes that this function does not add itself,
    // for example TfrmProforma and TfrmTalepler.
    satinalmaKaydet(k);
    satisKaydet(k);
    sevkiyatKaydet(k);
    planSatinalmaKaydet(k);
    k.pencereler.add(QStringLiteral("TfrmTicari"), [] { return new TfrmTicari; });
    k.pencereler.add(QStringLiteral("TfrmCekSenetIslemleri"), [] { return new TfrmCekSenetIslemleri; });
    k.pencereler.add(QStringLiteral("TfrmPortfoyCekSenet"), [] { return new TfrmPortfoyCekSenet; });

    // A reference, so that the entries land in k's own table and not in a local copy.
    auto& t = k.formKodlari;
    // An entry is a code, a class name and optional name and value pairs. One class can stand
    // under several codes as long as the pairs tell them apart; the codes themselves are not
    // repeated within this function.
    t.ekle(125, "TfrmProforma", {{"GirisModu", 1}});
    t.ekle(135, "TfrmProformaListesi", {{"GirisModu", 1}});
    t.ekle(155, "TfrmKonteyner", {{"GirisModu", 1}});
    t.ekle(200, "TfrmTalepler", {{"GirisModu", 1}});
    t.ekle(205, "TfrmOnaySatinalmaListesi");
    t.ekle(210, "TfrmSatinalmaSiparisleri");
    // Codes 220 and 221 lead to one class and differ only in GirisModu, 1 against 2. Codes 715 and
    // 716 are paired the same way.
    t.ekle(220, "TfrmTedarikciFiyat", {{"GirisModu", 1}});
    t.ekle(221, "TfrmTedarikciFiyat", {{"GirisModu", 2}});
    t.ekle(230, "TfrmTedarikPerformansHesap");
    t.ekle(250, "TfrmSatinalmaParametreleri");
    t.ekle(700, "TfrmCariKart", {{"GirisModu", 0}});
    t.ekle(705, "TfrmCariKartListesi");
    t.ekle(710, "TfrmTicariHareket");
    t.ekle(715, "TfrmCariMusteriFiyatListesi", {{"GirisModu", 1}});
    t.ekle(716, "TfrmCariMusteriFiyatListesi", {{"GirisModu", 2}});
    // Eight codes share TfrmTicari: 720 to 750 use GirisModu 1 and 760 to 790 use GirisModu 2,
    // each group running through IslemKaynagi 1 to 4. Code 770, for example, means GirisModu 2
    // with IslemKaynagi 2.
    t.ekle(720, "TfrmTicari", {{"GirisModu", 1}, {"IslemKaynagi", 1}});
    t.ekle(730, "TfrmTicari", {{"GirisModu", 1}, {"IslemKaynagi", 2}});
    t.ekle(740, "TfrmTicari", {{"GirisModu", 1}, {"IslemKaynagi", 3}});
    t.ekle(750, "TfrmTicari", {{"GirisModu", 1}, {"IslemKaynagi", 4}});
    t.ekle(760, "TfrmTicari", {{"GirisModu", 2}, {"IslemKaynagi", 1}});
    t.ekle(770, "TfrmTicari", {{"GirisModu", 2}, {"IslemKaynagi", 2}});
    t.ekle(780, "TfrmTicari", {{"GirisModu", 2}, {"IslemKaynagi", 3}});
    t.ekle(790, "TfrmTicari", {{"GirisModu", 2}, {"IslemKaynagi", 4}});
    t.ekle(800, "TfrmStokKart", {{"GirisModu", 0}});
    // The same class as code 800 but with GirisModu 1 instead of 0. The chained katalog call gives
    // this entry a title and the number 800, the code of the stock card.
    t.ekle(801, "TfrmStokKart", {{"GirisModu", 1}}).katalog("Stok Kartı Yeni Kayıt", 800);
    t.ekle(810, "TfrmSatinalmaHareket", {{"GirisModu", 1}});
    t.ekle(820, "TfrmSiparisHareket", {{"GirisModu", 1}});
    t.ekle(830, "TfrmStokHareket");
    t.ekle(840, "TfrmStokListeRaporu");
    t.ekle(850, "TfrmStokBirimleri", {{"GirisModu", 1}});
    t.ekle(879, "TfrmKritikStok");
    t.ekle(882, "TfrmDepoTransfer").katalog("Depolar Arası Transfer", 800);
    t.ekle(885, "TfrmDepoTanim", {{"GirisModu", 1}}).katalog("Depo Tanımları", 800);
    // Windows opened by name only, with a position of their own.
    t.katalog(10053, "Stok Kartı Belgeleri", 800);
    t.katalog(10054, "Stok Kalemlerinin Listesi (Marka)", 800);
    t.ekle(1815, "TfrmGirisKaliteKriterleri", {{"GirisModu", 1}});
    t.ekle(4000, "TfrmDovizMerkezden");
    t.ekle(4010, "TfrmDovizGunlukKayit");
    t.ekle(4020, "TfrmKurGiris");
    // These numbers get a title and a related code but no class name, so the entry alone does not
    // say which window it stands for. 700 is the account card's code and 720 the first TfrmTicari
    // code.
    t.katalog(10005, "Müşteri Cari Listesi", 700);
    t.katalog(10006, "Çek-Senet Giriş Çıkış İşlemleri", 720);
    t.katalog(10007, "Çek-Senet Listesi", 720);

    auto& s = k.serit;
    // The grup arguments are repeated word for word in all three chains, so that the three
    // submenus name the same ribbon group; change them together. The numbers 30, 35 and 40 set the
    // submenus apart.
    s.grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"), QStringLiteral("Servis Yönetimi"), 10)
        .altMenu(QStringLiteral("mDestekTanimlari"), QStringLiteral("Destek Tanımları"), 30)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Cari Kart"), 700, 700)
        .dugme(QStringLiteral("Stok Kartı"), 800, 800)
        .dugme(QStringLiteral("Stok Birimleri"), 850, 850)
        .dugme(QStringLiteral("Tedarikçi Performans Parametreleri"), 250, 250);
    // Both numbers of a button repeat a form code, here 830, 840, 879, 882 and 885 from the table
    // above. If a code changes there, it has to change here too.
    s.grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"), QStringLiteral("Servis Yönetimi"), 10)
        .altMenu(QStringLiteral("mStokIslemleri"), QStringLiteral("Stok İşlemleri"), 35)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Stok Hareketleri"), 830, 830)
        .dugme(QStringLiteral("Stok Bakiye Listesi"), 840, 840)
        .dugme(QStringLiteral("Kritik Stok Listesi"), 879, 879)
        .dugme(QStringLiteral("Depolar Arası Transfer"), 882, 882)
        .dugme(QStringLiteral("Depo Tanımları"), 885, 885);
    // Unlike the two submenus before it, this one does not call superKullaniciKapali, and it alone
    // calls yer.
    s.grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"), QStringLiteral("Servis Yönetimi"), 10)
        .altMenu(QStringLiteral("mParametreler"), QStringLiteral("Parametreler"), 40)
        .yer(10)
        .dugme(QStringLiteral("Teknik Özellik Tanımları"), 1800, 1800)
        .dugme(QStringLiteral("Giriş Kalite Kontrol Kriterleri"), 1815, 1815);
}
