#pragma once
#include "PlanlamaCalismalari.h"

// The planning-run list of the day scheduling: a double click opens the requirement view of the run and
// closes the list.
class TfrmSatinAlmaPlanlamaListe : public PlanlamaCalismalari
{
    Q_OBJECT
public:
    explicit TfrmSatinAlmaPlanlamaListe(QWidget* parent = nullptr);

protected:
    void calismaAcildi() override { close(); }
};
