#pragma once
#include "shell/KivraForm.h"

class QGroupBox;
class RaporMenusu;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "Toplantı": a management-review meeting with its card, its attendees and its agenda items. Only the
// persons authorised for the meeting's group see its card, agenda and attendees, and only they may
// change or delete them; a meeting being typed in is open to its author. GirisModu 2 opens the meeting
// KayitID (from the inboxes and the results list).
class TfrmYGG : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1610;
    explicit TfrmYGG(QWidget* parent = nullptr);

    kivra::db::DataSet* dtYGG;
    kivra::db::DataSet* dtGundem;
    kivra::db::DataSet* dtKatilanlar;
    RaporMenusu* raporMenusu;

    kivra::widgets::CardBinding* kart() const { return kart_; }
    kivra::widgets::DataGrid* toplantiIzgara() const { return gridToplantilar_; }
    kivra::widgets::DataGrid* gundemIzgara() const { return gridGundem_; }
    kivra::widgets::DataGrid* katilanIzgara() const { return gridKatilanlar_; }
    kivra::widgets::DataNavigator* toplantiGezgin() const { return navYGG_; }
    kivra::widgets::DataNavigator* gundemGezgin() const { return navGundem_; }
    kivra::widgets::DataNavigator* katilanGezgin() const { return navKatilanlar_; }
    QGroupBox* kartKutusu() const { return gbKart_; }
    QGroupBox* gundemKutusu() const { return gbGundem_; }
    QGroupBox* katilanKutusu() const { return gbKatilanlar_; }

    // Is the current meeting open to the user: being typed in, just created here, or authorised.
    bool HasMeetingRight() const;
    // The "..." buttons: chair, group, responsible of an item, attendee.
    void baskanSec();
    void grupSec();
    QString sorumluSec();
    QString katilanSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void Yetkilendirme();

    kivra::widgets::CardBinding* kart_;
    kivra::widgets::DataGrid* gridToplantilar_;
    kivra::widgets::DataGrid* gridGundem_;
    kivra::widgets::DataGrid* gridKatilanlar_;
    kivra::widgets::DataNavigator* navYGG_;
    kivra::widgets::DataNavigator* navGundem_;
    kivra::widgets::DataNavigator* navKatilanlar_;
    QGroupBox* gbKart_;
    QGroupBox* gbGundem_;
    QGroupBox* gbKatilanlar_;
    // The meeting created in this showing stays open to its author.
    int yeniToplanti_ = 0;
};
