/*
 * Registers everything the shell contributes to the program. The windows go into the registry as
 * factories under their class names, the form codes into the code table as text naming those
 * classes, and the tabs and menus into the ribbon, whose buttons carry the form codes. The three
 * parts are joined only by these strings and numbers, so a renamed class or a changed code has to
 * be altered in each of them.
 */
#include "KabukKayit.h"
#include "AltSistemKaydi.h"
#include "FormRegistry.h"
#include "TfrmBirimDonusum.h"
#include "TfrmBulveDegistir.h"
#include "TfrmHakkinda.h"
#include "TfrmHesapMakinasi.h"
#include "TfrmKivraMenu.h"
#include "TfrmMakroMenu.h"
#include "TfrmOtomatik.h"
#include "TfrmProgress.h"
#include "TfrmRaporListesi.h"
#include "TfrmSirketTransfer.h"
#include "TfrmSonKullanilan.h"
#include "TfrmStil.h"
#include "TfrmTarihlik.h"
#include "TfrmTumRaporListesi.h"
#include "TfrmYazilimParemetreleri.h"
#include "TfrmYedekTanim.h"
#include "TfrmYolTanimlari.h"

#include "TfrmKisisel.h"
#include "TfrmKivraLogin.h"
#include "TfrmSirket.h"
#include "TfrmUserList.h"

#include "TfrmKullaniciYetkileri.h"
#include "TfrmKullanicilar.h"
#include "TfrmParolaDegistir.h"

// Stores factories only; no window is constructed until the registry is asked for it. Each key
// must equal the class name exactly, because the template FormRegistry::instance looks windows up
// by the meta-object's class name in the same map. Under a different key the program could end up
// with two instances of one window.
void kabukPencereleriniKaydet(FormRegistry& registry)
{
    registry.add(QStringLiteral("TfrmYolTanimlari"), [] { return new TfrmYolTanimlari; });

    // Report catalogue.
    registry.add(QStringLiteral("TfrmRaporListesi"), [] { return new TfrmRaporListesi; });
    registry.add(QStringLiteral("TfrmTumRaporListesi"), [] { return new TfrmTumRaporListesi; });

    // Login, companies and personal parameters.
    registry.add(QStringLiteral("TfrmKivraLogin"), [] { return new TfrmKivraLogin; });
    registry.add(QStringLiteral("TfrmSirket"), [] { return new TfrmSirket; });
    registry.add(QStringLiteral("TfrmUserList"), [] { return new TfrmUserList; });
    registry.add(QStringLiteral("TfrmKisisel"), [] { return new TfrmKisisel; });

    // Main window and ribbon.
    registry.add(QStringLiteral("TfrmKivraMenu"), [] { return new TfrmKivraMenu; });

    // Automatic numbering.
    registry.add(QStringLiteral("TfrmOtomatik"), [] { return new TfrmOtomatik; });

    // User accounts, rights matrix and password change.
    registry.add(QStringLiteral("TfrmKullanicilar"), [] { return new TfrmKullanicilar; });
    registry.add(QStringLiteral("TfrmKullaniciYetkileri"), [] { return new TfrmKullaniciYetkileri; });
    registry.add(QStringLiteral("TfrmParolaDegistir"), [] { return new TfrmParolaDegistir; });

    // Desk tools: macro menu, recently used, calculator, unit converter, date range, progress, find,
    // visual style and the about box.
    registry.add(QStringLiteral("TfrmMakroMenu"), [] { return new TfrmMakroMenu; });
    registry.add(QStringLiteral("TfrmSonKullanilan"), [] { return new TfrmSonKullanilan; });
    registry.add(QStringLiteral("TfrmHesapMakinasi"), [] { return new TfrmHesapMakinasi; });
    registry.add(QStringLiteral("TfrmBirimDonusum"), [] { return new TfrmBirimDonusum; });
    registry.add(QStringLiteral("TfrmTarihlik"), [] { return new TfrmTarihlik; });
    registry.add(QStringLiteral("TfrmProgress"), [] { return new TfrmProgress; });
    registry.add(QStringLiteral("TfrmBulveDegistir"), [] { return new TfrmBulveDegistir; });
    registry.add(QStringLiteral("TfrmStil"), [] { return new TfrmStil; });
    registry.add(QStringLiteral("TfrmHakkinda"), [] { return new TfrmHakkinda; });

    // Software parameters.
    registry.add(QStringLiteral("TfrmYazilimParemetreleri"), [] { return new TfrmYazilimParemetreleri; });

    // Backup and data transfer between companies.
    registry.add(QStringLiteral("TfrmYedekTanim"), [] { return new TfrmYedekTanim; });
    registry.add(QStringLiteral("TfrmSirketTransfer"), [] { return new TfrmSirketTransfer; });
}

