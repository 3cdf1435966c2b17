/*
 * Builds the main window's ribbon, fits it to the user's rights and colour scheme, and ends the
 * program in order. The constructor creates tabs and menus from the registrations in Dmo->Serit,
 * then adds the fixed Servis groups and the quick access menu. The first showEvent runs FormShow,
 * which applies the saved settings and the login state. The Tag property has two uses: on a menu
 * it tells whether rights were checked, on an action it is the right code that MenuKontrol tests.
 * Closing goes through closeEvent, FormCloseQuery and FormClose, and kapaniyor_ keeps that
 * sequence from running twice.
 */
#include "TfrmKivraMenu.h"
#include "Dmo.h"
#include "SeritKayitlari.h"
#include "SeritSimgeleri.h"

#include "PencereAcici.h"
#include "platform/db/DataSet.h"
#include "platform/ribbon/Ribbon.h"
#include "platform/widgets/DataGrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDockWidget>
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
using kivra::ribbon::RibbonPage;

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
        // A factor of 100 leaves a QColor unchanged, so 104 gives a gentle run from slightly
        // lighter at the top to slightly darker at the bottom.
        g.setColorAt(0, renk.lighter(104));
        g.setColorAt(1, renk.darker(104));
        p.fillRect(rect(), g);
    }
};

// A menu carries one of these colours in its renk property, and dugmeEkle uses it for the icons of
// the entries. kServis also serves tabs whose name seridiKur does not test for.
const QColor kDokuman(0x2b, 0x6c, 0xb0);
const QColor kKalite(0x2e, 0x8b, 0x57);
const QColor kKontrol(0xc8, 0x6b, 0x1e);
const QColor kServis(0x6a, 0x4c, 0x9c);
const QColor kKisisel(0x4a, 0x5a, 0x6a);

// The quick access entries send these keys to Dmo->TusKontrol, just as keyPressEvent does with
// real key presses, so menu and keyboard share one path.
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
    // FormClose ends the program through this function and skips the call when it is empty, so
    // replacing it changes how the program ends.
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
    bilgilendirmePaneliniEkle();
    FormCreate();
}

// The notification panel on the right edge ("Sistem Bilgilendirmeleri"), when its subsystem is in the
// program; it opens and reads its list itself.
void TfrmKivraMenu::bilgilendirmePaneliniEkle()
{
    QWidget* panel = Dmo ? Dmo->formlar().instance(QStringLiteral("BilgilendirmePaneli")) : nullptr;
    if (!panel) return;
    auto* dock = new QDockWidget(this);
    dock->setObjectName(QStringLiteral("dckBilgilendirme"));
    // Without features the panel cannot be closed, moved or floated, and the empty widget takes
    // the place of the title bar.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setWidget(panel);
    addDockWidget(Qt::RightDockWidgetArea, dock);
}

TfrmKivraMenu::~TfrmKivraMenu() = default;

// The position in this list is the Form Rengi combo box index, so the order here and the items
// added in seridiKur must stay in step: both have 22 entries, and index 3 is shown as Tema.4 and
// gives Caramel.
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

// Turns a saved style number into a skin name. The order differs from renkSemalari: 1 is Caramel
// here and Black there. A number outside the list gives an empty string.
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

// Maps the saved bar style to another numbering, so 1 becomes 3 and 8 becomes 7; a number outside
// 0 to 9 gives -1.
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

// Creates a menu with its ribbon button, or with a quick access button when group is null, and
// records both so that altMenu, altMenuDugmesi and superKullaniciModu can find them. A Tag of 0
// means the rights of the entries are still unchecked. With kontrol set, MenuKontrol checks them
// when the menu is about to open, not while the ribbon is built.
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

// Adds an entry that runs eylem when triggered, or does nothing if eylem is empty. tag is the
// right code for MenuKontrol, not the code of the form to open.
QAction* TfrmKivraMenu::dugmeEkle(QMenu* menu, const QString& caption, int tag, std::function<void()> eylem)
{
    QMenu* owner = menu;
    // Menus nested with addMenu have no renk of their own, so the search climbs through the parent
    // menus to the one altMenuEkle made. An entry two levels down thus gets the same icon colour
    // as its top menu.
    while (!owner->property("renk").isValid() && qobject_cast<QMenu*>(owner->parent()))
        owner = static_cast<QMenu*>(owner->parent());
    auto* action = menu->addAction(seritSimgesi(caption, owner->property("renk").value<QColor>()), caption);
    action->setProperty("Tag", tag);
    if (eylem) connect(action, &QAction::triggered, this, [eylem = std::move(eylem)] { eylem(); });
    return action;
}

