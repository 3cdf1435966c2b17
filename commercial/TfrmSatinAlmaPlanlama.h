#pragma once
#include "PlanlamaCalismalari.h"

// The planning-runs window: "Yeni Satınalma ve Yarı Mamul İthiyaç Planlama" starts a new run in the
// requirement calculation.
class TfrmSatinAlmaPlanlama : public PlanlamaCalismalari
{
    Q_OBJECT
public:
    explicit TfrmSatinAlmaPlanlama(QWidget* parent = nullptr);

    void yeniPlanlama();
};
