#pragma once
#include "FormKodTablosu.h"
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
namespace kivra::security {
class GizliDepo;
}
class QMenu;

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
    // Reads the user's rights for a form code into AktifYetki and returns them (all 0 without a row).
    Yetki YetkiOku(int formKodu);
    // YetkiOku, then enables the report popup's items 0, 2, 4 and 6 from the print and report rights.
    void YetkiMenu(QMenu* menu, int formKodu);
    // As YetkiOku, but the insert, edit and delete rights keep their values.
    Yetki TemelYetkiOku(int formKodu);
    // Guards before insert, edit and delete: false (after telling the user) aborts the operation.
    bool Ekleme(kivra::db::DataSet* dataSet, int hak);
    bool Duzeltme(kivra::db::DataSet* dataSet, int hak);
    bool Silme(kivra::db::DataSet* dataSet, int hak);

    // --- login, companies and personal parameters ---
    // The protected store for the user's secrets (the desktop's secret service unless replaced).
    kivra::security::GizliDepo& gizliDepo();
    void setGizliDepo(std::unique_ptr<kivra::security::GizliDepo> depo);
    // The company database of a company code, by start-up's path rule for the current connection type.
    QString SirketVeriTabaniYolu(const QString& sirketKodu) const;
    // A company code is one folder name: letters, digits, "_" and "-".
    static bool GecerliSirketKodu(const QString& kod);
    // Key of a user's mail password in the protected store.
    static QString MailParolaAnahtari(const QString& sicilNo);
    // The user's mail password; a value still in PERSONELPARAMETRE.SIFRE is moved to the store first.
    QString MailParolasi(const QString& sicilNo);

    // --- main window: form-code table and look controllers ---
    // Every form code the dispatcher opens, filled by the subsystems' registration functions.
    FormKodTablosu FormKodlari;
    // Style controllers of group boxes (GrupStil) and page controls (SayfaStil) by skin name, and
    // the toolbar styler (BarStyler) by style number; an unknown number leaves the toolbar style.
    QString GrupStil;
    QString SayfaStil;
    int BarStyler = -1;
    void StilleriUygula(const QString& grupSkin, const QString& sayfaSkin, int barStilNo);

private:
    void sunucuyuBekle();

    std::unique_ptr<UiService> ui_;
    FormRegistry forms_;
    std::unique_ptr<kivra::db::StoredProc> prFormPosition_;
    std::unique_ptr<kivra::db::StoredProc> prFormPositionWrite_;
    bool baglantiKoptu_ = false;
    std::unique_ptr<kivra::db::StoredProc> prYetki_;
    std::unique_ptr<kivra::security::GizliDepo> gizliDepo_;
};

extern TDmo* Dmo;

// Settings of the installation kept outside the ini files: the database user and password.
kivra::db::ConnectionSettings kurulumVeritabaniAyarlari();
