#pragma once
#include "shell/KivraForm.h"

class RaporMenusu;
class QLineEdit;
class QToolButton;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "İş Atama": a job with its number, name, group, assigner and dates on a card, and its members in a
// grid. Each member gets a notification from the database and opens this job again from the inboxes.
// GirisModu 1 opens the job list; 2 opens it on the job KayitID.
class TfrmGorevAtama : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 2730;
    explicit TfrmGorevAtama(QWidget* parent = nullptr);

    kivra::db::DataSet* dtIsler;
    kivra::db::DataSet* dtUyeler;
    kivra::widgets::CardBinding* kart() const { return kart_; }
    kivra::widgets::DataGrid* isIzgara() const { return gridIsler_; }
    kivra::widgets::DataGrid* uyeIzgara() const { return gridUyeler_; }
    kivra::widgets::DataNavigator* isGezgin() const { return navIsler_; }
    kivra::widgets::DataNavigator* uyeGezgin() const { return navUyeler_; }
    RaporMenusu* raporMenusu;

    // The "..." buttons of the card and of the member grid; "Personel Gruplarından Aktar...".
    void grupSec();
    QString uyeSec();
    void gruptanAktar();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void yeniIs();
    void yeniUye();

    kivra::widgets::CardBinding* kart_;
    kivra::widgets::DataGrid* gridIsler_;
    kivra::widgets::DataGrid* gridUyeler_;
    kivra::widgets::DataNavigator* navIsler_;
    kivra::widgets::DataNavigator* navUyeler_;
    QLineEdit* isNo_;
    QToolButton* sicilSec_;
};
