#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class CardBinding;
}

// "Yeni Dokuman Hazırlama" of the organisation chart: registers the chart as a document of the register
// (format -1), or edits the row it registered before. KayitID in: the chart's document id (0 or an id no
// document has when there is none); out: the id of the registered row, 0 when nothing was saved.
class TfrmYeniDokuman : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1100;
    explicit TfrmYeniDokuman(QWidget* parent = nullptr);

    kivra::db::DataSet* dtDokuman;
    kivra::widgets::CardBinding* kart;

    void tipSec();
    void grupSec();
    void tamam();
    void iptal();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
