#pragma once
#include "shell/KivraForm.h"

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
namespace kivra::pdf
{
class PdfAttachmentPane;
}
namespace kivra::widgets
{
class CardBinding;
}

// "Tetkik için Açılan Düzeltici ve Önleyici Faaliyetler": the corrective action raised from a checklist
// question. GirisModu 1 opens the action of (BolumIX, SoruID), creating it when there is none; 2 opens
// the action KayitID. OnayOK is 1 only after "DÖF'ü Ekle". Records are guarded by form code 1320.
class TfrmTetkikDOFu : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1320;
    explicit TfrmTetkikDOFu(QWidget* parent = nullptr);

    int BolumIX = 0;
    int SoruID = 0;
    int TetkikID = 0;

    kivra::db::DataSet* dtDOF;
    kivra::db::DataSet* dtTetkikciler;
    kivra::db::DataSet* dtEkler;
    kivra::db::DataSet* dtDegerlendirme;
    RaporMenusu* raporMenusu;

    kivra::widgets::CardBinding* kart() const { return kart_; }
    QString soruMetni() const;
    QString soruNotu() const;
    QButtonGroup* sonucGrubu() const { return sonuc_; }
    kivra::pdf::PdfAttachmentPane* ekler() const { return ekPane_; }

    // Toolbar actions.
    void dofEkle();
    void dofSil();
    void ekleriAc();
    // Pickers of the card; each writes its field only on a pick.
    void musteriSec();
    void stokSec();
    void prosesSec();
    void hizmetSec();
    void takipSec();
    void uygunsuzlukSec();
    void kokNedenSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void soruGoster();
    void secimYaz(const QString& alan, const QString& deger);

    kivra::widgets::CardBinding* kart_;
    QLabel* soru_;
    QLabel* soruNotuEtiket_;
    QButtonGroup* sonuc_;
    QButtonGroup* faaliyet_;
    QButtonGroup* tip_;
    QTabWidget* sekmeler_;
    kivra::pdf::PdfAttachmentPane* ekPane_;
};
