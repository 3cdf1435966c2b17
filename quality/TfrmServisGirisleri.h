#pragma once
#include "KodListesiPenceresi.h"

// The second generic code-list window: 1 locations (edit, form code 2512), 11 locations, 8181 personnel
// task groups and 8282 organisation sections (pick lists).
class TfrmServisGirisleri : public KodListesiPenceresi
{
    Q_OBJECT
    Q_PROPERTY(QString SecilenKod MEMBER SecilenKod)
public:
    explicit TfrmServisGirisleri(QWidget* parent = nullptr);
    QString SecilenKod; // 30

protected:
    void sonucYaz(const QString& deger, const QString& kod) override;
};
