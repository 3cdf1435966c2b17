#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
namespace kivra::pdf
{
class PdfAttachmentPane;
}
namespace kivra::widgets
{
class CardBinding;
}

// "Denetim Hazırlıkları": the execution file of an audit plan (form code 1330). The plans above; below,
// for the selected plan: the detailed plan and scope, the summary report with its twelve sections and
// evidence lists, the audited sections, interviewees, team and distribution, the checklist, the actions
// raised from it and PDF attachments. Every dataset that writes is guarded by form code 1330.
class TfrmTetkikHazirlik : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1330;
    enum Sekme { DetayPlan, Raporlar, Hakkinda, Sorular, Uygunsuzluklar, Ekler };
    explicit TfrmTetkikHazirlik(QWidget* parent = nullptr);

    kivra::db::DataSet* dtPlanlar;
    kivra::db::DataSet* dtDetayPlan;
    kivra::db::DataSet* dtKapsam;
    kivra::db::DataSet* dtRapor;
    kivra::db::DataSet* dtGerceklesme;
    kivra::db::DataSet* dtKayitlar;
    kivra::db::DataSet* dtGucluYonler;
    kivra::db::DataSet* dtUygunsuzluklar;
    kivra::db::DataSet* dtBolumler;
    kivra::db::DataSet* dtGorusulenler;
    kivra::db::DataSet* dtEkip;
    kivra::db::DataSet* dtDagitim;
    kivra::db::DataSet* dtSorular;
    kivra::db::DataSet* dtDOFlar;
    kivra::db::DataSet* dtEkler;
    kivra::db::DataSet* dtDegerlendirme;
    RaporMenusu* raporMenusu;

    QTabWidget* sekmeler() const { return sekmeler_; }
    kivra::widgets::DataGrid* planIzgara() const { return gridPlanlar_; }
    kivra::widgets::DataGrid* soruIzgara() const { return gridSorular_; }
    kivra::widgets::CardBinding* raporKarti() const { return kart_; }
    kivra::pdf::PdfAttachmentPane* ekler() const { return ekPane_; }
    // The datasets and names of the sixteen-slot report, in slot order.
    QList<kivra::db::DataSet*> raporVerileri() const;
    QStringList raporAdlari() const;

    // The window's actions.
    void kapsamAktar();
    void kayitEt();
    void denetimTamamlandi();
    void bolumSorulariAktar();
    void soruIleIlgiliDofAc();
    void ekleriAc();
    QString standartMaddesiSec();
    QString gorusulenSec();
    QString dagitimSec();
    void hazirlayanSec();
    void onaylayanSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void sekmeAcildi(int sekme);
    void raporSatiriHazirla();
    int planId() const;
    QString kisiSec(kivra::db::DataSet* ds, const QString& alan, const QString& adAlani);

    kivra::widgets::DataGrid* gridPlanlar_;
    kivra::widgets::DataGrid* gridSorular_;
    kivra::widgets::CardBinding* kart_;
    QTabWidget* sekmeler_;
    kivra::pdf::PdfAttachmentPane* ekPane_;
    kivra::db::DataSet* bos1_;
    kivra::db::DataSet* bos2_;
    bool hakkindaAcik_ = false;
    bool sorularAcik_ = false;
    bool uygunsuzlukDuzeltiliyor_ = false;
};
