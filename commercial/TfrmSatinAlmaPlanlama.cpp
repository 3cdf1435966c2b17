/*
 * Adds a button to the planning-run window that records a new run for the signed-in user and opens
 * the requirement calculation on it. The run is committed before that window opens, and the list
 * is refreshed both before and after.
 */
#include "TfrmSatinAlmaPlanlama.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "shell/Dmo.h"

#include <QPushButton>

TfrmSatinAlmaPlanlama::TfrmSatinAlmaPlanlama(QWidget* parent) : PlanlamaCalismalari(parent)
{
    setObjectName(QStringLiteral("frmSatinAlmaPlanlama"));
    auto* yeni = new QPushButton(QStringLiteral("Yeni Satınalma ve Yarı Mamul İthiyaç Planlama"), this);
    connect(yeni, &QPushButton::clicked, this, &TfrmSatinAlmaPlanlama::yeniPlanlama);
    govde()->addWidget(yeni);
}

// A run is started only where the requirement calculation can take it.
void TfrmSatinAlmaPlanlama::yeniPlanlama()
{
    // Without an instance of the calculation window the request is passed on with run 0 and no row
    // is inserted, so no empty run is left behind.
    if (!Dmo->formlar().instance(QStringLiteral("TfrmMalzemeIhtitaci"))) {
        planlamaPenceresiAc(QStringLiteral("TfrmMalzemeIhtitaci"), 1, 0);
        return;
    }
    kivra::db::FbStatement ekle(QStringLiteral("pData"),
                                QStringLiteral("INSERT INTO SATPLANLAMA (SICILNO) VALUES (?) RETURNING ID"));
    {
        // The block ends the transaction before the new ID is used.
        kivra::db::TransactionScope birim(QStringLiteral("pData"));
        if (!ekle.execute({Dmo->Oturum.KullaniciSicilNo})) {
            Dmo->ui().error(ekle.lastUserMessage());
            return;
        }
        if (!birim.commit()) return;
    }
    const int id = ekle.value(0).toInt();
    dtCalismalar->refresh();
    dtCalismalar->locate(QStringLiteral("ID"), id);
    planlamaPenceresiAc(QStringLiteral("TfrmMalzemeIhtitaci"), 1, id);
    dtCalismalar->refresh();
}
