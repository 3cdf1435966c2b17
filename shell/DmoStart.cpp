// Start-up: settings files, database file names, connections and a lost connection.
#include "AltSistemServisi.h"
#include "Dmo.h"
#include "NumaraServisi.h"
#include "PencereServisi.h"
#include "RaporServisi.h"
#include "TfrmBaglantiKoptu.h"
#include "YetkiServisi.h"
#include "rules/DokumanAramalari.h"
#include "rules/OrganizasyonAramalari.h"
#include "rules/VeritabaniOlusturucu.h"

#include "platform/db/DbErrors.h"
#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "platform/report/Report.h"
#include "platform/security/GizliDepo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimer>

TDmo* Dmo = nullptr;

namespace
{

const QString kData = QStringLiteral("pData");
const QString kConfig = QStringLiteral("pConfig");

QString home()
{
    return QDir::homePath();
}

// Keys of Norva.ini with the value written into a new file.
struct IniAnahtari {
    const char* key;
    QString OturumBilgisi::*field;
    QString written;
    QString readDefault;
};

QList<IniAnahtari> norvaAnahtarlari()
{
    const QString root = home() + QStringLiteral("/RIDARi7");
    return {
        {"DataBaseName", &OturumBilgisi::DataBaseName, QStringLiteral("KIVRA_DATA_TARVO.FDB"), {}},
        {"DataPath", &OturumBilgisi::DataPath, QStringLiteral("/DATA"), {}},
        {"CONFIG", &OturumBilgisi::CONFIG, QString(), {}},
        {"DEFAULTSIRKET", &OturumBilgisi::DEFAULTSIRKET, QStringLiteral("VIDODIDED"), {}},
        {"YEREL", &OturumBilgisi::YEREL, root, {}},
        // Server roots, like the local one: the data folder is appended by the path rule.
        {"UZAK", &OturumBilgisi::UZAK, QStringLiteral("192.168.1.100:") + root, {}},
        {"INTERNET", &OturumBilgisi::INTERNET, QStringLiteral("xx.xxx.xxx.xxx:") + root, {}},
        {"SONBAGLANTI", &OturumBilgisi::SONBAGLANTI, QStringLiteral("YEREL"), {}},
        {"TEMA", &OturumBilgisi::TEMA, root + QStringLiteral("/TEMA/Tema_7.jpg"), {}},
        {"RAPORPATH", &OturumBilgisi::RAPORPATH, QStringLiteral("/RAPOR"), {}},
        {"BACKUPPATH", &OturumBilgisi::BACKUPPATH, QStringLiteral("/BACKUP"), {}},
        // Written with the report folder's value; a file without the key reads the document folder.
        {"DOKUMANPATH", &OturumBilgisi::DOKUMANPATH, QStringLiteral("/RAPOR"), QStringLiteral("/DOKUMAN")},
        {"TEKNIKPATH", &OturumBilgisi::TEKNIKPATH, QStringLiteral("/TEKNIK"), {}},
    };
}

// Root of the databases for the connection type; null for a type that is not known.
QString kokYolu(const OturumBilgisi& oturum)
{
    const QString& tur = oturum.SONBAGLANTI;
    if (tur == QLatin1String("YEREL")) return oturum.YEREL;
    if (tur == QLatin1String("UZAK")) return oturum.UZAK;
    if (tur == QLatin1String("INTERNET")) return oturum.INTERNET;
    return {};
}

} // namespace

kivra::db::ConnectionSettings kurulumVeritabaniAyarlari()
{
    QSettings settings(QStringLiteral("Norva"), QStringLiteral("Kivra"));
    kivra::db::ConnectionSettings s;
    s.user = settings.value(QStringLiteral("Veritabani/Kullanici"), QStringLiteral("SYSDBA")).toString();
    s.password = settings.value(QStringLiteral("Veritabani/Parola")).toString();
    s.role = settings.value(QStringLiteral("Veritabani/Rol")).toString();
    return s;
}

