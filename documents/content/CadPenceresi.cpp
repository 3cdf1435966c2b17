/*
 * Shows a drawing file in a viewer with zoom, layers, layouts, a structure tree, printing and
 * export. ciziYukle reads the file into a Drawing and hands it to the view, which from then on is
 * the shared source for the tree, the printing and the saving. Toolbar toggles write into the
 * view's options: what changes only the painting needs an update, what changes the geometry needs
 * a rebuild. kapat brings everything back to the empty state and runs before each load, and
 * durumlariGuncelle derives the enabled actions from the view after a change.
 */
#include "CadPenceresi.h"

#include "TfmLayers.h"
#include "TfrmCadAktarim.h"

#include "platform/cad/DrawingView.h"
#include "shell/Dmo.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace kivra::cad;

namespace
{

// Takes the icon from the desktop theme and falls back to the style's standard icon where the
// theme has none.
QIcon simge(const char* tema, QStyle::StandardPixmap yedek, const QStyle* stil)
{
    return QIcon::fromTheme(QString::fromLatin1(tema), stil->standardIcon(yedek));
}

// Makes the tree caption from the type, then the text in quotes, then the block name in brackets,
// leaving out what is empty. An INSERT of block KAPI without text reads INSERT [KAPI]. Text is cut
// to 40 characters and line breaks become spaces, so a row stays one line high.
QString varlikBasligi(const Entity& e)
{
    QString t = e.type;
    if (!e.text.isEmpty())
        t += QStringLiteral(" \"%1\"").arg(e.text.left(40).replace(QLatin1Char('\n'), ' '));
    if (!e.block.isEmpty()) t += QStringLiteral(" [%1]").arg(e.block);
    return t;
}

// Item data of the tree: the first role holds an entity's address as a number, the second the name
// of the block to open under the row. The address points into the loaded Drawing, so rows must not
// outlive it.
constexpr int kVarlikRolu = Qt::UserRole + 1;
constexpr int kBlokRolu = Qt::UserRole + 2;

} // namespace

CadPenceresi::CadPenceresi(int formKodu, QWidget* parent) : IcerikEditoru(formKodu, 3, parent)
{
    setWindowTitle(QStringLiteral("AutoCAD Dosyası(*.DWG)"));
    arayuzuKur();
    resize(1200, 760);
}

QString CadPenceresi::ayarDosyasi()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/Settings.ini");
}

// Gives null for a name that was never registered in arayuzuKur.
QAction* CadPenceresi::eylem(const QString& ad) const
{
    return eylemler_.value(ad);
}