// Fills the registry, the form codes and the ribbon held by k. Window names are resolved only when
// a code is opened, so the codes may also name windows that another subsystem registers later.
void kabukKaydet(AltSistemKaydi& k)
{
    kabukPencereleriniKaydet(k.pencereler);

    // Has to be a reference: a plain auto would fill a copy of the table and the registrations
    // would be lost on return.
    auto& t = k.formKodlari;
    // Opening a code takes two lookups: bul(1830) gives the name TfrmOtomatik, and the registry
    // finds the factory under that name.
    t.ekle(1830, "TfrmOtomatik");
    t.ekle(1835, "TfrmYolTanimlari");
    t.ekle(1840, "TfrmYazilimParemetreleri");
    t.ekle(1844, "TfrmStil");
    t.ekle(1848, "TfrmKisisel");
    t.ekle(1880, "TfrmTumRaporListesi");
    t.ekle(1881, "TfrmSirketTransfer");
    t.ekle(3200, "TfrmKullanicilar");
    t.ekle(3210, "TfrmParolaDegistir");
    // The mode is written even though it is 0, since the company window is reused and may hold
    // another value.
    t.ekle(3900, "TfrmSirket", {{"GirisModu", 0}});
    t.ekle(3910, "TfrmYedekTanim");
    // Windows opened by name, not by the dispatcher: their rows of the form-code tree.
    t.katalog(10045, "Rapor Listesi (Rapor Tanımlama)", 1880);
    // katalog adds only a script row and no entry for bul. This one becomes EXECUTE PROCEDURE
    // SP_FORMID_EKLE (10027, 'Kullanıcı Yetkileri', 3200), which places the window in the section
    // of code 3200.
    t.katalog(10027, "Kullanıcı Yetkileri", 3200);
    // This row and the next name the same sibling, 1840, so both land in one section.
    t.katalog(10032, "Makro Menu", 1840);
    t.katalog(10059, "Tarih Aralığı", 1840);

    // The tabs in their order; the subsystems fill them with their groups.
    auto& s = k.serit;
    s.sekme(QStringLiteral("Dokuman"), 10);
    s.sekme(QStringLiteral("Kalite"), 20);
    s.sekme(QStringLiteral("Kontrol"), 30);
    s.sekme(QStringLiteral("Servis"), 40);
    // The group is kept by reference because the three submenus below are all added to it.
    auto& servis = s.grup(QStringLiteral("Servis"), QStringLiteral("rServisYonetimi"),
                          QStringLiteral("Servis Yönetimi"), 10);
    // Built complete with its children before the menu chain below, where ekle takes it between
    // two ordinary buttons.
    SeritDugmesi donusum;
    donusum.baslik = QStringLiteral("Dokuman Dönüştürme");
    donusum.tag = 1886;
    // A new alt is made on each pass, so nothing carries over from one child to the next. The
    // children have a caption but no tag of their own.
    for (const char* d : {"Doc to Kivra", "Tablo to Kivra", "PDF to Kivra"}) {
        SeritDugmesi alt;
        alt.baslik = QString::fromUtf8(d);
        donusum.alt << alt;
    }
    // The parameters of the subsystems come first (places below 50); they add their own buttons.
    servis.altMenu(QStringLiteral("mParametreler"), QStringLiteral("Parametreler"), 40)
        .superKullaniciKapali()
        .yer(50)
        .dugme(QStringLiteral("Tanımlı Rapor Listesi"), 1880, 1880)
        .dugme(QStringLiteral("Veri Transferi"), 1881, 1881)
        .ekle(donusum)
        .dugme(QStringLiteral("Kişisel Parametreler"), 1848, 1848)
        .dugme(QStringLiteral("Otomatik No Parametreleri"), 1830, 1830)
        .dugme(QStringLiteral("Yazılım Parametreleri"), 1840, 1840)
        .dugme(QStringLiteral("Tema"), 1844, 1844)
        .dugme(QStringLiteral("Setup Tanımları"), 1835, 1835);
    // Run by rights only for ordinary users; the organisation adds the personnel button after these.
    servis.altMenu(QStringLiteral("mYetkilendirmeler"), QStringLiteral("Yetkilendirmeler"), 50)
        .kontrol(SeritAltMenusu::Kontrol::SuperKullaniciHaric)
        .dugme(QStringLiteral("Yetkiler"), 3200, 3200)
        .dugme(QStringLiteral("Parola İşlemleri"), 3210, 3210);
    // Added to the menu with gizli set and without a form code, unlike the two buttons that follow
    // it.
    SeritDugmesi sirketBilgileri;
    sirketBilgileri.baslik = QStringLiteral("Şirket Bilgileri ???");
    sirketBilgileri.gizli = true;
    servis.altMenu(QStringLiteral("mSirketler"), QStringLiteral("Şirketler"), 60)
        .ekle(sirketBilgileri)
        .dugme(QStringLiteral("Şirket İşlemleri"), 3900, 3900)
        .dugme(QStringLiteral("Yedekleme İşlemleri"), 3910, 3910);
}
