#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
} // namespace kivra::widgets
class AnketCevaplari;

// "Toplu Anket Sonuçları": every survey, and the answers of the current one with the total of its
// scores. A double click opens the survey.
class TfrmAnketSonuclari : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1700;
    explicit TfrmAnketSonuclari(QWidget* parent = nullptr);

    kivra::db::DataSet* dtAnketler;
    kivra::widgets::DataGrid* izgara;
    AnketCevaplari* cevaplar;

    void anketAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void anketDegisti();
};
