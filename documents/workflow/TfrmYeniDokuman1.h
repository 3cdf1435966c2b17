#pragma once
#include "shell/KivraForm.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QLabel;
namespace kivra::widgets
{
class CardBinding;
}

// "Yeni Dokuman Hazırlama" (GirisModu 0, controlled) and "Serbest Dokuman Hazırlama" (GirisModu 1, free):
// starts a document row and opens the content editor of its format. A controlled document starts held by
// its creator, who must be the person of its variation's first step; a free one starts in force.
class TfrmYeniDokuman1 : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmYeniDokuman1(QWidget* parent = nullptr);

    kivra::db::DataSet* dtDokuman() const { return dtDokuman_; }
    QButtonGroup* formatSecimi() const { return format_; }
    QLabel* surecTanimi() const { return surecTanimi_; }
    // The row this showing stored, 0 while none.
    int yeniId() const { return yeniId_; }

    void tamam();
    void iptal();
    void tipSec();
    void grupSec();
    void surecSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    bool zorunlularTamam() const;
    void surecAdiniGoster();
    kivra::db::DataSet* dtDokuman_;
    kivra::widgets::CardBinding* kart_;
    QButtonGroup* format_;
    QLabel* baslik_;
    QLabel* surecTanimi_;
    QWidget* revizyonTarihi_ = nullptr;
    QWidget* revizyonNo_ = nullptr;
    int yeniId_ = 0;
};