// Creates the actions first and connects them near the end, when the widgets their handlers use
// exist. Actions are registered by name in eylemler_, and other methods look them up by the same
// strings, so renaming one here means renaming it there too.
void CadPenceresi::arayuzuKur()
{
    const QStyle* st = style();
    auto yeni = [&](const QString& ad, const QString& metin, const QIcon& icon = {}, bool secilir = false) {
        auto* a = new QAction(icon, metin, this);
        a->setCheckable(secilir);
        a->setToolTip(metin);
        eylemler_.insert(ad, a);
        return a;
    };
    // Menus.
    auto* menu = new QMenuBar(this);
    QMenu* dosya = menu->addMenu(QStringLiteral("Dosya"));
    QAction* ac = yeni(QStringLiteral("ac"), QStringLiteral("Aç..."),
                       simge("document-open", QStyle::SP_DialogOpenButton, st));
    ac->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* yazdir = yeni(QStringLiteral("yazdir"), QStringLiteral("Yazdır..."),
                           simge("document-print", QStyle::SP_FileDialogListView, st));
    QAction* kapatA = yeni(QStringLiteral("kapat"), QStringLiteral("Kapat"));
    dosya->addActions({ac, yazdir, kapatA});
    QMenu* gorunumM = menu->addMenu(QStringLiteral("Görünüm"));
    QMenu* boyut = gorunumM->addMenu(QStringLiteral("Boyutlandır"));
    QAction* oto = yeni(QStringLiteral("oto"), QStringLiteral("Oto"));
    oto->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    QAction* onceki = yeni(QStringLiteral("onceki"), QStringLiteral("Önceki"),
                           simge("go-previous", QStyle::SP_ArrowBack, st));
    onceki->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    boyut->addActions({oto, yeni(QStringLiteral("oncekiMenu"), QStringLiteral("Önceki"))});
    // The shortcut moves from the toolbar action to the menu one. Qt treats a shortcut held by two
    // active actions as ambiguous and triggers neither, so just one of them may carry it.
    eylemler_.value(QStringLiteral("oncekiMenu"))->setShortcut(onceki->shortcut());
    onceki->setShortcut({});
    for (int yuzde : {10, 25, 50, 100, 200, 400, 800}) {
        QAction* a = yeni(QStringLiteral("yuzde%1").arg(yuzde), QStringLiteral("%1%").arg(yuzde));
        boyut->addAction(a);
        connect(a, &QAction::triggered, this, [this, yuzde] {
            // Zoom is a factor, not a percentage: the 25% entry sets 0.25.
            view_->setZoom(yuzde / 100.0);
            durumlariGuncelle();
        });
    }
    QMenu* snapM = menu->addMenu(QStringLiteral("Snap"));
    QAction* snapAll = yeni(QStringLiteral("snap"), QStringLiteral("Snap All"), {}, true);
    snapM->addAction(snapAll);
    layout()->setMenuBar(menu);

    // The window's toolbar: file, print and zoom.
    QAction* yakin = yeni(QStringLiteral("yakinlas"), QStringLiteral("Yakınlaştır"),
                          simge("zoom-in", QStyle::SP_ArrowUp, st));
    QAction* uzak = yeni(QStringLiteral("uzaklas"), QStringLiteral("Uzaklaştır"),
                         simge("zoom-out", QStyle::SP_ArrowDown, st));
    QAction* birebir = yeni(QStringLiteral("birebir"), QStringLiteral("1:1"));
    QAction* katman = yeni(QStringLiteral("katmanlar"), QStringLiteral("Katmanlar"),
                           simge("layer-visible-on", QStyle::SP_FileDialogDetailedView, st));
    QAction* yazdir11 = yeni(QStringLiteral("yazdir11"), QStringLiteral("Print 1:1"));
    QAction* sigdir = yeni(QStringLiteral("sigdir"), QStringLiteral("Ekrana Sığdır"),
                           simge("zoom-fit-best", QStyle::SP_TitleBarMaxButton, st));
    QAction* gorunenYazdir = yeni(QStringLiteral("gorunenAlan"), QStringLiteral("Print view area"));
    auto* gorunenMenu = new QMenu(this);
    QAction* yazici = yeni(QStringLiteral("gorunenYazici"), QStringLiteral("Yazıcı"));
    QAction* metafile = yeni(QStringLiteral("gorunenKaydet"), QStringLiteral("Metafile"));
    gorunenMenu->addActions({yazici, metafile});
    gorunenYazdir->setMenu(gorunenMenu);
    QToolBar* ana = araCubugu();
    // Counted from the end, so this relies on the base toolbar closing with the spacer and two
    // more actions. Inserting before this fixed action keeps the order of the list below.
    QAction* bosluk = ana->actions().at(ana->actions().size() - 3); // the spacer before "Yardım..."
    for (QAction* a : {ac, yakin, uzak, birebir, onceki, yazdir, katman, yazdir11, gorunenYazdir, sigdir}) {
        ana->insertAction(bosluk, a);
        // Text is hidden only where there is an icon; an action such as 1:1 would otherwise be a
        // blank button.
        if (auto* b = qobject_cast<QToolButton*>(ana->widgetForAction(a)); b && !a->icon().isNull())
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    // The action has no handler of its own, so a click on the button has to open its menu at once.
    if (auto* b = qobject_cast<QToolButton*>(ana->widgetForAction(gorunenYazdir)))
        b->setPopupMode(QToolButton::InstantPopup);
    // Display options and the drawing's panels in a row of their own.
    cizimCubugu_ = new QToolBar(this);
    cizimCubugu_->setIconSize(QSize(20, 20));
    // Adds a pair of exclusive choices with the first one checked. Checking it here does not emit
    // triggered, so the defaults reach the view later, when seceneklerUygula runs after a load.
    auto ikili = [&](const QString& a1, const QString& m1, const QString& a2, const QString& m2) {
        auto* g = new QActionGroup(this);
        QAction* x = yeni(a1, m1, {}, true);
        QAction* y = yeni(a2, m2, {}, true);
        g->addAction(x);
        g->addAction(y);
        x->setChecked(true);
        cizimCubugu_->addAction(x);
        cizimCubugu_->addAction(y);
        cizimCubugu_->addSeparator();
    };
    QAction* cercevesiz = yeni(QStringLiteral("cercevesiz"), QStringLiteral("Çerçevesiz"), {}, true);
    cizimCubugu_->addAction(cercevesiz);
    cizimCubugu_->addSeparator();
    ikili(QStringLiteral("renkli"), QStringLiteral("Tüm Renkler"), QStringLiteral("siyahBeyaz"),
          QStringLiteral("Siyah Beyaz"));
    ikili(QStringLiteral("beyazZemin"), QStringLiteral("Beyaz Zemin"), QStringLiteral("siyahZemin"),
          QStringLiteral("Siyah Zemin"));
    ikili(QStringLiteral("kalinlikGoster"), QStringLiteral("Çizgi Kalınlığı"),
          QStringLiteral("kalinlikGizle"), QStringLiteral("İnce Çizgi"));
    ikili(QStringLiteral("normalYay"), QStringLiteral("Normal Yay"), QStringLiteral("parcaliYay"),
          QStringLiteral("Parçalı Yay"));
    QAction* izgara = yeni(QStringLiteral("grid"), QStringLiteral("Grid"), {}, true);
    QAction* kutu = yeni(QStringLiteral("drawingBox"), QStringLiteral("Drawing box"), {}, true);
    QAction* bitmap = yeni(QStringLiteral("bitmap"), QStringLiteral("Show with bitmap border"), {}, true);

    auto* paneller = new QWidget(this);
    auto* pk = new QHBoxLayout(paneller);
    pk->setContentsMargins(6, 2, 6, 2);
    pk->setSpacing(6);
    yerlesimPaneli_ = new QWidget(paneller);
    auto* yk = new QHBoxLayout(yerlesimPaneli_);
    yk->setContentsMargins(0, 0, 0, 0);
    yerlesim_ = new QComboBox(yerlesimPaneli_);
    yerlesim_->setMinimumContentsLength(14);
    yk->addWidget(new QLabel(QStringLiteral("Layouts:"), yerlesimPaneli_));
    yk->addWidget(yerlesim_);
    pk->addWidget(yerlesimPaneli_);
    daire_ = new QLineEdit(paneller);
    egri_ = new QLineEdit(paneller);
    for (QLineEdit* e : {daire_, egri_})
        e->setMaximumWidth(56);
    sutun_ = new QSpinBox(paneller);
    sutun_->setRange(1, 300);
    sutun_->setValue(10);
    pk->addWidget(new QLabel(QStringLiteral("Circle parsing parts:"), paneller));
    pk->addWidget(daire_);
    pk->addWidget(new QLabel(QStringLiteral("Spline parsing parts:"), paneller));
    pk->addWidget(egri_);
    pk->addWidget(new QLabel(QStringLiteral("Columns count:"), paneller));
    pk->addWidget(sutun_);
    for (QAction* a : {izgara, kutu, bitmap}) {
        auto* b = new QToolButton(paneller);
        b->setDefaultAction(a);
        b->setAutoRaise(true);
        pk->addWidget(b);
    }
    pk->addStretch(1);
    govde()->addWidget(cizimCubugu_);
    govde()->addWidget(paneller);

    // Pages.
    sayfalar_ = new QTabWidget(this);
    view_ = new DrawingView(sayfalar_);
    // The page order is fixed: index 0 is the drawing and index 1 the structure, and the tab
    // handler, kapat, durumlariGuncelle and the key filter use these numbers.
    sayfalar_->addTab(view_, QStringLiteral("DWG Dosyası"));
    auto* bolme = new QSplitter(sayfalar_);
    agac_ = new QTreeWidget(bolme);
    agac_->setHeaderLabels({QStringLiteral("Varlık"), QStringLiteral("Katman")});
    agac_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    agac_->setUniformRowHeights(true);
    kaynak_ = new QPlainTextEdit(bolme);
    kaynak_->setReadOnly(true);
    kaynak_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    bolme->setSizes({500, 400});
    sayfalar_->addTab(bolme, QStringLiteral("Structure"));
    govde()->addWidget(sayfalar_, 1);

    auto* durum = new QStatusBar(this);
    durum->setSizeGripEnabled(false);
    ilerleme_ = new QProgressBar(durum);
    ilerleme_->setMaximumWidth(180);
    ilerleme_->setTextVisible(false);
    dosyaEtiketi_ = new QLabel(durum);
    sureEtiketi_ = new QLabel(durum);
    konumEtiketi_ = new QLabel(durum);
    durum->addWidget(ilerleme_);
    durum->addWidget(dosyaEtiketi_, 1);
    durum->addPermanentWidget(sureEtiketi_);
    durum->addPermanentWidget(konumEtiketi_);
    govde()->addWidget(durum);

    // Handlers.
    connect(ac, &QAction::triggered, this, [this] {
        const QString yol =
            QFileDialog::getOpenFileName(this, QStringLiteral("Aç"), acmaYeri(), openFilter());
        if (!yol.isEmpty()) dosyaAc(yol);
    });
    connect(yazdir, &QAction::triggered, this, [this] { yazdirDialogu(false); });
    connect(yazdir11, &QAction::triggered, this, [this] { yazdirDialogu(true); });
    connect(kapatA, &QAction::triggered, this, &CadPenceresi::kapat);
    connect(oto, &QAction::triggered, this, [this] {
        view_->fitToView();
        durumlariGuncelle();
    });
    // Runs through the other action, so both share one handler; they are also enabled under the
    // same condition, which matters because triggering a disabled action does nothing.
    connect(sigdir, &QAction::triggered, oto, &QAction::trigger);
    connect(onceki, &QAction::triggered, this, [this] {
        view_->previous();
        durumlariGuncelle();
    });
    connect(eylemler_.value(QStringLiteral("oncekiMenu")), &QAction::triggered, onceki, &QAction::trigger);
    connect(yakin, &QAction::triggered, this, [this] {
        view_->zoomIn();
        durumlariGuncelle();
    });
    connect(uzak, &QAction::triggered, this, [this] {
        view_->zoomOut();
        durumlariGuncelle();
    });
    connect(birebir, &QAction::triggered, this, [this] {
        view_->setZoom(1);
        durumlariGuncelle();
    });
    connect(katman, &QAction::triggered, this, &CadPenceresi::katmanlar);
    connect(snapAll, &QAction::toggled, this, [this](bool on) {
        view_->snap = on;
        view_->update();
    });
    connect(cercevesiz, &QAction::toggled, this, [this](bool on) {
        view_->showBorder = !on;
        view_->update();
    });
    // Connected to triggered rather than toggled: switching within a pair toggles both of its
    // actions, which would apply the options twice for one click.
    for (const char* ad : {"renkli", "siyahBeyaz", "beyazZemin", "siyahZemin", "kalinlikGoster",
                           "kalinlikGizle", "normalYay", "parcaliYay"})
        connect(eylemler_.value(QLatin1String(ad)), &QAction::triggered, this,
                &CadPenceresi::seceneklerUygula);
    connect(izgara, &QAction::toggled, this, &CadPenceresi::izgaraUygula);
    // Uses toggled, so clearing the check from code, as gosterilirken does, reaches the view as
    // well.
    connect(kutu, &QAction::toggled, this, [this](bool on) {
        view_->drawingBox = on;
        view_->update();
    });
    // Uses triggered, so unchecking the action in kapat or after a cancelled choice does not start
    // bitmapCerceve again.
    connect(bitmap, &QAction::triggered, this, &CadPenceresi::bitmapCerceve);
    connect(yazici, &QAction::triggered, this, [this] {
        if (!view_->hasDrawing()) return;
        QPrinter p(QPrinter::HighResolution);
        QPrintDialog d(&p, this);
        if (d.exec() == QDialog::Accepted) gorunenAlaniYazdir(p);
    });
    connect(metafile, &QAction::triggered, this, [this] {
        if (!view_->hasDrawing()) return;
        QString filtre = QStringLiteral("SVG (*.svg)");
        const QString dosya = QFileDialog::getSaveFileName(this, QStringLiteral("Görünen Alanı Kaydet"),
                                                           acmaYeri(), kayitFiltresi(), &filtre);
        if (dosya.isEmpty()) return;
        if (!gorunenAlaniKaydet(dosya, filtre))
            Dmo->ui().error(QStringLiteral("Dosya yazılamadı: %1").arg(dosya));
    });
    connect(daire_, &QLineEdit::textEdited, this, [this] { parcaDegisti(daire_, true); });
    connect(egri_, &QLineEdit::textEdited, this, [this] { parcaDegisti(egri_, false); });
    connect(sutun_, &QSpinBox::valueChanged, this, [this] { izgaraUygula(izgaraAcik()); });
    // activated fires only on a user's choice, so filling or clearing the list from code does not
    // rebuild the scene.
    connect(yerlesim_, &QComboBox::activated, this, &CadPenceresi::yerlesimSecildi);
    // The tree is filled on the first visit to its page and not during the load; yapiDolu_ keeps
    // later visits from filling it again.
    connect(sayfalar_, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1 && !yapiDolu_) yapiyiDoldur();
    });
    connect(agac_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* o) { aramaGoster(o); });
    connect(agac_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* o) {
        // The entities of an inserted block are added when it is opened.
        if (o->childCount() != 1 || !o->child(0)->data(0, kVarlikRolu).isNull() || !view_->drawing()) return;
        // A single child without an entity address is the placeholder that made the row
        // expandable. It is removed before the real rows are added, so opening the row a second
        // time finds nothing to do. If the drawing does not know the block, the row simply ends up
        // empty.
        delete o->takeChild(0);
        const auto b = view_->drawing()->blocks.constFind(o->data(0, kBlokRolu).toString());
        if (b == view_->drawing()->blocks.cend()) return;
        for (const Entity& e : b->entities) {
            auto* c = new QTreeWidgetItem(o, {varlikBasligi(e), e.layer});
            c->setData(0, kVarlikRolu, QVariant::fromValue(quintptr(&e)));
            // A nested insert gets a placeholder of its own. Blocks therefore unfold one level per
            // opening, and deep nesting costs nothing until someone looks at it.
            if (!e.block.isEmpty()) {
                c->setData(0, kBlokRolu, e.block);
                new QTreeWidgetItem(c);
            }
        }
    });
    connect(view_, &DrawingView::cursorMoved, this, [this](const QPointF& p) {
        // The unit comes from the drawing, so there must be a CAD one. The third coordinate is a
        // constant: the point 12.5, 3 shows as 12.500; 3.000; 0.000 and the unit in brackets.
        if (!view_->isCad()) return;
        konumEtiketi_->setText(QString::asprintf("%.3f; %.3f; %.3f (%s)", p.x(), p.y(), 0.0,
                                                 qPrintable(view_->drawing()->unitName())));
    });
    connect(view_, &DrawingView::viewChanged, this, &CadPenceresi::durumlariGuncelle);
    // Has to come last, because it touches the labels, pages, panels and actions created above. It
    // gives a new window the same state as one whose drawing was closed.
    kapat();
}

