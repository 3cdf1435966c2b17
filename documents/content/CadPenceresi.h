#pragma once
#include "IcerikEditoru.h"

#include <QElapsedTimer>

#include <memory>

class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QSpinBox;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TfrmCadAktarim;
class TfmLayers;

namespace kivra::cad
{
class DrawingView;
class Drawing;
} // namespace kivra::cad

// What both technical drawing windows share: the drawing view with zoom, pan, layouts, layers and display
// options, the structure page, loading with its progress window, printing to fit or at true size and the
// export of the visible area. The drawing is only shown, never changed.
class CadPenceresi : public IcerikEditoru
{
    Q_OBJECT
public:
    // The folder the file dialogs start in: the document folder, made when it is not there yet.
    QString acmaYeri() const;
    CadPenceresi(int formKodu, QWidget* parent = nullptr);

    // The viewer settings read from "Settings.ini" (section "General") at each show.
    struct Ayarlar {
        bool shxKullan = false;
        QString shxAramaYollari;
        QString shxVarsayilanYol;
        QString shxVarsayilanYazi = QStringLiteral("simplex.shx");
    };
    const Ayarlar& ayarlar() const { return ayarlar_; }
    static QString ayarDosyasi();

    // Loads a file into the view; false (the reason shown) when it cannot be read or was cancelled.
    bool ciziYukle(const QString& yol);
    // "Kapat": the drawing, its tree and panels cleared.
    void kapat();
    // The user chose `yol` in the open dialog.
    virtual bool dosyaAc(const QString& yol) = 0;

    // Printing: to fit the page, or at the drawing's true size; returns the device dots per drawing
    // unit used (0 when nothing was printed).
    double sayfayaSigdir(QPrinter& yazici);
    double birebirYazdir(QPrinter& yazici);
    // Prints the visible part of the view fitted to the page.
    bool gorunenAlaniYazdir(QPrinter& yazici);
    // Writes the visible part as SVG, PDF, PNG or JPEG by the file's extension (".svg" when it has none).
    bool gorunenAlaniKaydet(QString dosya, const QString& secilenFiltre = {});
    static QString kayitFiltresi();

    kivra::cad::DrawingView* gorunum() const { return view_; }
    TfmLayers* katmanPenceresi();
    TfrmCadAktarim* aktarimPenceresi() const { return aktarim_; }
    QTabWidget* sayfalar() const { return sayfalar_; }
    QTreeWidget* agac() const { return agac_; }
    QPlainTextEdit* kaynak() const { return kaynak_; }
    QLineEdit* daireParcalari() const { return daire_; }
    QLineEdit* egriParcalari() const { return egri_; }
    QSpinBox* sutunSayisi() const { return sutun_; }
    QComboBox* yerlesimler() const { return yerlesim_; }
    QAction* eylem(const QString& ad) const;
    QString konumMetni() const;
    QString dosyaMetni() const;
    QString sureMetni() const;
    // Button states after loading and when idle.
    void durumlariGuncelle();
    // Fills the structure page (done on its first visit after loading).
    void yapiyiDoldur();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    QString kaydedildiMesaji() const override { return QStringLiteral("Değişiklikler Kayıt Edilmiştir..."); }
    QString bulunamadiMesaji() const override { return QStringLiteral("Kayıt Bulunamadı..."); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Opening a drawing allowed in this mode?
    void acmaIzni(bool izin);
    // The print gate of the second generation; the first prints without one.
    virtual bool yazdirmaKapisi() { return true; }
    QString acmaKlasoru;

private:
    void arayuzuKur();
    void seceneklerUygula();
    void parcaDegisti(QLineEdit* kutu, bool daire);
    void izgaraUygula(bool basili);
    bool izgaraAcik() const;
    void yazdirDialogu(bool birebir);
    void katmanlar();
    void bitmapCerceve(bool basili);
    void yerlesimSecildi(int index);
    void aramaGoster(QTreeWidgetItem* oge);

    Ayarlar ayarlar_;
    kivra::cad::DrawingView* view_ = nullptr;
    QTabWidget* sayfalar_ = nullptr;
    QTreeWidget* agac_ = nullptr;
    QPlainTextEdit* kaynak_ = nullptr;
    QWidget* yerlesimPaneli_ = nullptr;
    QComboBox* yerlesim_ = nullptr;
    QLineEdit* daire_ = nullptr;
    QLineEdit* egri_ = nullptr;
    QSpinBox* sutun_ = nullptr;
    QProgressBar* ilerleme_ = nullptr;
    QLabel* dosyaEtiketi_ = nullptr;
    QLabel* sureEtiketi_ = nullptr;
    QLabel* konumEtiketi_ = nullptr;
    QToolBar* cizimCubugu_ = nullptr;
    QHash<QString, QAction*> eylemler_;
    TfrmCadAktarim* aktarim_ = nullptr;
    TfmLayers* katmanlar_ = nullptr;
    QElapsedTimer sure_;
    bool yapiDolu_ = false;
    bool acmaIzni_ = true;
};
