#pragma once
#include "commercial/rules/SatinalmaKurallari.h"
#include "shell/KivraListeForm.h"

#include <QVector>

// "*Tedarikçi Performansı": every purchase order line due in the launcher's dates with its quantity,
// delay, on-time and quality performance and their weighted average. The lines and what came in for them
// are read in one query; the measures are worked out from those rows.
class TfrmTedarikciPerformansi : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 230;
    explicit TfrmTedarikciPerformansi(QWidget* parent = nullptr);

    // Set by the launcher.
    QDate Baslama, Bitis;

    struct Satir {
        int gecikenGun = -1;
        double miktar = 0, gecikme = 0, termin = 0, ortalama = 0;
        std::optional<double> kalite;
    };
    const QVector<Satir>& satirlar() const { return satirlar_; }
    // The ini file of the performance settings, in the user's configuration folder.
    static QString iniYolu();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void hesapla();
    QVector<Satir> satirlar_;
};
