#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
class QToolButton;
class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "Kalite Kayıtları": the retention matrix of quality records. The first tab keeps who is responsible for
// the system's own documents and how long they are kept on site and in the archive; the second does the
// same for extra records kept outside the system. Everything is guarded by the rights of 1190.
class TfrmKaliteKayitlari : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1190;
    static constexpr int ExtraRaporKodu = 1191;
    explicit TfrmKaliteKayitlari(QWidget* parent = nullptr);

    QTabWidget* sayfalar;
    kivra::db::DataSet* dtDokuman;
    kivra::db::DataSet* dtYazilim;
    kivra::db::DataSet* dtExtra;
    kivra::db::DataSet* dtExtraSaklama;
    kivra::widgets::DataGrid* izgaraDokuman;
    kivra::widgets::DataGrid* izgaraYazilim;
    kivra::widgets::DataGrid* izgaraExtra;
    kivra::widgets::DataGrid* izgaraExtraSaklama;
    kivra::widgets::DataNavigator* gezginYazilim;
    kivra::widgets::DataNavigator* gezginExtra;
    kivra::widgets::DataNavigator* gezginExtraSaklama;
    QToolButton* yazici1;
    QToolButton* yazici2;
    RaporMenusu* rapor1;
    RaporMenusu* rapor2;

    // The "Departman Kodu" ellipsis of a retention list: the department and its responsible person.
    QString departmanSec(kivra::db::DataSet* saklama);

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool degisiklikleriKaydet() override;
};
