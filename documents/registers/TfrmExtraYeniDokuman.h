#pragma once
#include "shell/KivraForm.h"

class QLabel;
class QTabWidget;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets
namespace kivra::pdf
{
class PdfAttachmentPane;
}

// "Extra Dokuman Kaydı": one extra document of the register and its PDF attachments. GirisModu 1 starts a
// new one, 2 opens KayitID. The record guards are those of 25019. "İptal" drops what was not saved and, in
// new mode, removes the row this opening created.
class TfrmExtraYeniDokuman : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 25019;
    explicit TfrmExtraYeniDokuman(QWidget* parent = nullptr);

    kivra::db::DataSet* dtExtra;
    kivra::db::DataSet* dtEk;
    kivra::widgets::CardBinding* kart;
    kivra::widgets::DataNavigator* gezgin;
    kivra::pdf::PdfAttachmentPane* ekler;
    QTabWidget* sayfalar;
    QLabel* adSoyad;
    QLabel* unvani;

    void tipSec();
    void grupSec();
    void sorumluSec();
    void hesapSec();
    // "Ekleri Dosyalarını Aç...": reads the attachments of the current extra document.
    void ekleriAc();
    void tamam();
    void iptal();
    void araVeBul();
    // The id of the row this opening created in new mode (0 when none).
    int yeniId() const { return yeniId_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void adlariGoster();
    kivra::widgets::DataGrid* aramaIzgarasi_;
    bool eklerAcik_ = false;
    int yeniId_ = 0;
};
