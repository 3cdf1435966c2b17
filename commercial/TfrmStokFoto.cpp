/*
 * Shows one picture column of a STOKKART row, lets the user draw on it, and prints or stores the
 * result. GirisModu picks the column and StokKodu the row, so the opener sets both, and
 * Degistirilebilir, before showing the form. Showing loads the blob and locks the picture; each
 * change reported by the PictureView sets degisti_, and a successful kaydet() clears it. Opening
 * an image file saves at once, and closing saves whatever is still marked as changed.
 */
#include "TfrmStokFoto.h"

#include "platform/db/FbStatement.h"
#include "platform/imaging/PictureView.h"
#include "platform/widgets/PagePreview.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QBuffer>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSlider>
#include <QToolBar>

using kivra::imaging::PictureView;

namespace
{
// Stored pictures larger than this are not read.
constexpr qint64 kEnBuyukResim = 64 * 1024 * 1024;

// Prints the composed picture, so objects drawn on it appear on paper too. The preview and the
// print button share this path; the painter ends with the function, which finishes the print job.
void yazdir(PictureView* resim, QPrinter* yazici)
{
    QPainter p(yazici);
    PictureView::printRaster(resim->composed(), p);
}
} // namespace

// A column name cannot be bound as an SQL parameter, so it is put into the statement text. It must
// therefore come from this fixed list; callers take the empty result as nothing to read or write.
QString TfrmStokFoto::sutun(int girisModu)
{
    switch (girisModu) {
    case 1:
        return QStringLiteral("CEBELGESI");
    case 2:
        return QStringLiteral("UYGUNLUKBELGESI");
    case 3:
        return QStringLiteral("ISOBELGESI");
    case 4:
        return QStringLiteral("TSEBELGESI");
    case 5:
        return QStringLiteral("KULLANMABELGESI");
    }
    return {};
}

TfrmStokFoto::TfrmStokFoto(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmStokFoto"));
    setWindowTitle(QStringLiteral("Stok Kartı Belgeleri"));
    yetkiDenetimiYok();
    girisSerbest(this);
    // Created before the toolbar, because the undo, redo and rotate buttons connect straight to
    // it.
    resim = new PictureView(this);
    connect(resim, &PictureView::changed, this, [this] { degisti_ = true; });

    auto* bar = araCubugu();
    connect(dugmeEkle(QStringLiteral("&Aç...")), &QAction::triggered, this, [this] {
        const QString f =
            QFileDialog::getOpenFileName(this, QStringLiteral("Resim Aç"), {},
                                         QStringLiteral("All graphics (*.jpg *.jpeg *.gif *.tif *.tiff *.pcx "
                                                        "*.png *.bmp *.wmf *.emf *.ico *.cur *.avi)"));
        if (!f.isEmpty()) ac(f);
    });
    connect(dugmeEkle(QStringLiteral("Ön İzleme")), &QAction::triggered, this, [this] {
        QPrinter yazici;
        kivra::widgets::showPagePreview(
            &yazici, this, [this](QPrinter* p) { yazdir(resim, p); },
            [](QDialog* d) { return Dmo->ui().showModal(d); });
    });
    connect(dugmeEkle(QStringLiteral("&Yazdır")), &QAction::triggered, this, [this] {
        QPrinter yazici;
        QPrintDialog d(&yazici, this);
        if (d.exec() == QDialog::Accepted) yazdir(resim, &yazici);
    });
    connect(dugmeEkle(QStringLiteral("Yazıcı Ayarları")), &QAction::triggered, this, [this] {
        QPrinter yazici;
        QPageSetupDialog(&yazici, this).exec();
    });
    connect(dugmeEkle(QStringLiteral("Geri Al")), &QAction::triggered, resim, &PictureView::undo);
    connect(dugmeEkle(QStringLiteral("Yinele")), &QAction::triggered, resim, &PictureView::redo);
    connect(dugmeEkle(QStringLiteral("&Sola")), &QAction::triggered, resim, &PictureView::rotateLeft);
    connect(dugmeEkle(QStringLiteral("Sa&ğa")), &QAction::triggered, resim, &PictureView::rotateRight);
    connect(dugmeEkle(QStringLiteral("&Kaydet")), &QAction::triggered, this, &TfrmStokFoto::kaydet);
    auto* kilit = dugmeEkle(QStringLiteral("Kilit"));
    connect(kilit, &QAction::triggered, this, [this] {
        // Without the right to change the card the button does nothing, and the picture keeps the
        // read-only state it got when shown.
        if (!Degistirilebilir) return;
        kilitli_ = !kilitli_;
        resim->setEditable(!kilitli_);
        Dmo->Mesaj(kilitli_ ? QStringLiteral("Değişiklik Yaplamaz")
                            : QStringLiteral("Değişiklik Yapılabilir"));
    });

    auto* cizim = new QToolBar(this);
    auto arac = [&](const char* ad, auto f) {
        connect(cizim->addAction(QString::fromUtf8(ad)), &QAction::triggered, this, f);
    };
    // Normal is the one entry that resets both the tool and the drawing shape; the others set just
    // one of the two.
    arac("Normal", [this] {
        resim->setTool(PictureView::Tool::Normal);
        resim->setDrawing(PictureView::Drawing::None);
    });
    arac("Taşı", [this] { resim->setTool(PictureView::Tool::Move); });
    arac("Zoom", [this] { resim->setTool(PictureView::Tool::Zoom); });
    arac("Pixel", [this] { resim->setDrawing(PictureView::Drawing::Pixel); });
    arac("Çizgi", [this] { resim->setDrawing(PictureView::Drawing::Line); });
    arac("Dörgen", [this] { resim->setDrawing(PictureView::Drawing::Box); });
    arac("Elips", [this] { resim->setDrawing(PictureView::Drawing::Ellipse); });
    arac("Metin Kutusu", [this] { resim->setDrawing(PictureView::Drawing::TextBox); });
    arac("Kalem Rengi", [this] {
        const QColor c = QColorDialog::getColor(resim->penColor, this);
        // A cancelled colour dialog returns an invalid colour; the pen then keeps its old one.
        if (c.isValid()) resim->penColor = c;
    });
    arac("Fırça Rengi", [this] {
        const QColor c = QColorDialog::getColor(resim->brushColor, this);
        if (c.isValid()) resim->brushColor = c;
    });
    zoom_ = new QSlider(Qt::Horizontal, cizim);
    zoom_->setRange(10, 400);
    // Set before the signal is connected, so this first value does not reach setZoom().
    zoom_->setValue(100);
    zoom_->setMaximumWidth(160);
    connect(zoom_, &QSlider::valueChanged, this, [this](int v) {
        resim->setZoom(v);
        zoom_->setToolTip(QStringLiteral("Zoom - %1").arg(v));
    });
    cizim->addWidget(zoom_);
    govde()->addWidget(cizim);
    Q_UNUSED(bar);
    govde()->addWidget(
        new QLabel(QStringLiteral("Belge resmi JPEG olarak saklanır: çizilen nesneler kaydedilirken "
                                  "resmin bir parçası olur ve sonradan ayrı düzenlenemez."),
                   this));
    govde()->addWidget(resim, 1);
    resize(900, 680);
}

