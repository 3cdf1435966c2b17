/*
 * Registers a factory under a name for the plan purchasing windows, then adds catalogue rows for
 * two of them. No window is built here; a factory creates one when it is run.
 */
#include "PlanSatinalmaKayit.h"
#include "TfrmPlanSatinalma.h"
#include "TfrmPlanicinSatinalma.h"
#include "TfrmSatinAlmaPlanlama.h"
#include "TfrmSatinAlmaPlanlamaListe.h"

#include "shell/AltSistemKaydi.h"

void planSatinalmaKaydet(AltSistemKaydi& k)
{
    auto& p = k.pencereler;
    p.add(QStringLiteral("TfrmPlanSatinalma"), [] { return new TfrmPlanSatinalma; });
    p.add(QStringLiteral("TfrmPlanicinSatinalma"), [] { return new TfrmPlanicinSatinalma; });
    p.add(QStringLiteral("TfrmSatinAlmaPlanlama"), [] { return new TfrmSatinAlmaPlanlama; });
    p.add(QStringLiteral("TfrmSatinAlmaPlanlamaListe"), [] { return new TfrmSatinAlmaPlanlamaListe; });
    // Opened by name only, under the plan reports' rights.
    k.formKodlari.katalog(TfrmPlanSatinalma::FormKodu, "Plana Göre Satınalma İşlemi", 430);
    // The code comes from the window's own constant, so a changed FormKodu carries over to the
    // catalogue.
    k.formKodlari.katalog(TfrmPlanicinSatinalma::FormKodu, "Plana Göre Açılacak Siparişler", 430);
}
