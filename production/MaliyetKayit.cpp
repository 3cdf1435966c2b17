/*
 * Registers the six costing and forecast windows by class name, each with a factory that makes a
 * new instance, and adds three of them to the form code catalogue, using the FormKodu each class
 * declares.
 */
#include "MaliyetKayit.h"
#include "TfrmBirimMaliyet.h"
#include "TfrmOngoruPlan.h"
#include "TfrmSatisMaliyet.h"
#include "TfrmSatisMaliyetDetayi.h"
#include "TfrmSatisMaliyetDonem.h"
#include "TfrmYeniMaliyetHesapla.h"

#include "shell/AltSistemKaydi.h"

void maliyetKaydet(AltSistemKaydi& k)
{
    // The reference makes the additions land in k itself rather than in a local copy.
    auto& p = k.pencereler;
    p.add(QStringLiteral("TfrmOngoruPlan"), [] { return new TfrmOngoruPlan; });
    p.add(QStringLiteral("TfrmBirimMaliyet"), [] { return new TfrmBirimMaliyet; });
    p.add(QStringLiteral("TfrmYeniMaliyetHesapla"), [] { return new TfrmYeniMaliyetHesapla; });
    p.add(QStringLiteral("TfrmSatisMaliyet"), [] { return new TfrmSatisMaliyet; });
    p.add(QStringLiteral("TfrmSatisMaliyetDonem"), [] { return new TfrmSatisMaliyetDonem; });
    p.add(QStringLiteral("TfrmSatisMaliyetDetayi"), [] { return new TfrmSatisMaliyetDetayi; });
    // Dialogs opened by name only, under the rights of the window that opens them.
    k.formKodlari.katalog(TfrmYeniMaliyetHesapla::FormKodu, "Birim Malzeme Maliyet Hesaplama", 1980);
    k.formKodlari.katalog(TfrmSatisMaliyetDonem::FormKodu, "Satış Maliyet Hesaplama Dönemleri", 1990);
    k.formKodlari.katalog(TfrmSatisMaliyetDetayi::FormKodu, "Satış Maliyet Detayı", 1990);
}
