#pragma once
#include "shell/KivraListeForm.h"

#include <array>

class QCheckBox;
class QPushButton;

// "Satınalma Sipariş Listesi": the open purchase order lines of one supplier. A double click hands back
// one line; with "Seç Kullan" ticked the user selects lines and "Seçilenleri Aktar" hands back up to 15
// of them. The selection lives in the picker only; nothing is written.
class TfrmSatinalmaSiparisListesi : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString MusteriKodu MEMBER MusteriKodu)
public:
    static constexpr int FormKodu = 10047;
    static constexpr int Kapasite = 15;
    explicit TfrmSatinalmaSiparisListesi(QWidget* parent = nullptr);

    QString MusteriKodu; // 30
    // Results of a single pick.
    QString StokKodu, CariKod, Birim, EmirNo, ParaBirimi, StokCinsi, CariUnvan;
    double KalanMiktar = 0, Miktar = 0, BirimFiyat = 0;
    int ID = 0;
    // Results of a multi pick.
    std::array<int, Kapasite> SecilenIDler{};
    int SecilenSayisi = 0;

    QCheckBox* cbSecKullan;
    QPushButton* btnAktar;

    // "Seçilenleri Aktar".
    void secilenleriAktar();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;

private:
    void secimModu();
};
