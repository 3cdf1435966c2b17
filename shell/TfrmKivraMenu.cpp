#include "TfrmKivraMenu.h"
#include "Dmo.h"
#include "SeritSimgeleri.h"

#include "platform/db/DataSet.h"
#include "platform/ribbon/Ribbon.h"
#include "platform/widgets/DataGrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

using kivra::ribbon::Ribbon;
using kivra::ribbon::RibbonGroup;

namespace
{

// The client area: the background picture stretched over it, or the scheme's plain background.
class Zemin : public QWidget
{
public:
    explicit Zemin(QWidget* parent) : QWidget(parent) {}
    QPixmap resim;
    QColor renk = QColor(0xe8, 0xee, 0xf6);

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (!resim.isNull()) {
            p.drawPixmap(rect(), resim);
            return;
        }
        QLinearGradient g(rect().topLeft(), rect().bottomLeft());
        g.setColorAt(0, renk.lighter(104));
        g.setColorAt(1, renk.darker(104));
        p.fillRect(rect(), g);
    }
};

const QColor kDokuman(0x2b, 0x6c, 0xb0);
const QColor kKalite(0x2e, 0x8b, 0x57);
const QColor kKontrol(0xc8, 0x6b, 0x1e);
const QColor kServis(0x6a, 0x4c, 0x9c);
const QColor kKisisel(0x4a, 0x5a, 0x6a);

constexpr int kTusHesapMakinasi = Qt::Key_F9;
constexpr int kTusBirimDonusum = Qt::Key_F8;
constexpr int kTusMakroMenu = Qt::Key_F10;

QString ayarKlasoru()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    return dir;
}

} // namespace

TfrmKivraMenu::TfrmKivraMenu(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmKivraMenu"));
    programiBitir = [](int code) { QCoreApplication::exit(code); };
    ribbon_ = new Ribbon(this);
    setMenuWidget(ribbon_);
    zemin_ = new Zemin(this);
    setCentralWidget(zemin_);
    seridiKur();

    auto* bar = statusBar();
    auto* first = new QLabel(QStringLiteral("Kullanıcı"), bar);
    first->setMinimumWidth(80);
    bar->addWidget(first);
    kullanici_ = new QLabel(bar);
    bar->addWidget(kullanici_, 1);

    resize(1280, 720);
    setWindowState(Qt::WindowMaximized);
    FormCreate();
}

TfrmKivraMenu::~TfrmKivraMenu() = default;

const QStringList& TfrmKivraMenu::renkSemalari()
{
    static const QStringList names{QStringLiteral("Blue"),
                                   QStringLiteral("Black"),
                                   QStringLiteral("Silver"),
                                   QStringLiteral("Caramel"),
                                   QStringLiteral("Coffee"),
                                   QStringLiteral("DarkSide"),
                                   QStringLiteral("GlassOceans"),
                                   QStringLiteral("iMaginary"),
                                   QStringLiteral("Lilian"),
                                   QStringLiteral("LiquidSky"),
                                   QStringLiteral("LondonLiquidSky"),
                                   QStringLiteral("McSkin"),
                                   QStringLiteral("MoneyTwins"),
                                   QStringLiteral("Office2007Black"),
                                   QStringLiteral("Office2007Blue"),
                                   QStringLiteral("Office2007Green"),
                                   QStringLiteral("Office2007Pink"),
                                   QStringLiteral("Office2007Silver"),
                                   QStringLiteral("Pumpkin"),
                                   QStringLiteral("Stardust"),
                                   QStringLiteral("Valentine"),
                                   QStringLiteral("Xmas2008Blue")};
    return names;
}

