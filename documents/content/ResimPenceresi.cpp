/*
 * Builds the picture document window and moves its picture between the DIAGRAM field and the
 * PictureView. Loading goes through icerikYukle; the way back is an immediate store by kaydet or
 * dosyaAc, or icerik, which offers the picture only while changes are pending. Three flags steer
 * this: degisiklikModu_ is the user's mode, bekleyen_ marks pending changes, and okunamadi_ keeps
 * kaydet and icerik from writing over a stored picture that could not be read. saltOkunurYap
 * recomputes bekleyen_ and switches ac_, whose enabled state yazilabilir reads. The two subclasses
 * supply the form code, the print gate and the messages.
 */
#include "ResimPenceresi.h"

#include "platform/imaging/PictureView.h"
#include "platform/widgets/PagePreview.h"
#include "shell/Dmo.h"

#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QGroupBox>
#include <QLayout>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

using kivra::imaging::PictureView;

namespace
{
const QString kResimFiltresi = QStringLiteral(
    "All graphics (*.jpg *.jpeg *.gif *.tif *.tiff *.pcx *.png *.bmp *.wmf *.emf *.ico *.cur *.avi);;"
    "JPEG files (*.jpg *.jpeg);;GIF files (*.gif);;TIFF files (*.tif *.tiff);;PCX files (*.pcx);;"
    "PNG files (*.png);;BMP files (*.bmp);;WMF files (*.wmf);;EMF files (*.emf);;ICO files (*.ico);;"
    "CUR files (*.cur);;AVI files (*.avi)");
}

