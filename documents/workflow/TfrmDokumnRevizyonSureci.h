#pragma once
#include "TfrmDokumanYururluk.h"

// "Dokuman Revizyon Süreci": the step dialog of a revision's working copy. The same actions as the
// validity dialog, on the DOKUMANREVIZYON row; the last step's forward puts the revision in force: the
// user confirms the new revision number and date first, then the version in force goes to the archive
// and the working copy takes its place, all in one unit of work.
class TfrmDokumnRevizyonSureci : public TfrmDokumanYururluk
{
    Q_OBJECT
public:
    explicit TfrmDokumnRevizyonSureci(QWidget* parent = nullptr);

protected:
    bool talepHazirla(dokuman::SurecIslemTalebi& talep) override;
};
