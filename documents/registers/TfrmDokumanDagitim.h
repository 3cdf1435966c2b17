#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "Dokuman Dağıtım Listesi": the personnel on the left and the documents handed out to the selected person
// on the right, edited in place. Two form codes open it (1150 and the second generation's 25003); each
// guards the distribution rows with its own rights.
class TfrmDokumanDagitim : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1150;
    explicit TfrmDokumanDagitim(QWidget* parent = nullptr, int formKodu = FormKodu);

    kivra::db::DataSet* dtPersonel;
    kivra::db::DataSet* dtDagitim;
    kivra::widgets::DataGrid* izgaraPersonel;
    kivra::widgets::DataGrid* izgaraDagitim;
    kivra::widgets::DataNavigator* gezgin;

    // The ellipsis of "Dokuman Kodu": the document picker; a pick fills the current row.
    void dokumanSec();
    // "Personel Listesinden Aktar": copies a picked person's rows to the selected person, in one unit.
    void personelListesindenAktar();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};

// The same window under the second generation's form code.
class TfrmDokumanDagitim1 : public TfrmDokumanDagitim
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 25003;
    explicit TfrmDokumanDagitim1(QWidget* parent = nullptr) : TfrmDokumanDagitim(parent, FormKodu)
    {
        setObjectName(QStringLiteral("frmDokumanDagitim1"));
    }
};
