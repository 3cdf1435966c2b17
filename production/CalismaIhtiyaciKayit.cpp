#include "CalismaIhtiyaciKayit.h"
#include "TfrmMalzemeIhtitaci.h"
#include "TfrmUretimPlanlama.h"

#include "shell/AltSistemKaydi.h"

void calismaIhtiyaciKaydet(AltSistemKaydi& k)
{
    k.pencereler.add(QStringLiteral("TfrmMalzemeIhtitaci"), [] { return new TfrmMalzemeIhtitaci; });
    k.pencereler.add(QStringLiteral("TfrmUretimPlanlama"), [] { return new TfrmUretimPlanlama; });
}
