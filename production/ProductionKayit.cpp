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

    // Production's parameters in the shell's parameter menu: the working times first, the control
    // criteria after the commercial side's.
    auto& parametreler = k.serit
                             .grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"),
                                   QStringLiteral("Servis Yönetimi"), 10)
                             .altMenu(QStringLiteral("mParametreler"), QStringLiteral("Parametreler"), 40);
    parametreler.yer(5).dugme(QStringLiteral("Çalışma ve Dinlenme Zamanları"), 1831, 1831);
    parametreler.yer(20)
        .dugme(QStringLiteral("Ara Kontrol Kriterleri"), 1810, 1810)
        .dugme(QStringLiteral("Son Kontrol Kriterleri"), 1820, 1820)
        .dugme(QStringLiteral("Giriş Kalite Sonuç Parametreleri"), 1825, 1825);
}
