/*
 * Holds the variations and the people to inform about the current one as a master and its detail,
 * each with its grid, plus pickers for their code cells and a copy from another variation.
 */
#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
}

// "Dokuman Yetkilendirme" of the first generation: the variations and their people to inform.
class TfrmDokumanYetki : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1173;
    explicit TfrmDokumanYetki(QWidget* parent = nullptr);

    kivra::db::DataSet* dtVaryasyon;
    kivra::db::DataSet* dtBilgi;
    kivra::widgets::DataGrid* izgaraVaryasyon;
    kivra::widgets::DataGrid* izgaraBilgi;
    RaporMenusu* raporMenusu;

    // Returns the picked code, or an empty text when nothing was taken.
    QString tipSec();
    QString grupSec();
    QString kisiSec();
    void varyasyondanAktar();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
};
