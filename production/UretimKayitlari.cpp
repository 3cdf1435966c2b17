/*
 * Registers the production windows under their class names, each with a factory that creates a new
 * window per call.
 */
#include "UretimKayitlari.h"
#include "TfrmUretimRaporu.h"
#include "TfrmUretimler.h"

#include "shell/AltSistemKaydi.h"

void uretimKayitlariniKaydet(AltSistemKaydi& k)
{
    k.pencereler.add(QStringLiteral("TfrmUretimler"), [] { return new TfrmUretimler; });
    k.pencereler.add(QStringLiteral("TfrmUretimRaporu"), [] { return new TfrmUretimRaporu; });
}
