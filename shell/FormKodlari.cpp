// Form codes of every subsystem: code, window class and the entry fields written before showing.
#include "FormKodTablosu.h"

// Shell.
void kabukFormKodlariniKaydet(FormKodTablosu& t)
{
    // A row without a field list stores an empty alanlar, so the entry carries nothing but the
    // class name. Codes must be unique across all the functions here, because ekle replaces an
    // existing entry without a message.
    t.ekle(1830, "TfrmOtomatik");
    t.ekle(1835, "TfrmYolTanimlari");
    t.ekle(1840, "TfrmYazilimParemetreleri");
    t.ekle(1844, "TfrmStil");
    t.ekle(1848, "TfrmKisisel");
    t.ekle(1880, "TfrmTumRaporListesi");
    t.ekle(1881, "TfrmSirketTransfer");
    t.ekle(3200, "TfrmKullanicilar");
    t.ekle(3210, "TfrmParolaDegistir");
    // The zero is given outright although it looks like a default: the registry reuses one
    // instance per class, so a window may still hold the value of its previous opening.
    t.ekle(3900, "TfrmSirket", {{"GirisModu", 0}});
    t.ekle(3910, "TfrmYedekTanim");
}

// Organisation, people, notifications, meetings, training and audits.
void organizasyonFormKodlariniKaydet(FormKodTablosu& t)
{
    // Opened from links: always the chart in view mode, whatever the last opening left.
    t.ekle(-11, "TfrmOrgSema", {{"GirisModu", 0}});
    // The class name is plain text that the compiler does not check. It has to match the name the
    // window was registered under, or FormRegistry::instance returns nullptr for it.
    t.ekle(1000, "TfrmPersonelKarti01");
    t.ekle(1005, "TfrmPersonelTumListe");
    t.ekle(1006, "TfrmPersonelDevamTakip");
    t.ekle(1010, "TfrmEgitimPlani");
    t.ekle(1015, "TfrmEgitimPlanListesi");
    t.ekle(1020, "TfrmEgitimKalifikasyonKarsilatirma");
    t.ekle(1030, "TfrmEgitimKalifikasyonAlanlari", {{"GirisModu", 1}});
    t.ekle(1040, "TfrmEgitimDegerlendirme");
    t.ekle(1066, "TfrmPersonelGrup", {{"GirisModu", 1}});
    t.ekle(1070, "TfrmEgitimTanimlari", {{"GirisModu", 1}});
    t.ekle(1080, "TfrmEgitimKalifikasyonMaxHazirla");
    // Codes 1300 and 1325 open the same class with GirisModu 1 and 2. The registry holds one
    // window per class name, so the two codes share that window and differ only in the value
    // written into it.
    t.ekle(1300, "TfrmTetkikPlanHazirla", {{"GirisModu", 1}});
    t.ekle(1310, "TfrmSoruBankasi");
    t.ekle(1311, "TfrmTetkikGenelSorulari", {{"GirisModu", 1}});
    t.ekle(1315, "TfrmTetkikciListesi", {{"GirisModu", 1}});
    t.ekle(1325, "TfrmTetkikPlanHazirla", {{"GirisModu", 2}});
    t.ekle(1330, "TfrmTetkikHazirlik");
    t.ekle(1340, "TfrmTetkikDOFListesi");
    t.ekle(1600, "TfrmToplantiSonuc");
    t.ekle(1610, "TfrmYGG");
    t.ekle(1611, "TfrmToplantiYetkilendirme", {{"GirisModu", 1}});
    t.ekle(1720, "TfrmAnketSoruBankasi");
    t.ekle(2500, "TfrmDepartmanlar", {{"GirisModu", 1}});
    // Same class and mode as code -11, yet a separate entry: bul matches the exact code, and
    // KivraForm reads rights only for a form code above zero.
    t.ekle(2510, "TfrmOrgSema", {{"GirisModu", 0}});
    // Third entry for the chart window, this time with mode 2. A new code for this class needs its
    // own GirisModu as well, or it would show whatever mode the last opening left.
    t.ekle(2511, "TfrmOrgSema", {{"GirisModu", 2}});
    t.ekle(2700, "TfrmGorevim");
    t.ekle(2710, "TfrmGorevler");
    t.ekle(2720, "TfrmGorevYetki");
    t.ekle(2730, "TfrmGorevAtama", {{"GirisModu", 1}});
    t.ekle(2800, "TfrmHedefler");
    t.ekle(2810, "TfrmHedefTespiti");
    t.ekle(2820, "TfrmHedefTanimlari", {{"GirisModu", 1}});
    t.ekle(2900, "TfrmSurecTanimlari", {{"GirisModu", 1}});
    // The modes do not follow the order of the codes: 2910 writes 2 and 2911 writes 1. Take the
    // value from the row, not from the code's last digit.
    t.ekle(2910, "TfrmSurec", {{"GirisModu", 2}});
    t.ekle(2911, "TfrmSurec", {{"GirisModu", 1}});
    t.ekle(29006, "TfrmPozisyonTanimlari", {{"GirisModu", 0}});
}

