/*
 * Fills the application's shared tables with what the document registers contribute.
 * kayitlarKaydet takes the registry out of k and hands it to kayitPencereleriniKaydet, which
 * stores one factory per window under a text key, then adds a row to the form-code table. No
 * window is built during registration; a factory creates its window only when it is called.
 */
#include "KayitlarKayit.h"
#include "TfrmDisKaynak.h"
#include "TfrmDokRevizyonTakip.h"
#include "TfrmDokumanDagitim.h"
#include "TfrmDokumanIslemleri.h"
#include "TfrmDokumanlar.h"
#include "TfrmExtraDokuman.h"
#include "TfrmExtraYeniDokuman.h"
#include "TfrmKaliteKaydiTanimlama.h"
#include "TfrmKaliteKayitlari.h"
#include "TfrmRevizeDokuman.h"
#include "TfrmTaslkaGorus.h"
#include "TfrmToplamDokumanListesi.h"
#include "TfrmYeniDokuman.h"

#include "shell/AltSistemKaydi.h"

void kayitPencereleriniKaydet(FormRegistry& registry)
{
    // The key repeats the class name letter for letter. Windows are looked up by such strings at
    // run time, so a misspelled key still compiles but the window is then not found under its
    // name.
    registry.add(QStringLiteral("TfrmToplamDokumanListesi"), [] { return new TfrmToplamDokumanListesi; });
    registry.add(QStringLiteral("TfrmDokumanIslemleri"), [] { return new TfrmDokumanIslemleri; });
    registry.add(QStringLiteral("TfrmDokumanlar"), [] { return new TfrmDokumanlar; });
    registry.add(QStringLiteral("TfrmRevizeDokuman"), [] { return new TfrmRevizeDokuman; });
    registry.add(QStringLiteral("TfrmDokRevizyonTakip"), [] { return new TfrmDokRevizyonTakip; });
    registry.add(QStringLiteral("TfrmDisKaynak"), [] { return new TfrmDisKaynak; });
    registry.add(QStringLiteral("TfrmYeniDokuman"), [] { return new TfrmYeniDokuman; });
    registry.add(QStringLiteral("TfrmDokumanDagitim"), [] { return new TfrmDokumanDagitim; });
    // This class shares a header with TfrmDokumanDagitim but needs its own entry, because it opens
    // under form code 25003 instead of 1150.
    registry.add(QStringLiteral("TfrmDokumanDagitim1"), [] { return new TfrmDokumanDagitim1; });
    registry.add(QStringLiteral("TfrmKaliteKayitlari"), [] { return new TfrmKaliteKayitlari; });
    registry.add(QStringLiteral("TfrmKaliteKaydiTanimlama"), [] { return new TfrmKaliteKaydiTanimlama; });
    registry.add(QStringLiteral("TfrmExtraDokuman"), [] { return new TfrmExtraDokuman; });
    registry.add(QStringLiteral("TfrmExtraYeniDokuman"), [] { return new TfrmExtraYeniDokuman; });
    registry.add(QStringLiteral("TfrmTaslkaGorus"), [] { return new TfrmTaslkaGorus; });
}

void kayitlarKaydet(AltSistemKaydi& k)
{
    kayitPencereleriniKaydet(k.pencereler);

    // Windows opened by name, not by the dispatcher: their rows of the form-code tree.
    auto& t = k.formKodlari;
    t.katalog(10012, "Dokuman Düzenleme/Revizyon", 1110);
}
