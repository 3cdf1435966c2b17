#pragma once
#include "SiparisListesi.h"

// "Onaylanmış Sipariş Listesi": approved orders over their lines, open ones first; three buttons choose
// open, completed or all. A double click on an order opens it; with GirisModu 2 a double click on a line
// hands the line back.
class TfrmSiparisListesi : public SiparisListesi
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
public:
    static constexpr int FormKodu = 110;
    explicit TfrmSiparisListesi(QWidget* parent = nullptr);

    enum class Durum { Bakiye, Tamamlanmis, Tumu };
    void durum(Durum d);

    QString SiparisNo, StokKodu, GrupKodu, Birim;
    int SiparislerID = 0, SiparisBaslikID = 0;
    double Miktar = 0, UretimdenKalan = 0;

protected:
    void gosterilirken() override;
    void siparisSecildi() override;
    void satirSecildi() override;
};
