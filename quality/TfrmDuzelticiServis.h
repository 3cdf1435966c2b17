#pragma once
#include "KodListesiPenceresi.h"

// The generic code lists of corrective actions, job groups and audits. Edit lists: 4 nonconformities
// (1220), 5 root causes (1230), 6 action results (1240), 9 job groups (2740), 2323 audit types (1336),
// 60 audit standard groups (1337), 2727 audit evaluations (1338). Pick lists: 44, 55, 66, 99, 2324, 6060.
class TfrmDuzelticiServis : public KodListesiPenceresi
{
    Q_OBJECT
    Q_PROPERTY(QString SecilenDeger MEMBER SecilenDeger)
    Q_PROPERTY(QString SecilenKod MEMBER SecilenKod)
public:
    explicit TfrmDuzelticiServis(QWidget* parent = nullptr);
    QString SecilenDeger; // 50
    QString SecilenKod;   // 22

protected:
    void sonucYaz(const QString& deger, const QString& kod) override;
};
