#pragma once
#include "shell/KivraForm.h"

class RaporMenusu;
namespace kivra::widgets
{
class TwoLevelGrid;
class TwoLevelModel;
} // namespace kivra::widgets

// "Görev Listesi": for each person the user may follow, that person's notifications with their read,
// done and visit times. Only the followed persons' rows are read, in one query.
class TfrmGorevler : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 2710;
    explicit TfrmGorevler(QWidget* parent = nullptr);

    kivra::db::DataSet* dtKisiler;  // the persons followed
    kivra::db::DataSet* dtGorevler; // their notifications
    kivra::widgets::TwoLevelGrid* izgara() const { return grid_; }
    RaporMenusu* raporMenusu;

    void listeyiAc();
    void listeyiKapat();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    kivra::widgets::TwoLevelGrid* grid_;
    kivra::widgets::TwoLevelModel* model_;
};
