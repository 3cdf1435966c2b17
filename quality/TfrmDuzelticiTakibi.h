#pragma once
#include "shell/KivraListeForm.h"

// "Düzeltici Faaliyet Takip Listesi": every corrective and preventive action with its people, codes and
// dates under banded captions; all, closed or open ones. A double click opens the action; "Yazdır"
// prints the rows the grid shows.
class TfrmDuzelticiTakibi : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1210;
    enum Gorunum { Tumu, Kapali, Acik };
    explicit TfrmDuzelticiTakibi(QWidget* parent = nullptr);

    RaporMenusu* raporMenusu;
    void goster(Gorunum g);
    void dofAc(int satir);
    // The grid as an .xls workbook: all rows, every column.
    bool excelAktar(const QString& dosya);
    // The dataset rows the grid shows when it is filtered; none when every row is shown.
    std::optional<QList<int>> gorunenSatirlar() const;

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    Gorunum gorunum_ = Tumu;
    bool ilk_ = true;
};