QString TfrmKivraMenu::SkinAdi(int index)
{
    static const QStringList names{QStringLiteral("Black"),           QStringLiteral("Caramel"),
                                   QStringLiteral("Coffee"),          QStringLiteral("DarkSide"),
                                   QStringLiteral("GlassOceans"),     QStringLiteral("iMaginary"),
                                   QStringLiteral("Lilian"),          QStringLiteral("LiquidSky"),
                                   QStringLiteral("LondonLiquidSky"), QStringLiteral("McSkin"),
                                   QStringLiteral("MoneyTwins"),      QStringLiteral("Office2007Black"),
                                   QStringLiteral("Office2007Blue"),  QStringLiteral("Office2007Green"),
                                   QStringLiteral("Office2007Pink"),  QStringLiteral("Office2007Silver"),
                                   QStringLiteral("Pumpkin"),         QStringLiteral("Silver"),
                                   QStringLiteral("Stardust"),        QStringLiteral("UserSkin"),
                                   QStringLiteral("Valentine"),       QStringLiteral("Xmas2008Blue")};
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

int TfrmKivraMenu::BarStilNo(int index)
{
    static const int styles[] = {0, 3, 2, 1, 4, 5, 9, 10, 7, 6};
    return index >= 0 && index < int(std::size(styles)) ? styles[index] : -1;
}

QString TfrmKivraMenu::kurulumDosyasi()
{
    return ayarKlasoru() + QStringLiteral("/KivraSetup.ini");
}

QString TfrmKivraMenu::ribonDosyasi()
{
    return ayarKlasoru() + QStringLiteral("/KivraRibon.ini");
}

QMenu* TfrmKivraMenu::altMenuEkle(RibbonGroup* group, const QString& caption, const QColor& color,
                                  bool kontrol)
{
    auto* menu = new QMenu(caption, this);
    menu->setObjectName(caption);
    menu->setProperty("Tag", 0);
    menu->setProperty("renk", color);
    menu->setToolTipsVisible(true);
    const QIcon icon = seritSimgesi(caption, color);
    QToolButton* button =
        group ? group->addLargeMenu(caption, icon, menu) : ribbon_->addQuickMenu(caption, icon, menu);
    if (kontrol) connect(menu, &QMenu::aboutToShow, this, [this, menu] { MenuKontrol(menu); });
    altMenuler_ << menu;
    menuDugmeleri_.insert(menu, button);
    return menu;
}

QAction* TfrmKivraMenu::dugmeEkle(QMenu* menu, const QString& caption, int tag, int kod)
{
    return dugmeEkle(menu, caption, tag, [this, kod] { FormAc(kod); });
}

QAction* TfrmKivraMenu::dugmeEkle(QMenu* menu, const QString& caption, int tag, std::function<void()> eylem)
{
    QMenu* owner = menu;
    while (!owner->property("renk").isValid() && qobject_cast<QMenu*>(owner->parent()))
        owner = static_cast<QMenu*>(owner->parent());
    auto* action = menu->addAction(seritSimgesi(caption, owner->property("renk").value<QColor>()), caption);
    action->setProperty("Tag", tag);
    if (eylem) connect(action, &QAction::triggered, this, [eylem = std::move(eylem)] { eylem(); });
    return action;
}

void TfrmKivraMenu::pencereGoster(const QString& className, bool aktifKontrol)
{
    auto* window = qobject_cast<QDialog*>(Dmo->formlar().instance(className));
    if (!window) return;
    if (aktifKontrol && window->isVisible()) {
        Dmo->FormAktif();
        return;
    }
    Dmo->ui().showModal(window);
}

void TfrmKivraMenu::seridiKur()
{
    const auto hic = std::function<void()>();

    // Dokuman
    auto* page = ribbon_->addTab(QStringLiteral("Dokuman"));
    auto* g = page->addGroup(QStringLiteral("Dokuman Yönetimi"));
    g->setObjectName(QStringLiteral("rDokumanYonetimi"));
    auto* m = altMenuEkle(g, QStringLiteral("Dokuman Yönetimi"), kDokuman, true);
    dugmeEkle(m, QStringLiteral("Yeni Dokuman"), 1100, 1100);
    dugmeEkle(m, QStringLiteral("Dokuman Listesi"), 1110, 1110);
    dugmeEkle(m, QStringLiteral("Dokuman Dağıtım Listesi"), 1150, 1150);
    dugmeEkle(m, QStringLiteral("Dokuman Revizyon Takipleri"), 1180, 1180);
    dugmeEkle(m, QStringLiteral("İlave (Dış) Dokuman Listesi"), 1170, 1170);
    dugmeEkle(m, QStringLiteral("Kalite Kayıtları Listesi"), 1190, 1190);
    dugmeEkle(m, QStringLiteral("Dokuman Tipleri"), 1130, 1130);
    dugmeEkle(m, QStringLiteral("Dokuman Grupları"), 1120, 1120);
    dugmeEkle(m, QStringLiteral("Dokuman Düzenleme"), 1111, 1111);
    dugmeEkle(m, QStringLiteral("Dokuman Bilgilendirme Matrisi"), 1173, 1173);
    m = altMenuEkle(g, QStringLiteral("Kalite Kayıtları"), kDokuman, false);
    dugmeEkle(m, QStringLiteral("Yeni Kalite Kaydı"), 0,
              [this] { pencereGoster(QStringLiteral("TfrmKaliteKaydiTanimlama"), false); });
    dugmeEkle(m, QStringLiteral("Kalite Kayıtları Listesi"), 0, hic);

    g = page->addGroup(QStringLiteral("Süreç Yönetimi"));
    g->setObjectName(QStringLiteral("rSurecYonetimi"));
    g->hide();
    m = altMenuEkle(g, QStringLiteral("Süreç Yönetimi"), kDokuman, true);
    dugmeEkle(m, QStringLiteral("Süreç Listesi"), 2910, 2910);
    dugmeEkle(m, QStringLiteral("Süreç Hazırlama/Düzenleme"), 2911, 2911);
    dugmeEkle(m, QStringLiteral("Süreç Tanımları"), 2900, 2900);

    g = page->addGroup(QStringLiteral("Organizasyon Yönetimi"));
    g->setObjectName(QStringLiteral("rOrganizasyonYonetimi"));
    m = altMenuEkle(g, QStringLiteral("Organizasyon Yönetimi"), kDokuman, true);
    dugmeEkle(m, QStringLiteral("Organizasyon Şeması"), 2510, 2510);
    dugmeEkle(m, QStringLiteral("Organizasyon Hazırlama/Düzenleme"), 2511, 2511);
    dugmeEkle(m, QStringLiteral("Pozisyon Tanımları"), 2500, 2500);
    dugmeEkle(m, QStringLiteral("Lokasyon Tanımları"), 2512, 2512);

    // Kalite
    page = ribbon_->addTab(QStringLiteral("Kalite"));
    g = page->addGroup(QStringLiteral("Düzeltici Faaliyet Yönetimi"));
    g->setObjectName(QStringLiteral("rDOFYonetimi"));
    m = altMenuEkle(g, QStringLiteral("Düzeltici ve Önleyici Faaliyet Yönetimi"), kKalite, true);
    dugmeEkle(m, QStringLiteral("Yeni Düzeltici Önleyici Faaliyet"), 1200, 1200);
    dugmeEkle(m, QStringLiteral("Düzeltici Önleyici Faaliyet Listesi"), 1210, 1210);
    dugmeEkle(m, QStringLiteral("Uygunsuzluk Tanımları"), 1220, 1220);
    dugmeEkle(m, QStringLiteral("Kök Neden Tanımları"), 1230, 1230);
    dugmeEkle(m, QStringLiteral("DÖF Sonuç Tanımları"), 1240, 1240);
    dugmeEkle(m, QStringLiteral("Düzeltici Önleyici Faaliyet Analizleri"), 1250, 1250);
    dugmeEkle(m, QStringLiteral("DÖF Kayıt Yetkilendirme"), 1255, 1255);

    g = page->addGroup(QStringLiteral("Personel ve Eğitim Yönetimi"));
    g->setObjectName(QStringLiteral("rPersonelEgitimYonetimi"));
    m = altMenuEkle(g, QStringLiteral("Personel ve Eğitim Yönetimi"), kKalite, true);
    dugmeEkle(m, QStringLiteral("Personel Kartı"), 1000, 1000);
    dugmeEkle(m, QStringLiteral("Personel Listesi"), 1005, 1005);
    dugmeEkle(m, QStringLiteral("Personel Devam Takip Listesi"), 1006, 1006);
    dugmeEkle(m, QStringLiteral("Personel Grup Tanımları"), 1066, 1066);
    dugmeEkle(m, QStringLiteral("Eğitim Planlama"), 1010, 1010);
    dugmeEkle(m, QStringLiteral("Eğitim Planı"), 1015, 1015);
    dugmeEkle(m, QStringLiteral("Personel Kalifikasyon Matrisi"), 1020, 1020);
    dugmeEkle(m, QStringLiteral("Kalifikasyon  Listesi"), 1030, 1080);
    dugmeEkle(m, QStringLiteral("Kalifikasyon Tanımları"), 1030, 1030);
    dugmeEkle(m, QStringLiteral("Eğitim Değerlendirme Kriterleri"), 1040, 1040);
    dugmeEkle(m, QStringLiteral("Eğitim Tanımları"), 1070, 1070);

    g = page->addGroup(QStringLiteral("Toplantı Yönetimi"));
    g->setObjectName(QStringLiteral("rToplantiYonetimi"));
    m = altMenuEkle(g, QStringLiteral("Toplantı Yönetimi"), kKalite, true);
    dugmeEkle(m, QStringLiteral("Toplantı Listesi"), 1600, 1600);
    dugmeEkle(m, QStringLiteral("Toplantı Kayıt"), 1610, 1610);
    dugmeEkle(m, QStringLiteral("Toplantı Yetkilendirme"), 1611, 1611);

    g = page->addGroup(QStringLiteral("Hedefler Yönetimi"));
    g->setObjectName(QStringLiteral("rHedefYonetimi"));
    g->hide();
    m = altMenuEkle(g, QStringLiteral("Hedefler Yönetimi"), kKalite, true);
    dugmeEkle(m, QStringLiteral("Hedefler"), 2800, 2800);
    dugmeEkle(m, QStringLiteral("Hedef Tanımları"), 2810, 2810);
    dugmeEkle(m, QStringLiteral("Hedef Grup Tanımları"), 2820, 2820);

    g = page->addGroup(QStringLiteral("Bilgilendirme Yönetimi"));
    g->setObjectName(QStringLiteral("rBilgilendirmeYonetimi"));
    m = altMenuEkle(g, QStringLiteral("Bilgilendirme Yönetimi"), kKalite, true);
    dugmeEkle(m, QStringLiteral("Bilgilendirme Talepleri"), 2730, 2730);
    dugmeEkle(m, QStringLiteral("Bilgilendirmelerim"), 2700, 2700);
    dugmeEkle(m, QStringLiteral("Bilgilendirme Takipleri"), 2710, 2710);
    dugmeEkle(m, QStringLiteral("Bilgilendirme Yetkilendirme"), 2720, 2720);
    dugmeEkle(m, QStringLiteral("Bilgilendirme Grup Tanımları"), 2740, 2740);

    // Kontrol
    page = ribbon_->addTab(QStringLiteral("Kontrol"));
    g = page->addGroup(QStringLiteral("İç Tetkik Yönetimi"));
    g->setObjectName(QStringLiteral("rTetkikYonetimi"));
    m = altMenuEkle(g, QStringLiteral("İç Tetkik Yönetimi"), kKontrol, true);
    dugmeEkle(m, QStringLiteral("Tetkik Planlama"), 1300, 1300);
    dugmeEkle(m, QStringLiteral("Tetkik Planı"), 1325, 1325);
    dugmeEkle(m, QStringLiteral("Denetim Raporları"), 1330, 1330);
    dugmeEkle(m, QStringLiteral("Denetim Sonuç Listesi"), 1340, 1340);
    dugmeEkle(m, QStringLiteral("Departman Soru Listesi"), 1310, 1310);
    dugmeEkle(m, QStringLiteral("Soru Bankası"), 1311, 1311);
    dugmeEkle(m, QStringLiteral("Yetkili Tetkikçi Listesi"), 1311, 1315);

    g = page->addGroup(QStringLiteral("Kalibrasyon Yönetim"));
    g->setObjectName(QStringLiteral("rKalibrasyonYonetimi"));
    m = altMenuEkle(g, QStringLiteral("Kalibrasyon Yönetimi"), kKontrol, true);
    dugmeEkle(m, QStringLiteral("Cihaz Kartı"), 1500, 1500);
    dugmeEkle(m, QStringLiteral("Cihaz Listesi"), 1500, 1510);
    dugmeEkle(m, QStringLiteral("Kalibrasyon Raporları"), 1530, 1530);
    dugmeEkle(m, QStringLiteral("Kalibrasyon Rapor Listesi"), 1540, 1540);
    dugmeEkle(m, QStringLiteral("Cihaz Tipleri"), 1520, 1520);

    g = page->addGroup(QStringLiteral("Anket Yönetimi"));
    g->setObjectName(QStringLiteral("rAnketYonetimi"));
    g->hide();
    m = altMenuEkle(g, QStringLiteral("Anket Yönetimi"), kKontrol, true);
    dugmeEkle(m, QStringLiteral("Dış Müşteri(Müşteri) Anketleri"), 1700, 1700);
    dugmeEkle(m, QStringLiteral("Dış Anket(Müşteri) Değerlendirme"), 1710, 1710);
    dugmeEkle(m, QStringLiteral("Anket Soru Bankası"), 1720, 1720);

    g = page->addGroup(QStringLiteral("Bakım Yönetimi"));
    g->setObjectName(QStringLiteral("rBakimYonetimi"));
    m = altMenuEkle(g, QStringLiteral("Bakım Yönetimi"), kKontrol, true);
    dugmeEkle(m, QStringLiteral("Makina Kartı"), 1400, 1400);
    dugmeEkle(m, QStringLiteral("Makina Listesi"), 1405, 1405);
    dugmeEkle(m, QStringLiteral("Bakım Planı"), 1410, 1410);
    dugmeEkle(m, QStringLiteral("Arıza Bildirimi"), 1420, 1420);
    dugmeEkle(m, QStringLiteral("Arıza Bildirim Listesi"), 1430, 1430);
    dugmeEkle(m, QStringLiteral("Proses Parametre Tanımları"), 1440, 1440);
    m = altMenuEkle(g, QStringLiteral("Teknik Servis Yönetimi"), kKontrol, true);
    dugmeEkle(m, QStringLiteral("Servis Makina Tanımları"), 930, 930);
    dugmeEkle(m, QStringLiteral("Arıza Talepleri"), 900, 900);
    dugmeEkle(m, QStringLiteral("Periyodik Servisler"), 910, 910);
    dugmeEkle(m, QStringLiteral("Periyodik Servis Planı"), 920, 920);

    // Servis
    page = ribbon_->addTab(QStringLiteral("Servis"));
    g = page->addGroup(QStringLiteral("Servis Yönetimi"));
    g->setObjectName(QStringLiteral("rServisYonetimi"));
    m = altMenuEkle(g, QStringLiteral("Olaylar"), kServis, true);
    dugmeEkle(m, QStringLiteral("Olay Yönetimi"), 3300, 3300);
    dugmeEkle(m, QStringLiteral("Olay Yönetim Tanımları"), 3301, 3301);
    m = altMenuEkle(g, QStringLiteral("Hizmetler"), kServis, true);
    dugmeEkle(m, QStringLiteral("Hizmet Tanım Listesi"), 2300, 2310);
    dugmeEkle(m, QStringLiteral("Hizmet Tanımları"), 2310, 2300);
    m = altMenuEkle(g, QStringLiteral("Destek Tanımları"), kServis, true);
    dugmeEkle(m, QStringLiteral("Cari Kart"), 700, 700);
    dugmeEkle(m, QStringLiteral("Stok Kartı"), 800, 800);
    dugmeEkle(m, QStringLiteral("Stok Birimleri"), 850, 850);
    dugmeEkle(m, QStringLiteral("Tedarikçi Performans Parametreleri"), 250, 250);
    m = altMenuEkle(g, QStringLiteral("Parametreler"), kServis, true);
    dugmeEkle(m, QStringLiteral("Çalışma ve Dinlenme Zamanları"), 1831, 1831);
    dugmeEkle(m, QStringLiteral("Teknik Özellik Tanımları"), 1800, 1800);
    dugmeEkle(m, QStringLiteral("Giriş Kalite Kontrol Kriterleri"), 1815, 1815);
    dugmeEkle(m, QStringLiteral("Ara Kontrol Kriterleri"), 1810, 1810);
    dugmeEkle(m, QStringLiteral("Son Kontrol Kriterleri"), 1820, 1820);
    dugmeEkle(m, QStringLiteral("Giriş Kalite Sonuç Parametreleri"), 1825, 1825);
    dugmeEkle(m, QStringLiteral("Tanımlı Rapor Listesi"), 1880, 1880);
    dugmeEkle(m, QStringLiteral("Veri Transferi"), 1881, 1881);
    auto* donusum = m->addMenu(QStringLiteral("Dokuman Dönüştürme"));
    donusum->setObjectName(QStringLiteral("Dokuman Dönüştürme"));
    donusum->menuAction()->setProperty("Tag", 1886);
    dugmeEkle(donusum, QStringLiteral("Doc to Kivra"), 0, hic);
    dugmeEkle(donusum, QStringLiteral("Tablo to Kivra"), 0, hic);
    dugmeEkle(donusum, QStringLiteral("PDF to Kivra"), 0, hic);
    dugmeEkle(m, QStringLiteral("Kişisel Parametreler"), 1848, 1848);
    dugmeEkle(m, QStringLiteral("Otomatik No Parametreleri"), 1830, 1830);
    dugmeEkle(m, QStringLiteral("Yazılım Parametreleri"), 1840, 1840);
    dugmeEkle(m, QStringLiteral("Tema"), 1844, 1844);
    dugmeEkle(m, QStringLiteral("Setup Tanımları"), 1835, 1835);
    // Run by rights only for ordinary users (see the handler below).
    m = altMenuEkle(g, QStringLiteral("Yetkilendirmeler"), kServis, false);
    connect(m, &QMenu::aboutToShow, this, [this, m] {
        if (Dmo->Oturum.SuperKullanici != 1) MenuKontrol(m);
    });
    dugmeEkle(m, QStringLiteral("Yetkiler"), 3200, 3200);
    dugmeEkle(m, QStringLiteral("Parola İşlemleri"), 3210, 3210);
    personelTanimlari_ = dugmeEkle(m, QStringLiteral("Personel Tanımları"), 1000, 1000);
    personelTanimlari_->setVisible(false);
    m = altMenuEkle(g, QStringLiteral("Şirketler"), kServis, true);
    dugmeEkle(m, QStringLiteral("Şirket Bilgileri ???"), 0, hic)->setVisible(false);
    dugmeEkle(m, QStringLiteral("Şirket İşlemleri"), 3900, 3900);
    dugmeEkle(m, QStringLiteral("Yedekleme İşlemleri"), 3910, 3910);

    g = page->addGroup(QStringLiteral("Yardım"));
    g->setObjectName(QStringLiteral("rYardimYonetimi"));
    m = altMenuEkle(g, QStringLiteral("Yardım"), kServis, false);
    dugmeEkle(m, QStringLiteral("Yardım"), 0, [] { Dmo->YardimGoster(0); });
    dugmeEkle(m, QStringLiteral("Hakkında"), 0,
              [this] { pencereGoster(QStringLiteral("TfrmHakkinda"), false); });
    dugmeEkle(m, QStringLiteral("Sürüm Kontrol"), 0, hic);
    dugmeEkle(m, QStringLiteral("Norva"), 0, [] {
        QSettings ini(kurulumDosyasi(), QSettings::IniFormat);
        const QString address =
            ini.value(QStringLiteral("KivraSetup/WebAdresi"), QStringLiteral("https://www.norva.com.tr"))
                .toString();
        QDesktopServices::openUrl(QUrl(address));
    });

    g = page->addGroup(QStringLiteral("Tema Yönetimi"));
    g->setObjectName(QStringLiteral("rTemaYonetimi"));
    formRengi_ = new QComboBox;
    formRengi_->setObjectName(QStringLiteral("Form Rengi"));
    formRengi_->addItem(QStringLiteral("Default"));
    for (int i = 1; i <= 22; ++i)
        if (i != 3) formRengi_->addItem(QStringLiteral("Tema.%1").arg(i));
    g->addSmallWidget(QStringLiteral("Form Rengi"), formRengi_);
    style_ = new QComboBox;
    style_->setObjectName(QStringLiteral("Style"));
    style_->addItems({QStringLiteral("2007"), QStringLiteral("2010")});
    g->addSmallWidget(QStringLiteral("Style"), style_);
    connect(formRengi_, &QComboBox::currentIndexChanged, this, &TfrmKivraMenu::MenuComboBoxChange);
    connect(style_, &QComboBox::currentIndexChanged, this, &TfrmKivraMenu::StyleComboChange);

    // Quick access
    m = altMenuEkle(nullptr, QStringLiteral("Kişisel"), kKisisel, false);
    dugmeEkle(m, QStringLiteral("Hesap Makinası"), 0, [] { Dmo->TusKontrol(kTusHesapMakinasi); });
    dugmeEkle(m, QStringLiteral("Birimler Arası Dönüşüm"), 0, [] { Dmo->TusKontrol(kTusBirimDonusum); });
    dugmeEkle(m, QStringLiteral("Kişisel Parametreler"), 0,
              [this] { pencereGoster(QStringLiteral("TfrmKisisel"), true); });
    dugmeEkle(m, QStringLiteral("Bilgilendirme Listesi"), 0,
              [this] { pencereGoster(QStringLiteral("TfrmPersonelPlani"), false); });
    dugmeEkle(m, QStringLiteral("Makro Menu"), 0, [] { Dmo->TusKontrol(kTusMakroMenu); });
    m->addSeparator();
    dugmeEkle(m, QStringLiteral("Programdan Çıkış"), 0, [this] { close(); });
}

QMenu* TfrmKivraMenu::altMenu(const QString& caption) const
{
    for (QMenu* m : altMenuler_)
        if (m->title() == caption) return m;
    return nullptr;
}

QToolButton* TfrmKivraMenu::altMenuDugmesi(const QString& caption) const
{
    return menuDugmeleri_.value(altMenu(caption));
}

QAction* TfrmKivraMenu::dugme(const QString& altMenuCaption, const QString& caption) const
{
    QMenu* m = altMenu(altMenuCaption);
    if (!m) return nullptr;
    for (QAction* a : m->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

QString TfrmKivraMenu::durumCubugu() const
{
    return kullanici_->text();
}

void TfrmKivraMenu::FormCreate()
{
    auto* zemin = static_cast<Zemin*>(zemin_);
    if (Dmo && TDmo::DosyaVar(Dmo->Oturum.TEMA)) zemin->resim.load(Dmo->Oturum.TEMA);
}

void TfrmKivraMenu::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (gosterildi_) return;
    gosterildi_ = true;
    FormShow();
}

void TfrmKivraMenu::FormShow()
{
    QSettings ini(kurulumDosyasi(), QSettings::IniFormat);
    FormRengi = ini.value(QStringLiteral("KivraSetup/FormRengi"), 0).toInt();
    ini.value(QStringLiteral("KivraSetup/BarRengi"), 0); // read, not used
    ActiveRibon = ini.value(QStringLiteral("KivraSetup/ActiveRibon"), 0).toInt();
    const int grupStil = ini.value(QStringLiteral("Still/GrupStil"), 1).toInt();
    const int sayfaStil = ini.value(QStringLiteral("Still/SayfaStil"), 1).toInt();
    ini.value(QStringLiteral("Still/IzgaraStil"), 1); // read, not used here
    UstBarStil = ini.value(QStringLiteral("Still/UstBarStil"), 1).toInt();
    Dmo->Oturum.IzgaraDefault = ini.value(QStringLiteral("Still/IzgaraDefault"), false).toBool() ? 1 : 0;

    if (FormRengi >= 0 && FormRengi < formRengi_->count()) {
        const QSignalBlocker block(formRengi_);
        formRengi_->setCurrentIndex(FormRengi);
    }
    MenuComboBoxChange(FormRengi);

    Dmo->StilleriUygula(SkinAdi(grupStil), SkinAdi(sayfaStil), BarStilNo(UstBarStil));
    Dmo->Oturum.SayfaStilAdi = SkinAdi(sayfaStil);
    Dmo->izgaraKaplama = [](kivra::widgets::DataGrid* grid, const QString& schemeName) {
        const auto s = kivra::ribbon::renkSemasi(schemeName);
        grid->setStyleSheet(
            QStringLiteral("QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0,"
                           " y2:1, stop:0 %1, stop:1 %2); color: %3; border: none;"
                           " border-right: 1px solid %4; border-bottom: 1px solid %4;"
                           " padding: 3px 5px; }"
                           "QTableView { selection-background-color: %5; gridline-color: %4; }")
                .arg(s.sayfaUst.name(), s.sayfaAlt.name(), s.yazi.name(), s.grupCizgi.name(),
                     s.vurgu.name()));
    };

    ribbon_->setCurrentIndex(ActiveRibon >= 0 && ActiveRibon < ribbon_->count() ? ActiveRibon : 0);
    setWindowTitle(QStringLiteral("Kivra Kalite Yönetim Yazılımı"));
    ribbon_->setTitle(windowTitle());

    Dmo->dtYAZ->open(); // the software parameters stay open while the main window lives

    const QString sicil = Dmo->Oturum.KullaniciSicilNo;
    Adi.clear();
    Soyadi.clear();
    QSqlQuery q(Dmo->pData());
    q.prepare(QStringLiteral("SELECT ADI, SOYADI FROM PERSONEL WHERE SICILNO = :S"));
    q.bindValue(QStringLiteral(":S"), sicil);
    if (q.exec() && q.next()) {
        Adi = q.value(0).toString().left(15);
        Soyadi = q.value(1).toString().left(20);
    }
    kullanici_->setText(sicil + QLatin1Char(' ') + Adi + QLatin1Char(' ') + Soyadi);

    if (Dmo->Oturum.SuperKullanici == 1) superKullaniciModu();
    personelTanimlari_->setVisible(Dmo->Oturum.SuperKullanici == 1);

    Dmo->formlar().instance(QStringLiteral("TfrmRaporListesi"));
}

void TfrmKivraMenu::superKullaniciModu()
{
    static const char* const kapali[] = {"Anket Yönetimi",
                                         "Bakım Yönetimi",
                                         "Bilgilendirme Yönetimi",
                                         "Cari",
                                         "Destek Tanımları",
                                         "Düzeltici ve Önleyici Faaliyet Yönetimi",
                                         "Dokuman Yönetimi",
                                         "Döviz",
                                         "Hedefler Yönetimi",
                                         "Hizmetler",
                                         "Kalibrasyon Yönetimi",
                                         "Olaylar",
                                         "Organizasyon Yönetimi",
                                         "Parametreler",
                                         "Personel ve Eğitim Yönetimi",
                                         "Satınalma",
                                         "Sipariş Yönetimi",
                                         "Stok Yönetimi",
                                         "Süreç Yönetimi",
                                         "İç Tetkik Yönetimi",
                                         "Toplantı Yönetimi",
                                         "Yardım",
                                         "Müşteri İade",
                                         "Tahsilat",
                                         "Ödeme",
                                         "Teknik Servis Yönetimi",
                                         "Dokuman Listesi",
                                         "Dokuman Hazırlama",
                                         "Dokuman Revizyon",
                                         "Dokuman Arşivleri",
                                         "Dokumanlar Hakkında",
                                         "Dokuman Servisi",
                                         "Müşteri Şikayet Yönetimi"};
    for (const char* caption : kapali) {
        // Sub-menus of the bar manager that no tab shows are not built.
        if (QMenu* m = altMenu(QString::fromUtf8(caption))) {
            m->setEnabled(false);
            if (QToolButton* b = menuDugmeleri_.value(m)) b->setEnabled(false);
        }
    }
}

bool TfrmKivraMenu::MenuYetki(int kod)
{
    // The super-user passes every check (a new installation gives him no rights rows).
    if (Dmo->Oturum.SuperKullanici == 1) return true;
    return Dmo->TemelYetkiOku(kod).OK == 1;
}

void TfrmKivraMenu::MenuKontrol(QMenu* altMenu)
{
    if (altMenu->property("Tag").toInt() != 0) return;
    for (QAction* a : altMenu->actions())
        if (!a->isSeparator()) a->setEnabled(MenuYetki(a->property("Tag").toInt()));
    altMenu->setProperty("Tag", 1);
}

void TfrmKivraMenu::FormAc(int kod)
{
    FormRegistry& formlar = Dmo->formlar();
    QWidget* makroMenu = formlar.instance(QStringLiteral("TfrmMakroMenu"));
    const FormKodTablosu::Kayit* kayit = Dmo->FormKodlari.bul(kod);
    // A code outside the table, or one whose window is not in this program yet, opens nothing.
    if (!kayit || (!formlar.contains(kayit->sinif) && !formlar.existing(kayit->sinif))) return;
    // The entry right is checked here, where every road to a window meets.
    if (Dmo->Oturum.SuperKullanici != 1 && Dmo->YetkiOku(kod).OK != 1) {
        Dmo->Mesaj(QStringLiteral("Bu Pencereye Giriş Yetkiniz Bulunmamaktadır..."));
        return;
    }
    auto* window = qobject_cast<QDialog*>(formlar.instance(kayit->sinif));
    if (!window) return;
    if (window->isVisible()) {
        Dmo->FormAktif();
        return;
    }
    if (makroMenu && makroMenu->isVisible()) makroMenu->close();
    for (const auto& alan : kayit->alanlar) {
        if (window->metaObject()->indexOfProperty(alan.ad.constData()) < 0)
            qWarning("%s has no field %s", qPrintable(kayit->sinif), alan.ad.constData());
        window->setProperty(alan.ad.constData(), alan.deger);
    }
    Dmo->ui().showModal(window);
}

void TfrmKivraMenu::MenuComboBoxChange(int index)
{
    if (index < 0 || index >= renkSemalari().size()) return; // the scheme stays as it was
    const QString name = renkSemalari().at(index);
    const auto scheme = kivra::ribbon::renkSemasi(name);
    setPalette(kivra::ribbon::palet(scheme));
    ribbon_->setScheme(scheme);
    static_cast<Zemin*>(zemin_)->renk = scheme.zemin;
    zemin_->update();
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar { background: %1; color: %2; }"
                                              "QStatusBar QLabel { color: %2; padding: 0 6px; }")
                                   .arg(scheme.vurgu.name(), scheme.vurguYazi.name()));
    Dmo->Oturum.RenkSemasi = name;
}

