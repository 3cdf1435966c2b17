#pragma once
#include "platform/diagram/PageSettings.h"
#include "shell/KivraForm.h"

class QTabWidget;
class QMenu;
class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
}
namespace kivra::diagram
{
class DiagramScene;
class DiagramView;
class BlockItem;
} // namespace kivra::diagram

// "Süreçler": the processes and, for the current one, its flow chart and its twelve lists. In design mode
// (2911) the processes are defined, edited, deleted and drawn and chart shapes are linked to documents,
// under the rights of 2911; in view mode (2910) the window only shows and follows links.
class TfrmSurec : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 2910;
    static constexpr int TasarimKodu = 2911;
    enum Mod { Tasarim = 1, Izleme = 2 };
    explicit TfrmSurec(QWidget* parent = nullptr);

    kivra::db::DataSet* dtSurecler;
    QList<kivra::db::DataSet*> listeler;
    kivra::widgets::DataGrid* izgara() const { return izgara_; }
    kivra::diagram::DiagramScene* sema() const { return sema_; }
    kivra::diagram::DiagramView* gorunum() const { return gorunum_; }
    QTabWidget* sayfalar() const { return sayfalar_; }
    QMenu* semaMenusu() const { return semaMenusu_; }
    QAction *dizayn, *yeni, *duzenle, *sil, *buyult, *kucult, *gercekBoyut, *yazdir;
    RaporMenusu* raporMenusu;
    int zoom() const { return zoom_; }
    kivra::diagram::PageSettings sayfaAyari;

    // "Süreç Dizaynı": the chart in "Diagram Editörü"; stored when confirmed.
    void surecDizayni();
    void yeniSurec();
    void surecDuzenle();
    void sureciSil();
    // "Bağlantı Kur" on the selected shape.
    void baglantiKur();
    // A double click on a shape: its link, by the linked document's format.
    void baglantiyiIzle(kivra::diagram::BlockItem* sekil);
    void zoomUygula(int yuzde);
    // Stores the chart, its colour and page settings into the current row (design mode only).
    bool semayiKaydet();

protected:
    void gosterilirken() override;
    void cikis() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void semayiYukle();
    void editoruAc(int mod, int kayit);

    kivra::widgets::DataGrid* izgara_;
    kivra::diagram::DiagramScene* sema_;
    kivra::diagram::DiagramView* gorunum_;
    QTabWidget* sayfalar_;
    QMenu* semaMenusu_;
    QAction* araBul_;
    QByteArray yuklenen_; // the chart as loaded, to see whether it changed
    int yuklenenRenk_ = 0;
    int zoom_ = 100;
    Yetki tasarim_;
};
