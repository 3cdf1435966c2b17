#include "DokumanKayit.h"
#include "TfrmDokumanGrup.h"
#include "TfrmDokumanImza.h"
#include "TfrmDokumanServisi1.h"
#include "TfrmDokumanTip.h"
#include "TfrmDokumanTipGrupVaryasyon.h"
#include "TfrmDokumanYetki.h"
#include "TfrmDokumanYetki1.h"
#include "TfrmGrupSec.h"
#include "TfrmTipSec.h"

#include "shell/FormRegistry.h"

void dokumanPencereleriniKaydet(FormRegistry& registry)
{
    registry.add(QStringLiteral("TfrmDokumanTip"), [] { return new TfrmDokumanTip; });
    registry.add(QStringLiteral("TfrmDokumanGrup"), [] { return new TfrmDokumanGrup; });
    registry.add(QStringLiteral("TfrmTipSec"), [] { return new TfrmTipSec; });
    registry.add(QStringLiteral("TfrmGrupSec"), [] { return new TfrmGrupSec; });
    registry.add(QStringLiteral("TfrmDokumanTipGrupVaryasyon"),
                 [] { return new TfrmDokumanTipGrupVaryasyon; });
    registry.add(QStringLiteral("TfrmDokumanServisi1"), [] { return new TfrmDokumanServisi1; });
    registry.add(QStringLiteral("TfrmDokumanYetki1"), [] { return new TfrmDokumanYetki1; });
    registry.add(QStringLiteral("TfrmDokumanYetki"), [] { return new TfrmDokumanYetki; });
    registry.add(QStringLiteral("TfrmDokumanImza"), [] { return new TfrmDokumanImza; });
}