void TfrmKivraMenu::StyleComboChange(int index)
{
    ribbon_->setGorunum(index == 1 ? Ribbon::Gorunum2010 : Ribbon::Gorunum2007);
}

void TfrmKivraMenu::keyPressEvent(QKeyEvent* event)
{
    Dmo->TusKontrol(event->key());
    // The main window does not close on Esc, so its close request must not reach the next window.
    Dmo->Oturum.KapatmaIstegi = 0;
    QMainWindow::keyPressEvent(event);
}

void TfrmKivraMenu::closeEvent(QCloseEvent* event)
{
    if (kapaniyor_) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    kapaniyor_ = true;
    FormClose();
    event->accept();
}

bool TfrmKivraMenu::FormCloseQuery()
{
    if (Dmo->ui().question(QStringLiteral("Programdan Çıkmak İstiyormusunuz ?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    // Close the open windows from the top down; each asks about its unsaved changes, and one that
    // stays open keeps the program running.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == this || !modal->close()) return false;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !w->inherits("QMenu") && !w->close()) return false;
    for (auto* ds : Dmo->findChildren<kivra::db::DataSet*>())
        if (ds->connectionName() == QLatin1String("pData")) ds->close();
    for (QWidget* w : QApplication::topLevelWidgets())
        for (auto* ds : w->findChildren<kivra::db::DataSet*>())
            if (ds->connectionName() == QLatin1String("pData")) ds->close();
    return true;
}

void TfrmKivraMenu::FormClose()
{
    {
        QSettings layout(ribonDosyasi(), QSettings::IniFormat);
        ribbon_->saveLayout(layout);
    }
    for (auto* ds : Dmo->findChildren<kivra::db::DataSet*>())
        ds->close();
    QSqlDatabase data = Dmo->pData();
    if (data.isOpen()) data.close();
    {
        QSettings ini(kurulumDosyasi(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("KivraSetup/FormRengi"), formRengi_->currentIndex());
        ini.setValue(QStringLiteral("KivraSetup/ActiveRibon"), ribbon_->currentIndex());
    }
    if (programiBitir) programiBitir(0);
}
