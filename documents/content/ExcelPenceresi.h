#pragma once
#include "IcerikEditoru.h"

#include "platform/sheet/SheetPageSetup.h"

#include <functional>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class QWidget;
namespace kivra::sheet
{
class SheetView;
class UndoHistoryButton;
} // namespace kivra::sheet

// A spreadsheet document window: the workbook of the row's DIAGRAM in the sheet control, under a main
// menu, three toolbars and the cell panel; the page settings it is printed with are kept in the row
// too (SETUP or IMAGE, by generation). Both generations are built alike.
class ExcelPenceresi : public IcerikEditoru
{
    Q_OBJECT
public:
    ExcelPenceresi(int formKodu, const QString& ayarSutunu, QWidget* parent = nullptr);

    kivra::sheet::SheetView* tablo() const { return tablo_; }
    const kivra::sheet::SheetPageSetup& sayfaAyarlari() const { return sayfa_; }
    QString ayarSutunu() const { return ayarSutunu_; }
    QMenuBar* anaMenu() const { return menu_; }
    QMenu* acilirMenu() const { return acilir_; }
    QWidget* kontrolCubugu() const { return kontrol_; }
    QWidget* hucrePaneli() const { return panel_; }
    QLabel* adresEtiketi() const { return adres_; }
    QLineEdit* hucreKutusu() const { return hucre_; }
    QFontComboBox* yaziTipiKutusu() const { return yaziTipi_; }
    QComboBox* boyutKutusu() const { return boyut_; }
    kivra::sheet::UndoHistoryButton* geriAl() const { return geriAl_; }
    kivra::sheet::UndoHistoryButton* yinele() const { return yinele_; }
    // Actions by the caption they carry (menus, toolbars and the popup share them).
    QAction* eylem(const QString& ad) const { return eylemler_.value(ad); }
    bool guncelleniyor() const { return guncelleniyor_; }

    // "&Tablo Aç" / "&Tablo Kaydet" with a chosen file ("Invalid data in file %s" for a rejected one).
    bool dosyaAc(const QString& dosya);
    bool dosyayaKaydet(const QString& dosya);
    // The insert and delete dialogs and their effect.
    bool hucreEkle();
    bool hucreSil();
    // The size box's text applied to the selection: a whole number once trimmed, else nothing happens.
    bool boyutUygula(const QString& metin);
    // "Sayfa Ayarları": the page setup dialog; its result is kept for printing and stored on close.
    bool sayfaAyarla();
    // "Yazdır".
    virtual bool yazdir();
    // Brings the toolbars in line with the active cell.
    void secimiEsle();
    // The cell edit box: typing writes plain text; Enter sets the content as typed.
    void kutuDegisti(const QString& metin);
    void kutuOnaylandi();

protected:
    void icerikYukle() override;
    QHash<QString, QVariant> icerik() const override;
    void saltOkunurYap(bool salt) override;
    void gosterilirken() override;
    bool yazdirmaDiyalogu();

    kivra::sheet::SheetView* tablo_;
    kivra::sheet::SheetPageSetup sayfa_;
    QString ayarSutunu_;
    QMenuBar* menu_;
    QMenu* acilir_;
    QMenu* duzenle_;
    QMenu* ekle_;
    QMenu* konfigurasyon_;
    QWidget* kontrol_;
    QWidget* panel_;
    QLabel* adres_;
    QLineEdit* hucre_;
    QFontComboBox* yaziTipi_;
    QComboBox* boyut_;
    kivra::sheet::UndoHistoryButton* geriAl_;
    kivra::sheet::UndoHistoryButton* yinele_;
    QHash<QString, QAction*> eylemler_;
    QHash<QAction*, std::function<bool()>> konfigOku_;
    bool guncelleniyor_ = false;

private:
    QAction* eylemEkle(const QString& ad, const QString& simge, const std::function<void()>& yap);
    void menuleriKur();
    void araCubuklariniKur();
    void acilirMenuyuKur();
    QToolButton* kenarlikDugmesi();
};

// The spreadsheet document of the workflow (second generation), modes 1 to 9, opened maximised.
class TfrmExcel1 : public ExcelPenceresi
{
    Q_OBJECT
public:
    explicit TfrmExcel1(QWidget* parent = nullptr);
    bool yazdir() override;

protected:
    void gosterilirken() override;
};

// The spreadsheet viewer of the register lists (first generation): modes 11, 21, 41, 22 and 23. Starts
// in R1C1 style, protected and read-only until a stored workbook is loaded; prints without the gate.
class TfrmExcel : public ExcelPenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10016;
    explicit TfrmExcel(QWidget* parent = nullptr);

protected:
    void icerikYukle() override;
    void saltOkunurYap(bool salt) override;
    void gosterilirken() override;
};