// Most actions are created once and put into both the menu and the toolbar, so enabling or
// checking such an action shows in both places. The actions other methods need later are kept as
// members; the local ones are owned by the window through their parent.
ResimPenceresi::ResimPenceresi(int formKodu, QWidget* parent)
    : IcerikEditoru(formKodu, 2, parent), resim_(new PictureView(this)), menu_(new QMenuBar(this)),
      cubuk_(new QToolBar(this)), araclar_(new QToolBar(this))
{
    setWindowTitle(QStringLiteral("Vektörel Dokuman"));
    layout()->setMenuBar(menu_);
    QStyle* s = style();

    ac_ = new QAction(s->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("&Aç..."), this);
    degisiklik_ = new QAction(s->standardIcon(QStyle::SP_FileDialogDetailedView),
                              QStringLiteral("Değişiklik Modu"), this);
    degisiklik_->setCheckable(true);
    kaydet_ = new QAction(s->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("&Kaydet"), this);
    auto* onizleme =
        new QAction(s->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("Ön İzleme"), this);
    auto* yazdir = new QAction(s->standardIcon(QStyle::SP_DriveFDIcon), QStringLiteral("&Yazdır"), this);
    auto* yaziciAyar =
        new QAction(s->standardIcon(QStyle::SP_ComputerIcon), QStringLiteral("Yazıcı &Ayarları"), this);
    auto* kopyala = new QAction(s->standardIcon(QStyle::SP_FileLinkIcon), QStringLiteral("Kopyala"), this);
    auto* geriAl = new QAction(s->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Undo"), this);
    auto* yinele = new QAction(s->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Redo"), this);
    auto* cikis = new QAction(s->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Çıkış"), this);
    connect(ac_, &QAction::triggered, this, [this] {
        const QString dosya =
            QFileDialog::getOpenFileName(this, QStringLiteral("Resim Aç"), QString(), kResimFiltresi);
        // An empty name means the file chooser was cancelled, which is not reported as an error.
        if (!dosya.isEmpty() && !dosyaAc(dosya))
            Dmo->ui().error(QStringLiteral("Resim Dosyası Açılamadı: %1").arg(dosya));
    });
    connect(degisiklik_, &QAction::triggered, this, &ResimPenceresi::degisiklikModu);
    connect(kaydet_, &QAction::triggered, this, &ResimPenceresi::kaydet);
    connect(onizleme, &QAction::triggered, this, &ResimPenceresi::onizle);
    // The class name is required: the local action yazdir hides the method of the same name. No
    // printer is passed, so the method falls back to yazici_.
    connect(yazdir, &QAction::triggered, this, [this] { ResimPenceresi::yazdir(); });
    connect(yaziciAyar, &QAction::triggered, this, [this] {
        QPageSetupDialog d(&yazici_, this);
        Dmo->ui().showModal(&d);
    });
    connect(kopyala, &QAction::triggered, resim_, &PictureView::copyToClipboard);
    connect(geriAl, &QAction::triggered, resim_, &PictureView::undo);
    connect(yinele, &QAction::triggered, resim_, &PictureView::redo);
    connect(cikis, &QAction::triggered, this, &QDialog::reject);

    // The menu: items without an action are shown as they are.
    QMenu* dosya = menu_->addMenu(QStringLiteral("Dosya"));
    dosya->addAction(ac_);
    degisiklikMenu_ = dosya->addAction(QStringLiteral("Değişiklik Modu"));
    dosya->addAction(kaydet_);
    dosya->addAction(onizleme);
    dosya->addAction(yazdir);
    dosya->addAction(QStringLiteral("Yazıcı &Ayarları"));
    dosya->addSeparator();
    dosya->addAction(cikis);
    QMenu* duzenle = menu_->addMenu(QStringLiteral("Düzenle"));
    duzenle->addAction(QStringLiteral("Yapıştır"));
    duzenle->addAction(geriAl);
    duzenle->addAction(yinele);
    QMenu* gorunum = menu_->addMenu(QStringLiteral("Görünüm"));
    gorunum->addAction(QStringLiteral("&Sayfa Boyutu"));
    gorunum->addAction(QStringLiteral("&Reset"));
    gorunum->addAction(QStringLiteral("&Tam Ekran"));
    QMenu* cevir = menu_->addMenu(QStringLiteral("Image"))->addMenu(QStringLiteral("Çevir"));
    cevir->addAction(QStringLiteral("&Sola"), resim_, &PictureView::rotateLeft);
    cevir->addAction(QStringLiteral("Sa&ğa"), resim_, &PictureView::rotateRight);

    cubuk_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction* a :
         {ac_, degisiklik_, kaydet_, onizleme, yazdir, yaziciAyar, kopyala, yinele, geriAl, cikis})
        cubuk_->addAction(a);
    cubuk_->addSeparator();
    renkPaneli_ = new QLabel(this);
    renkPaneli_->setFixedSize(28, 20);
    renkPaneli_->setFrameShape(QFrame::Box);
    cubuk_->addWidget(renkPaneli_);
    zoom_ = new QSlider(Qt::Horizontal, this);
    zoom_->setRange(10, 7000);
    // Set before valueChanged is connected, so the view does not hear of this 100; icerikYukle
    // passes the slider's value on with each load.
    zoom_->setValue(100);
    zoom_->setFixedWidth(220);
    zoom_->setToolTip(QStringLiteral("Zoom Value"));
    zoom_->setStatusTip(QStringLiteral("Zoom value"));
    cubuk_->addWidget(zoom_);
    connect(zoom_, &QSlider::valueChanged, this, [this](int deger) {
        resim_->setZoom(deger);
        // The text is kept even while the slider is hidden, so zoomIpucu() reports the latest
        // change; only the tooltip itself needs a visible slider.
        zoomIpucu_ = QStringLiteral("Zoom - %1").arg(deger);
        if (zoom_->isVisible()) QToolTip::showText(QCursor::pos(), zoomIpucu_, zoom_);
    });
    // Brings the view's pen and the colour swatch in line with the initial value of panelRengi_.
    // The brush colour is left to the view.
    kalemRengi(panelRengi_);

    // The tools: normal, move, zoom, and the drawing objects.
    auto* normal = araclar_->addAction(QStringLiteral("Normal"));
    auto* tasi = araclar_->addAction(QStringLiteral("Taşı"));
    auto* buyut = araclar_->addAction(QStringLiteral("Zoom"));
    for (QAction* a : {normal, tasi, buyut})
        a->setCheckable(true);
    normal->setChecked(true);
    // Makes the three checkable actions behave as one exclusive choice. A click on the tool
    // already in use would uncheck it, but the loop checks it again, so one tool stays marked.
    auto arac = [this, normal, tasi, buyut](QAction* secilen, PictureView::Tool t) {
        for (QAction* a : {normal, tasi, buyut})
            a->setChecked(a == secilen);
        resim_->setTool(t);
    };
    connect(normal, &QAction::triggered, this, [=] { arac(normal, PictureView::Tool::Normal); });
    connect(tasi, &QAction::triggered, this, [=] { arac(tasi, PictureView::Tool::Move); });
    connect(buyut, &QAction::triggered, this, [=] { arac(buyut, PictureView::Tool::Zoom); });
    auto* cizimMenusu = new QMenu(this);
    // The captions double as lookup keys: cizim and cizimSec compare them as text, so a changed
    // caption must be changed in the table of cizimSec too.
    for (const char* ad : {"None", "Pixel", "Çizgi", "Dörgen", "Elips", "Metin Kutusu", "Ok-Metin"}) {
        QAction* a = cizimMenusu->addAction(QString::fromUtf8(ad));
        cizimler_ << a;
    }
    for (QAction* a : cizimler_)
        if (a->text() != QLatin1String("None") && a->text() != QLatin1String("Ok-Metin")) {
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, a] { cizimSec(a); });
        }
    cizimMenusu->addSeparator();
    cizimMenusu->addAction(QStringLiteral("Kalem Rengi"), this, [this] {
        const QColor c = QColorDialog::getColor(panelRengi_, this, QStringLiteral("Kalem Rengi"));
        if (c.isValid()) kalemRengi(c);
    });
    cizimMenusu->addAction(QStringLiteral("Fırça Rengi"), this, [this] {
        const QColor c = QColorDialog::getColor(panelRengi_, this, QStringLiteral("Fırça Rengi"));
        if (c.isValid()) fircaRengi(c);
    });
    auto* cizimDugmesi = new QToolButton(this);
    cizimDugmesi->setText(QStringLiteral("Çizim nesnesi"));
    cizimDugmesi->setMenu(cizimMenusu);
    cizimDugmesi->setPopupMode(QToolButton::InstantPopup);
    araclar_->addWidget(cizimDugmesi);

    auto* ust = new QHBoxLayout;
    ust->setContentsMargins(0, 0, 0, 0);
    ust->addWidget(cubuk_);
    ust->addWidget(araclar_);
    ust->addStretch(1);
    govde()->addLayout(ust);
    govde()->addWidget(resim_, 1);
    resize(1180, 780);
}