// Document register and workflow.
void dokumanFormKodlariniKaydet(FormKodTablosu& t)
{
    // Code 25020 below registers this same class and mode again, while 25005 opens the class with
    // mode 0. A change to how the window is opened in mode 1 therefore concerns both 1100 and
    // 25020.
    t.ekle(1100, "TfrmYeniDokuman1", {{"GirisModu", 1}});
    // TfrmDokumanlar and the TfrmDokumanlar1 of the 25000 range are different classes with
    // different instances, so the modes of one say nothing about the modes of the other.
    t.ekle(1110, "TfrmDokumanlar", {{"GirisModu", 0}});
    t.ekle(1111, "TfrmDokumanlar", {{"GirisModu", 1}});
    t.ekle(1120, "TfrmDokumanTip", {{"GirisModu", 1}});
    t.ekle(1130, "TfrmDokumanGrup", {{"GirisModu", 1}});
    t.ekle(1150, "TfrmDokumanDagitim");
    t.ekle(1170, "TfrmDisKaynak");
    t.ekle(1173, "TfrmDokumanYetki");
    t.ekle(1180, "TfrmDokRevizyonTakip");
    t.ekle(1190, "TfrmKaliteKayitlari");
    // This class has three codes: 25001 writes mode 1, 25009 mode 0 and 25023 mode 4.
    t.ekle(25001, "TfrmDokumanlar1", {{"GirisModu", 1}});
    // Gives the same class as 1190, also without fields, so the two entries differ only in their
    // code.
    t.ekle(25002, "TfrmKaliteKayitlari");
    t.ekle(25003, "TfrmDokumanDagitim1");
    t.ekle(25004, "TfrmExtraDokuman");
    t.ekle(25005, "TfrmYeniDokuman1", {{"GirisModu", 0}});
    t.ekle(25006, "TfrmKontrol");
    // Paired with 25010, which opens the same list with mode 1. Here too the lower code has the
    // higher mode.
    t.ekle(25007, "TfrmOnayliListe", {{"GirisModu", 2}});
    t.ekle(25008, "TfrmBekleyen1");
    t.ekle(25009, "TfrmDokumanlar1", {{"GirisModu", 0}});
    t.ekle(25010, "TfrmOnayliListe", {{"GirisModu", 1}});
    t.ekle(25011, "TfrmDokumanArsivListesi");
    t.ekle(25014, "TfrmHistory");
    t.ekle(25015, "TfrmDokumanYaziciListesi");
    t.ekle(25017, "TfrmDokumanServisi1");
    t.ekle(25018, "TfrmDokumanYetki1");
    t.ekle(25019, "TfrmExtraYeniDokuman", {{"GirisModu", 1}});
    t.ekle(25020, "TfrmYeniDokuman1", {{"GirisModu", 1}});
    t.ekle(25022, "TfrmDokumanIptalListesi");
    t.ekle(25023, "TfrmDokumanlar1", {{"GirisModu", 4}});
    t.ekle(25033, "TfrmToplamDokumanListesi");
}

