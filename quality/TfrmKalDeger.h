#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
class RaporMenusu;
namespace kivra::pdf
{
class PdfAttachmentPane;
}
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Kalibrasyon Değerleri": one calibration record with its measured values and its certificates as PDF
// attachments. GirisModu 2 shows the record KayitID; otherwise a new record is opened. Every write passes
// the record guards of 1530.
class TfrmKalDeger : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1530;
    static constexpr int KayitGoster = 2;
    explicit TfrmKalDeger(QWidget* parent = nullptr);

    kivra::db::DataSet* dtKayit;
    kivra::db::DataSet* dtSonuc;
    kivra::db::DataSet* dtEk;

    kivra::widgets::CardBinding* kart() const { return kart_; }
    QTabWidget* sayfalar() const { return sayfalar_; }
    kivra::pdf::PdfAttachmentPane* ekler() const { return ekler_; }

    // "Ekleri Dosyalarını Aç...".
    void ekleriAc();
    // The buttons of the fields; each returns the code written, empty when nothing was.
    QString cihazSec();
    QString firmaSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    QWidget* raporSayfasi();

    kivra::widgets::CardBinding* kart_;
    QTabWidget* sayfalar_;
    kivra::pdf::PdfAttachmentPane* ekler_;
    RaporMenusu* rapor_;
};
