/*
 * Registers the purchasing windows as factories under their class names, then adds three catalogue
 * rows for pickers. Registration creates no window, so its cost does not grow with what the
 * windows load. The names are plain text that other code uses for lookup, so a renamed class needs
 * its string checked too.
 */
#include "SatinalmaKayit.h"
#include "SatinalmaSatirListesi.h"
#include "TfrmCariMusteriFiyatListesi.h"
#include "TfrmSatinalmaHareket.h"
#include "TfrmSatinalmaParametreleri.h"
#include "TfrmSatinalmaSiparisListesi.h"
#include "TfrmStokTedarikci.h"
#include "TfrmTalepler.h"
#include "TfrmTedarikPerformansHesap.h"
#include "TfrmTedarikciFiyat.h"
#include "TfrmTedarikciPerformansi.h"
#include "TfrmTedarikciStokListe.h"

#include "shell/AltSistemKaydi.h"

void satinalmaKaydet(AltSistemKaydi& k)
{
    auto& p = k.pencereler;
    p.add(QStringLiteral("TfrmTedarikciFiyat"), [] { return new TfrmTedarikciFiyat; });
    p.add(QStringLiteral("TfrmCariMusteriFiyatListesi"), [] { return new TfrmCariMusteriFiyatListesi; });
    p.add(QStringLiteral("TfrmTedarikciStokListe"), [] { return new TfrmTedarikciStokListe; });
    p.add(QStringLiteral("TfrmStokTedarikci"), [] { return new TfrmStokTedarikci; });
    // SatinalmaSatirListesi::siparisiAc asks for the order window by this exact name and does
    // nothing when it gets no form back.
    p.add(QStringLiteral("TfrmTalepler"), [] { return new TfrmTalepler; });
    // This list and the next share one base class; they differ in condition and in the mode passed
    // to the order window, 3 here and 2 there.
    p.add(QStringLiteral("TfrmOnaySatinalmaListesi"), [] { return new TfrmOnaySatinalmaListesi; });
    p.add(QStringLiteral("TfrmSatinalmaSiparisleri"), [] { return new TfrmSatinalmaSiparisleri; });
    p.add(QStringLiteral("TfrmSatinalmaHareket"), [] { return new TfrmSatinalmaHareket; });
    p.add(QStringLiteral("TfrmSatinalmaSiparisListesi"), [] { return new TfrmSatinalmaSiparisListesi; });
    p.add(QStringLiteral("TfrmTedarikPerformansHesap"), [] { return new TfrmTedarikPerformansHesap; });
    p.add(QStringLiteral("TfrmTedarikciPerformansi"), [] { return new TfrmTedarikciPerformansi; });
    p.add(QStringLiteral("TfrmSatinalmaParametreleri"), [] { return new TfrmSatinalmaParametreleri; });

    // Pickers opened by name only, with a position of their own.
    auto& t = k.formKodlari;
    // These codes are written out as numbers, so the compiler does not tie them to the constants
    // of the window classes.
    t.katalog(10055, "Tedarikçi Listesi", 220);
    t.katalog(10060, "Tedarikçi Stok Listesi", 220);
    t.katalog(10047, "Satınalma Sipariş Listesi", 810);
}
