/*
 * Registers the three requirement planning windows under their class names, each with a factory
 * that builds a new window whenever it is called.
 */
#include "IhtiyacPlaniKayit.h"
#include "TfrmMalzemePlani.h"
#include "TfrmMalzemeRaporu.h"
#include "TfrmSinirliPlan.h"

#include "shell/AltSistemKaydi.h"

void ihtiyacPlaniKaydet(AltSistemKaydi& k)
{
    auto& p = k.pencereler;
    p.add(QStringLiteral("TfrmMalzemePlani"), [] { return new TfrmMalzemePlani; });
    p.add(QStringLiteral("TfrmSinirliPlan"), [] { return new TfrmSinirliPlan; });
    p.add(QStringLiteral("TfrmMalzemeRaporu"), [] { return new TfrmMalzemeRaporu; });
}