TDmo::TDmo(std::unique_ptr<UiService> ui, QObject* parent)
    : QObject(parent), ui_(ui ? std::move(ui) : std::make_unique<UiService>())
{
    Dmo = this;
    yetkiler_ = std::make_unique<YetkiServisi>(*this);
    pencereler_ = std::make_unique<PencereServisi>(*this);
    numaralar_ = std::make_unique<NumaraServisi>(*this);
    raporlar_ = std::make_unique<RaporServisi>(*this);
    aramaServisleriniKur();
    dQDoviz = new kivra::db::DataSet(this, kData);
    dQDoviz->setSelectSql(
        QStringLiteral("SELECT DOVIZKODU, DOVIZTANIMI, SIMGE FROM DOVIZKODLARI ORDER BY DOVIZKODU"));
    dQDoviz->setReadOnly(true);
    dtLokasyon = new kivra::db::DataSet(this, kData);
    dtLokasyon->setSelectSql(QStringLiteral("SELECT LOKASYONKODU FROM  LOKASYON order by lokasyonkodu"));
    dtLokasyon->setReadOnly(true);
    dtFrmPos = new kivra::db::DataSet(this, kData);
    dtFrmPos->setSelectSql(
        QStringLiteral("SELECT ID, SICILNO, TOP, LEFTT, HEIGHT, WITDH, FORMNO FROM FORMPOSITION"));
    dtFrmPos->setUpdateTable(QStringLiteral("FORMPOSITION"));
    dtICParametre = new kivra::db::DataSet(this, kData);
    dtICParametre->setSelectSql(QStringLiteral("SELECT ID, ISG, CEVRE, CHECKI, ISG2MINDEGERI, ISG3MINDEGERI, "
                                               "CEVRE2MINDEGERI, CEVRE3MINDEGERI FROM ISGCEVCHECKPARAMETRE"));
    dtICParametre->setUpdateTable(QStringLiteral("ISGCEVCHECKPARAMETRE"));
    aramaBilesenleriniOlustur();
    kivra::db::setErrorReporter([this](const QString& text, const QSqlError& error, const QSqlDatabase& db) {
        VeriTabaniHatasi(text, error, db);
    });
}

TDmo::~TDmo()
{
    // Everything that holds a statement goes before the connections it was prepared on.
    forms_.destroyInstances();
    pencereler_->birak();
    raporlar_->birak();
    yetkiler_->birak();
    aramaBilesenleriniBirak();
    qDeleteAll(findChildren<kivra::db::DataSet*>());
    kivra::db::setErrorReporter({});
    for (const QString& name : {kData, kConfig})
        kivra::db::closeConnection(name, true);
    if (Dmo == this) Dmo = nullptr;
}

QSqlDatabase TDmo::pData() const
{
    return QSqlDatabase::database(kData, false);
}

QSqlDatabase TDmo::pConfig() const
{
    return QSqlDatabase::database(kConfig, false);
}

QString TDmo::NorvaIniYolu(const OturumBilgisi& oturum)
{
    return oturum.BelgelerYolu + QStringLiteral("Norva.ini");
}

bool TDmo::IniYaz()
{
    QDir().mkpath(Oturum.BelgelerYolu);
    {
        QSettings ini(NorvaIniYolu(Oturum), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Norva"));
        for (const auto& k : norvaAnahtarlari())
            ini.setValue(QLatin1String(k.key), k.written);
        ini.endGroup();
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            ui().error(NorvaIniYolu(Oturum) + QStringLiteral(" yazılamadı."));
            return false;
        }
    }
    QSettings user(Oturum.BelgelerYolu + QStringLiteral("KivraUser.ini"), QSettings::IniFormat);
    user.beginGroup(QStringLiteral("KivraUser"));
    for (const char* key : {"SicilNo", "KullaniciAdi", "Parola"})
        user.setValue(QLatin1String(key), QString());
    user.setValue(QStringLiteral("ParOK"), 0);
    for (const char* key : {"Adi", "Soyadi"})
        user.setValue(QLatin1String(key), QString());
    user.setValue(QStringLiteral("Baglanti"), 0);
    user.setValue(QStringLiteral("TraySicilNo"), QString());
    user.setValue(QStringLiteral("Sure"), 5);
    user.endGroup();
    user.sync();
    if (user.status() != QSettings::NoError) {
        ui().error(Oturum.BelgelerYolu + QStringLiteral("KivraUser.ini yazılamadı."));
        return false;
    }
    return true;
}

