#pragma once
#include "shell/KivraForm.h"

class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "Toplantı Yetkilendirme": the meeting groups and, for each, the persons who may see and change its
// meetings. GirisModu 1 maintains them; 2 is the group picker of the meeting window, read-only, which
// returns a group only to a person authorised for it.
class TfrmToplantiYetkilendirme : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(QString ToplantiGrup MEMBER ToplantiGrup)
public:
    static constexpr int FormKodu = 1611;
    static constexpr int Bakim = 1;
    static constexpr int Secici = 2;
    explicit TfrmToplantiYetkilendirme(QWidget* parent = nullptr);

    // Result (read only when SecimOK is 1).
    QString ToplantiGrup; // 15

    kivra::db::DataSet* dtGruplar;
    kivra::db::DataSet* dtYetkililer;
    kivra::widgets::DataGrid* grupIzgara() const { return gridGruplar_; }
    kivra::widgets::DataGrid* yetkiliIzgara() const { return gridYetkililer_; }
    kivra::widgets::DataNavigator* grupGezgin() const { return navGruplar_; }
    kivra::widgets::DataNavigator* yetkiliGezgin() const { return navYetkililer_; }
    RaporMenusu* raporMenusu;

    // The "..." of "Sicil No": the personnel picker.
    QString yetkiliSec();
    // A double click on either grid.
    void grupSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    kivra::widgets::DataGrid* gridGruplar_;
    kivra::widgets::DataGrid* gridYetkililer_;
    kivra::widgets::DataNavigator* navGruplar_;
    kivra::widgets::DataNavigator* navYetkililer_;
};
