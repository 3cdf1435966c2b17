#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class CardBinding;
} // namespace kivra::widgets
class AnketCevaplari;
class QComboBox;
class QLineEdit;
class QToolButton;

// "Müşteri Anketi": a customer's filled-in survey with its answers. GirisModu 2 shows the survey
// KayitID; any other mode every survey from the first.
class TfrmMusteriAnketi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1710;
    explicit TfrmMusteriAnketi(QWidget* parent = nullptr);

    kivra::db::DataSet* dtAnket;
    AnketCevaplari* cevaplar;
    QLineEdit* edCariKodu;
    QToolButton* btnCari;
    QComboBox* cbGrup;

    void musteriSec();
    void lokasyonSec();
    // "Anket Sorularını Aktar".
    void sorulariAktar();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void anketDegisti();
    kivra::db::DataSet* dtGruplar_;
    kivra::widgets::CardBinding* kart_;
};
