/*
 * Plugs the subsystem into the shell in layers that refer to each other by key. First each
 * window's name is paired with a function that builds it; then numeric form codes are paired with
 * those names and, for some, with starting values; last come the ribbon groups, whose buttons
 * carry the codes. Nothing here opens a window. Names are strings and codes plain numbers, so the
 * compiler does not notice a mismatch between the layers, and a renamed window or changed code
 * must be followed through all of them.
 */
#include "OrganisationKayit.h"
#include "BilgilendirmePaneli.h"
#include "TfrmDepartmanlar.h"
#include "TfrmDevamsizlikNedenleri.h"
#include "TfrmGorevAtama.h"
#include "TfrmGorevYetki.h"
#include "TfrmGorevim.h"
#include "TfrmGorevler.h"
#include "TfrmHedefAylar.h"
#include "TfrmHedefTanimlari.h"
#include "TfrmHedefTespiti.h"
#include "TfrmHedefler.h"
#include "TfrmIKATanimlari.h"
#include "TfrmKodSec.h"
#include "TfrmOrgBolumEkle.h"
#include "TfrmOrgSema.h"
#include "TfrmPersonelDevamTakip.h"
#include "TfrmPersonelGrup.h"
#include "TfrmPersonelKarti01.h"
#include "TfrmPersonelListe.h"
#include "TfrmPersonelPlani.h"
#include "TfrmPersonelTumListe.h"
#include "TfrmPozisyonTanimlari.h"
#include "TfrmSurec.h"
#include "TfrmSurecListesi.h"
#include "TfrmSurecSec.h"
#include "TfrmSurecTanimla.h"
#include "TfrmSurecTanimlari.h"
#include "TfrmSurecinListesi.h"
#include "TfrmToplantiSonuc.h"
#include "TfrmToplantiYetkilendirme.h"
#include "TfrmYGG.h"

#include "shell/AltSistemKaydi.h"

// Each entry pairs a name with a function that makes a new, parentless window at every call, so
// registering builds nothing. The string has to match the one used with the form codes exactly:
// "TfrmOrgSema" is registered once here and serves the codes -11, 2510 and 2511.
void organizasyonPencereleriniKaydet(FormRegistry& registry)
{
    registry.add(QStringLiteral("TfrmPersonelListe"), [] { return new TfrmPersonelListe; });
    registry.add(QStringLiteral("TfrmDepartmanlar"), [] { return new TfrmDepartmanlar; });
    registry.add(QStringLiteral("TfrmPozisyonTanimlari"), [] { return new TfrmPozisyonTanimlari; });
    // Notifications: the notification window and the main window's panel.
    registry.add(QStringLiteral("TfrmGorevim"), [] { return new TfrmGorevim; });
    // The slide-out panel is built through the same registry as the windows; its parent defaults
    // to null, so the factory can make it without arguments.
    registry.add(QStringLiteral("BilgilendirmePaneli"), [] { return new BilgilendirmePaneli; });
    registry.add(QStringLiteral("TfrmGorevler"), [] { return new TfrmGorevler; });
    registry.add(QStringLiteral("TfrmGorevYetki"), [] { return new TfrmGorevYetki; });
    registry.add(QStringLiteral("TfrmPersonelPlani"), [] { return new TfrmPersonelPlani; });
    registry.add(QStringLiteral("TfrmGorevAtama"), [] { return new TfrmGorevAtama; });
    registry.add(QStringLiteral("TfrmSurecTanimlari"), [] { return new TfrmSurecTanimlari; });
    registry.add(QStringLiteral("TfrmSurecSec"), [] { return new TfrmSurecSec; });
    registry.add(QStringLiteral("TfrmSurecTanimla"), [] { return new TfrmSurecTanimla; });
    registry.add(QStringLiteral("TfrmSurec"), [] { return new TfrmSurec; });
    registry.add(QStringLiteral("TfrmSurecListesi"), [] { return new TfrmSurecListesi; });
    registry.add(QStringLiteral("TfrmSurecinListesi"), [] { return new TfrmSurecinListesi; });
    registry.add(QStringLiteral("TfrmPersonelTumListe"), [] { return new TfrmPersonelTumListe; });
    registry.add(QStringLiteral("TfrmPersonelDevamTakip"), [] { return new TfrmPersonelDevamTakip; });
    registry.add(QStringLiteral("TfrmPersonelGrup"), [] { return new TfrmPersonelGrup; });
    registry.add(QStringLiteral("TfrmIKATanimlari"), [] { return new TfrmIKATanimlari; });
    registry.add(QStringLiteral("TfrmDevamsizlikNedenleri"), [] { return new TfrmDevamsizlikNedenleri; });
    registry.add(QStringLiteral("TfrmOrgSema"), [] { return new TfrmOrgSema; });
    registry.add(QStringLiteral("TfrmOrgBolumEkle"), [] { return new TfrmOrgBolumEkle; });
    registry.add(QStringLiteral("TfrmPersonelKarti01"), [] { return new TfrmPersonelKarti01; });
    // TfrmKodSec gets neither a form code nor a tree row in organizasyonKaydet, so here it is
    // known by its name alone.
    registry.add(QStringLiteral("TfrmKodSec"), [] { return new TfrmKodSec; });
    // Management-review meetings and yearly goals.
    registry.add(QStringLiteral("TfrmToplantiYetkilendirme"), [] { return new TfrmToplantiYetkilendirme; });
    registry.add(QStringLiteral("TfrmYGG"), [] { return new TfrmYGG; });
    registry.add(QStringLiteral("TfrmToplantiSonuc"), [] { return new TfrmToplantiSonuc; });
    registry.add(QStringLiteral("TfrmHedefTanimlari"), [] { return new TfrmHedefTanimlari; });
    registry.add(QStringLiteral("TfrmHedefTespiti"), [] { return new TfrmHedefTespiti; });
    registry.add(QStringLiteral("TfrmHedefler"), [] { return new TfrmHedefler; });
    // No form code below names this window; the registry name is its only key here.
    registry.add(QStringLiteral("TfrmHedefAylar"), [] { return new TfrmHedefAylar; });
}

