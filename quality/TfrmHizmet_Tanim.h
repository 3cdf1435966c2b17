#pragma once
#include "shell/KivraForm.h"

// "Hizmet Tanımları": main services and their detail services. GirisModu 1 edits them (form code 2310),
// 2 only shows them (2300), 3 is the picker: a double click on a detail service hands back the main and
// detail codes (on a main service, the main code alone).
class TfrmHizmet_Tanim : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int GirisKodu READ girisKodu)
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString AnaHizmetKodu MEMBER AnaHizmetKodu)
    Q_PROPERTY(QString DetayHizmetKodu MEMBER DetayHizmetKodu)
public:
    // The form code the window opens under, chosen by its entry fields (read by the opener).
    int girisKodu() const;
    static constexpr int Duzenleme = 1;
    static constexpr int Goruntuleme = 2;
    static constexpr int Secici = 3;
    explicit TfrmHizmet_Tanim(QWidget* parent = nullptr);

    kivra::db::DataSet* dtAna;
    kivra::db::DataSet* dtDetay;
    QString AnaHizmetKodu;   // whole
    QString DetayHizmetKodu; // whole

    kivra::widgets::DataGrid* anaIzgara() const { return gridAna_; }
    kivra::widgets::DataGrid* detayIzgara() const { return gridDetay_; }

protected:
    void showEvent(QShowEvent* event) override;
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void sec(bool detay);
    kivra::widgets::DataGrid* gridAna_;
    kivra::widgets::DataGrid* gridDetay_;
    kivra::widgets::DataNavigator* navAna_;
    kivra::widgets::DataNavigator* navDetay_;
};
