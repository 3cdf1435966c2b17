#pragma once
#include "quality/rules/BolumYetkisi.h"
#include "shell/KivraForm.h"

class QGroupBox;
class QTabWidget;
namespace kivra::pdf
{
class PdfAttachmentPane;
}
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Müşteri Şikayetleri": a customer complaint in ten numbered sections with its groups, solutions and
// actions, its responsibles, repeats, PDF and web attachments. GirisModu 1 opens every complaint with a
// new one appended; 2 the complaint KayitID alone. Sections 2 to 10 follow the user's roles on the
// complaint; "Düzeltici Faliyeti Başlat" opens the corrective action of the complaint, whose link the
// action's save writes onto the complaint.
class TfrmMusteriSikayet : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 22004;
    explicit TfrmMusteriSikayet(QWidget* parent = nullptr);

    kivra::db::DataSet* dtSikayet;
    kivra::db::DataSet* dtGruplar;
    kivra::db::DataSet* dtCozumler;
    kivra::db::DataSet* dtAksiyonlar;
    kivra::db::DataSet* dtSorumlular;
    kivra::db::DataSet* dtTekrarlar;
    kivra::db::DataSet* dtEkler;
    kivra::db::DataSet* dtWebEkleri;
    RaporMenusu* raporMenusu;

    kivra::widgets::CardBinding* kart() const { return kart_; }
    kivra::widgets::DataNavigator* gezgin() const { return gezgin_; }
    kivra::pdf::PdfAttachmentPane* ekler() const { return ekPane_; }
    QTabWidget* sekmeler() const { return sekmeler_; }
    // The group box of a section by its number (1 to 10).
    QGroupBox* bolumKutusu(int no) const { return bolumler_.value(no); }
    // Whether sections 2 to 10 are open to the user on the current complaint.
    bool bolumlerAcik() const { return acik_; }

    // "Düzeltici Faliyeti Başlat".
    void dofBaslat();
    // The portal address of the current complaint ("WEB üzerindeki kayda git...").
    QString webAdresi() const;
    // "Ekleri Dosyalarını Aç...".
    void ekleriAc();
    // Pickers: each writes its fields only on a pick.
    void lokasyonSec();
    void musteriSec();
    void stokSec();
    void hizmetSec();
    void kodSec(int listeKodu);
    void personelSec(const QString& alan);
    void departmanSec(bool yoneticiyle);
    // The code list of a group, solution, action or responsible row; the picked code, empty for none.
    QString detayKoduSec(kivra::db::DataSet* ds);

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void yeniSikayet();
    void sikayetDegisti();
    void secimYaz(const QList<QPair<QString, QVariant>>& degerler);
    void sekmeAcildi(int sekme);

    kivra::widgets::CardBinding* kart_;
    kivra::widgets::DataNavigator* gezgin_;
    kivra::pdf::PdfAttachmentPane* ekPane_ = nullptr;
    QTabWidget* sekmeler_;
    QHash<int, QGroupBox*> bolumler_;
    QList<kivra::widgets::DataNavigator*> detayGezginleri_;
    bolum::BolumDenetimi* denetim_ = nullptr;
    bool acik_ = false;
    bool kapatiliyor_ = false;
};
