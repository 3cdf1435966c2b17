#pragma once
#include "shell/KivraListeForm.h"

#include <QDateTime>

// "Eğitmen Eğitim Planı": a trainer's trainings in the week of a planned start (Monday 00:00 to
// Sunday's last moment).
class TfrmEgitmenEgitimPlani : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmEgitmenEgitimPlani(QWidget* parent = nullptr);

    QString EgitmenSicilNo;  // input (15)
    QDateTime BaslamaTarihi; // input
    // The week shown.
    QDateTime T1, T2;

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
