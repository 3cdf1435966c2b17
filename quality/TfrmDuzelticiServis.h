#pragma once
#include "KodListesiPenceresi.h"

// The generic code lists of corrective actions, complaints, job groups, payment types and audits; the
// registry of list codes names them (edit lists under their own form codes, pick lists read-only).
class TfrmDuzelticiServis : public KodListesiPenceresi
{
    Q_OBJECT
    Q_PROPERTY(QString SecilenDeger MEMBER SecilenDeger)
public:
    explicit TfrmDuzelticiServis(QWidget* parent = nullptr);
    QString SecilenDeger; // the picked value, whole

protected:
    void sonucYaz(const QString& deger, const QString& kod) override;
};
