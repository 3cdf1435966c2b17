/*
 * Fills the form registry with the document workflow windows, pairing each class name with a
 * function that creates that window. Nothing is built while registering: a window comes into being
 * only when its function is run, and each run makes a new one.
 */
#include "DokumanKayit.h"
#include "TfrmBekleyen1.h"
#include "TfrmDokumanArsivListesi.h"
#include "TfrmDokumanGrup.h"
#include "TfrmDokumanImza.h"
#include "TfrmDokumanIptalListesi.h"
#include "TfrmDokumanServisi1.h"
#include "TfrmDokumanSilmeIptal1.h"
#include "TfrmDokumanTip.h"
#include "TfrmDokumanTipGrupVaryasyon.h"
#include "TfrmDokumanYazici.h"
#include "TfrmDokumanYaziciListesi.h"
#include "TfrmDokumanYetki.h"
#include "TfrmDokumanYetki1.h"
#include "TfrmDokumanYururluk.h"
#include "TfrmDokumanlar1.h"
#include "TfrmDokumnRevizyonSureci.h"
#include "TfrmGecmisSurec.h"
#include "TfrmGrupSec.h"
#include "TfrmHistory.h"
#include "TfrmKontrol.h"
#include "TfrmOnayliListe.h"
#include "TfrmRevizeDokuman1.h"
#include "TfrmRevizyonNo.h"
#include "TfrmRevizyonTalep.h"
#include "TfrmTipSec.h"
#include "TfrmYeniDokuman1.h"

#include "shell/FormRegistry.h"

// To add a window, include its header above and add one line here. The full header is needed
// because the function creates the object, for which a forward declaration is not enough. The
// functions capture nothing and no line uses the result of another, so they depend neither on each
// other nor on data that must outlive this call.
void dokumanPencereleriniKaydet(FormRegistry& registry)
{
    // The compiler checks the class after new but not the quoted name, so a typing slip in the
    // text still builds. Keep the two identical when renaming a class.
    registry.add(QStringLiteral("TfrmDokumanTip"), [] { return new TfrmDokumanTip; });
    registry.add(QStringLiteral("TfrmDokumanGrup"), [] { return new TfrmDokumanGrup; });
    registry.add(QStringLiteral("TfrmTipSec"), [] { return new TfrmTipSec; });
    registry.add(QStringLiteral("TfrmGrupSec"), [] { return new TfrmGrupSec; });
    registry.add(QStringLiteral("TfrmDokumanTipGrupVaryasyon"),
                 [] { return new TfrmDokumanTipGrupVaryasyon; });
    registry.add(QStringLiteral("TfrmDokumanServisi1"), [] { return new TfrmDokumanServisi1; });
    // Names that differ only by a final 1 are separate classes with entries of their own; this one
    // and the next must not be merged or swapped.
    registry.add(QStringLiteral("TfrmDokumanYetki1"), [] { return new TfrmDokumanYetki1; });
    registry.add(QStringLiteral("TfrmDokumanYetki"), [] { return new TfrmDokumanYetki; });
    registry.add(QStringLiteral("TfrmDokumanImza"), [] { return new TfrmDokumanImza; });
    registry.add(QStringLiteral("TfrmYeniDokuman1"), [] { return new TfrmYeniDokuman1; });
    registry.add(QStringLiteral("TfrmDokumanYururluk"), [] { return new TfrmDokumanYururluk; });
    registry.add(QStringLiteral("TfrmKontrol"), [] { return new TfrmKontrol; });
    registry.add(QStringLiteral("TfrmGecmisSurec"), [] { return new TfrmGecmisSurec; });
    registry.add(QStringLiteral("TfrmHistory"), [] { return new TfrmHistory; });
    registry.add(QStringLiteral("TfrmOnayliListe"), [] { return new TfrmOnayliListe; });
    registry.add(QStringLiteral("TfrmRevizyonTalep"), [] { return new TfrmRevizyonTalep; });
    registry.add(QStringLiteral("TfrmBekleyen1"), [] { return new TfrmBekleyen1; });
    // The spelling without the second a matches the class and its header; correcting it in the
    // text alone would register the window under a name different from its class.
    registry.add(QStringLiteral("TfrmDokumnRevizyonSureci"), [] { return new TfrmDokumnRevizyonSureci; });
    registry.add(QStringLiteral("TfrmRevizyonNo"), [] { return new TfrmRevizyonNo; });
    registry.add(QStringLiteral("TfrmDokumanArsivListesi"), [] { return new TfrmDokumanArsivListesi; });
    registry.add(QStringLiteral("TfrmDokumanlar1"), [] { return new TfrmDokumanlar1; });
    registry.add(QStringLiteral("TfrmRevizeDokuman1"), [] { return new TfrmRevizeDokuman1; });
    registry.add(QStringLiteral("TfrmDokumanSilmeIptal1"), [] { return new TfrmDokumanSilmeIptal1; });
    registry.add(QStringLiteral("TfrmDokumanIptalListesi"), [] { return new TfrmDokumanIptalListesi; });
    registry.add(QStringLiteral("TfrmDokumanYazici"), [] { return new TfrmDokumanYazici; });
    registry.add(QStringLiteral("TfrmDokumanYaziciListesi"), [] { return new TfrmDokumanYaziciListesi; });
}
