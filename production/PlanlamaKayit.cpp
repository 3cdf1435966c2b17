/*
 * Registers the planning windows under their class names, each with a function that creates it.
 * Nothing is constructed during registration; a window comes into being when its function is
 * called. The name strings must match those used with the form codes in uretimKaydet(), or a code
 * finds no window.
 */
#include "PlanlamaKayit.h"
#include "TfrmKesinPlanlama.h"
#include "TfrmPlanlamadanSatinAl.h"
#include "TfrmSevkiyatPlani.h"
#include "TfrmUretimBakiye.h"
#include "TfrmYMIhtiyacHesapla.h"
#include "TfrmYariMamulPlani.h"
#include "TfrmYariMamulPlanlama.h"

#include "shell/AltSistemKaydi.h"

void planlamaKaydet(AltSistemKaydi& k)
{
    auto& p = k.pencereler;
    p.add(QStringLiteral("TfrmKesinPlanlama"), [] { return new TfrmKesinPlanlama; });
    p.add(QStringLiteral("TfrmSevkiyatPlani"), [] { return new TfrmSevkiyatPlani; });
    p.add(QStringLiteral("TfrmYariMamulPlanlama"), [] { return new TfrmYariMamulPlanlama; });
    p.add(QStringLiteral("TfrmYariMamulPlani"), [] { return new TfrmYariMamulPlani; });
    p.add(QStringLiteral("TfrmUretimBakiye"), [] { return new TfrmUretimBakiye; });
    p.add(QStringLiteral("TfrmYMIhtiyacHesapla"), [] { return new TfrmYMIhtiyacHesapla; });
    p.add(QStringLiteral("TfrmPlanlamadanSatinAl"), [] { return new TfrmPlanlamadanSatinAl; });
}
