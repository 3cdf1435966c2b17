#pragma once
#include "shell/KivraForm.h"

class QLineEdit;
class QTabWidget;
class RaporMenusu;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Ölçüm Cihaz Kartı": the measuring devices with their calibrations and SPC records. GirisModu 1 shows the
// card KayitID. Every write passes the record guards of 1500.
class TfrmKalCihazKarti : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1500;
    static constexpr int KartGoster = 1;
    explicit TfrmKalCihazKarti(QWidget* parent = nullptr);

    kivra::db::DataSet* dtKart;
    kivra::db::DataSet* dtKalibrasyon;
    kivra::db::DataSet* dtSpc;

    kivra::widgets::CardBinding* kart() const { return kart_; }
    QTabWidget* sayfalar() const { return sayfalar_; }
    kivra::widgets::DataGrid* kartIzgarasi() const { return kartIzgarasi_; }
    QLineEdit* cihazKodu() const { return cihazKodu_; }

    // "Cihaz Listesi": the picked device becomes the current card.
    void cihazListesi();
    // "SPC Verilerini Aç..." and "Online SPC Verilerini Aç...".
    void spcAc(bool online);
    // The buttons of the fields; each returns the code written, empty when nothing was.
    QString cihazTipiSec();
    QString bolumSec();
    QString lokasyonSec();
    QString takipSorumlusuSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    QWidget* kartAlanlari();
    void gelecekTarih();
    void kodAlanlari();

    kivra::widgets::CardBinding* kart_;
    QTabWidget* sayfalar_;
    kivra::widgets::DataGrid* kartIzgarasi_;
    kivra::widgets::DataGrid* spcIzgarasi_;
    QLineEdit* cihazKodu_;
    QLineEdit* cihazTanimi_;
    RaporMenusu* rapor_;
};
