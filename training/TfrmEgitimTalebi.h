#pragma once
#include "shell/KivraForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
namespace kivra::widgets
{
class CardBinding;
}

// "Eğitim Talebi": one training request with the persons it is asked for, its approval or
// cancellation by an approver of its location, and its hand-over to a plan of the request workflow.
class TfrmEgitimTalebi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 200001;
    enum Mod { YeniTalep = 1, Talep = 2, TekrarTalebi = 3 };
    explicit TfrmEgitimTalebi(QWidget* parent = nullptr);

    // Inputs of mode 3 (a request for a refresher due): the location and the training, and the sicil
    // numbers "Tekrar Eğitimindeki Personeli Aktar..." takes.
    QString LokasyonKodu; // 10
    QString EgitimKodu;   // 15
    QStringList TekrarSiciller;
    // Rows an Excel import takes at most.
    static constexpr int AktarimSiniri = 1000;

    kivra::db::DataSet* dtTalep;
    kivra::db::DataSet* dtListe;
    kivra::widgets::CardBinding* kart;
    QTabWidget* sayfalar;
    kivra::widgets::DataNavigator* talepGezgini;
    kivra::widgets::DataNavigator* listeGezgini;
    kivra::widgets::DataGrid* listeIzgara;
    QToolButton* btnEgitimSec;
    QToolButton* btnLokasyonSec;
    QRadioButton* rbIcEgitim;
    QRadioButton* rbDisEgitim;
    QCheckBox* cbTemel;
    QCheckBox* cbTazeleme;
    QPushButton* btnTekrarAktar;
    QPushButton* btnExcelVer;
    QPushButton* btnKlonla;
    QPushButton* btnExcelAl;
    QPushButton* btnOnayla;
    QPushButton* btnIptal;
    QPushButton* btnSil;
    QPushButton* btnPlanaAktar;

    // The buttons and pickers of the window.
    QString egitimSec();
    QString lokasyonSec();
    QString katilimciSec();
    void onayla();
    void iptalEt();
    void talebiSil();
    void tekrarPersoneliniAktar();
    void klonla();
    void excelAl();
    void planaAktar();
    void egitimTipiSec(int tip);
    // True when a request was created since the window was shown.
    bool yeniKayitVar() const { return yeniKayit_; }

    void done(int result) override;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void cikis() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    bool kapanisKurali();
    bool talepKaydet();
    bool talepVeListeKaydet();
    bool tamamlanmis() const;
    // Approval and cancellation alike: refused for a completed request or a user who may not decide
    // on its location; else the request is opened, stamped with the decider and the server's date.
    bool karariBaslat();
    void alanDegisti(const QString& alan);
    void alanDuzenlendi(const QString& alan);
    void durumuGoster();
    bool yeniKayit_ = false;
    int yeniTalepId_ = 0; // the request created in this showing
    bool ayarlaniyor_ = false;
};
