#pragma once
#include "IcerikEditoru.h"

#include <QPrinter>

class QAction;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QSlider;
class QToolBar;
namespace kivra::imaging
{
class PictureView;
}

// A picture document window: the picture in DIAGRAM with its vector objects, turned, zoomed, drawn on,
// copied, previewed and printed. Changes made while the change mode is on are stored when the window
// closes; "&Kaydet" stores at once, "&Aç..." replaces the picture and stores it.
class ResimPenceresi : public IcerikEditoru
{
    Q_OBJECT
public:
    ResimPenceresi(int formKodu, QWidget* parent = nullptr);
    kivra::imaging::PictureView* resim() const { return resim_; }

    // "&Aç...": the image file replaces the picture and its objects and is stored; false (and nothing
    // changed) when the file cannot be read or the window may not change the row.
    bool dosyaAc(const QString& dosya);
    // "&Kaydet": stores the picture with its objects.
    bool kaydet();
    // "Değişiklik Modu".
    void degisiklikModu();
    bool degisiklikModuAcik() const { return degisiklikModu_; }
    // "&Yazdır": on `yazici`, or on the printer of "Yazıcı Ayarları" when none is given; no print dialog.
    bool yazdir(QPrinter* yazici = nullptr);
    // "Kalem Rengi", "Fırça Rengi" with a chosen colour.
    void kalemRengi(const QColor& renk);
    void fircaRengi(const QColor& renk);
    QColor panelRengi() const { return panelRengi_; }
    // The zoom bar and the hint it shows.
    QSlider* zoomCubugu() const { return zoom_; }
    QString zoomIpucu() const { return zoomIpucu_; }

    QAction* acEylemi() const { return ac_; }
    QAction* kaydetEylemi() const { return kaydet_; }
    QAction* degisiklikEylemi() const { return degisiklik_; }
    QToolBar* araclar() const { return araclar_; }
    QToolBar* cubuk() const { return cubuk_; }
    QMenuBar* menu() const { return menu_; }
    // The drawing items by their captions ("Çizgi", "Dörgen", "Elips", "Metin Kutusu", "Pixel"...).
    QAction* cizim(const QString& ad) const;

protected:
    void icerikYukle() override;
    QHash<QString, QVariant> icerik() const override;
    void saltOkunurYap(bool salt) override;
    QString bulunamadiMesaji() const override { return QStringLiteral("Kayıt Bulunamadı...!"); }
    virtual bool yazdirmaKapisiVar() const = 0;
    virtual QString kapaliMesaji() const = 0;

    kivra::imaging::PictureView* resim_;
    QMenuBar* menu_;
    QToolBar* cubuk_;
    QToolBar* araclar_;
    QPlainTextEdit* aciklama_ = nullptr;

private:
    void onizle();
    void cizimSec(QAction* secilen);
    bool yazilabilir() const;

    QAction* ac_;
    QAction* kaydet_;
    QAction* degisiklik_;
    QAction* degisiklikMenu_;
    QList<QAction*> cizimler_;
    QLabel* renkPaneli_;
    QSlider* zoom_;
    QString zoomIpucu_;
    QColor panelRengi_ = Qt::red;
    QPrinter yazici_;
    bool degisiklikModu_ = false; // kept from one show to the next
    bool bekleyen_ = false;       // changes wait to be stored on close
    bool okunamadi_ = false;      // the stored picture could not be read: it is not written over
};

// The picture document of the workflow (second generation): modes 1 to 9.
class TfrmFotoDokuman1 : public ResimPenceresi
{
    Q_OBJECT
public:
    explicit TfrmFotoDokuman1(QWidget* parent = nullptr);

protected:
    bool yazdirmaKapisiVar() const override { return true; }
    QString kapaliMesaji() const override { return QStringLiteral("Değişiklik Yaplamaz"); }
};

// The picture document of the register lists (first generation): modes 11, 21, 41, 22 and 23.
class TfrmFotoDokuman : public ResimPenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10065;
    explicit TfrmFotoDokuman(QWidget* parent = nullptr);

protected:
    void saltOkunurYap(bool salt) override;
    bool yazdirmaKapisiVar() const override { return false; }
    QString kapaliMesaji() const override { return QStringLiteral("Değişiklik Yapılamaz"); }
    QString kaydedildiMesaji() const override { return QStringLiteral("Düzenlemeler Kayıt Edilmiştir..."); }
};