bool CadPenceresi::izgaraAcik() const
{
    return eylemler_.value(QStringLiteral("grid"))->isChecked();
}

void CadPenceresi::gosterilirken()
{
    // The viewer settings, read at each show; keys that are missing keep the current value.
    QSettings ini(ayarDosyasi(), QSettings::IniFormat);
    ayarlar_.shxKullan = ini.value(QStringLiteral("Use SHX"), ayarlar_.shxKullan).toBool();
    ayarlar_.shxAramaYollari =
        ini.value(QStringLiteral("SHX search paths"), ayarlar_.shxAramaYollari).toString();
    ayarlar_.shxVarsayilanYol =
        ini.value(QStringLiteral("SHX default path"), ayarlar_.shxVarsayilanYol).toString();
    // When this key is missing the value becomes simplex.shx, whatever was set before.
    ayarlar_.shxVarsayilanYazi =
        ini.value(QStringLiteral("SHX default font"), QStringLiteral("simplex.shx")).toString();
    // The toggle handler passes this on to the view, so a new show starts without the box even if
    // it was on when the window was last used.
    eylemler_.value(QStringLiteral("drawingBox"))->setChecked(false);
    // Runs before the base step; in the other order it would wipe a drawing which that step had
    // put on screen.
    kapat();
    IcerikEditoru::gosterilirken();
    durumlariGuncelle();
}

