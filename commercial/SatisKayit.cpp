/*
 * Registers the sales order windows as factories by name, then their form codes: some open a named
 * window with preset fields, others are plain catalogue rows. No window is created during
 * registration.
 */
#include "SatisKayit.h"
#include "TfrmMusteriSiparisListesi.h"
#include "TfrmMusteriSiparisPlani.h"
#include "TfrmMusteriStokListesi.h"
#include "TfrmOnayBekleyenSiparis.h"
#include "TfrmSiparis.h"
#include "TfrmSiparisDetayi.h"
#include "TfrmSiparisListesi.h"
#include "TfrmTeknikOzellik.h"

#include "shell/AltSistemKaydi.h"

void satisKaydet(AltSistemKaydi& k)
{
    auto& p = k.pencereler;
    // SiparisListesi::siparisiAc looks the order window up under this exact name.
    p.add(QStringLiteral("TfrmSiparis"), [] { return new TfrmSiparis; });
    p.add(QStringLiteral("TfrmTeknikOzellik"), [] { return new TfrmTeknikOzellik; });
    p.add(QStringLiteral("TfrmSiparisListesi"), [] { return new TfrmSiparisListesi; });
    p.add(QStringLiteral("TfrmOnayBekleyenSiparis"), [] { return new TfrmOnayBekleyenSiparis; });
    p.add(QStringLiteral("TfrmMusteriSiparisListesi"), [] { return new TfrmMusteriSiparisListesi; });
    p.add(QStringLiteral("TfrmMusteriSiparisPlani"), [] { return new TfrmMusteriSiparisPlani; });
    p.add(QStringLiteral("TfrmSiparisDetayi"), [] { return new TfrmSiparisDetayi; });
    p.add(QStringLiteral("TfrmMusteriStokListesi"), [] { return new TfrmMusteriStokListesi; });

    auto& t = k.formKodlari;
    // Code 100 presets the same two fields that siparisiAc sets for an existing order, here with
    // KayitID 0. Field names are text, so a renamed field is not caught by the compiler.
    t.ekle(100, "TfrmSiparis", {{"GirisModu", 1}, {"KayitID", 0}});
    t.ekle(110, "TfrmSiparisListesi", {{"GirisModu", 1}});
    t.ekle(115, "TfrmOnayBekleyenSiparis");
    t.ekle(1800, "TfrmTeknikOzellik", {{"GirisModu", 1}});
    // Pickers opened by name only, with a position of their own.
    t.katalog(5010, "Müşteri Bazında Bakiye Sipariş Listesi", 820);
    // The last number is the row's own position: 110 here, 820 in the row above.
    t.katalog(5020, "Müşteri Bazında Bakiye Sipariş Planı", 110);
    t.katalog(10051, "Sipariş Detayı", 110);
    t.katalog(10037, "Müşteri Stok Kalemleri", 100);
}
