#include "QualityKayit.h"
#include "TfrmAlternatifDuzelticiFaaliyet.h"
#include "TfrmDOFAciklamaDetayi.h"

#include "shell/AltSistemKaydi.h"

void dofAkisKaydet(AltSistemKaydi& k)
{
    // Opened by name: from a complaint (with AlternatifDOF on) and from a workflow task of the inbox; its
    // rights and position are those of form code 1200.
    k.pencereler.add(QStringLiteral("TfrmAlternatifDuzelticiFaaliyet"),
                     [] { return new TfrmAlternatifDuzelticiFaaliyet; });
    k.pencereler.add(QStringLiteral("TfrmDOFAciklamaDetayi"), [] { return new TfrmDOFAciklamaDetayi; });
}