void TDmo::IniOku()
{
    QSettings ini(NorvaIniYolu(Oturum), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Norva"));
    for (const auto& k : norvaAnahtarlari())
        Oturum.*k.field =
            ini.value(QLatin1String(k.key), k.readDefault.isNull() ? k.written : k.readDefault).toString();
}

void TDmo::VeriTabaniSec()
{
    if (!DosyaVar(NorvaIniYolu(Oturum))) IniYaz();
    IniOku();

    const auto kurulum = kurulumVeritabaniAyarlari();
    pDataAyarlari = kurulum;
    pConfigAyarlari = kurulum;
    pDataAyarlari.path.clear();
    pConfigAyarlari.path.clear();
    pDataAyarlari.path = SirketVeriTabaniYolu(Oturum.DEFAULTSIRKET);
    // The parts are joined as plain text, exactly as they stand in the settings.
    if (const QString root = kokYolu(Oturum); !root.isNull())
        pConfigAyarlari.path = root + Oturum.CONFIG + QStringLiteral("/CONFIG.FDB");
}

QString TDmo::SirketVeriTabaniYolu(const QString& sirketKodu) const
{
    // Every connection type has a root with the companies' folders below it, so a picked company opens
    // whatever the type is.
    const QString root = kokYolu(Oturum);
    if (root.isNull()) return {};
    return root + Oturum.DataPath + QLatin1Char('/') + sirketKodu + QLatin1Char('/') + Oturum.DataBaseName;
}

namespace
{

// A missing local database is built from the creation scripts; a server's is built through the server
// once an attachment says it is not there. A database whose build was cut short is never opened as good:
// a local file is moved aside (kept when it holds anything, `bilgi` then says where), a server's is
// deleted, and either is built again.
QString eksikseOlustur(const kivra::db::ConnectionSettings& ayarlar, VeritabaniOlusturucu::Tur tur,
                       QString* bilgi = nullptr)
{
    if (ayarlar.path.isEmpty()) return {};
    const bool sunucu = kivra::db::isServerPath(ayarlar.path);
    if (VeritabaniOlusturucu::yarimKalmis(ayarlar)) {
        const QString eski = VeritabaniOlusturucu::kenaraAl(ayarlar);
        if (eski.isEmpty())
            return QStringLiteral("Yarım kalmış veritabanı dosyası kenara alınamadı: ") + ayarlar.path;
        if (bilgi && eski != QLatin1String("-"))
            *bilgi = QStringLiteral("Veritabanı dosyası yarım kalmış bir kurulumdan kalmıştı; yeniden "
                                    "oluşturuldu. Eski dosya şu adla saklandı: ") +
                     eski;
    }
    if (sunucu || QFileInfo::exists(ayarlar.path)) return {};
    return VeritabaniOlusturucu::olustur(ayarlar, tur);
}

// A server path whose database is not there yet: the server builds it when the configured user may
// create databases (its administrator role); otherwise the user is told why.
bool sunucudaOlustur(const kivra::db::ConnectionSettings& ayarlar, VeritabaniOlusturucu::Tur tur,
                     const QSqlDatabase& db, QString* hata)
{
    static const QRegularExpression yok(QStringLiteral("No such file or directory"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (!kivra::db::isServerPath(ayarlar.path) || !yok.match(db.lastError().text()).hasMatch()) return false;
    kivra::db::ConnectionSettings kurucu = ayarlar;
    if (kurucu.role.isEmpty()) kurucu.role = QStringLiteral("RDB$ADMIN");
    if (const QString e = VeritabaniOlusturucu::olustur(kurucu, tur); !e.isEmpty()) {
        *hata = VeritabaniOlusturucu::sunucuHatasi(ayarlar.path, e);
        return false;
    }
    return true;
}

QString baglantiHatasi(const QString& path, const QSqlDatabase& db)
{
    if (path.isEmpty()) return QStringLiteral("Veritabanı dosyası tanımlı değil (bağlantı türü tanınmadı).");
    return db.lastError().text();
}

} // namespace

bool TDmo::pDataBaglan()
{
    QString bilgi;
    if (QString e = eksikseOlustur(pDataAyarlari, VeritabaniOlusturucu::Tur::Sirket, &bilgi); !e.isEmpty()) {
        ui().error(e);
        return false;
    }
    QSqlDatabase db = kivra::db::openConnection(kData, pDataAyarlari);
    QString olusturmaHatasi;
    if (!db.isOpen() &&
        sunucudaOlustur(pDataAyarlari, VeritabaniOlusturucu::Tur::Sirket, db, &olusturmaHatasi))
        db = kivra::db::openConnection(kData, pDataAyarlari);
    if (pDataAyarlari.path.isEmpty() || !db.isOpen()) {
        db.close();
        ui().error(olusturmaHatasi.isEmpty() ? baglantiHatasi(pDataAyarlari.path, db) : olusturmaHatasi);
        return false;
    }
    baglantiKoptu_ = false;
    if (!bilgi.isEmpty()) ui().information(bilgi);
    pDataAfterConnect();
    return true;
}

bool TDmo::pConfigBaglan()
{
    QString bilgi;
    if (QString e = eksikseOlustur(pConfigAyarlari, VeritabaniOlusturucu::Tur::Config, &bilgi);
        !e.isEmpty()) {
        ui().error(e);
        return false;
    }
    QSqlDatabase db = kivra::db::openConnection(kConfig, pConfigAyarlari);
    QString olusturmaHatasi;
    if (!db.isOpen() &&
        sunucudaOlustur(pConfigAyarlari, VeritabaniOlusturucu::Tur::Config, db, &olusturmaHatasi))
        db = kivra::db::openConnection(kConfig, pConfigAyarlari);
    if (pConfigAyarlari.path.isEmpty() || !db.isOpen()) {
        db.close();
        ui().error(olusturmaHatasi.isEmpty() ? baglantiHatasi(pConfigAyarlari.path, db) : olusturmaHatasi);
        return false;
    }
    if (!bilgi.isEmpty()) ui().information(bilgi);
    return true;
}

void TDmo::pDataAfterConnect()
{
    dQDoviz->open();
    dtLokasyon->open();
}

void TDmo::DataModuleCreate()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    Oturum.BelgelerYolu = documents.isEmpty() ? QString() : documents + QLatin1Char('/');
    Oturum.KapatmaIstegi = 0;
    Oturum.MakroMenuTusu = 121;
    Oturum.HesapMakinasiTusu = 120;
    Oturum.BirimDonusumTusu = 119;
    Oturum.SonKullanilanTusu = 118;
    Oturum.ProgramYolu = QCoreApplication::applicationDirPath().left(254) + QLatin1Char('/');
    // Printer buttons are usable: reports go to the preview, a printer or a file.
    Oturum.YaziciAktif = 1;

    kivra::db::closeConnection(kData);
    kivra::db::closeConnection(kConfig);
    VeriTabaniSec();
    // Each database opens on its own: without the company's, the company list still lets the user pick
    // another one.
    const bool sirketAcik = pDataBaglan();
    const bool configAcik = pConfigBaglan();
    if (sirketAcik) {
        dtFrmPos->open();
        dtICParametre->open();
    }
    // The company that opened is among the listed ones, also when a start was cut short between building
    // its database and the configuration's (local or on a server).
    if (sirketAcik && configAcik) sirketiListele(Oturum.DEFAULTSIRKET);
    Oturum.RaporVeriAdlari.clear();
}

void TDmo::sirketiListele(const QString& sirketKodu)
{
    if (!GecerliSirketKodu(sirketKodu)) return;
    // A listed company keeps the description its users gave it.
    QString hata;
    if (!kivra::db::execInUnit(
            pConfig().connectionName(),
            QStringLiteral("MERGE INTO SIRKETLER S USING (SELECT CAST(? AS VARCHAR(50)) AS KOD, "
                           "CAST(? AS VARCHAR(40)) AS TANIM FROM RDB$DATABASE) Y ON S.SIRKETKODU = Y.KOD "
                           "WHEN NOT MATCHED THEN INSERT (SIRKETKODU, SIRKETTANIMI) VALUES (Y.KOD, Y.TANIM)"),
            {sirketKodu, sirketKodu.left(40)}, &hata))
        ui().error(hata);
}

bool TDmo::SirketAc(const QString& sirketKodu)
{
    if (!GecerliSirketKodu(sirketKodu)) return false;
    const kivra::db::ConnectionSettings onceki = pDataAyarlari;
    const bool oncekiAcik = pData().isOpen();
    kivra::db::closeConnection(kData);
    pDataAyarlari.path = SirketVeriTabaniYolu(sirketKodu);
    if (pDataBaglan()) {
        dtFrmPos->open();
        dtICParametre->open();
        return true;
    }
    pDataAyarlari = onceki;
    if (oncekiAcik && pDataBaglan()) {
        dtFrmPos->open();
        dtICParametre->open();
    }
    return false;
}

QString TDmo::SirketVeriTabaniOlustur(const QString& sirketKodu)
{
    if (!GecerliSirketKodu(sirketKodu)) return {};
    kivra::db::ConnectionSettings ayarlar = pDataAyarlari;
    ayarlar.path = SirketVeriTabaniYolu(sirketKodu);
    return eksikseOlustur(ayarlar, VeritabaniOlusturucu::Tur::Sirket);
}

void TDmo::VeriTabaniHatasi(const QString& text, const QSqlError& error, const QSqlDatabase& db)
{
    if (db.connectionName() == kData && kivra::db::isConnectionLost(error)) {
        if (baglantiKoptu_) return;
        baglantiKoptu_ = true;
        auto eylem = BaglantiEylemi::BaglantiyiKapat;
        pDataLostConnect(eylem);
        // "Retry" tries at once and asks again for as long as the database does not answer.
        while (eylem == BaglantiEylemi::YenidenDene) {
            if (yenidenBaglan()) return;
            eylem = BaglantiEylemi::BaglantiyiKapat;
            pDataLostConnect(eylem);
        }
        switch (eylem) {
        case BaglantiEylemi::UygulamayiKapat:
            programiBitir(1);
            break;
        case BaglantiEylemi::BaglantiyiKapat:
            kivra::db::closeConnection(kData);
            break;
        case BaglantiEylemi::Bekle:
            sunucuyuBekle();
            break;
        case BaglantiEylemi::Yoksay:
        case BaglantiEylemi::YenidenDene:
            baglantiKoptu_ = false;
            break;
        }
        return;
    }
    ui().error(text);
}

void TDmo::pDataLostConnect(BaglantiEylemi& eylem)
{
    auto* dialog = form<TfrmBaglantiKoptu>();
    dialog->temizle();
    ui().showModal(dialog); // no entry right: the choice after a lost connection is everyone's
    switch (dialog->secim()) {
    case 0:
        // A retry says nothing yet: the restored connection is announced, a failed one asks again.
        eylem = BaglantiEylemi::YenidenDene;
        break;
    case 1:
        eylem = BaglantiEylemi::UygulamayiKapat;
        ui().information(QStringLiteral("Bağlandı Koptu. Uygulama Kapatılacak!"));
        break;
    case 2:
        eylem = BaglantiEylemi::Bekle;
        break;
    default:
        break; // the proposed action stays
    }
}

bool TDmo::yenidenBaglan()
{
    kivra::db::closeConnection(kData);
    QSqlDatabase db = kivra::db::openConnection(kData, pDataAyarlari);
    if (!db.isOpen()) return false;
    baglantiKoptu_ = false;
    pDataAfterConnect();
    pDataAfterRestoreConnect();
    return true;
}

void TDmo::sunucuyuBekle()
{
    // Tries the connection again every few seconds until the database answers.
    auto* timer = new QTimer(this);
    timer->setInterval(3000);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        QSqlDatabase db = kivra::db::openConnection(kData, pDataAyarlari);
        if (!db.isOpen()) return;
        timer->deleteLater();
        baglantiKoptu_ = false;
        pDataAfterConnect();
        pDataAfterRestoreConnect();
    });
    timer->start();
}

void TDmo::pDataAfterRestoreConnect()
{
    ui().information(QStringLiteral("Database Bağlantısı Kuruldu."));
}
