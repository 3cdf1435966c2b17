#pragma once
#include "shell/KivraForm.h"

class QGroupBox;
class QTabWidget;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Üretim": the production of a day row of a scheduled semi-finished plan. Entry mode 1 with KayitID the
// day row: shows the day's production, or inserts it from the plan and the item's tree recipe. Writes
// under the rights of the scheduling window that opens it.
class TfrmUretimTarvo : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 455;
    explicit TfrmUretimTarvo(QWidget* parent = nullptr);

    kivra::db::DataSet* dtUretim;
    kivra::db::DataSet* dtMalzeme;
    kivra::db::DataSet* dtOperasyon;
    kivra::db::DataSet* dtMakina;
    kivra::db::DataSet* dtPersonel;
    kivra::db::DataSet* dtDurus;
    kivra::db::DataSet* dtFire;
    kivra::db::DataSet* dtYanUrun;
    kivra::db::DataSet* dtHurda;
    kivra::db::DataSet* dtKontrol;
    kivra::widgets::CardBinding* kart;
    QTabWidget* sekmeler;

    // The buttons, as the user presses them.
    void malzemeleriKullan();
    void fireleriAktar();
    void sifirFireleriSil();
    void durusSec();
    void hurdaSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    QList<kivra::db::DataSet*> detaylar() const;
    kivra::db::DataSet* detay(const QString& select, const QString& tablo, const QString& yenile);
    void basliktanSureler(const QString& alan);
    int uretimId() const;
    QList<QGroupBox*> gruplar_;
};
