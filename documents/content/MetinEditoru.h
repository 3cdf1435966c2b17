#pragma once
#include "MetinBelgesi.h"

#include <QTextEdit>
#include <QWidget>

class QScrollArea;
class QMenuBar;
class QToolBar;
class QMenu;
class QAction;
class QFontComboBox;
class QComboBox;
class QLabel;
class QTextTable;

// One editable part of the page: body, header or footer. It grows with its text; the page scrolls.
class SayfaAlani : public QTextEdit
{
    Q_OBJECT
public:
    SayfaAlani(MetinBelgesi::Bolum bolum, QWidget* parent = nullptr);
    MetinBelgesi::Bolum bolum() const { return bolum_; }
    void setAsgariYukseklik(int px);
    void yuksekligiAyarla();

signals:
    void odaklandi(SayfaAlani* alan);
    void baglantiTiklandi(const QString& hedef);
    void resimYapistirildi(const QString& ad, const QByteArray& veri);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    MetinBelgesi::Bolum bolum_;
    int asgari_ = 40;
    friend class MetinEditoru;
    QMenu* acilirMenu_ = nullptr;
};

// The word processor of documents and template pages: a page with header and footer, the menus
// "Dosya", "Düzen", "Ekle", "Biçim", "Tablo", "Raporlama", "Ekstralar", "Görünüm", a toolbar and a popup
// menu. The window it sits in decides what a document link does and whether printing may go on.
class MetinEditoru : public QWidget
{
    Q_OBJECT
public:
    // With a toolbar of the window, the editor's buttons go into it before `once`.
    explicit MetinEditoru(QWidget* parent = nullptr, QToolBar* arac = nullptr, QAction* once = nullptr);

    MetinBelgesi* belge() const { return belge_; }
    QMenuBar* menuCubugu() const { return menu_; }
    QToolBar* aracCubugu() const { return arac_; }
    SayfaAlani* govdeAlani() const { return govde_; }
    SayfaAlani* ustAlani() const { return ust_; }
    SayfaAlani* altAlani() const { return alt_; }
    SayfaAlani* aktifAlan() const { return aktif_; }
    QAction* eylem(const QString& ad) const;
    QAction* kopruEylemi() const { return kopru_; }
    // Template pages carry no links: the "Köprü" command is not offered there.
    void setKopruGorunur(bool gorunur);

    // Loads a content; one the page refuses is reported ("Dokumandaki Metin Okunamadı") and leaves
    // the page empty and unchanged, so nothing is written over the stored text.
    bool yukle(const QString& icerik);
    bool okunamadi() const { return okunamadi_; }
    QString kaydet() const { return belge_->kaydet(); }
    bool degisti() const { return !okunamadi_ && belge_->degisti(); }

    // View only: nothing can be changed; editing menus, export and "Köprü" are disabled.
    void setSaltOkunur(bool salt);
    bool saltOkunur() const { return saltOkunur_; }
    // Links are followed on click only while this is on.
    void setBaglantiIzlenir(bool izlenir) { baglantiIzlenir_ = izlenir; }

    // Inserts at the cursor of the part being edited.
    void alanEkle(const QString& sutun);
    void baglantiEkle(const QString& hedef);
    void resimDosyasiEkle(const QString& dosya);
    void tabloEkle(int satir, int sutun);
    // Finds the next occurrence from the cursor, wrapping around; false when there is none.
    bool bul(const QString& aranan, bool buyukKucuk = false, bool tamKelime = false);
    int tumunuDegistir(const QString& aranan, const QString& yeni, bool buyukKucuk = false,
                       bool tamKelime = false);

    // Asked before a print; false abandons it.
    std::function<bool()> yazdirmaOnayi;
    void yazdir();
    void onizle();
    bool pdfeAktar(const QString& dosya);

signals:
    void kopruIstendi(); // "Köprü": the window opens the link picker
    void alanIstendi();  // "Birleştirme Alanı Ekle...": the window offers the columns
    void baglantiIzle(const QString& hedef);

private:
    void menuleriKur();
    void bolumleriGuncelle();
    void aktifOl(SayfaAlani* alan);
    void imleciGoster();
    void bicimUygula(const QTextCharFormat& f);
    void hizala(Qt::Alignment a);
    void liste(QTextListFormat::Style stil);
    void bicimGoster();
    void sayfaYapisi();
    void yaziTipi();
    void paragraf();
    void resimSec();
    void tabloSor();
    void yerImi();
    void webKoprusu();
    void bulDegistir(bool degistir);
    void disaAktar();
    void kelimeSayisi();
    void sayfaBoyutunuUygula();
    QTextTable* tablo() const;
    QAction* ekle(QMenu* menu, const QString& ad, const QString& metin, const QString& simge = {},
                  const QKeySequence& kisayol = {});

    MetinBelgesi* belge_;
    QScrollArea* kaydirma_;
    QWidget* kagit_;
    SayfaAlani* ust_;
    SayfaAlani* govde_;
    SayfaAlani* alt_;
    SayfaAlani* aktif_;
    QTextDocument* bosUst_;
    QTextDocument* bosAlt_;
    QMenuBar* menu_;
    QToolBar* arac_;
    QAction* aracOnce_ = nullptr;
    QFontComboBox* yaziTipiKutusu_ = nullptr;
    QComboBox* boyutKutusu_ = nullptr;
    QLabel* durum_ = nullptr;
    QAction* kopru_ = nullptr;
    QAction* kopruDugmesi_ = nullptr;
    QHash<QString, QAction*> eylemler_;
    QList<QMenu*> duzenlemeMenuleri_;
    bool saltOkunur_ = false;
    bool okunamadi_ = false; // the loaded content was refused
    bool baglantiIzlenir_ = false;
    double zoom_ = 1.0;
    QString sonAranan_;
};
