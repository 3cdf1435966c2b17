#pragma once
#include "StokSecici.h"

// "Tedarikçi Stok Listesi": the items one supplier lists, with their list price; multi-selection as in the
// stock pickers.
class TfrmTedarikciStokListe : public StokSecici
{
    Q_OBJECT
    Q_PROPERTY(QString TedarikciKodu MEMBER TedarikciKodu)
public:
    static constexpr int FormKodu = 10060;
    explicit TfrmTedarikciStokListe(QWidget* parent = nullptr);

    QString TedarikciKodu; // 40
    QString ParaBirimi;    // 6
    double Fiyat = 0;

protected:
    void gosterilirken() override;
    void secimiAl() override;
};
