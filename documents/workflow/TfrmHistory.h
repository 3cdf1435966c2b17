/*
 * Declares a window that holds four data sets and four grids, paired as master and log for
 * documents and for revision requests. The public accessors give out the window's own objects, so
 * a caller must not delete them or keep them longer than the window. The protected overrides load
 * and release the data on show and close, and keep Esc from closing the window.
 */
#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
namespace kivra::widgets
{
class DataGrid;
}

// "Dokuman Hikayesi": every document and every revision request, each with its step log below it.
// Read-only; keys do not reach the shared key service, so Esc does not close it.
class TfrmHistory : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmHistory(QWidget* parent = nullptr);

    QTabWidget* sekmeler() const { return sekmeler_; }
    kivra::db::DataSet* dtDokumanlar() const { return dtDokumanlar_; }
    kivra::db::DataSet* dtDokumanGecmisi() const { return dtDokumanGecmisi_; }
    kivra::db::DataSet* dtRevizyonlar() const { return dtRevizyonlar_; }
    kivra::db::DataSet* dtRevizyonGecmisi() const { return dtRevizyonGecmisi_; }
    kivra::widgets::DataGrid* dokumanIzgarasi() const { return dokumanIzgarasi_; }
    kivra::widgets::DataGrid* dokumanGecmisIzgarasi() const { return dokumanGecmisIzgarasi_; }
    kivra::widgets::DataGrid* revizyonGecmisIzgarasi() const { return revizyonGecmisIzgarasi_; }
    kivra::widgets::DataGrid* revizyonIzgarasi() const { return revizyonIzgarasi_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Builds one tab for a master and its log; the two DataGrid** arguments receive the grids it
    // creates.
    QWidget* sayfa(kivra::db::DataSet* ana, kivra::db::DataSet* gecmis, int raporKodu,
                   kivra::widgets::DataGrid** anaIzgara, kivra::widgets::DataGrid** gecmisIzgara,
                   const QList<QPair<QString, QString>>& sutunlar, const QList<QPair<QString, int>>& bantlar);
    QTabWidget* sekmeler_;
    kivra::db::DataSet* dtDokumanlar_;
    kivra::db::DataSet* dtDokumanGecmisi_;
    kivra::db::DataSet* dtRevizyonlar_;
    kivra::db::DataSet* dtRevizyonGecmisi_;
    // The four grid pointers are null until the constructor has called sayfa for their tab.
    kivra::widgets::DataGrid* dokumanIzgarasi_ = nullptr;
    kivra::widgets::DataGrid* dokumanGecmisIzgarasi_ = nullptr;
    kivra::widgets::DataGrid* revizyonIzgarasi_ = nullptr;
    kivra::widgets::DataGrid* revizyonGecmisIzgarasi_ = nullptr;
};
