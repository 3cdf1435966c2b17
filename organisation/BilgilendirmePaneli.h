#pragma once
#include "platform/widgets/SlideOutPanel.h"

class QAction;
namespace kivra::db
{
class DataSet;
}
namespace kivra::widgets
{
class DataGrid;
}

// "Sistem Bilgilendirmeleri": the main window's slide-out list of the user's unread notifications.
// A double click opens the row's source; the list is read again each time the panel slides out.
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
    // "Tümünü Okunmuş olarak İşaretle": the listed rows, in one transaction, then the list again.
    void tumunuOkunmusIsaretle();
    // Double click: opens the source of a row of the list.
    void satirAc(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    kivra::db::DataSet* dtGorev_;
    kivra::widgets::DataGrid* grid_;
    QAction* tumunuOku_;
};