// Finds a drawing item by its exact caption; an unknown caption gives a null pointer, which the
// caller has to handle.
QAction* ResimPenceresi::cizim(const QString& ad) const
{
    for (QAction* a : cizimler_)
        if (a->text() == ad) return a;
    return nullptr;
}

// Keeps at most one drawing item checked and lets a second click switch drawing off. With "Çizgi"
// active, a click on "Elips" clears "Çizgi" and selects D::Ellipse; another click on "Elips"
// leaves it unchecked and selects D::None.
void ResimPenceresi::cizimSec(QAction* secilen)
{
    // Qt toggles a checkable action before it emits triggered, so this is already the state after
    // the click.
    const bool isaretli = secilen->isChecked();
    // setChecked does not emit triggered, so clearing the others does not run this method again.
    for (QAction* a : cizimler_)
        if (a != secilen) a->setChecked(false);
    using D = PictureView::Drawing;
    static const QHash<QString, D> turler = {{QStringLiteral("Pixel"), D::Pixel},
                                             {QStringLiteral("Çizgi"), D::Line},
                                             {QStringLiteral("Dörgen"), D::Box},
                                             {QStringLiteral("Elips"), D::Ellipse},
                                             {QStringLiteral("Metin Kutusu"), D::TextBox}};
    resim_->setDrawing(isaretli ? turler.value(secilen->text(), D::None) : D::None);
}

