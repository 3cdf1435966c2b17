#pragma once
#include "shell/KivraForm.h"

class QLineEdit;
class QSpinBox;
class QComboBox;

// "Organizasyona Bölüm Ekle": a new section of the organisation chart, or (GirisModu 3) the chart's
// current section. After closing, GirisModu holds the result: 0 confirmed, 1 cancelled.
class TfrmOrgBolumEkle : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int KonumKodu = 10003;
    static constexpr int Duzenle = 3;
    explicit TfrmOrgBolumEkle(QWidget* parent = nullptr);

    QString DepartmanKodu; // 30
    // The chart's sections, positioned on the current one; set by the chart.
    kivra::db::DataSet* dtOrg = nullptr;
    // Default node size of the chart, used for a new section.
    QSize varsayilanBoyut{120, 64};

    QLineEdit* edGorevi;
    QLineEdit* edSicilNo;
    QLineEdit* edAdi;
    QLineEdit* edSoyadi;
    QSpinBox* seYukseklik;
    QSpinBox* seGenislik;
    QComboBox* cbSekil;
    QComboBox* cbRenk;
    QLineEdit* edGorevTanimi;

    int renk() const;
    void setRenk(int renk);
    void tamam();
    void iptal();
    // The two "..." buttons: the department picker and the document link picker.
    void departmanSec();
    void dokumanSec();

    void done(int result) override;

protected:
    void gosterilirken() override;

private:
    int sonuc_ = 1;
    bool duzenleme_ = false;
};