// Commercial records.
void ticariFormKodlariniKaydet(FormKodTablosu& t)
{
    t.ekle(100, "TfrmSiparis", {{"GirisModu", 1}});
    t.ekle(110, "TfrmSiparisListesi");
    t.ekle(115, "TfrmOnayBekleyenSiparis");
    t.ekle(125, "TfrmProforma", {{"GirisModu", 1}});
    t.ekle(135, "TfrmProformaListesi", {{"GirisModu", 1}});
    t.ekle(155, "TfrmKonteyner", {{"GirisModu", 1}});
    t.ekle(200, "TfrmTalepler", {{"GirisModu", 1}});
    t.ekle(205, "TfrmOnaySatinalmaListesi");
    t.ekle(210, "TfrmSatinalmaSiparisleri");
    // Codes 220 and 221 share one window and are told apart by GirisModu 1 and 2; 715 and 716
    // follow the same pattern.
    t.ekle(220, "TfrmTedarikciFiyat", {{"GirisModu", 1}});
    t.ekle(221, "TfrmTedarikciFiyat", {{"GirisModu", 2}});
    t.ekle(230, "TfrmTedarikPerformansHesap");
    t.ekle(250, "TfrmSatinalmaParametreleri");
    t.ekle(700, "TfrmCariKart");
    t.ekle(705, "TfrmCariKartListesi");
    t.ekle(710, "TfrmTicariHareket");
    t.ekle(715, "TfrmCariMusteriFiyatListesi", {{"GirisModu", 1}});
    t.ekle(716, "TfrmCariMusteriFiyatListesi", {{"GirisModu", 2}});
    // Eight codes open TfrmTicari, one for each pair of two modes and four sources. 720 to 750
    // write GirisModu 1 with IslemKaynagi 1 to 4, and 760 to 790 write GirisModu 2 with the same
    // four, so 770 gives the pair 2 and 2. Both fields must be present in each row, because the
    // shared window would otherwise keep the source of the code opened before.
    t.ekle(720, "TfrmTicari", {{"GirisModu", 1}, {"IslemKaynagi", 1}});
    t.ekle(730, "TfrmTicari", {{"GirisModu", 1}, {"IslemKaynagi", 2}});
    t.ekle(740, "TfrmTicari", {{"GirisModu", 1}, {"IslemKaynagi", 3}});
    t.ekle(750, "TfrmTicari", {{"GirisModu", 1}, {"IslemKaynagi", 4}});
    // From here GirisModu is 2 and the sources start again at 1. The list order is kept in
    // alanlar, so GirisModu is written before IslemKaynagi.
    t.ekle(760, "TfrmTicari", {{"GirisModu", 2}, {"IslemKaynagi", 1}});
    t.ekle(770, "TfrmTicari", {{"GirisModu", 2}, {"IslemKaynagi", 2}});
    t.ekle(780, "TfrmTicari", {{"GirisModu", 2}, {"IslemKaynagi", 3}});
    t.ekle(790, "TfrmTicari", {{"GirisModu", 2}, {"IslemKaynagi", 4}});
    // Mode 0 for 800 and mode 1 for 801, on one shared window.
    t.ekle(800, "TfrmStokKart", {{"GirisModu", 0}});
    t.ekle(801, "TfrmStokKart", {{"GirisModu", 1}});
    t.ekle(810, "TfrmSatinalmaHareket", {{"GirisModu", 1}});
    t.ekle(820, "TfrmSiparisHareket", {{"GirisModu", 1}});
    t.ekle(830, "TfrmStokHareket");
    t.ekle(840, "TfrmStokListeRaporu");
    t.ekle(850, "TfrmStokBirimleri", {{"GirisModu", 1}});
    t.ekle(879, "TfrmKritikStok");
    t.ekle(882, "TfrmDepoTransfer");
    t.ekle(885, "TfrmDepoTanim", {{"GirisModu", 1}});
    t.ekle(1800, "TfrmTeknikOzellik", {{"GirisModu", 1}});
    t.ekle(1815, "TfrmGirisKaliteKriterleri", {{"GirisModu", 1}});
    t.ekle(4000, "TfrmDovizMerkezden");
    t.ekle(4010, "TfrmDovizGunlukKayit");
    t.ekle(4020, "TfrmKurGiris");
}