void CadPenceresi::kapanirken()
{
    kapat();
    IcerikEditoru::kapanirken();
}

// Affects only the open action; durumlariGuncelle applies it at once and keeps it through later
// refreshes.
void CadPenceresi::acmaIzni(bool izin)
{
    acmaIzni_ = izin;
    durumlariGuncelle();
}

// Created on first use and then kept, with this window as its owner.
TfmLayers* CadPenceresi::katmanPenceresi()
{
    if (!katmanlar_) katmanlar_ = new TfmLayers(this);
    return katmanlar_;
}

// Loads a file and shows it. The previous drawing is closed before reading starts, so a failed or
// cancelled load leaves an empty viewer and not the old drawing. Returns false after reporting the
// loader's message.
bool CadPenceresi::ciziYukle(const QString& yol)
{
    // The rows hold addresses into the old drawing, so the tree is emptied before anything else
    // happens.
    agac_->clear();
    kaynak_->clear();
    yapiDolu_ = false;
    sure_.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!aktarim_) aktarim_ = new TfrmCadAktarim(this);
    aktarim_->setWindowModality(Qt::ApplicationModal);
    aktarim_->ortalaGoster(this);
    kapat();
    const QString ad = QFileInfo(yol).fileName();
    auto cizim = std::make_shared<Drawing>();
    QString hata;
    bool ilk = true;
    // The loader calls back with a percentage. Events are processed on each call, so the transfer
    // window can take a click on cancel, and returning false tells the loader to stop. The window
    // is application-modal, which keeps the user from starting another action here meanwhile.
    const bool tamam = loadDrawing(yol, *cizim, &hata, [&](int yuzde) {
        ilerleme_->setValue(yuzde);
        const qint64 sn = sure_.elapsed() / 1000;
        // Minutes and seconds with two digits each: 75 seconds give 01:15. There is no hour part,
        // so 65 minutes read 65:00.
        sureEtiketi_->setText(QString::asprintf("%.2d:%.2d", int(sn / 60), int(sn % 60)));
        if (ilk) dosyaEtiketi_->setText(ad);
        ilk = false;
        if (yuzde >= 100) dosyaEtiketi_->setText(ad.toUpper());
        QCoreApplication::processEvents();
        return !aktarim_->iptalEdildi();
    });
    // The transfer window and the wait cursor go away before the outcome is looked at, so an error
    // message appears with a normal cursor and nothing in front of it. This restore pairs with the
    // override above and must be reached on success and failure alike.
    aktarim_->hide();
    QApplication::restoreOverrideCursor();
    ilerleme_->setValue(0);
    if (!tamam) {
        durumlariGuncelle();
        Dmo->ui().error(hata);
        return false;
    }
    view_->setDrawing(cizim);
    dosyaEtiketi_->setText(ad.toUpper());
    const qint64 sn = sure_.elapsed() / 1000;
    sureEtiketi_->setText(QString::asprintf("%.2d:%.2d", int(sn / 60), int(sn % 60)));
    // A drawing that is not CAD keeps the structure page and the layout panel hidden, as kapat
    // left them.
    if (view_->isCad()) {
        // Brings the toolbar's current choices to the view, since they may have been set before
        // this drawing was loaded.
        seceneklerUygula();
        sayfalar_->setTabVisible(1, true);
        yerlesim_->clear();
        // Added in the drawing's own order, so an index in the list is the layout's index;
        // yerlesimSecildi depends on that.
        for (const Layout& l : cizim->layouts)
            yerlesim_->addItem(l.name);
        yerlesim_->setCurrentIndex(0);
        yerlesimPaneli_->setVisible(true);
        // Setting the text from code does not emit textEdited, so showing the current counts does
        // not trigger a rebuild.
        daire_->setText(QString::number(view_->sceneOptions().circleSegments));
        egri_->setText(QString::number(view_->sceneOptions().splineSegments));
    }
    durumlariGuncelle();
    return true;
}

