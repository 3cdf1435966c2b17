#pragma once
#include "FormKodTablosu.h"
#include "FormRegistry.h"
#include "SeritKayitlari.h"
#include "UiService.h"
#include "YazilimParametreSayfalari.h"
#include "rules/AramaSonuclari.h"
#include "rules/OturumBilgisi.h"

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>
#include <typeinfo>

namespace kivra::db
{
class StoredProc;
}
namespace kivra::report
{
class Report;
struct MailSettings;
} // namespace kivra::report
class AramaBilesenleri;
struct AltSistemServisleri;
class OrganizasyonAramalari;
class DokumanAramalari;
class YetkiServisi;
class PencereServisi;
class NumaraServisi;
class RaporServisi;
namespace kivra::security
{
class GizliDepo;
}
class QMenu;

class QWidget;
namespace kivra::widgets
{
class DataGrid;
}

// The data module: database connections, the login state and the services every window uses.
// One instance, reached through the global Dmo. Its operations keep the names windows know them by;
// each is a short forward to the service that owns it (rights, windows, numbering, reports, lookups
// by area).
class TDmo : public QObject
{
    Q_OBJECT
public:
    // What to do after the company database connection was lost.
    enum class BaglantiEylemi { UygulamayiKapat, BaglantiyiKapat, Yoksay, Bekle, YenidenDene };

    explicit TDmo(std::unique_ptr<UiService> ui = nullptr, QObject* parent = nullptr);
    ~TDmo() override;

    OturumBilgisi Oturum;

    UiService& ui() { return *ui_; }
    void setUi(std::unique_ptr<UiService> ui) { ui_ = std::move(ui); }
    FormRegistry& formlar() { return forms_; }
    template <class T> T* form() { return forms_.instance<T>(); }

    // The services behind the operations below; a window that uses one includes its header.
    YetkiServisi& yetkiler() { return *yetkiler_; }
    PencereServisi& pencereler() { return *pencereler_; }
    NumaraServisi& numaralar() { return *numaralar_; }
    RaporServisi& raporlar() { return *raporlar_; }
    OrganizasyonAramalari& organizasyonAramalari();
    DokumanAramalari& dokumanAramalari();
    // The lookup components the lookup services run on; a later subsystem's services (its own header)
    // are made over them.
    AramaBilesenleri& aramaBilesenleri() { return *aramaBilesenleri_; }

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
    // Ends the program with a code ("Programı Kapat" after a lost connection); tests replace it, since
    // ending the application's loop leaves every later loop of the process ending at once.
    std::function<void(int)> programiBitir = [](int kod) { QCoreApplication::exit(kod); };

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
    // The form-code dispatcher: opens the window of a form code modally after writing the code's entry
    // fields; a code outside the table, or a window the user may not enter, opens nothing. Every opening
    // is recorded in the user's recently-used list.
    void FormAc(int kod);
    // Records a visit of a window for the user: form code, caption, the server's time.
    void SonKullanilanYaz(int kod, const QString& tanim);
    void GridSkin(kivra::widgets::DataGrid* grid);
    static void ToolBarSagaYasla(QWidget* panel, QWidget* toolBar);
    static void ToolBarOrtala(QWidget* panel, QWidget* toolBar);
    static void ToolBarlarOrtala(QWidget* panel, QWidget* toolBar, QWidget* second, QWidget* third);
    static void SQLOlustur(kivra::db::DataSet* dataSet, const QString& table, int mode,
                           const QString& orderField, const QString& keyField);
    static void TabloSQLHazirla(kivra::db::DataSet* dataSet, const QString& table, const QString& orderField,
                                int flag);
    static void SaltOkunur(kivra::db::DataSet* dataSet) { dataSet->setReadOnly(true); }
    static void Yazilabilir(kivra::db::DataSet* dataSet) { dataSet->setReadOnly(false); }
    static bool DosyaVar(const QString& path);
    // The current date and time of the company database's server (the workstation's when unreachable).
    QDateTime SunucuZamani();
    // Opens the help of a window ("Yardım..."); tells the user when there is none.
    void YardimGoster(int formCode);
    // Applies the grid skin of a colour scheme; set by the main window, which owns the skins.
    std::function<void(kivra::widgets::DataGrid*, const QString&)> izgaraKaplama;

