#pragma once
#include "KivraForm.h"

#include <QDate>

class QLabel;
class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
}

// The report list: defines the layouts of a form code (mode 1), chooses one (mode 2) and makes one
// the user's default. Its outputs keep the last chosen row for the runner and the value handler.
class TfrmRaporListesi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10045;
    explicit TfrmRaporListesi(QWidget* parent = nullptr);

    // Input: the form code whose layouts are listed; it stays at the last value given.
    int FORMID = 0;
    // Outputs of the last choice.
    int SecilenID = 0;
    QString RaporKodu;
    QString DokumanKodu;
    QString DokumanGrubu;
    QString DokumanTipi;
    QString RaporTanimi;
    QString RaporYolu;
    int Tekil = 0;
    int Server = 0;
    QDate YayinTarihi;
    QDate RevizyonTarihi;
    int RevizyonNo = 0;

    kivra::db::DataSet* dtRapor() const { return dtRapor_; }
    kivra::db::DataSet* dtDefault() const { return dtDefault_; }
    kivra::widgets::DataGrid* grid() const { return grid_; }
    QString durumMetni() const;

    // Double click in mode 2: copies the current row into the outputs and closes.
    void satirSec();
    // "Default Rapor Atama...".
    void defaultRaporAta();
    // The "..." of the document group, document type and report folder columns.
    void dokumanGrubuSec();
    void dokumanTipiSec();
    void raporYoluSec();

protected:
    void gosterilirken() override;
    // The user's own default is his to set: only the catalogue rows follow the window's guards.
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    bool duzenlemeyeAl();
    void listedenSec(const QString& pencere, const char* sonuc, const QString& alan);

    kivra::db::DataSet* dtRapor_;
    kivra::db::DataSet* dtDefault_;
    kivra::widgets::DataGrid* grid_;
    QLabel* durum_;
    RaporMenusu* raporMenusu_;
    QList<QAction*> duzenlemeDugmeleri_;
};