// Returns the viewer to its empty state. It can be called at any time after arayuzuKur has built
// the widgets, also when nothing is loaded.
void CadPenceresi::kapat()
{
    // Cleared before the view lets go of the drawing, because the rows point at its entities.
    agac_->clear();
    kaynak_->clear();
    yapiDolu_ = false;
    view_->clear();
    view_->borderBitmap = QImage();
    eylemler_.value(QStringLiteral("bitmap"))->setChecked(false);
    dosyaEtiketi_->clear();
    konumEtiketi_->clear();
    sureEtiketi_->clear();
    // Moves to the drawing page first, so the structure page is not the current one when it is
    // hidden.
    sayfalar_->setCurrentIndex(0);
    sayfalar_->setTabVisible(1, false);
    yerlesim_->clear();
    yerlesimPaneli_->setVisible(false);
    durumlariGuncelle();
}

// Works out every enabled state afresh from the view, so calling it too often does no harm and
// forgetting it leaves stale buttons. Three conditions matter: a drawing is present, it is a CAD
// drawing, and there is an earlier view to go back to.
void CadPenceresi::durumlariGuncelle()
{
    if (!view_) return;
    const bool var = view_->hasDrawing();
    const bool cad = view_->isCad();
    auto ayarla = [&](const char* ad, bool acik) {
        if (QAction* a = eylemler_.value(QLatin1String(ad))) a->setEnabled(acik);
    };
    for (const char* ad :
         {"oto", "yazdir", "yazdir11", "gorunenAlan", "gorunenYazici", "gorunenKaydet", "yakinlas", "uzaklas",
          "sigdir", "kapat", "yuzde10", "yuzde25", "yuzde50", "yuzde100", "yuzde200", "yuzde400", "yuzde800"})
        ayarla(ad, var);
    // Offered only when the zoom is noticeably off 1: at 1.002 the action is disabled, at 1.01 it
    // is enabled. An exact comparison would trip over rounding in the zoom factor.
    ayarla("birebir", var && qAbs(view_->zoom() - 1) > 0.003);
    ayarla("onceki", var && view_->hasPrevious());
    ayarla("oncekiMenu", var && view_->hasPrevious());
    for (const char* ad :
         {"katmanlar", "cercevesiz", "renkli", "siyahBeyaz", "beyazZemin", "siyahZemin", "kalinlikGoster",
          "kalinlikGizle", "normalYay", "parcaliYay", "grid", "drawingBox", "bitmap", "snap"})
        ayarla(ad, cad);
    daire_->setEnabled(cad);
    egri_->setEnabled(cad);
    sutun_->setEnabled(cad);
    sayfalar_->setTabEnabled(1, cad);
    ayarla("ac", acmaIzni_);
}

