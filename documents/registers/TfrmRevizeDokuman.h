#pragma once
#include "shell/KivraForm.h"

class QButtonGroup;
class QLineEdit;
namespace kivra::widgets
{
class CardBinding;
}

// "Dokuman Revizyonları" of the direct-edit register: edits the header of the document of DokumanKodu in
// place (GirisModu 1) or revises it (2: the revision number rises by one, and the row as it was before is
// archived with the save), then opens the document's first-generation editor.
class TfrmRevizeDokuman : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(QString DokumanKodu MEMBER DokumanKodu)
public:
    static constexpr int FormKodu = 10012;
    explicit TfrmRevizeDokuman(QWidget* parent = nullptr);

    QString DokumanKodu; // 50

    kivra::db::DataSet* dtDokuman;
    kivra::widgets::CardBinding* kart;
    QButtonGroup* format;
    QLineEdit* dokumanAdi;

    void tipSec();
    void grupSec();
    void tamam();
    void iptal();
    // Checks the required fields and saves (a revision with its archive copy); false keeps the window open.
    bool kaydet();

protected:
    bool degisiklikleriKaydet() override { return kaydet(); }
    void gosterilirken() override;
    void kapanirken() override;
};
