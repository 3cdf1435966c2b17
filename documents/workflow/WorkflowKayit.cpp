/*
 * Registers the document subsystem with the shell through the one record it is given: window
 * classes first, then the form codes that name those classes, then the ribbon buttons that refer
 * to the codes. Between the first two steps it installs the hooks through which content editors
 * reach the validity step dialog and the print log. The codes tie the parts together, so a code
 * used on the ribbon has to agree with its entry in the code table.
 */
#include "WorkflowKayit.h"
#include "DokumanKayit.h"
#include "TfrmDokumanYazici.h"
#include "TfrmDokumanYururluk.h"

#include "shell/AltSistemKaydi.h"

void isAkisiKaydet(AltSistemKaydi& k)
{
    dokumanPencereleriniKaydet(k.pencereler);
    gecerlilikAdimlariniKur(); // the editors hand controlled documents to the validity step dialog
    yazdirmaKapisiniKurulu();  // and every print to the print log

    auto& t = k.formKodlari;
    // One window class can serve several codes, and GirisModu tells its uses apart.
    // TfrmYeniDokuman1 starts a free document under 1100 and 25020 (mode 1) but a controlled one
    // under 25005 (mode 0).
    t.ekle(1100, "TfrmYeniDokuman1", {{"GirisModu", 1}});
    t.ekle(1110, "TfrmDokumanlar", {{"GirisModu", 0}});
    t.ekle(1111, "TfrmDokumanlar", {{"GirisModu", 1}});
    t.ekle(1120, "TfrmDokumanTip", {{"GirisModu", 1}});
    t.ekle(1130, "TfrmDokumanGrup", {{"GirisModu", 1}});
    t.ekle(1150, "TfrmDokumanDagitim");
    t.ekle(1170, "TfrmDisKaynak");
    t.ekle(1173, "TfrmDokumanYetki");
    t.ekle(1180, "TfrmDokRevizyonTakip");
    t.ekle(1190, "TfrmKaliteKayitlari");
    // Codes from 25001 on also carry a catalogue caption and the number 1110, which is the code of
    // TfrmDokumanlar in mode 0. The ribbon below does not use them.
    t.ekle(25001, "TfrmDokumanlar1", {{"GirisModu", 1}}).katalog("Dokuman Listesi (Onaylı)", 1110);
    t.ekle(25002, "TfrmKaliteKayitlari").katalog("Kalite Kayıtları Listesi", 1110);
    t.ekle(25003, "TfrmDokumanDagitim1").katalog("Dokuman Dağıtım Listesi (Onaylı)", 1110);
    t.ekle(25004, "TfrmExtraDokuman").katalog("İlave Dokuman Listesi", 1110);
    t.ekle(25005, "TfrmYeniDokuman1", {{"GirisModu", 0}}).katalog("Yeni Dokuman Hazırlama", 1110);
    t.ekle(25006, "TfrmKontrol").katalog("Kontrol/Onay Aşamasındaki Dokumanlar", 1110);
    t.ekle(25007, "TfrmOnayliListe", {{"GirisModu", 2}}).katalog("Dokuman Revizyon Talebi", 1110);
    t.ekle(25008, "TfrmBekleyen1").katalog("Revizyon Bekleyen Dokuman Listesi", 1110);
    t.ekle(25009, "TfrmDokumanlar1", {{"GirisModu", 0}}).katalog("Serbest Dokuman Revizyonu", 1110);
    t.ekle(25010, "TfrmOnayliListe", {{"GirisModu", 1}}).katalog("Dokuman Arşivi", 1110);
    t.ekle(25011, "TfrmDokumanArsivListesi").katalog("Dokuman Arşiv Listesi", 1110);
    t.ekle(25014, "TfrmHistory").katalog("Dokuman Hikayesi", 1110);
    t.ekle(25015, "TfrmDokumanYaziciListesi").katalog("Dokuman Yazıcı Listesi", 1110);
    t.ekle(25017, "TfrmDokumanServisi1").katalog("Dokuman Servisi", 1110);
    t.ekle(25018, "TfrmDokumanYetki1").katalog("Dokuman Yetkilendirme", 1110);
    t.ekle(25019, "TfrmExtraYeniDokuman", {{"GirisModu", 1}}).katalog("Extra Dokuman Tanımları", 1110);
    t.ekle(25020, "TfrmYeniDokuman1", {{"GirisModu", 1}}).katalog("Serbest Dokuman Hazırlama", 1110);
    t.ekle(25022, "TfrmDokumanIptalListesi").katalog("İptal Edilen/Silinen Dokumanlar", 1110);
    t.ekle(25023, "TfrmDokumanlar1", {{"GirisModu", 4}}).katalog("Dokuman İptali/Silme", 1110);
    t.ekle(25033, "TfrmToplamDokumanListesi").katalog("Dokumanlar İçinde Arama", 1110);
    // Windows opened by name, not by the dispatcher: their rows of the form-code tree.
    t.katalog(10013, "Dokuman Tip-Grup Varyasyon Listesi", 1130);

    auto& s = k.serit;
    // Both numbers of each button are equal and repeat a code registered above, so renumbering a
    // form means changing the table entry and both numbers here.
    s.grup(QStringLiteral("Dokuman"), QStringLiteral("rDokumanYonetimi"), QStringLiteral("Dokuman Yönetimi"),
           10)
        .altMenu(QStringLiteral("mDokumanYonetimi"), QStringLiteral("Dokuman Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Yeni Dokuman"), 1100, 1100)
        .dugme(QStringLiteral("Dokuman Listesi"), 1110, 1110)
        .dugme(QStringLiteral("Dokuman Dağıtım Listesi"), 1150, 1150)
        .dugme(QStringLiteral("Dokuman Revizyon Takipleri"), 1180, 1180)
        .dugme(QStringLiteral("İlave (Dış) Dokuman Listesi"), 1170, 1170)
        .dugme(QStringLiteral("Kalite Kayıtları Listesi"), 1190, 1190)
        .dugme(QStringLiteral("Dokuman Tipleri"), 1130, 1130)
        .dugme(QStringLiteral("Dokuman Grupları"), 1120, 1120)
        .dugme(QStringLiteral("Dokuman Düzenleme"), 1111, 1111)
        .dugme(QStringLiteral("Dokuman Bilgilendirme Matrisi"), 1173, 1173);
    // Repeats the tab, group, caption and order of the call above, while the submenu differs and
    // has order 20 instead of 10. Its first button names a window class directly and so needs no
    // form code; the second entry has only a caption.
    s.grup(QStringLiteral("Dokuman"), QStringLiteral("rDokumanYonetimi"), QStringLiteral("Dokuman Yönetimi"),
           10)
        .altMenu(QStringLiteral("mKaliteKayitlari"), QStringLiteral("Kalite Kayıtları"), 20)
        .kontrol(SeritAltMenusu::Kontrol::Yok)
        .pencere(QStringLiteral("Yeni Kalite Kaydı"), QStringLiteral("TfrmKaliteKaydiTanimlama"))
        .bos(QStringLiteral("Kalite Kayıtları Listesi"));
}
