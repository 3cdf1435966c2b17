/*
 * Announces the training windows to the application. egitimKaydet is the entry point: it first
 * registers a factory for each window under its class name, then adds rows to the form-code tree
 * for windows opened by name. Nothing is shown or created here; the registry gets functions that
 * build a window when one is asked for.
 */
#include "EgitimKayit.h"
#include "TfrmEgitimDegerlendirme.h"
#include "TfrmEgitimKalifikasyonAlanlari.h"
#include "TfrmEgitimKalifikasyonKarsilatirma.h"
#include "TfrmEgitimKalifikasyonMaxHazirla.h"
#include "TfrmEgitimKlonlama.h"
#include "TfrmEgitimListesi.h"
#include "TfrmEgitimLokasyonBazli.h"
#include "TfrmEgitimPlanListesi.h"
#include "TfrmEgitimPlani.h"
#include "TfrmEgitimTalebi.h"
#include "TfrmEgitimTanimDetaylari.h"
#include "TfrmEgitimTanimlari.h"
#include "TfrmEgitmenDegistir.h"
#include "TfrmEgitmenEgitimPlani.h"
#include "TfrmEgitmenListesi.h"
#include "TfrmKatilimciAktar.h"

#include "shell/AltSistemKaydi.h"

// The string is the key by which a window is looked up, so it has to stay equal to the class name.
// A new training window needs its include above and a line here, or it cannot be created through
// the registry.
void egitimPencereleriniKaydet(FormRegistry& r)
{
    r.add(QStringLiteral("TfrmEgitimTanimlari"), [] { return new TfrmEgitimTanimlari; });
    r.add(QStringLiteral("TfrmEgitimTanimDetaylari"), [] { return new TfrmEgitimTanimDetaylari; });
    r.add(QStringLiteral("TfrmEgitimListesi"), [] { return new TfrmEgitimListesi; });
    r.add(QStringLiteral("TfrmEgitimDegerlendirme"), [] { return new TfrmEgitimDegerlendirme; });
    r.add(QStringLiteral("TfrmEgitimPlani"), [] { return new TfrmEgitimPlani; });
    r.add(QStringLiteral("TfrmEgitimPlanListesi"), [] { return new TfrmEgitimPlanListesi; });
    r.add(QStringLiteral("TfrmEgitimKalifikasyonAlanlari"),
          [] { return new TfrmEgitimKalifikasyonAlanlari; });
    r.add(QStringLiteral("TfrmEgitimKalifikasyonMaxHazirla"),
          [] { return new TfrmEgitimKalifikasyonMaxHazirla; });
    r.add(QStringLiteral("TfrmEgitimKalifikasyonKarsilatirma"),
          [] { return new TfrmEgitimKalifikasyonKarsilatirma; });
    r.add(QStringLiteral("TfrmEgitimTalebi"), [] { return new TfrmEgitimTalebi; });
    r.add(QStringLiteral("TfrmEgitimKlonlama"), [] { return new TfrmEgitimKlonlama; });
    r.add(QStringLiteral("TfrmKatilimciAktar"), [] { return new TfrmKatilimciAktar; });
    r.add(QStringLiteral("TfrmEgitimLokasyonBazli"), [] { return new TfrmEgitimLokasyonBazli; });
    r.add(QStringLiteral("TfrmEgitmenDegistir"), [] { return new TfrmEgitmenDegistir; });
    r.add(QStringLiteral("TfrmEgitmenListesi"), [] { return new TfrmEgitmenListesi; });
    r.add(QStringLiteral("TfrmEgitmenEgitimPlani"), [] { return new TfrmEgitmenEgitimPlani; });
}

// Both steps write into the record passed in by the caller, so this has to run before training
// windows are requested.
void egitimKaydet(AltSistemKaydi& k)
{
    egitimPencereleriniKaydet(k.pencereler);
    // The dispatcher's training codes (1010 to 1080) and ribbon entries stand with the organisation's.
    // The refresher list and the trainer dialog have none: the planning window opens the list, the
    // request window the dialog.

    // Windows opened by name, not by the dispatcher: their rows of the form-code tree.
    auto& t = k.formKodlari;
    t.katalog(200401, "Eğitim Tanımları", 1070);
    t.katalog(2004011, "Eğitim Tanım Detayları", 1070);
    t.katalog(200404, "Eğitim Parametreleri", 1070);
    t.katalog(200001, "Eğitim Talebi", 1070);
    // This code is also the one under which the entry right of TfrmEgitimLokasyonBazli is stored,
    // so changing it here alone would separate the tree row from the right it stands for.
    t.katalog(200201, "Lokasyon-Eğitim Bazlı Liste", 1070);
}