// Copies the toggles into the view. Reading one action of each pair is enough, since the other is
// its opposite.
void CadPenceresi::seceneklerUygula()
{
    PaintOptions& o = view_->paintOptions();
    o.blackAndWhite = eylemler_.value(QStringLiteral("siyahBeyaz"))->isChecked();
    o.blackBackground = eylemler_.value(QStringLiteral("siyahZemin"))->isChecked();
    o.lineWeights = eylemler_.value(QStringLiteral("kalinlikGoster"))->isChecked();
    const bool parcali = eylemler_.value(QStringLiteral("parcaliYay"))->isChecked();
    // Splitting arcs changes the scene's geometry, so it needs a rebuild, which is done only when
    // the value really changed. The other options act during painting, and the update below
    // suffices for them.
    if (view_->sceneOptions().splitArcs != parcali) {
        view_->sceneOptions().splitArcs = parcali;
        view_->rebuild();
    }
    view_->update();
}

// Applies a typed segment count with a floor of 2. Input such as 1, -4 or letters, or a number too
// large for an int, ends as 2, and the box shows that value.
void CadPenceresi::parcaDegisti(QLineEdit* kutu, bool daire)
{
    const QString metin = kutu->text();
    if (metin.isEmpty()) return; // an empty box changes nothing
    bool ok = false;
    int n = metin.toInt(&ok);
    if (!ok) n = 0;
    if (n < 2) {
        // Does not call this method again, because textEdited is not emitted for text set from
        // code.
        kutu->setText(QStringLiteral("2"));
        n = 2;
    }
    int& hedef = daire ? view_->sceneOptions().circleSegments : view_->sceneOptions().splineSegments;
    // The rebuild is skipped when the count stays the same.
    if (hedef == n) return;
    hedef = n;
    view_->rebuild();
}

// Takes the column count along each time, so the spin box can call it with the unchanged grid
// state to apply a new count.
void CadPenceresi::izgaraUygula(bool basili)
{
    view_->grid = basili;
    view_->gridColumns = sutun_->value();
    view_->update();
}

void CadPenceresi::yerlesimSecildi(int index)
{
    // An emptied list has index -1, which is no layout.
    if (!view_->isCad() || index < 0) return;
    view_->sceneOptions().layout = index;
    // The scene is rebuilt first, because fitting needs the extents of the new layout and not
    // those of the old one.
    view_->rebuild();
    view_->fitToView(false);
    view_->drawingBox = eylemler_.value(QStringLiteral("drawingBox"))->isChecked();
    durumlariGuncelle();
}

void CadPenceresi::katmanlar()
{
    if (!view_->isCad()) return;
    TfmLayers* d = katmanPenceresi();
    // The layer window receives the drawing together with a callback that rebuilds the scene, so
    // it can make changes visible without knowing the view.
    d->katmanlariGoster(view_->drawing(), [this] { view_->rebuild(); });
    Dmo->ui().showModal(d);
}

// The start folder for the file dialogs: the window's own folder if set, else the session's
// document folder. It is created when missing so that the dialog can open there; when both are
// empty the dialog picks its own place.
QString CadPenceresi::acmaYeri() const
{
    const QString klasor = acmaKlasoru.isEmpty() ? Dmo->Oturum.DOKUMANPATH : acmaKlasoru;
    if (!klasor.isEmpty()) QDir().mkpath(klasor);
    return klasor;
}

// The old border goes first, so unchecking, cancelling and an unreadable file all end without one.
// In the last two cases the action is unchecked as well, to match. The view is fitted again in
// every case.
void CadPenceresi::bitmapCerceve(bool basili)
{
    view_->borderBitmap = QImage();
    if (basili) {
        const QString dosya = QFileDialog::getOpenFileName(this, QStringLiteral("Bitmap"), acmaYeri(),
                                                           QStringLiteral("Bitmaps (*.bmp)"));
        QImage resim;
        if (dosya.isEmpty() || !resim.load(dosya)) {
            eylemler_.value(QStringLiteral("bitmap"))->setChecked(false);
        } else
            view_->borderBitmap = resim;
    }
    view_->fitToView(false);
}