// Quality events and equipment.
void kaliteFormKodlariniKaydet(FormKodTablosu& t)
{
    // One of five codes for TfrmDuzelticiServis: 150 writes mode 10, 1220 writes 4, 1230 writes 5,
    // 1240 writes 6 and 2740 writes 9. A further code for this window needs a mode that the class
    // handles.
    t.ekle(150, "TfrmDuzelticiServis", {{"GirisModu", 10}});
    t.ekle(900, "TfrmArizaTalep");
    t.ekle(910, "TfrmPeriyodik");
    t.ekle(920, "TfrmServisPlanlama");
    t.ekle(930, "TfrmServisMakinalari");
    t.ekle(1200, "TfrmDuzelticiFaaliyet", {{"GirisModu", 1}});
    t.ekle(1210, "TfrmDuzelticiTakibi");
    t.ekle(1220, "TfrmDuzelticiServis", {{"GirisModu", 4}});
    t.ekle(1230, "TfrmDuzelticiServis", {{"GirisModu", 5}});
    t.ekle(1240, "TfrmDuzelticiServis", {{"GirisModu", 6}});
    t.ekle(1250, "TfrmDuzelticiVeriAnalizi");
    t.ekle(1255, "TfrmDOFKayitParametre");
    // The only row that sets KayitID. Writing -1 at each opening by code replaces the record
    // number that an earlier opening may have left in the reused window.
    t.ekle(1400, "TfrmMakinaKarti", {{"KayitID", -1}});
    t.ekle(1405, "TfrmMakinaTumListesi");
    t.ekle(1410, "TfrmBakimPlanlama");
    t.ekle(1420, "TfrmBakimTalebi", {{"GirisModu", 1}});
    t.ekle(1430, "TfrmBakimArizaListesi");
    t.ekle(1440, "TfrmProsesParametre", {{"GirisModu", 1}});
    t.ekle(1500, "TfrmKalCihazKarti");
    t.ekle(1510, "TfrmKalCihazRapor");
    t.ekle(1520, "TfrmKalibrasyonCihazTipleri", {{"GirisModu", 1}});
    t.ekle(1530, "TfrmKalDeger");
    t.ekle(1540, "TfrmKalibrasyonRaporListesi");
    t.ekle(1700, "TfrmAnketSonuclari");
    t.ekle(1710, "TfrmMusteriAnketi");
    // The modes run against the codes: 2300 writes 2 and 2310 writes 1.
    t.ekle(2300, "TfrmHizmet_Tanim", {{"GirisModu", 2}});
    t.ekle(2310, "TfrmHizmet_Tanim", {{"GirisModu", 1}});
    t.ekle(2512, "TfrmServisGirisleri", {{"GirisModu", 1}});
    t.ekle(2740, "TfrmDuzelticiServis", {{"GirisModu", 9}});
    // 3300 and 3301 share the event list window, with modes 1 and 2.
    t.ekle(3300, "TfrmOlayListesi", {{"GirisModu", 1}});
    t.ekle(3301, "TfrmOlayListesi", {{"GirisModu", 2}});
    t.ekle(5001, "TfrmMusteriIadeAnaliz", {{"GirisModu", 1}});
    t.ekle(5002, "TfrmMusteriIadeListesi");
    t.ekle(5003, "TfrmMusteriKumulatif");
    t.ekle(5004, "TfrmMusIadeHataTanim", {{"GirisModu", 1}});
    t.ekle(22004, "TfrmMusteriSikayet", {{"GirisModu", 1}});
    t.ekle(22005, "TfrmMusteriSikayetListesi", {{"GirisModu", 0}});
    t.ekle(22006, "TfrmMusteriServis");
    t.ekle(22007, "TfrmMusteriKayitParametre");
}

// Production, planning and costing.
void uretimFormKodlariniKaydet(FormKodTablosu& t)
{
    t.ekle(400, "TfrmPlanlama");
    t.ekle(410, "TfrmPlanListe");
    t.ekle(420, "TfrmMalzemePlani");
    // GirisModu 0 is written explicitly here and for 460, 465 and 1910, so that these reused
    // windows do not keep another value from an earlier opening.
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
    // Codes 1900 and 1901 reach the same window, with GirisModu 1 and 2.
    t.ekle(1900, "TfrmUretimler", {{"GirisModu", 1}});
    t.ekle(1901, "TfrmUretimler", {{"GirisModu", 2}});
    t.ekle(1910, "TfrmUretimRecetesi", {{"GirisModu", 0}});
    t.ekle(1911, "TfrmReceteListesi");
    t.ekle(1920, "TfrmUretimRaporu");
    t.ekle(1980, "TfrmBirimMaliyet");
    t.ekle(1990, "TfrmSatisMaliyet");
}
