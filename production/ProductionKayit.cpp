#include "ProductionKayit.h"

#include "shell/AltSistemKaydi.h"

void uretimKaydet(AltSistemKaydi& k)
{
    auto& t = k.formKodlari;
    t.ekle(400, "TfrmPlanlama");
    t.ekle(410, "TfrmPlanListe");
    t.ekle(420, "TfrmMalzemePlani");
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
    t.ekle(1900, "TfrmUretimler", {{"GirisModu", 1}});
    t.ekle(1901, "TfrmUretimler", {{"GirisModu", 2}});
    t.ekle(1910, "TfrmUretimRecetesi", {{"GirisModu", 0}});
    t.ekle(1911, "TfrmReceteListesi");
    t.ekle(1920, "TfrmUretimRaporu");
    t.ekle(1980, "TfrmBirimMaliyet");
    t.ekle(1990, "TfrmSatisMaliyet");
}