// Turns one registration into an entry, with a fixed order of choice: children make a nested menu,
// else a form code opens through FormAc, else a class name opens through pencereGoster. A
// registration with children therefore ignores its own kod and pencere.
QAction* TfrmKivraMenu::dugmeKur(QMenu* menu, const SeritDugmesi& d)
{
    QAction* a = nullptr;
    if (!d.alt.isEmpty()) {
        QMenu* alt = menu->addMenu(d.baslik);
        alt->setObjectName(d.baslik);
        a = alt->menuAction();
        a->setProperty("Tag", d.tag);
        for (const SeritDugmesi& x : d.alt)
            dugmeKur(alt, x);
    } else if (d.kod != 0) {
        a = dugmeEkle(menu, d.baslik, d.tag, d.kod);
    } else if (!d.pencere.isEmpty()) {
        a = dugmeEkle(menu, d.baslik, d.tag,
                      [this, sinif = d.pencere, aktif = d.aktifKontrol] { pencereGoster(sinif, aktif); });
    } else {
        a = dugmeEkle(menu, d.baslik, d.tag, std::function<void()>());
    }
    if (d.gizli) a->setVisible(false);
    if (d.yalnizSuperKullanici) {
        // The entry stays hidden until FormShow, which reads this property and shows it if the
        // super-user is logged in.
        a->setProperty("yalnizSuperKullanici", true);
        a->setVisible(false);
    }
    return a;
}

// Opens a dialog by class name; if the lookup gives null or something that is not a QDialog, the
// click does nothing. With aktifKontrol a window already on screen is not opened again, and
// Dmo->FormAktif is called instead.
void TfrmKivraMenu::pencereGoster(const QString& className, bool aktifKontrol)
{
    auto* window = qobject_cast<QDialog*>(Dmo->formlar().instance(className));
    if (!window) return;
    if (aktifKontrol && window->isVisible()) {
        Dmo->FormAktif();
        return;
    }
    yetkiyleAc(window);
}

void TfrmKivraMenu::seridiKur()
{
    const auto hic = std::function<void()>();
    const SeritKayitlari& serit = Dmo->Serit;
    RibbonPage* servis = nullptr;
    for (const QString& sekme : serit.sekmeler()) {
        auto* page = ribbon_->addTab(sekme);
        // Remembered so that the fixed groups below join a registered Servis tab; without one, the
        // tab is created after the loop.
        if (sekme == QLatin1String("Servis")) servis = page;
        const QColor renk = sekme == QLatin1String("Dokuman")   ? kDokuman
                            : sekme == QLatin1String("Kalite")  ? kKalite
                            : sekme == QLatin1String("Kontrol") ? kKontrol
                                                                : kServis;
        for (const SeritGrubu* grup : serit.gruplar(sekme)) {
            auto* g = page->addGroup(grup->baslik);
            g->setObjectName(grup->kimlik);
            if (grup->gizli) g->hide();
            for (const SeritAltMenusu* kayit : grup->altMenuler()) {
                using Kontrol = SeritAltMenusu::Kontrol;
                // The kinds of check differ in where they are connected: Her is handled inside
                // altMenuEkle, while SuperKullaniciHaric gets the handler below, which looks at
                // the login state when the menu opens rather than now.
                QMenu* m = altMenuEkle(g, kayit->baslik, renk, kayit->kontrolTuru() == Kontrol::Her);
                m->setObjectName(kayit->kimlik);
                m->setProperty("superKullaniciKapali", kayit->superKullaniciIcinKapali());
                if (kayit->kontrolTuru() == Kontrol::SuperKullaniciHaric)
                    connect(m, &QMenu::aboutToShow, this, [this, m] {
                        if (Dmo->Oturum.SuperKullanici != 1) MenuKontrol(m);
                    });
                for (const SeritDugmesi& d : kayit->dugmeler())
                    dugmeKur(m, d);
            }
        }
    }
    if (!servis) servis = ribbon_->addTab(QStringLiteral("Servis"));
    auto* page = servis;
    QMenu* m = nullptr;
    RibbonGroup* g = nullptr;

    g = page->addGroup(QStringLiteral("Yardım"));
    g->setObjectName(QStringLiteral("rYardimYonetimi"));
    m = altMenuEkle(g, QStringLiteral("Yardım"), kServis, false);
    m->setObjectName(QStringLiteral("mYardim"));
    m->setProperty("superKullaniciKapali", true);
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
    // The number 3 is skipped, so from Tema.4 on the index is one less than the number shown.
    for (int i = 1; i <= 22; ++i)
        if (i != 3) formRengi_->addItem(QStringLiteral("Tema.%1").arg(i));
    g->addSmallWidget(QStringLiteral("Form Rengi"), formRengi_);
    style_ = new QComboBox;
    style_->setObjectName(QStringLiteral("Style"));
    style_->addItems({QStringLiteral("2007"), QStringLiteral("2010")});
    g->addSmallWidget(QStringLiteral("Style"), style_);
    // Connected after the boxes are filled, because adding the first item already changes the
    // current index and would run the handlers during construction.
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
    // Set before FormShow so that the settings load once, even if the window is hidden and shown
    // again.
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

    // The blocker keeps setCurrentIndex from calling MenuComboBoxChange, which is then called
    // directly below. Relying on the signal would not do for index 0: the box already stands
    // there, so no signal would come.
    if (FormRengi >= 0 && FormRengi < formRengi_->count()) {
        const QSignalBlocker block(formRengi_);
        formRengi_->setCurrentIndex(FormRengi);
    }
    MenuComboBoxChange(FormRengi);

    // With no saved styles each number is 1, which gives Caramel for group and page and 3 for the
    // bar.
    Dmo->StilleriUygula(SkinAdi(grupStil), SkinAdi(sayfaStil), BarStilNo(UstBarStil));
    Dmo->Oturum.SayfaStilAdi = SkinAdi(sayfaStil);
    // Stored as a function of grid and scheme name, so the colours are worked out when it is
    // called, not now. The five colours fill %1 to %5 in order, and %4 appears three times as the
    // line colour.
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

    // A saved tab may no longer exist, since the tabs depend on what is registered; the first tab
    // is chosen then.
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
    // If the query fails or finds no row, both names stay empty and the status bar shows the sicil
    // number alone.
    if (q.exec() && q.next()) {
        Adi = q.value(0).toString().left(15);
        Soyadi = q.value(1).toString().left(20);
    }
    kullanici_->setText(sicil + QLatin1Char(' ') + Adi + QLatin1Char(' ') + Soyadi);

    if (Dmo->Oturum.SuperKullanici == 1) superKullaniciModu();
    for (QMenu* m : std::as_const(altMenuler_))
        for (QAction* a : m->actions())
            if (a->property("yalnizSuperKullanici").toBool()) a->setVisible(Dmo->Oturum.SuperKullanici == 1);

    Dmo->formlar().instance(QStringLiteral("TfrmRaporListesi"));
}