// panelRengi_ and the swatch are shared with fircaRengi: they show whichever colour was picked
// last, and both colour dialogs start from it. Only the pen of the view changes here.
void ResimPenceresi::kalemRengi(const QColor& renk)
{
    panelRengi_ = renk;
    resim_->penColor = renk;
    renkPaneli_->setStyleSheet(QStringLiteral("background: %1;").arg(renk.name()));
}

void ResimPenceresi::fircaRengi(const QColor& renk)
{
    panelRengi_ = renk;
    resim_->brushColor = renk;
    renkPaneli_->setStyleSheet(QStringLiteral("background: %1;").arg(renk.name()));
}

// ac_ stands in for the read-only state: saltOkunurYap disables it, and from then on dosyaAc and
// kaydet refuse to store.
bool ResimPenceresi::yazilabilir() const
{
    return kayitAcik() && !dtDokuman->isReadOnly() && ac_->isEnabled();
}

void ResimPenceresi::icerikYukle()
{
    QString neden;
    // The flag is set anew on each load, so an unreadable picture in one record does not block the
    // next one.
    okunamadi_ = !resim_->setPictureFile(dtDokuman->value(QStringLiteral("DIAGRAM")).toByteArray(), &neden);
    if (okunamadi_) {
        // What cannot be read is kept as it is: shown empty, never written over by closing.
        resim_->clear();
        Dmo->ui().error(QStringLiteral("Dokumandaki Resim Okunamadı (%1).").arg(neden));
    }
    // The slider keeps its position between records, so the view is brought back to it after the
    // picture has been replaced.
    resim_->setZoom(zoom_->value());
}

// Hands out the DIAGRAM value only when changes are pending, the stored picture was readable and
// the record is open for writing; otherwise the map is empty. An empty picture is passed as an
// invalid QVariant, not as a byte array of length zero.
QHash<QString, QVariant> ResimPenceresi::icerik() const
{
    if (!bekleyen_ || okunamadi_ || !kayitAcik() || dtDokuman->isReadOnly()) return {};
    const QByteArray veri = resim_->pictureFile();
    return {{QStringLiteral("DIAGRAM"), veri.isEmpty() ? QVariant() : QVariant(veri)}};
}

// Works in three steps: remember the current picture, load the file into the view, store the
// result. A failed store puts the remembered picture back, so the view does not show something the
// record does not hold.
bool ResimPenceresi::dosyaAc(const QString& dosya)
{
    if (!yazilabilir()) return false;
    // The file is read first: a file that cannot be read leaves the stored picture as it was.
    const QByteArray onceki = resim_->pictureFile();
    if (!resim_->loadImageFile(dosya)) return false;
    if (!icerikKaydet({{QStringLiteral("DIAGRAM"), resim_->pictureFile()}})) {
        // okunamadi_ is not touched on this path, so a stored picture that could not be read stays
        // protected after the failed attempt.
        resim_->setPictureFile(onceki);
        return false;
    }
    // The unreadable picture has now been replaced by a stored one, so kaydet and icerik may write
    // again.
    okunamadi_ = false;
    // Single strokes are not tracked: while the change mode is on, the picture counts as pending
    // even right after a store, because drawing may go on.
    bekleyen_ = degisiklikModu_;
    return true;
}

bool ResimPenceresi::kaydet()
{
    // With okunamadi_ set the view was cleared, so storing it would replace the unreadable data
    // with an empty picture.
    if (!yazilabilir() || okunamadi_) return false;
    const QByteArray veri = resim_->pictureFile();
    if (!icerikKaydet({{QStringLiteral("DIAGRAM"), veri.isEmpty() ? QVariant() : QVariant(veri)}}))
        return false;
    bekleyen_ = degisiklikModu_;
    return true;
}

