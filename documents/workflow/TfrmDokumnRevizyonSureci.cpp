/*
 * Adapts the shared step dialog to the working copy of a revision. talepHazirla marks the request
 * as a revision and, if a forward would complete it, has the user confirm the number and date
 * before the base class calls the engine.
 */
#include "TfrmDokumnRevizyonSureci.h"
#include "TfrmRevizyonNo.h"

#include "platform/db/FbStatement.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QPushButton>

using namespace dokuman;

TfrmDokumnRevizyonSureci::TfrmDokumnRevizyonSureci(QWidget* parent)
    : TfrmDokumanYururluk(QStringLiteral("Dokuman Revizyon Süreci"), parent)
{
    setObjectName(QStringLiteral("frmDokumnRevizyonSureci"));
    // Here each "Tamam" names the editor it acts for.
    const QStringList basliklar{QStringLiteral("Edit Tamam"),    QStringLiteral("Flow Tamam"),
                                QStringLiteral("Foto Tamam"),    QStringLiteral("CAD Tamam"),
                                QStringLiteral("Video Tamam"),   QStringLiteral("Tablo Tamam"),
                                QStringLiteral("Diagram Tamam"), QStringLiteral("PDF Tamam")};
    for (int i = 0; i < basliklar.size() && i < tamamDugmeleri().size(); ++i)
        tamamDugmeleri().at(i)->setText(basliklar.at(i));
}

bool TfrmDokumnRevizyonSureci::talepHazirla(SurecIslemTalebi& t)
{
    t.revizyon = true;
    // Replaces the 1 or 2 set by the base class: 4 stays 4, all other modes become 6.
    t.girisModu = devri()->girisModu == 4 ? 4 : 6;
    if (t.islem != SurecIslemi::Ilet) return true;
    // Does this forward complete the revision? Then the user confirms the number and date first; the
    // engine checks the row again under its lock.
    kivra::db::FbStatement s(
        QStringLiteral("pData"),
        QStringLiteral(
            "SELECT R.SONRAKISURECNO, R.SONRAKISICILNO, COALESCE(R.REVIZYONNO, 0) + 1, CURRENT_DATE, "
            "(SELECT SONSUREC FROM PR_D_SONSUREC(R.DOKUMANTIPI, R.DOKUMANGRUBU)) FROM "
            "DOKUMANREVIZYON R WHERE R.ID = ?"),
        kivra::db::Access::ReadOnly);
    if (!s.execute({t.dokumanId}) || !s.hasRow()) return true;
    // With SONSUREC 5, a next step of 5 assigned to this user is the last. Step 4, a null step, or
    // step 5 with someone else needs no confirmation.
    const bool sonAdim = !s.value(0).isNull() && s.value(0).toInt() >= s.value(4).toInt() &&
                         s.value(1).toString().trimmed() == t.kullanici;
    if (!sonAdim) return true;
    auto* no = Dmo->form<TfrmRevizyonNo>();
    no->RevizyonNo = s.value(2).toInt();
    no->RevizyonTarihi = s.value(3).toDate();
    yetkiyleAc(no);
    // Read back after the window closes, since the user may have changed the proposal. That was
    // the stored number plus one: 3 proposes 4, null proposes 1.
    t.revizyonNo = no->RevizyonNo;
    t.revizyonTarihi = no->RevizyonTarihi;
    return true;
}
