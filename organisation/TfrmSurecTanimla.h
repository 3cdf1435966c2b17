#pragma once
#include "SurecListeleri.h"
#include "shell/KivraForm.h"

class QTabWidget;
class QLineEdit;
class QSpinBox;
class QPlainTextEdit;
class QLabel;
class QToolButton;
class RaporMenusu;
namespace kivra::widgets
{
class DateBox;
class DataGrid;
class CardBinding;
} // namespace kivra::widgets

// "Süreç Tanımı": one process with its twelve lists, new (mode 1), edited (2) or shown (3). Its position is
// kept under 10057; what it writes is guarded by the rights of process design (2911).
class TfrmSurecTanimla : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10057;
    static constexpr int YetkiKodu = 2911;
    enum Mod { Yeni = 1, Duzenle = 2, Goster = 3 };
    explicit TfrmSurecTanimla(QWidget* parent = nullptr);

    kivra::db::DataSet* dtSurec;
    QList<kivra::db::DataSet*> listeler; // in the order of surec::Liste
    kivra::widgets::DataGrid* izgara(int liste) const { return izgaralar_.value(liste); }
    QTabWidget* sayfalar() const { return sayfalar_; }
    kivra::widgets::CardBinding* kart() const { return kart_; }
    QLineEdit* surecKodu() const { return kod_; }
    QLineEdit* dokumanAdi() const { return ad_; }
    QLineEdit* dokumanTipi() const { return tip_; }
    QLineEdit* dokumanGrubu() const { return grup_; }
    kivra::widgets::DateBox* yayinTarihi() const { return yayin_; }
    QAction* ok() const { return ok_; }

    // The pickers of the header and of the list cells; each writes only on a pick.
    void surecGrubuSec();
    void dokumanTipiSec();
    void dokumanGrubuSec();
    QString listeKoduSec(int liste, const QString& alan);
    // "OK": stores the header and the rows still being edited, then closes; false keeps the window open.
    bool tamam();

protected:
    void gosterilirken() override;
    void cikis() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    bool basligiKaydet(bool tazele = true);
    bool satirHazir(kivra::db::DataSet* ds);
    QWidget* listeSayfasi(const QList<int>& liste);

    QTabWidget* sayfalar_;
    kivra::widgets::CardBinding* kart_;
    QLineEdit* kod_;
    QLineEdit* grupKodu_;
    QLabel* grupTanimi_;
    QLineEdit* ad_;
    QLineEdit* grup_;
    QLineEdit* tip_;
    kivra::widgets::DateBox* yayin_;
    QSpinBox* revNo_;
    kivra::widgets::DateBox* revTarihi_;
    QPlainTextEdit* aciklama_;
    QToolButton* zemin_;
    QAction* ok_;
    RaporMenusu* yazici_;
    QList<kivra::widgets::DataGrid*> izgaralar_;
    Yetki tasarim_;
    bool sayfaDegisiyor_ = false;
};