// Flips the mode and sets the check mark itself, because the method is public and can be called
// without a click on the action.
void ResimPenceresi::degisiklikModu()
{
    if (!degisiklikModu_) {
        degisiklikModu_ = true;
        degisiklik_->setChecked(true);
        Dmo->Mesaj(QStringLiteral("Değişiklik Yapılabilir"));
        // Turning the mode on marks the picture as pending only if the record can be written;
        // turning it off leaves the mark alone.
        if (yazilabilir()) bekleyen_ = true;
    } else {
        // What was drawn while the mode was on still waits to be stored.
        degisiklikModu_ = false;
        degisiklik_->setChecked(false);
        Dmo->Mesaj(kapaliMesaji());
    }
}

// Applies the read-only state to the actions, the drawing tools and the view. Printing, preview,
// copying and zoom stay usable here.
void ResimPenceresi::saltOkunurYap(bool salt)
{
    for (QAction* a : {ac_, degisiklik_, kaydet_})
        a->setEnabled(!salt);
    // This menu entry is an action separate from degisiklik_, so it has to be switched on its own.
    degisiklikMenu_->setEnabled(!salt);
    araclar_->setEnabled(!salt);
    resim_->setEditable(!salt);
    degisiklik_->setChecked(degisiklikModu_);
    // The mode survives from one show to the next, so the mark is derived again: mode on and
    // editable gives true, mode on but read-only gives false.
    bekleyen_ = degisiklikModu_ && !salt;
}

// Returns false without a record, with an empty picture, when permission is refused or when the
// printer cannot be started. The permission is asked only in windows whose yazdirmaKapisiVar() is
// true.
bool ResimPenceresi::yazdir(QPrinter* yazici)
{
    if (!kayitAcik() || resim_->isEmpty()) return false;
    if (yazdirmaKapisiVar() && !yazdirmaIzni()) return false;
    QPrinter* p = yazici ? yazici : &yazici_;
    // Must come before begin(): it moves the origin from the printable area to the corner of the
    // paper.
    p->setFullPage(true);
    QPainter boya;
    if (!boya.begin(p)) return false;
    PictureView::printRaster(resim_->raster(), boya);
    return boya.end();
}

// Paints with the same printRaster call and full-page setting as yazdir and on the same yazici_,
// so the preview follows the page setup used for printing.
void ResimPenceresi::onizle()
{
    if (resim_->isEmpty()) return;
    kivra::widgets::showPagePreview(
        &yazici_, this,
        [this](QPrinter* p) {
            p->setFullPage(true);
            QPainter boya(p);
            PictureView::printRaster(resim_->raster(), boya);
        },
        [](QDialog* d) { return Dmo->ui().showModal(d); });
}

TfrmFotoDokuman1::TfrmFotoDokuman1(QWidget* parent) : ResimPenceresi(0, parent)
{
    setObjectName(QStringLiteral("frmFotoDokuman1"));
    // Beside the picture: "Açıklamalar" with the memo "Açıklama".
    auto* kutu = new QGroupBox(QStringLiteral("Açıklamalar"), this);
    auto* l = new QVBoxLayout(kutu);
    l->addWidget(new QLabel(QStringLiteral("Açıklama"), kutu));
    aciklama_ = new QPlainTextEdit(kutu);
    l->addWidget(aciklama_);
    auto* ayir = new QSplitter(Qt::Horizontal, this);
    // The base constructor put the picture straight into the body layout. It is taken out first,
    // then the splitter becomes its parent and takes its place.
    govde()->removeWidget(resim_);
    ayir->addWidget(resim_);
    ayir->addWidget(kutu);
    // Extra width goes to the picture when the window grows; the memo side keeps its size.
    ayir->setStretchFactor(0, 1);
    ayir->setSizes({900, 260});
    govde()->addWidget(ayir, 1);
}

TfrmFotoDokuman::TfrmFotoDokuman(QWidget* parent) : ResimPenceresi(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmFotoDokuman"));
}

// The base leaves cubuk_ enabled; here it is greyed out as a whole, which also takes away
// printing, preview and the zoom slider while viewing.
void TfrmFotoDokuman::saltOkunurYap(bool salt)
{
    ResimPenceresi::saltOkunurYap(salt);
    // Viewing: no toolbars and no menu.
    cubuk_->setEnabled(!salt);
    menu_->setVisible(!salt);
}
