#pragma once
#include "shell/KivraForm.h"

// "Sipariş Detayı": one order line shown as a form with what was produced and shipped for it; "Tamam"
// hands it back (OnayOK 1), "İptal" and "Çıkış..." close without it.
class TfrmSiparisDetayi : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int SiparislerID MEMBER SiparislerID)
    Q_PROPERTY(int OnayOK MEMBER OnayOK)
public:
    static constexpr int FormKodu = 10051;
    explicit TfrmSiparisDetayi(QWidget* parent = nullptr);

    int SiparislerID = 0;
    QString SiparisNo, StokKodu, GrupKodu, Birim;
    int SiparisBaslikID = 0;
    double Miktar = 0, KalanMiktar = 0;

    kivra::db::DataSet* dtSatir;

    void tamam();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