void TfrmStokFoto::gosterilirken()
{
    // The same form can be shown again for another card or mode, so the earlier picture, change
    // mark and unlocked state are dropped first.
    degisti_ = false;
    kilitli_ = true;
    resim->clear();
    resim->setEditable(false);
    const QString s = sutun(GirisModu);
    setWindowTitle(QStringLiteral("Stok Kartı Belgeleri - ") + StokKodu.trimmed());
    if (s.isEmpty()) return;
    kivra::db::FbStatement q(
        QStringLiteral("pData"),
        // A picture over the limit is never fetched: only its length comes.
        QStringLiteral("SELECT OCTET_LENGTH(%1), CASE WHEN OCTET_LENGTH(%1) <= ? THEN %1 END FROM STOKKART "
                       "WHERE STOKKODU = ?")
            .arg(s),
        kivra::db::Access::ReadOnly);
    QByteArray veri;
    bool var = false, buyuk = false;
    q.fetchAll({kEnBuyukResim, StokKodu.trimmed()}, [&](QVector<QVariant>&& v) {
        var = true;
        // A NULL column gives a length of 0 and leaves veri empty, which counts as a card without
        // a picture, not as an error. The limit is 67108864 bytes: a picture of exactly that size
        // is still read, one byte more sets buyuk.
        if (v.value(0).toLongLong() > kEnBuyukResim) {
            buyuk = true;
            return;
        }
        veri = v.value(1).toByteArray();
    });
    if (!var) {
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."), StokKodu.trimmed());
        // Queued, so that the form is dismissed after this showing step has returned and not in
        // the middle of it.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    if (buyuk || (!veri.isEmpty() && !resim->setPictureFile(veri)))
        Dmo->Mesaj(QStringLiteral("Resim Okunamıyor..."));
    // Loading may itself raise the changed signal; without this reset, closing an untouched
    // picture could write it back.
    degisti_ = false;
}

bool TfrmStokFoto::ac(const QString& dosya)
{
    if (!Degistirilebilir) return false;
    if (!resim->loadImageFile(dosya)) {
        Dmo->Mesaj(QStringLiteral("Resim Okunamıyor..."), dosya);
        return false;
    }
    degisti_ = true;
    // The new picture is stored at once and the result of the save is returned. If the save fails,
    // degisti_ stays set and closing the form tries again.
    return kaydet();
}

bool TfrmStokFoto::kaydet()
{
    const QString s = sutun(GirisModu);
    if (s.isEmpty() || !Degistirilebilir) return false;
    QByteArray jpeg;
    // An empty picture skips the encoding, leaves jpeg empty and is stored as NULL. Otherwise
    // picture and drawn objects are flattened into one JPEG of quality 92; JPEG loses a little
    // detail on every encoding.
    if (!resim->isEmpty()) {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        if (!resim->composed().save(&b, "JPG", 92)) return false;
    }
    QString hata;
    if (!kivra::db::execInUnit(QStringLiteral("pData"),
                               QStringLiteral("UPDATE STOKKART SET %1 = ? WHERE STOKKODU = ?").arg(s),
                               {jpeg.isEmpty() ? QVariant() : QVariant(jpeg), StokKodu.trimmed()}, &hata)) {
        Dmo->Mesaj(hata);
        return false;
    }
    degisti_ = false;
    return true;
}

void TfrmStokFoto::kapanirken()
{
    // kaydet() itself refuses when the card may not be changed or the mode is unknown, so neither
    // is tested here.
    if (degisti_) kaydet();
}