void TfrmKivraMenu::superKullaniciModu()
{
    // Sub-menus registered as closed to the super-user.
    for (QMenu* m : std::as_const(altMenuler_)) {
        if (!m->property("superKullaniciKapali").toBool()) continue;
        m->setEnabled(false);
        if (QToolButton* b = menuDugmeleri_.value(m)) b->setEnabled(false);
    }
}

bool TfrmKivraMenu::MenuYetki(int kod)
{
    // The super-user passes every check (a new installation gives him no rights rows).
    if (Dmo->Oturum.SuperKullanici == 1) return true;
    return Dmo->TemelYetkiOku(kod).OK == 1;
}

// Enables each entry by its right, once per menu: the menu's Tag goes from 0 to 1 and later
// openings return at once. A right changed while the program runs therefore does not show in a
// menu already opened.
void TfrmKivraMenu::MenuKontrol(QMenu* altMenu)
{
    if (altMenu->property("Tag").toInt() != 0) return;
    for (QAction* a : altMenu->actions())
        if (!a->isSeparator()) a->setEnabled(MenuYetki(a->property("Tag").toInt()));
    altMenu->setProperty("Tag", 1);
}

void TfrmKivraMenu::FormAc(int kod)
{
    Dmo->FormAc(kod);
}

// Applies a scheme, chosen by its position in renkSemalari, to the palette, ribbon, background and
// status bar, and leaves its name in Oturum.RenkSemasi. The choice is written to the settings file
// only in FormClose.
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
    // The flag is set once closing has been agreed or forced, so a further close request passes
    // without a second question.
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

// Asks first, then closes the other windows and finally the pData data sets. A refusal by one
// window returns false at once; windows closed before it stay closed.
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
    // Two passes are needed: the first covers the data sets owned by Dmo, the second those owned
    // by windows, hidden ones included.
    for (auto* ds : Dmo->findChildren<kivra::db::DataSet*>())
        if (ds->connectionName() == QLatin1String("pData")) ds->close();
    for (QWidget* w : QApplication::topLevelWidgets())
        for (auto* ds : w->findChildren<kivra::db::DataSet*>())
            if (ds->connectionName() == QLatin1String("pData")) ds->close();
    return true;
}

// Ends the program without asking. Pending edits in the data sets of Dmo and of the windows are
// cancelled, not saved, and kapaniyor_ makes a later closeEvent pass straight through.
void TfrmKivraMenu::DisaridanKapat()
{
    if (kapaniyor_) return;
    kapaniyor_ = true;
    QList<kivra::db::DataSet*> kumeler = Dmo->findChildren<kivra::db::DataSet*>();
    for (QWidget* w : QApplication::topLevelWidgets())
        kumeler += w->findChildren<kivra::db::DataSet*>();
    for (auto* ds : kumeler)
        ds->cancel();
    FormClose();
}

// Both ways out, closeEvent and DisaridanKapat, end here. The order matters: Dmo's data sets close
// before the pData connection does, and the settings are saved before programiBitir asks the event
// loop to end.
void TfrmKivraMenu::FormClose()
{
    {
        QSettings layout(ribonDosyasi(), QSettings::IniFormat);
        ribbon_->saveLayout(layout);
    }
    for (auto* ds : Dmo->findChildren<kivra::db::DataSet*>())
        ds->close();
    kivra::db::closeConnection(Dmo->pData().connectionName());
    {
        QSettings ini(kurulumDosyasi(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("KivraSetup/FormRengi"), formRengi_->currentIndex());
        ini.setValue(QStringLiteral("KivraSetup/ActiveRibon"), ribbon_->currentIndex());
    }
    if (programiBitir) programiBitir(0);
}