    // --- rights and record guards ---
    // Forwards to YetkiServisi (YetkiServisi.h).
    Yetki YetkiOku(int formKodu);
    void YetkiMenu(QMenu* menu, int formKodu);
    Yetki TemelYetkiOku(int formKodu);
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
    // Points the company database at a company and opens it at once (creating a missing local one);
    // when it cannot be opened the company open before stays open and false is returned.
    bool SirketAc(const QString& sirketKodu);
    // Creates the local database of a company by the path rule when it does not exist yet; returns the
    // error text, empty on success or when there is nothing to create.
    QString SirketVeriTabaniOlustur(const QString& sirketKodu);
    // Key of a user's mail password in the protected store.
    static QString MailParolaAnahtari(const QString& sicilNo);
    // The user's mail password; a value still in PERSONELPARAMETRE.SIFRE is moved to the store first.
    QString MailParolasi(const QString& sicilNo);
    // PR_MAILPARAMETRE: one row of mail settings by index; the password from the protected store, under
    // MailParametreParolaAnahtari(index).
    MailParametresi MailParametre(int mailIdx);
    static QString MailParametreParolaAnahtari(int mailIdx);

    // --- lookup services ---
    // Forwards to the lookup services of the areas the shell holds (shell/rules/*Aramalari.h, documented
    // there). Quality's and production's lookups are reached through their own headers.
    QString RemoteBul();
    QString PersonelLokasyonu(const QString& sicilNo);
    QString GorevGrupTanimi(const QString& kod);
    QString SurecCikti(const QString& kod);
    QString SurecFaliyet(const QString& kod);
    QString SurecGirdi(const QString& kod);
    QString SurecKaynak(const QString& kod);
    QString SurecKontrol(const QString& kod);
    QString SurecPerformans(const QString& kod);
    QString SurecPeriyod(const QString& kod);
    QString SurecProses(const QString& kod);
    QString SurecKritik(const QString& kod);
    QString SurecGrupTanimi(const QString& kod);
    QString PozisyonTanimi(const QString& kod);
    QString EgitimTanimi(const QString& kod, int idx);
    QString EgitimAdi(const QString& kod);
    QString IKATanimi(const QString& kod);
    QString DokumanIDFormat(int dokumanId);
    QString HedefTanimi(const QString& kod);
    int SurecID(const QString& surecKodu);
    int DokumanID(const QString& dokumanKodu);
    QString DokumanAdi(const QString& dokumanKodu);
    int Dinlenme(const QDateTime& baslama, const QDateTime& bitis);

    AdSoyad AdSoyadi(const QString& sicilNo);
    DepartmanBilgisi DepartmanSicil(const QString& departmanKodu);
    SurecSorumluBilgisi SurecSorumlu(const QString& surecKodu);
    QString Lokasyon(const QString& lokasyonKodu);
    void Kisisel();

    bool LokasyonKontrol(const QString& lokasyonKodu, const QString& sicilNo);
    bool SerbestDokumanDagitim(const QString& tip, const QString& grup, const QString& dokumanKodu,
                               int dokumanId, int tur);

    // Procedure components and datasets that windows run or read directly.
    kivra::db::StoredProc* pr_Departman = nullptr;
    kivra::db::StoredProc* pr_DokumanFormati = nullptr;
    kivra::db::StoredProc* pr_RaporDokumanID = nullptr;
    kivra::db::StoredProc* pr_CariKartBilgi = nullptr;
    kivra::db::StoredProc* pr_Description = nullptr;
    kivra::db::StoredProc* pr_StokBilgi = nullptr;
    kivra::db::StoredProc* pr_StokDokumani = nullptr;
    kivra::db::StoredProc* pr_Imza = nullptr;
    kivra::db::StoredProc* pr_GorevBolumSec = nullptr;
    kivra::db::StoredProc* pr_EgitimYetki = nullptr;
    kivra::db::StoredProc* pr_AdSoyadi = nullptr;
    kivra::db::StoredProc* pr_DokumanAdi = nullptr;
    kivra::db::StoredProc* pr_DokumanID = nullptr;
    kivra::db::StoredProc* pr_Lokasyon = nullptr;
    kivra::db::StoredProc* pr_SiparisToplamSevk = nullptr;
    kivra::db::StoredProc* pr_StokBakiye = nullptr;
    kivra::db::StoredProc* pr_YariMamul = nullptr;
    kivra::db::DataSet* dtKart = nullptr;
    kivra::db::DataSet* dtDepoTanim = nullptr;
    kivra::db::DataSet* dtGorev = nullptr;
    kivra::db::DataSet* dtSon = nullptr;
    kivra::db::DataSet* dtYAZ = nullptr;

