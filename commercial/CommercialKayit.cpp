#include "CommercialKayit.h"

#include "shell/AltSistemKaydi.h"

void ticariKaydet(AltSistemKaydi& k)
{
    auto& s = k.serit;
    s.grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"), QStringLiteral("Servis Yönetimi"), 10)
        .altMenu(QStringLiteral("mDestekTanimlari"), QStringLiteral("Destek Tanımları"), 30)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Cari Kart"), 700, 700)
        .dugme(QStringLiteral("Stok Kartı"), 800, 800)
        .dugme(QStringLiteral("Stok Birimleri"), 850, 850)
        .dugme(QStringLiteral("Tedarikçi Performans Parametreleri"), 250, 250);
}
