#pragma once
#include "shell/KivraForm.h"

#include "documents/workflow/rules/VaryasyonAktarma.h"

class QTabWidget;
class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
}

// "Dokuman Yetkilendirme": per type-group variation the approval steps, the people to inform, the
// update follow-up, the draft reviewers and the document rights, and the bulk rights.
class TfrmDokumanYetki1 : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 25018;
    explicit TfrmDokumanYetki1(QWidget* parent = nullptr);

    kivra::db::DataSet* dtVaryasyon;
    kivra::db::DataSet* dtSurec;
    kivra::db::DataSet* dtBilgi;
    kivra::db::DataSet* dtGuncel;
    kivra::db::DataSet* dtTaslak;
    kivra::db::DataSet* dtYetki;
    kivra::db::DataSet* dtToplu;
    kivra::db::DataSet* dtSurecAdlari;

    QTabWidget* anaSayfalar; // "Dokuman Süreci", "Dokuman Yetkilendirme", "Toplu Dokuman Yetkilendirme"
    QTabWidget*
        detaySayfalar; // "Yürürlüğe Girme Süreci", "Bilgilendirme", "Güncelleme Takip", "Taslak Dokuman"
    kivra::widgets::DataGrid* izgaraVaryasyon;
    kivra::widgets::DataGrid* izgaraVaryasyon2;
    kivra::widgets::DataGrid* izgaraSurec;
    kivra::widgets::DataGrid* izgaraBilgi;
    kivra::widgets::DataGrid* izgaraGuncel;
    kivra::widgets::DataGrid* izgaraTaslak;
    kivra::widgets::DataGrid* izgaraYetki;
    kivra::widgets::DataGrid* izgaraToplu;
    RaporMenusu* raporMenusu;

    // The type and group of the selected variation (read by the step picker and the template editor).
    void seciliVaryasyon(QString* tip, QString* grup) const;

    // Button and cell actions, as the user reaches them.
    void varyasyondanAktar(dokuman::VaryasyonDetayi tur);
    void tumVaryasyonlariOlustur();
    void sablonHazirla();
    void sablonKopyala();
    QString tipSec();
    QString grupSec();
    QString departmanSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    bool varyasyonuKaydet();
    void sayfaAcilirken();
};
