#pragma once
#include "shell/KivraForm.h"

class IzgaraSayfasi;
class QPushButton;
class QTabWidget;
namespace kivra::pdf
{
class PdfAttachmentPane;
}

// "Eğitim Tanım Detayları": the exam questions, PDF documents and trainers of one training definition.
// Guards and report rights of the definitions (200401); position and report list under 2004011.
class TfrmEgitimTanimDetaylari : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 2004011;
    static constexpr int YetkiKodu = 200401;
    explicit TfrmEgitimTanimDetaylari(QWidget* parent = nullptr);

    // Input: the training code (16).
    QString EgitimKodu;

    kivra::db::DataSet* dtSoru;
    kivra::db::DataSet* dtEk;
    kivra::db::DataSet* dtEgitmen;
    QTabWidget* sayfalar;
    IzgaraSayfasi* soruSayfasi;
    IzgaraSayfasi* egitmenSayfasi;
    kivra::pdf::PdfAttachmentPane* ekler;
    QPushButton* btnEkleriAc;
    RaporMenusu* raporMenusu;

    // "Ekleri Dosyalarını Aç...": opens the documents of the input code.
    void ekleriAc();
    // "..." of a trainer: the personnel picker (multi-selection offered, the single pick taken).
    QString egitmenSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    Yetki yetki200401_;
};