// Fills the structure tree from the entities. The flag is set before the checks, so a drawing with
// nothing to show is not tried again at each visit.
void CadPenceresi::yapiyiDoldur()
{
    agac_->clear();
    kaynak_->clear();
    yapiDolu_ = true;
    const Drawing* d = view_->drawing();
    if (!d || !d->isCad()) return;
    agac_->setUpdatesEnabled(false);
    // At least 1, because a progress bar whose minimum and maximum are both 0 shows a busy
    // animation instead of a value.
    ilerleme_->setMaximum(qMax(1, int(d->entities.size())));
    QList<QTreeWidgetItem*> ogeler;
    ogeler.reserve(d->entities.size());
    for (int i = 0; i < d->entities.size(); ++i) {
        const Entity& e = d->entities[i];
        auto* o = new QTreeWidgetItem({varlikBasligi(e), e.layer});
        o->setData(0, kVarlikRolu, QVariant::fromValue(quintptr(&e)));
        for (const Entity& c : e.children) {
            auto* co = new QTreeWidgetItem(o, {varlikBasligi(c), c.layer});
            co->setData(0, kVarlikRolu, QVariant::fromValue(quintptr(&c)));
        }
        // A block missing from the drawing gets no placeholder, so its row offers nothing to open.
        if (!e.block.isEmpty() && d->blocks.contains(e.block)) {
            o->setData(0, kBlokRolu, e.block);
            new QTreeWidgetItem(o); // opened on demand
        }
        ogeler.append(o);
        // Moves the bar once per 4096 entities, at 0, 4096, 8192 and so on, to keep redrawing from
        // slowing a large drawing.
        if ((i & 4095) == 0) ilerleme_->setValue(i);
    }
    // The rows are built loose and added in one call, which is much cheaper than having the tree
    // react to each one.
    agac_->addTopLevelItems(ogeler);
    agac_->setUpdatesEnabled(true);
    // Back to the percentage range that ciziYukle reports in.
    ilerleme_->setMaximum(100);
    ilerleme_->setValue(0);
}

// Shows the source lines behind the selected row. Clearing the tree calls it with null, and a
// placeholder row carries no address; both leave the text empty.
void CadPenceresi::aramaGoster(QTreeWidgetItem* oge)
{
    kaynak_->clear();
    if (!oge || !view_->drawing()) return;
    const quintptr p = oge->data(0, kVarlikRolu).value<quintptr>();
    if (!p) return;
    kaynak_->setPlainText(view_->drawing()->sourceLinesOf(*reinterpret_cast<const Entity*>(p)).join('\n'));
}

QString CadPenceresi::konumMetni() const
{
    return konumEtiketi_->text();
}

QString CadPenceresi::dosyaMetni() const
{
    return dosyaEtiketi_->text();
}

QString CadPenceresi::sureMetni() const
{
    return sureEtiketi_->text();
}

// Handles the window's keys ahead of its widgets. Escape closes it from any page, while the zoom
// keys work on the drawing page only.
bool CadPenceresi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return IcerikEditoru::eventFilter(watched, event);
    // The filter can see one key press at several objects on its way up. Only the focused widget
    // counts, or the window itself when the focus is elsewhere, so a press is acted on once.
    QWidget* hedef = QApplication::focusWidget();
    if (!hedef || hedef->window() != this) hedef = this;
    if (watched != hedef) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (sayfalar_->currentIndex() != 0 || (k->modifiers() & (Qt::ShiftModifier | Qt::AltModifier)))
        return false;
    // The keypad modifier tells the numeric block from the main keys, so a plus typed in the main
    // row does not zoom. The asterisk fits the drawing, and with Ctrl it sets 1:1. The key is then
    // still passed to the base filter.
    if ((k->modifiers() & Qt::KeypadModifier) && view_->hasDrawing()) {
        if (k->key() == Qt::Key_Asterisk) {
            if (k->modifiers() & Qt::ControlModifier)
                view_->setZoom(1);
            else
                view_->fitToView();
        } else if (k->key() == Qt::Key_Plus)
            view_->zoomIn();
        else if (k->key() == Qt::Key_Minus)
            view_->zoomOut();
        durumlariGuncelle();
    }
    return IcerikEditoru::eventFilter(watched, event);
}

