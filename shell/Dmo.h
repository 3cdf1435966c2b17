#pragma once
#include "FormRegistry.h"
#include "OturumBilgisi.h"
#include "UiService.h"

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

#include <QObject>
#include <memory>

namespace kivra::db {
class StoredProc;
}
namespace kivra::report {
class Report;
class DataSource;
}

class QWidget;
namespace kivra::widgets {
class DataGrid;
}

// The data module: database connections, the login state and the services every window uses.
// One instance, reached through the global Dmo.
class TDmo : public QObject {
    Q_OBJECT
public:
    // What to do after the company database connection was lost.
    enum class BaglantiEylemi { UygulamayiKapat, BaglantiyiKapat, Yoksay, Bekle };

    explicit TDmo(std::unique_ptr<UiService> ui = nullptr, QObject* parent = nullptr);
    ~TDmo() override;

    OturumBilgisi Oturum;

    UiService& ui() { return *ui_; }
    void setUi(std::unique_ptr<UiService> ui) { ui_ = std::move(ui); }
    FormRegistry& formlar() { return forms_; }
    template <class T>
    T* form()
    {
        return forms_.instance<T>();
    }

    // --- start-up, settings files and connections ---
    void DataModuleCreate();
    bool IniYaz();
    void IniOku();
    void VeriTabaniSec();
    static QString NorvaIniYolu(const OturumBilgisi& oturum);
    QSqlDatabase pData() const;
    QSqlDatabase pConfig() const;
    kivra::db::ConnectionSettings pDataAyarlari;
    kivra::db::ConnectionSettings pConfigAyarlari;
    // Connects the company database (creating a missing local one first); false shows the client's error.
    bool pDataBaglan();
    bool pConfigBaglan();
    void pDataAfterConnect();
    void pDataLostConnect(BaglantiEylemi& eylem);
    void pDataAfterRestoreConnect();
    // Called with every database error the datasets report: shows it, or runs the lost-connection dialog.
    void VeriTabaniHatasi(const QString& text, const QSqlError& error, const QSqlDatabase& db);

    kivra::db::DataSet* dQDoviz;
    kivra::db::DataSet* dtLokasyon;
    kivra::db::DataSet* dtFrmPos;
    kivra::db::DataSet* dtICParametre;

    // --- common window services ---
    void Mesaj(const QString& satir1, const QString& satir2 = {}, const QString& satir3 = {});
    void FormAktif();
    void FormPosition(QWidget* window, int formCode);
    void FormPositionWrite(QWidget* window, int formCode);
    void TusKontrol(int key);
    void GridSkin(kivra::widgets::DataGrid* grid);
    static void ToolBarSagaYasla(QWidget* panel, QWidget* toolBar);
    static void ToolBarOrtala(QWidget* panel, QWidget* toolBar);
    static void ToolBarlarOrtala(QWidget* panel, QWidget* toolBar, QWidget* second, QWidget* third);
    static void SQLOlustur(kivra::db::DataSet* dataSet, const QString& table, int mode, const QString& orderField,
                           const QString& keyField);
    static void TabloSQLHazirla(kivra::db::DataSet* dataSet, const QString& table, const QString& orderField,
                                int flag);
    static void SaltOkunur(kivra::db::DataSet* dataSet) { dataSet->setReadOnly(true); }
    static void Yazilabilir(kivra::db::DataSet* dataSet) { dataSet->setReadOnly(false); }
    static bool DosyaVar(const QString& path);
    // Opens the help of a window ("Yardım..."); tells the user when there is none.
    void YardimGoster(int formCode);
    // Applies the grid skin of a colour scheme; set by the main window, which owns the skins.
    std::function<void(kivra::widgets::DataGrid*, const QString&)> izgaraKaplama;

    // --- rights and record guards ---
    // Reads the user's rights for a form code into AktifYetki and returns them.
    Yetki YetkiOku(int formKodu);

    // --- report catalogue and report runner ---
    // The one report engine of the program, with its sixteen slots "Data-01" to "Data-16".
    kivra::report::Report& frxRep();
    // Runs (mode 1) or designs (mode 2) the catalogue layout `id` with up to five datasets.
    void RaporGoster(int id, int mod, kivra::db::DataSet* d1 = nullptr, kivra::db::DataSet* d2 = nullptr,
                     kivra::db::DataSet* d3 = nullptr, kivra::db::DataSet* d4 = nullptr,
                     kivra::db::DataSet* d5 = nullptr);
    // The same with sixteen slots, named from `adlar` in slot order.
    void RaporGoster16(int id, int mod, const QStringList& adlar, const QList<kivra::db::DataSet*>& veriler);
    // Prepares a report file of the report folder; the caller then calls RaporuGoster or RaporuTasarla.
    void DosyaRaporGoster(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int tekil, int server,
                          const QString& raporKlasoru, const QString& satirKlasoru, const QString& kod);
    void DosyaRaporGoster11(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int tekil,
                            int server, const QString& raporKlasoru, const QString& satirKlasoru,
                            const QString& kod);
    void RaporuGoster();
    void RaporuTasarla();
    // The user's default layout of a form code, and the first layout of it, into the login state.
    void RaporID(int formKodu, const QString& sicilNo);
    void RaporIlk(int formKodu);
    // The catalogue row the user's default names for a form code, else its first row; 0 when none.
    int VarsayilanRapor(int formKodu);
    void RaporDegiskenleri();
    // The value handler of the report variables.
    void RaporDegeri(const QString& ad, QVariant& deger);
    // File reports live as <folder>/<code> + this extension.
    static QString raporDosyaUzantisi() { return QStringLiteral(".krp"); }

private:
    void raporSlotlari(const QList<kivra::db::DataSet*>& veriler, int adet);
    bool raporDosyasiHazirla(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int adet,
                             int tekil, int server, const QString& raporKlasoru, const QString& satirKlasoru,
                             QString kod, bool ilkRapor, bool degiskenler);
    void raporAl(int id);
    int varsayilanRaporID(int formKodu, const QString& sicilNo);
    std::unique_ptr<kivra::report::Report> frxRep_;
    std::vector<std::unique_ptr<kivra::report::DataSource>> raporKaynaklari_;
    std::unique_ptr<kivra::db::StoredProc> prRaporID_;
    std::unique_ptr<kivra::db::StoredProc> prRaporAl_;

private:
    void sunucuyuBekle();

    std::unique_ptr<UiService> ui_;
    FormRegistry forms_;
    std::unique_ptr<kivra::db::StoredProc> prFormPosition_;
    std::unique_ptr<kivra::db::StoredProc> prFormPositionWrite_;
    bool baglantiKoptu_ = false;
};

extern TDmo* Dmo;

// Settings of the installation kept outside the ini files: the database user and password.
kivra::db::ConnectionSettings kurulumVeritabaniAyarlari();
