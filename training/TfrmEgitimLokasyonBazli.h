#pragma once
#include "shell/KivraForm.h"

#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// "Lokasyon-Eğitim Bazlı Liste": for one location and one refresher training, every person there with
// the last and next training dates and the days left. The list is fetched with its progress shown
// and can be stopped, keeping the rows fetched so far; a request for the location and training
// takes the listed persons.
class TfrmEgitimLokasyonBazli : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 200201;
    explicit TfrmEgitimLokasyonBazli(QWidget* parent = nullptr);

    kivra::db::DataSet* dtLokasyon;
    kivra::db::DataSet* dtEgitim;
    kivra::db::DataSet* dtListe;
    kivra::widgets::DataGrid* lokasyonIzgara;
    kivra::widgets::DataGrid* egitimIzgara;
    kivra::widgets::DataGrid* listeIzgara;
    QLabel* lblDurum;
    QLabel* lblSayi;
    QLabel* lblSure;
    QProgressBar* ilerleme;
    QPushButton* btnDurdur;
    RaporMenusu* raporMenusu;
    // Rows expected (KY_EGITIMPERKAYIT) and fetched by the last build.
    int Beklenen = 0;
    int Alinan = 0;
    // Called at each progress point of a fetch (tests press "Sorguyu Durdur.." here).
    std::function<void(int rows)> ilerlemeNoktasi;

    // "Listeyi Oluştur...", "Sorguyu Durdur..", "Eğitim Talebi Oluştur...".
    void listeyiOlustur();
    void durdur() { durdur_ = true; }
    void talepOlustur();
    // Is a fetch running now?
    bool sorguSuruyor() const { return sorguSuruyor_; }
    void done(int result) override;
    // Sicil numbers of the due list as its filter shows it, first to last.
    QStringList gorunenSiciller() const;

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void sayaciGoster();
    QTimer* zamanlayici_;
    QElapsedTimer sure_;
    bool durdur_ = false;
    bool sorguSuruyor_ = false;
    bool kapanacak_ = false;
    QAction* acOlustur;
    QAction* acTalep;
};
