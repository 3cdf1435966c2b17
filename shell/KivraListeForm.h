#pragma once
#include "KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// A list window over one dataset in one grid, that doubles as a picker. In picker mode the list is
// read-only with whole-row selection and a double click (or Enter) copies the row into the window's
// result fields (secimiAl), sets SecimOK and closes. Otherwise the cells can be edited and a double
// click does not pick.
class QMenu;

class KivraListeForm : public KivraForm
{
    Q_OBJECT
public:
    explicit KivraListeForm(int formCode, QWidget* parent = nullptr);

    kivra::db::DataSet* liste() const { return dtListe_; }
    kivra::widgets::DataGrid* izgara() const { return grid_; }
    bool seciciModda() const { return secici_; }

    // A fixed-width result field: the value's text cut to the width.
    static QString sabit(const QVariant& value, int width);

protected:
    // Read-only picker or writable list.
    void seciciModu(bool secici);
    // Copies the current row of the list into the result fields.
    virtual void secimiAl() {}

    // Toolbar buttons most list windows carry.
    using KivraForm::araVeBulEkle;
    QAction* araVeBulEkle();
    QAction* excelEkle();
    // "Yazıcı" with the report popup over the list.
    using KivraForm::yaziciEkle;
    RaporMenusu* yaziciEkle(bool yaziciAktifeBagli = true)
    {
        return yaziciEkle({dtListe_}, yaziciAktifeBagli);
    }
    // The record navigator above the grid.
    kivra::widgets::DataNavigator* gezginEkle();

private:
    kivra::db::DataSet* dtListe_;
    kivra::widgets::DataGrid* grid_;
    kivra::widgets::DataNavigator* navigator_ = nullptr;
    bool secici_ = false;
};
