/*
 * Registers the customer complaint windows with the shell: factories by class name, then form
 * codes 22004 to 22006, then the ribbon submenu. The class names must match between the first two
 * steps, and the codes between the last two. kaliteKaydet calls this function.
 */
#include "QualityKayit.h"
#include "TfrmMusteriServis.h"
#include "TfrmMusteriSikayet.h"
#include "TfrmMusteriSikayetListesi.h"

#include "shell/AltSistemKaydi.h"

void sikayetKaydet(AltSistemKaydi& k)
{
    k.pencereler.add(QStringLiteral("TfrmMusteriSikayet"), [] { return new TfrmMusteriSikayet; });
    k.pencereler.add(QStringLiteral("TfrmMusteriSikayetListesi"),
                     [] { return new TfrmMusteriSikayetListesi; });
    k.pencereler.add(QStringLiteral("TfrmMusteriServis"), [] { return new TfrmMusteriServis; });

    auto& t = k.formKodlari;
    t.ekle(22004, "TfrmMusteriSikayet", {{"GirisModu", 1}}).katalog("Müşteri Şikayet Kaydı", 5004);
    t.ekle(22005, "TfrmMusteriSikayetListesi", {{"GirisModu", 0}}).katalog("Müşteri Şikayet Listesi", 5004);
    t.ekle(22006, "TfrmMusteriServis").katalog("Müşteri Servis Tanımları", 5004);

    // The last button uses 22007, a code that kaliteKaydet registers with its own form codes, so
    // this menu depends on both functions having run before the button is used.
    k.serit
        .grup(QStringLiteral("Kontrol"), QStringLiteral("rMusteriSikayet"), QStringLiteral("Müşteri Şikayet"),
              55)
        .altMenu(QStringLiteral("mMusteriSikayetYonetimi"), QStringLiteral("Müşteri Şikayet Yönetimi"), 10)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Müşteri Şikayet Kaydı"), 22004, 22004)
        .dugme(QStringLiteral("Müşteri Şikayet Listesi"), 22005, 22005)
        .dugme(QStringLiteral("Müşteri Servis Tanımları"), 22006, 22006)
        .dugme(QStringLiteral("Müşteri Şikayet Kayıt Yetkilendirme"), 22007, 22007);
}
