/*
 * Shows the inherited planning-run list under its own object name.
 */
#include "TfrmSatinAlmaPlanlamaListe.h"

TfrmSatinAlmaPlanlamaListe::TfrmSatinAlmaPlanlamaListe(QWidget* parent) : PlanlamaCalismalari(parent)
{
    setObjectName(QStringLiteral("frmSatinAlmaPlanlamaListe"));
}
