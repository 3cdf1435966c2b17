#pragma once
#include "shell/KivraListeForm.h"

// A read-only list of purchase order lines; a double click opens the order in the entry window in the
// list's mode.
class SatinalmaSatirListesi : public KivraListeForm
{
    Q_OBJECT
protected:
    SatinalmaSatirListesi(int formKodu, const char* ad, const char* baslik, const QString& kosul,
                          int girisModu, QWidget* parent);
    void gosterilirken() override;
    void kapanirken() override;

private:
    void siparisiAc(int satir);
    int girisModu_;
};

// "Onay Sürecindeki Satınalma Talepleri": the lines not approved yet; opens the order for approval.
class TfrmOnaySatinalmaListesi : public SatinalmaSatirListesi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 205;
    explicit TfrmOnaySatinalmaListesi(QWidget* parent = nullptr);
};

// "Satınalma Talep Listesi": every purchase order line.
class TfrmSatinalmaSiparisleri : public SatinalmaSatirListesi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 210;
    explicit TfrmSatinalmaSiparisleri(QWidget* parent = nullptr);
};
