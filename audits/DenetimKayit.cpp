/*
 * Registers the internal-audit windows, form codes and ribbon buttons with the shell. Window
 * registration is a function of its own that needs just the form registry; denetimKaydet calls it
 * first, then fills the form-code table and adds the ribbon menu whose buttons refer to those
 * codes.
 */
#include "DenetimKayit.h"
#include "TfrmAnketSoruBankasi.h"
#include "TfrmDenetimKapsami.h"
#include "TfrmSoruBankasi.h"
#include "TfrmTetkikBolumceSoru.h"
#include "TfrmTetkikDOFListesi.h"
#include "TfrmTetkikDOFu.h"
#include "TfrmTetkikGenelSorulari.h"
#include "TfrmTetkikHazirlik.h"
#include "TfrmTetkikPlanHazirla.h"
#include "TfrmTetkikciListesi.h"

#include "shell/AltSistemKaydi.h"

void denetimPencereleriniKaydet(FormRegistry& registry)
{
    // Each window is handed over as a lambda, so registering it constructs no widget. The
    // catalogue writer runs this code without a QApplication, and Qt aborts when a widget is
    // created without one.
    registry.add(QStringLiteral("TfrmTetkikPlanHazirla"), [] { return new TfrmTetkikPlanHazirla; });
    registry.add(QStringLiteral("TfrmTetkikciListesi"), [] { return new TfrmTetkikciListesi; });
    registry.add(QStringLiteral("TfrmDenetimKapsami"), [] { return new TfrmDenetimKapsami; });
    registry.add(QStringLiteral("TfrmTetkikGenelSorulari"), [] { return new TfrmTetkikGenelSorulari; });
    registry.add(QStringLiteral("TfrmSoruBankasi"), [] { return new TfrmSoruBankasi; });
    registry.add(QStringLiteral("TfrmTetkikBolumceSoru"), [] { return new TfrmTetkikBolumceSoru; });
    registry.add(QStringLiteral("TfrmAnketSoruBankasi"), [] { return new TfrmAnketSoruBankasi; });
    registry.add(QStringLiteral("TfrmTetkikHazirlik"), [] { return new TfrmTetkikHazirlik; });
    registry.add(QStringLiteral("TfrmTetkikDOFu"), [] { return new TfrmTetkikDOFu; });
    registry.add(QStringLiteral("TfrmTetkikDOFListesi"), [] { return new TfrmTetkikDOFListesi; });
}

void denetimKaydet(AltSistemKaydi& k)
{
    denetimPencereleriniKaydet(k.pencereler);

    // The audit codes of the programme are in the organisation's table; these are the editing entries
    // of the scope definitions and of the audit code lists.
    auto& t = k.formKodlari;
    t.ekle(1335, "TfrmDenetimKapsami", {{"GirisModu", 0}}).katalog("Denetim Kapsam Tanımları", 1300);
    // Codes 1336, 1337 and 1338 share one window class, and GirisModu tells them apart: 2323, 60
    // and 2727.
    t.ekle(1336, "TfrmDuzelticiServis", {{"GirisModu", 2323}}).katalog("Tetkik Tip Tanımları", 1300);
    t.ekle(1337, "TfrmDuzelticiServis", {{"GirisModu", 60}}).katalog("Denetim Standart Grup Tanımları", 1300);
    t.ekle(1338, "TfrmDuzelticiServis", {{"GirisModu", 2727}})
        .katalog("Tetkik Değerlendirme Tanımları", 1300);
    // Windows opened by name, not by the dispatcher: their rows of the form-code tree.
    t.katalog(1320, "Tetkik DÖF Kaydı", 1300);
    // 13101 equals TfrmSoruBankasi::SurecRaporKodu, the code of the process question report, so
    // the two must stay the same.
    t.katalog(13101, "Süreç Bazında Tetkik Soruları", 1300);

    // The buttons use the codes 1335 to 1338 entered above; a code changed there has to be changed
    // here too.
    k.serit
        .grup(QStringLiteral("Kontrol"), QStringLiteral("rTetkikYonetimi"),
              QStringLiteral("İç Tetkik Yönetimi"), 10)
        .altMenu(QStringLiteral("mTetkikTanimlari"), QStringLiteral("Tetkik Tanımları"), 20)
        .superKullaniciKapali()
        .dugme(QStringLiteral("Denetim Kapsam Tanımları"), 1335, 1335)
        .dugme(QStringLiteral("Tetkik Tip Tanımları"), 1336, 1336)
        .dugme(QStringLiteral("Denetim Standart Grup Tanımları"), 1337, 1337)
        .dugme(QStringLiteral("Tetkik Değerlendirme Tanımları"), 1338, 1338);
}
