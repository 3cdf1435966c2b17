#pragma once
#include "KivraForm.h"

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "Yedekleme Tanımları": the folders to back up, the run that writes one zip archive per folder into the
// backup folder, the log of every archive and the contents of a logged archive.
class TfrmYedekTanim : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 3910;
    explicit TfrmYedekTanim(QWidget* parent = nullptr);

    kivra::db::DataSet* dtYollar() const { return dtYollar_; }
    kivra::db::DataSet* dtYedekler() const { return dtYedekler_; }
    kivra::widgets::DataGrid* yedekIzgarasi() const { return yedekIzgara_; }
    kivra::widgets::DataGrid* yolIzgarasi() const { return yolIzgara_; }
    kivra::widgets::DataNavigator* yolGezgini() const { return gezgin_; }
    QTreeWidget* icerik() const { return icerik_; }
    QLabel* yedekTanimi() const { return yedekTanimi_; }
    QPushButton* iptalDugmesi() const { return iptal_; }
    QAction* baslaDugmesi() const { return basla_; }
    QTabWidget* sekmeler() const { return sekmeler_; }

    // The folder browser of the folder cell's "..."; returns the chosen folder, empty when none.
    std::function<QString(const QString& baslangic)> klasorSecici;

    // "Yedekleme İşlemine Başla...": asks, then backs every listed folder up.
    void yedeklemeyeBasla();
    // Double click on a log row: lists the items of its archive.
    void icerikListele(int row);
    // The folder cell's "...": the folder browser for the current folder row.
    QString klasorSec();

    // A run cannot be closed away; it ends by itself or through "&İptal".
    void done(int result) override;

signals:
    // A folder's archive is being written (index of the folder in the list, file being added).
    void ilerledi(int klasor, const QString& dosya);

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    bool ilerleme(int klasor, const QString& dosya, double dosyaOrani, double genelOran);

    kivra::db::DataSet* dtYollar_;
    kivra::db::DataSet* dtYedekler_;
    kivra::widgets::DataGrid* yedekIzgara_;
    kivra::widgets::DataGrid* yolIzgara_;
    kivra::widgets::DataNavigator* gezgin_;
    QTabWidget* sekmeler_;
    QTreeWidget* icerik_;
    QLabel* yedekTanimi_;
    QLabel* dosyaAdi_;
    QProgressBar* dosyaGostergesi_;
    QProgressBar* genelGosterge_;
    QPushButton* iptal_;
    QAction* basla_;
    bool iptalIstendi_ = false;
    bool calisiyor_ = false;
};
