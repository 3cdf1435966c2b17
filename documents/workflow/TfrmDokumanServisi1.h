#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
namespace kivra::widgets
{
class DataGrid;
}

// "Dokuman Tanım Servisi": the document types, groups and step names on three tabs.
class TfrmDokumanServisi1 : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 25017;
    explicit TfrmDokumanServisi1(QWidget* parent = nullptr);

    kivra::db::DataSet* dtTip;
    kivra::db::DataSet* dtGrup;
    kivra::db::DataSet* dtSurecTanim;
    QTabWidget* sayfalar;
    kivra::widgets::DataGrid* izgaraTip;
    kivra::widgets::DataGrid* izgaraGrup;
    kivra::widgets::DataGrid* izgaraSurecTanim;

    // "Dokuman Tip Şablonu Ayarla": posts the current type, then the type-template window once it exists.
    void tipSablonu();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
