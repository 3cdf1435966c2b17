/*
 * Registers four shipping windows as factories, then adds ribbon buttons for them in two sub-menus
 * of one group. The buttons refer to windows by number, the factories by name.
 */
#include "SevkiyatKayit.h"
#include "TfrmKonteyner.h"
#include "TfrmProforma.h"
#include "TfrmProformaListesi.h"
#include "TfrmSiparisHareket.h"

#include "shell/AltSistemKaydi.h"

void sevkiyatKaydet(AltSistemKaydi& k)
{
    auto& p = k.pencereler;
    p.add(QStringLiteral("TfrmProforma"), [] { return new TfrmProforma; });
    p.add(QStringLiteral("TfrmProformaListesi"), [] { return new TfrmProformaListesi; });
    p.add(QStringLiteral("TfrmKonteyner"), [] { return new TfrmKonteyner; });
    p.add(QStringLiteral("TfrmSiparisHareket"), [] { return new TfrmSiparisHareket; });

    auto& s = k.serit;
    // superKullaniciKapali belongs to this sub-menu's chain alone; the stock sub-menu below is
    // added without it.
    s.grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"), QStringLiteral("Servis Yönetimi"), 10)
        .altMenu(QStringLiteral("mSiparisIslemleri"), QStringLiteral("Sipariş İşlemleri"), 33)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Proforma Teklifleri"), 125, 125)
        .dugme(QStringLiteral("Proforma Teklif Listesi"), 135, 135)
        .dugme(QStringLiteral("Yükleme Araç Tanımları"), 155, 155);
    // The group's key, caption and position repeat the call above, so a change to one call must be
    // made in both.
    s.grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"), QStringLiteral("Servis Yönetimi"), 10)
        .altMenu(QStringLiteral("mStokIslemleri"), QStringLiteral("Stok İşlemleri"), 35)
        .dugme(QStringLiteral("Sipariş Stok Hareketleri"), 820, 820);
}
