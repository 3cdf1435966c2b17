#pragma once
#include "shell/KivraListeForm.h"

class RaporMenusu;

// "Kalibrasyon Cihaz Tipleri": device types with their default calibration follower. GirisModu 1 edits
// them under the record guards of 1520; 11 picks a type (read-only, a double click hands it back).
class TfrmKalibrasyonCihazTipleri : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString CihazTipi MEMBER CihazTipi)
public:
    static constexpr int FormKodu = 1520;
    static constexpr int Duzenleme = 1;
    static constexpr int Secici = 11;
    explicit TfrmKalibrasyonCihazTipleri(QWidget* parent = nullptr);

    QString CihazTipi; // 20

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    RaporMenusu* rapor_;
};