    // --- automatic numbering ---
    // Forwards to NumaraServisi (NumaraServisi.h).
    QString OtomatikNo(int seriNo);
    static QString SifirDoldur(int genislik, qint64 sayi);
    kivra::db::DataSet* Otomat = nullptr;

    // --- main window: form-code table and look controllers ---
    // Every form code the dispatcher opens, filled by the subsystems' registration functions.
    FormKodTablosu FormKodlari;
    // The ribbon's tabs, groups and buttons, filled by the subsystems' registration functions.
    SeritKayitlari Serit;
    YazilimParametreSayfalari ParametreSayfalari;
    // Style controllers of group boxes (GrupStil) and page controls (SayfaStil) by skin name, and
    // the toolbar styler (BarStyler) by style number; an unknown number leaves the toolbar style.
    QString GrupStil;
    QString SayfaStil;
    int BarStyler = -1;
    void StilleriUygula(const QString& grupSkin, const QString& sayfaSkin, int barStilNo);

    // --- report catalogue and report runner ---
    // Forwards to RaporServisi (RaporServisi.h).
    kivra::report::Report& frxRep();
    // The mail export of the report engine: a window sets its address (to) and subject before it runs
    // or designs a report; the preview's mail export starts from them.
    kivra::report::MailSettings& MailExport();
    void RaporGoster(int id, int mod, kivra::db::DataSet* d1 = nullptr, kivra::db::DataSet* d2 = nullptr,
                     kivra::db::DataSet* d3 = nullptr, kivra::db::DataSet* d4 = nullptr,
                     kivra::db::DataSet* d5 = nullptr);
    void RaporGoster16(int id, int mod, const QStringList& adlar, const QList<kivra::db::DataSet*>& veriler);
    void DosyaRaporGoster(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int tekil,
                          int server, const QString& raporKlasoru, const QString& satirKlasoru,
                          const QString& kod);
    void DosyaRaporGoster11(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int tekil,
                            int server, const QString& raporKlasoru, const QString& satirKlasoru,
                            const QString& kod);
    void RaporuGoster();
    void RaporuTasarla();
    void RaporID(int formKodu, const QString& sicilNo);
    void RaporIlk(int formKodu);
    int VarsayilanRapor(int formKodu);
    void RaporDegiskenleri();
    void RaporDegeri(const QString& ad, QVariant& deger);
    void RaporOnizlemeHazirla(kivra::report::MailSettings& mail);
    // File reports live as <folder>/<code> + this extension.
    static QString raporDosyaUzantisi() { return QStringLiteral(".krp"); }

    // The store of a service a later subsystem owns (see AltSistemServisi.h).
    std::shared_ptr<void>& altSistemServisi(const std::type_info& tur);

private:
    // Adds a company to the configuration database's list when it is not listed yet.
    void sirketiListele(const QString& sirketKodu);
    // Opens the company database again after it was lost; true when it answers.
    bool yenidenBaglan();
    void sunucuyuBekle();
    void aramaServisleriniKur();
    void aramaBilesenleriniOlustur();
    void aramaBilesenleriniBirak();
    std::unique_ptr<AramaBilesenleri> aramaBilesenleri_;
    std::unique_ptr<OrganizasyonAramalari> organizasyonAramalari_;
    std::unique_ptr<DokumanAramalari> dokumanAramalari_;
    std::unique_ptr<AltSistemServisleri> altSistemServisleri_;
    std::unique_ptr<YetkiServisi> yetkiler_;
    std::unique_ptr<PencereServisi> pencereler_;
    std::unique_ptr<NumaraServisi> numaralar_;
    std::unique_ptr<RaporServisi> raporlar_;

    std::unique_ptr<UiService> ui_;
    FormRegistry forms_;
    bool baglantiKoptu_ = false;
    std::unique_ptr<kivra::security::GizliDepo> gizliDepo_;
};

extern TDmo* Dmo;

// Settings of the installation kept outside the ini files: the database user and password.
kivra::db::ConnectionSettings kurulumVeritabaniAyarlari();
