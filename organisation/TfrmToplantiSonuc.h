#pragma once
#include "shell/KivraForm.h"

class QGroupBox;
class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "YGG Toplantı Sonucları": every meeting, and for a meeting the user is authorised for its agenda
// items and attendees. A double click opens the meeting in the meeting window.
class TfrmToplantiSonuc : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1600;
    explicit TfrmToplantiSonuc(QWidget* parent = nullptr);

    kivra::db::DataSet* dtYGG;
    kivra::db::DataSet* dtGundem;
    kivra::db::DataSet* dtKatilanlar;
    RaporMenusu* raporMenusu;
    kivra::widgets::DataGrid* toplantiIzgara() const { return gridToplantilar_; }
    kivra::widgets::DataGrid* gundemIzgara() const { return gridGundem_; }
    kivra::widgets::DataGrid* katilanIzgara() const { return gridKatilanlar_; }
    kivra::widgets::DataNavigator* katilanGezgin() const { return navKatilanlar_; }
    QGroupBox* gundemKutusu() const { return gbGundem_; }
    QGroupBox* katilanKutusu() const { return gbKatilanlar_; }

    bool HasMeetingRight() const;
    // A double click on a meeting.
    void toplantiAc();
    QString katilanSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void Yetkilendirme();

    kivra::widgets::DataGrid* gridToplantilar_;
    kivra::widgets::DataGrid* gridGundem_;
    kivra::widgets::DataGrid* gridKatilanlar_;
    kivra::widgets::DataNavigator* navKatilanlar_;
    QGroupBox* gbGundem_;
    QGroupBox* gbKatilanlar_;
};
