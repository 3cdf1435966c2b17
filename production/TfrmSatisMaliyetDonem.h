#pragma once
#include "shell/KivraForm.h"

// "Satış Maliyet Hesaplama Dönemleri": a new sales-costing period with its defaults; "Tamam" saves it and
// sets SecimOK, "İptal" and "Çıkış..." drop it.
class TfrmSatisMaliyetDonem : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10049; // its stored position; rights are those of sales costing
    explicit TfrmSatisMaliyetDonem(QWidget* parent = nullptr);

    kivra::db::DataSet* dtDonem;
    int DonemID = 0; // the period saved, after SecimOK

    void tamam();
    void iptal();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void cikis() override { iptal(); }
};