// Fills the three parts of the record it is given: the windows, the form codes with their tree
// rows, and the ribbon.
void organizasyonKaydet(AltSistemKaydi& k)
{
    organizasyonPencereleriniKaydet(k.pencereler);

    auto& t = k.formKodlari;
    // Opened from links: always the chart in view mode, whatever the last opening left.
    t.ekle(-11, "TfrmOrgSema", {{"GirisModu", 0}}).katalog("Organizasyon Şeması (Bağlantı)", 2510);
    // A code without a value list hands the window no starting values. Codes that need a certain
    // mode carry GirisModu, whose meaning belongs to the window that receives it.
    t.ekle(1000, "TfrmPersonelKarti01");
    t.ekle(1005, "TfrmPersonelTumListe");
    // The added katalog gives the code a title and a place in the form-code tree, here with 1005,
    // the full personnel list.
    t.ekle(1006, "TfrmPersonelDevamTakip").katalog("Personel Devam Takip Listesi", 1005);
    // The training windows are named only by string, so they need no header in this file.
    t.ekle(1010, "TfrmEgitimPlani");
    t.ekle(1015, "TfrmEgitimPlanListesi");
    t.ekle(1020, "TfrmEgitimKalifikasyonKarsilatirma");
    t.ekle(1030, "TfrmEgitimKalifikasyonAlanlari", {{"GirisModu", 1}});
    t.ekle(1040, "TfrmEgitimDegerlendirme");
    t.ekle(1066, "TfrmPersonelGrup", {{"GirisModu", 1}}).katalog("Personel Grup Tanımları", 1005);
    t.ekle(1070, "TfrmEgitimTanimlari", {{"GirisModu", 1}});
    t.ekle(1080, "TfrmEgitimKalifikasyonMaxHazirla");
    // The same window is entered under two codes: 1300 sends GirisModu 1, and 1325 below sends 2.
    // The mode is all that tells the two entries apart, so neither value can be dropped.
    t.ekle(1300, "TfrmTetkikPlanHazirla", {{"GirisModu", 1}});
    t.ekle(1310, "TfrmSoruBankasi");
    t.ekle(1311, "TfrmTetkikGenelSorulari", {{"GirisModu", 1}});
    // This code is listed in the tree with 1300, the audit planning window, and not with its
    // neighbour 1311.
    t.ekle(1315, "TfrmTetkikciListesi", {{"GirisModu", 1}}).katalog("Yetkili Tetkikçi Listesi", 1300);
    t.ekle(1325, "TfrmTetkikPlanHazirla", {{"GirisModu", 2}});
    t.ekle(1330, "TfrmTetkikHazirlik");
    t.ekle(1340, "TfrmTetkikDOFListesi");
    t.ekle(1600, "TfrmToplantiSonuc");
    // Two starting values are sent, the mode and KayitID, both 0, so the window gets a stated
    // record number as well as a mode.
    t.ekle(1610, "TfrmYGG", {{"GirisModu", 0}, {"KayitID", 0}});
    t.ekle(1611, "TfrmToplantiYetkilendirme", {{"GirisModu", 1}}).katalog("Toplantı Yetkilendirme", 1600);
    t.ekle(1720, "TfrmAnketSoruBankasi");
    t.ekle(2500, "TfrmDepartmanlar", {{"GirisModu", 1}});
    // Opens the chart with the same value as the link code -11. The two stay separate codes
    // because the ribbon uses 2510 and links use -11.
    t.ekle(2510, "TfrmOrgSema", {{"GirisModu", 0}});
    // The same chart window again, told apart from 2510 by GirisModu 2; the ribbon offers it as
    // the entry for preparing and editing.
    t.ekle(2511, "TfrmOrgSema", {{"GirisModu", 2}});
    t.ekle(2700, "TfrmGorevim");
    t.ekle(2710, "TfrmGorevler");
    t.ekle(2720, "TfrmGorevYetki");
    t.ekle(2730, "TfrmGorevAtama", {{"GirisModu", 1}});
    t.ekle(2800, "TfrmHedefler");
    t.ekle(2810, "TfrmHedefTespiti");
    t.ekle(2820, "TfrmHedefTanimlari", {{"GirisModu", 1}});
    t.ekle(2900, "TfrmSurecTanimlari", {{"GirisModu", 1}});
    // One window serves both process entries: the ribbon's list button uses 2910 with mode 2, and
    // its prepare and edit button uses 2911 with mode 1.
    t.ekle(2910, "TfrmSurec", {{"GirisModu", 2}});
    t.ekle(2911, "TfrmSurec", {{"GirisModu", 1}});
    // This code has no ribbon button below; its tree row sits with 2510, the organisation chart.
    t.ekle(29006, "TfrmPozisyonTanimlari", {{"GirisModu", 0}}).katalog("Pozisyon Tanımları", 2510);
    // Windows opened by name, not by the dispatcher: their rows of the form-code tree.
    t.katalog(10041, "Personel Planı", 2730);
    t.katalog(10056, "Süreç Listesi (Seçim)", 2900);
    t.katalog(10003, "Organizasyon Bölüm Ekle", 2510);
    t.katalog(10057, "Süreç Tanımı", 2911);

    // From here on the ribbon is described group by group. A group is found by its tab and key,
    // then gets a submenu, and the buttons are added to that submenu.
    auto& s = k.serit;
    // The personnel cards, among the shell's rights buttons, for the super-user only.
    SeritDugmesi personel;
    // Filled by hand and added with ekle, not with dugme as in the groups below, because the
    // super-user flag has to be set on the button itself. Tag and code are both 1000, the
    // personnel card.
    personel.baslik = QStringLiteral("Personel Tanımları");
    personel.tag = personel.kod = 1000;
    personel.yalnizSuperKullanici = true;
    // This group does not call superKullaniciKapali as the groups below do, since its one button
    // is meant for the super-user.
    s.grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"), QStringLiteral("Servis Yönetimi"), 10)
        .altMenu(QStringLiteral("mYetkilendirmeler"), QStringLiteral("Yetkilendirmeler"), 50)
        .yer(60)
        .ekle(personel);
    // The buttons follow the order wanted on the ribbon, not the order of their codes: 2910, 2911,
    // then 2900.
    s.grup(QStringLiteral("Dokuman"), QStringLiteral("rSurecYonetimi"), QStringLiteral("Süreç Yönetimi"), 20,
           true)
        .altMenu(QStringLiteral("mSurecYonetimi"), QStringLiteral("Süreç Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Süreç Listesi"), 2910, 2910)
        .dugme(QStringLiteral("Süreç Hazırlama/Düzenleme"), 2911, 2911)
        .dugme(QStringLiteral("Süreç Tanımları"), 2900, 2900);
    s.grup(QStringLiteral("Dokuman"), QStringLiteral("rOrganizasyonYonetimi"),
           QStringLiteral("Organizasyon Yönetimi"), 30)
        .altMenu(QStringLiteral("mOrganizasyonYonetimi"), QStringLiteral("Organizasyon Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Organizasyon Şeması"), 2510, 2510)
        .dugme(QStringLiteral("Organizasyon Hazırlama/Düzenleme"), 2511, 2511)
        .dugme(QStringLiteral("Pozisyon Tanımları"), 2500, 2500)
        .dugme(QStringLiteral("Lokasyon Tanımları"), 2512, 2512);
    // Each button carries two numbers. They are mostly equal, but "Kalifikasyon  Listesi" has 1030
    // and 1080 while "Kalifikasyon Tanımları" has 1030 twice, so the two can't be merged into one.
    // The personnel card appears here as well as in the service group, with the same code 1000.
    s.grup(QStringLiteral("Kalite"), QStringLiteral("rPersonelEgitimYonetimi"),
           QStringLiteral("Personel ve Eğitim Yönetimi"), 20)
        .altMenu(QStringLiteral("mPersonelVeEgitimYonetimi"), QStringLiteral("Personel ve Eğitim Yönetimi"),
                 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Personel Kartı"), 1000, 1000)
        .dugme(QStringLiteral("Personel Listesi"), 1005, 1005)
        .dugme(QStringLiteral("Personel Devam Takip Listesi"), 1006, 1006)
        .dugme(QStringLiteral("Personel Grup Tanımları"), 1066, 1066)
        .dugme(QStringLiteral("Eğitim Planlama"), 1010, 1010)
        .dugme(QStringLiteral("Eğitim Planı"), 1015, 1015)
        .dugme(QStringLiteral("Personel Kalifikasyon Matrisi"), 1020, 1020)
        .dugme(QStringLiteral("Kalifikasyon  Listesi"), 1030, 1080)
        .dugme(QStringLiteral("Kalifikasyon Tanımları"), 1030, 1030)
        .dugme(QStringLiteral("Eğitim Değerlendirme Kriterleri"), 1040, 1040)
        .dugme(QStringLiteral("Eğitim Tanımları"), 1070, 1070);
    // "Toplantı Kayıt" carries 1610, which opens TfrmYGG with mode and record number 0; "Toplantı
    // Listesi" carries 1600, which opens TfrmToplantiSonuc.
    s.grup(QStringLiteral("Kalite"), QStringLiteral("rToplantiYonetimi"), QStringLiteral("Toplantı Yönetimi"),
           30)
        .altMenu(QStringLiteral("mToplantiYonetimi"), QStringLiteral("Toplantı Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Toplantı Listesi"), 1600, 1600)
        .dugme(QStringLiteral("Toplantı Kayıt"), 1610, 1610)
        .dugme(QStringLiteral("Toplantı Yetkilendirme"), 1611, 1611);
    // Follow the codes here, not the titles: "Hedef Tanımları" is 2810 and opens TfrmHedefTespiti,
    // while TfrmHedefTanimlari belongs to 2820, "Hedef Grup Tanımları".
    s.grup(QStringLiteral("Kalite"), QStringLiteral("rHedefYonetimi"), QStringLiteral("Hedefler Yönetimi"),
           40, true)
        .altMenu(QStringLiteral("mHedeflerYonetimi"), QStringLiteral("Hedefler Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Hedefler"), 2800, 2800)
        .dugme(QStringLiteral("Hedef Tanımları"), 2810, 2810)
        .dugme(QStringLiteral("Hedef Grup Tanımları"), 2820, 2820);
    // "Bilgilendirmelerim" is the user's own notification window, TfrmGorevim, by code 2700. The
    // requests button with 2730 comes first although its code is higher.
    s.grup(QStringLiteral("Kalite"), QStringLiteral("rBilgilendirmeYonetimi"),
           QStringLiteral("Bilgilendirme Yönetimi"), 50)
        .altMenu(QStringLiteral("mBilgilendirmeYonetimi"), QStringLiteral("Bilgilendirme Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Bilgilendirme Talepleri"), 2730, 2730)
        .dugme(QStringLiteral("Bilgilendirmelerim"), 2700, 2700)
        .dugme(QStringLiteral("Bilgilendirme Takipleri"), 2710, 2710)
        .dugme(QStringLiteral("Bilgilendirme Yetkilendirme"), 2720, 2720)
        .dugme(QStringLiteral("Bilgilendirme Grup Tanımları"), 2740, 2740);
    // Titles and window names cross here too: "Departman Soru Listesi" is 1310 and opens
    // TfrmSoruBankasi, while "Soru Bankası" is 1311 and opens TfrmTetkikGenelSorulari. The last
    // button is the other one with two different numbers, 1311 and 1315.
    s.grup(QStringLiteral("Kontrol"), QStringLiteral("rTetkikYonetimi"), QStringLiteral("İç Tetkik Yönetimi"),
           10)
        .altMenu(QStringLiteral("mIcTetkikYonetimi"), QStringLiteral("İç Tetkik Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Tetkik Planlama"), 1300, 1300)
        .dugme(QStringLiteral("Tetkik Planı"), 1325, 1325)
        .dugme(QStringLiteral("Denetim Raporları"), 1330, 1330)
        .dugme(QStringLiteral("Denetim Sonuç Listesi"), 1340, 1340)
        .dugme(QStringLiteral("Departman Soru Listesi"), 1310, 1310)
        .dugme(QStringLiteral("Soru Bankası"), 1311, 1311)
        .dugme(QStringLiteral("Yetkili Tetkikçi Listesi"), 1311, 1315);
    s.grup(QStringLiteral("Kontrol"), QStringLiteral("rAnketYonetimi"), QStringLiteral("Anket Yönetimi"), 30,
           true)
        .altMenu(QStringLiteral("mAnketYonetimi"), QStringLiteral("Anket Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Dış Müşteri(Müşteri) Anketleri"), 1700, 1700)
        .dugme(QStringLiteral("Dış Anket(Müşteri) Değerlendirme"), 1710, 1710)
        .dugme(QStringLiteral("Anket Soru Bankası"), 1720, 1720);
}
