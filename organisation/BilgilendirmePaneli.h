#pragma once
#include "platform/widgets/SlideOutPanel.h"

class QAction;
class QTimer;
namespace kivra::db
{
class DataSet;
}
namespace kivra::widgets
{
class DataGrid;
}

// "Sistem Bilgilendirmeleri": the main window's slide-out list of the user's unread notifications.
// A double click opens the row's source; the list is read again each time the panel slides out. Its
// tab shows how many notices are unread, counted again on the panel's timer and whenever the user
// comes back to the main window from a window of his own; a new notice reads an open list again.
class BilgilendirmePaneli : public kivra::widgets::SlideOutPanel
{
    Q_OBJECT
public:
    explicit BilgilendirmePaneli(QWidget* parent = nullptr);

    kivra::db::DataSet* dtGorev() const { return dtGorev_; }
    kivra::widgets::DataGrid* izgara() const { return grid_; }
    QAction* tumunuOkuDugmesi() const { return tumunuOku_; }

    // Reads the user's unread rows again.
    void yenile();
    // Counts the unread rows again; reads the list again when it is out and the count changed.
    void say();
    int okunmamis() const { return okunmamis_; }
    QTimer* zamanlayici() const { return zamanlayici_; }
    // "Tümünü Okunmuş olarak İşaretle": the listed rows, in one transaction, then the list again.
    void tumunuOkunmusIsaretle();
    // Double click: opens the source of a row of the list.
    void satirAc(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    kivra::db::DataSet* dtGorev_;
    kivra::widgets::DataGrid* grid_;
    QAction* tumunuOku_;
    QTimer* zamanlayici_;
    int okunmamis_ = -1;
    void sayiyiGoster(int sayi);
};