void CadPenceresi::yazdirDialogu(bool birebir)
{
    if (!view_->hasDrawing()) return;
    if (!birebir && !yazdirmaKapisi()) return;
    QPrinter yazici(QPrinter::HighResolution);
    const QRectF ext = view_->scene().extents;
    // Suggests an orientation before the dialog opens: extents of 400 by 300 give landscape, a
    // square or taller drawing portrait.
    yazici.setPageOrientation(ext.width() > ext.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog d(&yazici, this);
    if (d.exec() != QDialog::Accepted) return;
    if (birebir)
        birebirYazdir(yazici);
    else
        sayfayaSigdir(yazici);
}

// Prints the whole drawing centred and scaled to the page. Returns the scale used, or 0 when there
// is no drawing or the printer cannot be started.
double CadPenceresi::sayfayaSigdir(QPrinter& yazici)
{
    if (!view_->hasDrawing()) return 0;
    const Scene& s = view_->scene();
    // Only the size of the printable area is used, with its corner at 0,0, because the painter's
    // origin already lies at that corner.
    const QRectF sayfa(QPointF(0, 0), yazici.pageRect(QPrinter::DevicePixel).size());
    const double olcek = fitScale(sayfa.size(), s.extents.size());
    QPainter p;
    if (!p.begin(&yazici)) return 0;
    // A copy, so the changes made for paper leave the screen's options alone.
    PaintOptions o = view_->paintOptions();
    o.blackBackground = false;
    // Dots per inch divided by 25.4 mm: a 600 dpi printer has about 23.6 dots per mm, which keeps
    // line weights true on paper.
    o.dotsPerMm = yazici.resolution() / 25.4;
    o.zeroWidth = 3; // hairlines would vanish on paper
    o.clip = QRectF();
    paintScene(p, s, centredTransform(s.extents, sayfa, olcek), o);
    p.end();
    view_->update();
    return olcek;
}

// Prints at the drawing's real size without fitting, so what exceeds the page is not shrunk to it.
// Returns the factor used, or 0 like sayfayaSigdir.
double CadPenceresi::birebirYazdir(QPrinter& yazici)
{
    if (!view_->hasDrawing()) return 0;
    const Scene& s = view_->scene();
    const double f = trueScaleFactor(*view_->drawing(), yazici.resolution());
    yazici.setDocName(QStringLiteral("CAD Image VCL printing 1:1"));
    QPainter p;
    if (!p.begin(&yazici)) return 0;
    PaintOptions o = view_->paintOptions();
    o.blackBackground = false;
    o.dotsPerMm = yazici.resolution() / 25.4;
    o.zeroWidth = 3;
    o.clip = QRectF();
    // From the page's top-left corner at true size.
    const QTransform t(f, 0, 0, -f, -f * s.extents.left(), f * s.extents.bottom());
    // The transform flips y, since drawings count upwards and pages downwards. With f = 2, left =
    // 10 and bottom = 50, the point 10,50 lands on 0,0 and the point 15,40 on 10,20.
    paintScene(p, s, t, o);
    p.end();
    view_->update();
    return f;
}

// Prints what the window currently shows, so the view's size and not the drawing's extents is
// fitted to the page.
bool CadPenceresi::gorunenAlaniYazdir(QPrinter& yazici)
{
    if (!view_->hasDrawing()) return false;
    const QSizeF boyut = view_->size();
    const QRectF sayfa(QPointF(0, 0), yazici.pageRect(QPrinter::DevicePixel).size());
    const double olcek = fitScale(sayfa.size(), boyut);
    QPainter p;
    if (!p.begin(&yazici)) return false;
    // Centres in page dots, hence before the scaling: a 500 by 200 view at scale 2 on a 1000 by
    // 800 page starts at 0,200.
    p.translate(sayfa.center() - QPointF(boyut.width(), boyut.height()) * olcek / 2);
    p.scale(olcek, olcek);
    view_->paintVisible(p, QRectF(QPointF(0, 0), boyut));
    return p.end();
}

QString CadPenceresi::kayitFiltresi()
{
    return QStringLiteral("SVG (*.svg);;PDF (*.pdf);;PNG (*.png);;JPEG (*.jpg *.jpeg)");
}

// The file's suffix decides the format; the chosen filter is consulted only when there is none. So
// plan with the PNG filter is saved as plan.png, plan.svg stays SVG under any filter, and an
// unknown suffix returns false.
bool CadPenceresi::gorunenAlaniKaydet(QString dosya, const QString& secilenFiltre)
{
    if (!view_->hasDrawing()) return false;
    QString uzanti = QFileInfo(dosya).suffix().toLower();
    if (uzanti.isEmpty()) {
        uzanti = secilenFiltre.startsWith(QLatin1String("PDF"))    ? QStringLiteral("pdf")
                 : secilenFiltre.startsWith(QLatin1String("PNG"))  ? QStringLiteral("png")
                 : secilenFiltre.startsWith(QLatin1String("JPEG")) ? QStringLiteral("jpg")
                                                                   : QStringLiteral("svg");
        dosya += QLatin1Char('.') + uzanti;
    }
    const QSize boyut = view_->size();
    if (uzanti == QLatin1String("svg")) {
        PaintOptions o = view_->paintOptions();
        o.dotsPerMm = view_->logicalDpiX() / 25.4;
        return writeSvg(dosya, view_->scene(), view_->transform(), boyut, o);
    }
    if (uzanti == QLatin1String("pdf")) {
        QPdfWriter pdf(dosya);
        // Ten times the screen's resolution on a page of the same physical size. A view 960 pixels
        // wide at 96 dpi becomes 254 mm, or 9600 dots at 960 dpi, so scaling the painter by 10
        // fills the page exactly while positions stay finer than a pixel.
        pdf.setResolution(view_->logicalDpiX() * 10);
        pdf.setPageSize(QPageSize(QSizeF(boyut) * 25.4 / view_->logicalDpiX(), QPageSize::Millimeter));
        // Without margins the painter's origin is the page's corner, which the scaling relies on.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p;
        if (!p.begin(&pdf)) return false;
        p.scale(10, 10);
        view_->paintVisible(p, QRectF(QPointF(0, 0), boyut));
        return p.end();
    }
    if (uzanti == QLatin1String("png") || uzanti == QLatin1String("jpg") || uzanti == QLatin1String("jpeg")) {
        QImage resim(boyut, QImage::Format_RGB32);
        QPainter p(&resim);
        view_->paintVisible(p, QRectF(QPointF(0, 0), boyut));
        // Painting is finished before the image is saved, so the file gets the complete picture.
        p.end();
        return resim.save(dosya, uzanti == QLatin1String("png") ? "PNG" : "JPEG", 92);
    }
    return false; // only the formats the save offers are written
}
