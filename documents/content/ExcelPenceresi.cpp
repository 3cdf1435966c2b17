/*
 * Builds a spreadsheet window in which menus, tool bars, a popup menu and a cell line all act on
 * one SheetView, and two derived windows vary its defaults, settings column and read-only rules.
 * Actions are filed by name in eylemler_, so the menus have to exist before the tool bars, and
 * both before the popup that reuses their actions. Showing the window empties the workbook and
 * page setup, runs the base class's show step and then matches the controls to the current cell.
 * Content enters through icerikYukle and leaves through icerik, using the same two record columns.
 * While the controls are being filled from the sheet, guncelleniyor_ keeps their handlers from
 * writing the values back.
 */
#include "ExcelPenceresi.h"
#include "TFeatureModifyForm.h"

#include "platform/sheet/Biff8.h"
#include "platform/sheet/Formula.h"
#include "platform/sheet/SheetDialogs.h"
#include "platform/sheet/SheetView.h"
#include "shell/Dmo.h"

#include <QFileDialog>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

using namespace kivra::sheet;

namespace
{
const QString kFiltre = QStringLiteral("Microsoft Excel 97 and later (*.xls)");

// The picture of a border preset: a small grid of two by two cells with the preset's lines on it.
QIcon kenarlikSimgesi(int preset)
{
    // The dotted guide comes first so that the preset's solid lines cover it. A rectangle at 3
    // with size 17 has its far edges at 20, the same coordinates the edge lines below use, and 12
    // is the inner division.
    QPixmap pm(24, 24);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
    p.drawRect(3, 3, 17, 17);
    p.drawLine(12, 3, 12, 20);
    p.drawLine(3, 12, 20, 12);
    const BorderPreset b = borderPreset(preset);
    // Draws one edge from a to c; Keep and None draw nothing, so the dotted guide stays visible
    // there. The point ic is the unit step towards the inside: a Double left edge gets lines at x
    // = 3 and, two steps in, at x = 5. Thick only widens the pen to 2.
    auto cizgi = [&](Line l, QPoint a, QPoint c, QPoint ic) {
        if (l == Line::Keep || (l == Line::None && preset != 0)) return;
        if (l == Line::None) return;
        p.setPen(QPen(Qt::black, l == Line::Thick ? 2 : 1));
        p.drawLine(a, c);
        if (l == Line::Double) p.drawLine(a + ic * 2, c + ic * 2);
    };
    cizgi(b.left, {3, 3}, {3, 20}, {1, 0});
    cizgi(b.top, {3, 3}, {20, 3}, {0, 1});
    cizgi(b.right, {20, 3}, {20, 20}, {-1, 0});
    cizgi(b.bottom, {3, 20}, {20, 20}, {0, -1});
    // The four calls above cover just the outer edges, so the inner cross of preset 5 has to be
    // drawn separately.
    if (preset == 5) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(12, 3, 12, 20);
        p.drawLine(3, 12, 20, 12);
    }
    return QIcon(pm);
}
} // namespace

// The font and size boxes start without a parent because their tool bar does not exist yet;
// araCubuklariniKur gives them one. The settings column name is kept for both loading and storing,
// which lets each derived window use its own column.
ExcelPenceresi::ExcelPenceresi(int formKodu, const QString& ayarSutunu, QWidget* parent)
    : IcerikEditoru(formKodu, 5, parent), tablo_(new SheetView(this)), ayarSutunu_(ayarSutunu),
      menu_(new QMenuBar(this)), acilir_(new QMenu(this)), kontrol_(new QWidget(this)),
      panel_(new QWidget(this)), adres_(new QLabel(panel_)), hucre_(new QLineEdit(panel_)),
      yaziTipi_(new QFontComboBox), boyut_(new QComboBox)
{
    setWindowTitle(QStringLiteral("Tablo Formatı"));
    tablo_->onError = [](const QString& hata) { Dmo->ui().error(hata); };
    // Both history buttons must be made before araCubuklariniKur, which places them on the History
    // bar. They share the view's undo stack, and the flag selects undo (false) or redo (true).
    geriAl_ = new UndoHistoryButton(tablo_->undoStack(), false);
    yinele_ = new UndoHistoryButton(tablo_->undoStack(), true);
    // The order matters: the tool bars look up actions made by menuleriKur, and the popup also
    // needs the merge and split actions made by araCubuklariniKur.
    menuleriKur();
    araCubuklariniKur();
    acilirMenuyuKur();
    auto* pl = new QHBoxLayout(panel_);
    pl->setContentsMargins(4, 2, 4, 2);
    adres_->setMinimumWidth(90);
    adres_->setFrameShape(QFrame::StyledPanel);
    pl->addWidget(adres_);
    pl->addWidget(new QLabel(QStringLiteral("Hücre = "), panel_));
    pl->addWidget(hucre_, 1);
    layout()->setMenuBar(menu_);
    govde()->setSpacing(2);
    govde()->addWidget(kontrol_);
    govde()->addWidget(panel_);
    govde()->addWidget(tablo_, 1);
    connect(tablo_, &SheetView::selectionChanged, this, &ExcelPenceresi::secimiEsle);
    connect(tablo_, &SheetView::contextMenuRequested, this, [this](const QPoint& at) { acilir_->popup(at); });
    connect(hucre_, &QLineEdit::textEdited, this, &ExcelPenceresi::kutuDegisti);
    connect(hucre_, &QLineEdit::editingFinished, this, &ExcelPenceresi::kutuOnaylandi);
    resize(1100, 720);
}

// Creates an action and files it under its full name for later lookup through eylem. An empty icon
// name leaves the action without an icon, and the window owns the action.
QAction* ExcelPenceresi::eylemEkle(const QString& ad, const QString& simge, const std::function<void()>& yap)
{
    // The caption is the part after the last bar: "Satırlar|Gizle" shows "Gizle" but is filed as
    // "Satırlar|Gizle". The prefix keeps entries with equal captions apart, since inserting a key
    // twice in the hash would replace the first action.
    auto* a = new QAction(ad.section(u'|', -1), this);
    if (!simge.isEmpty()) a->setIcon(QIcon::fromTheme(simge));
    connect(a, &QAction::triggered, this, [yap] { yap(); });
    eylemler_.insert(ad, a);
    return a;
}

void ExcelPenceresi::menuleriKur()
{
    SheetView* t = tablo_;
    // File.
    QMenu* dosya = menu_->addMenu(QStringLiteral("&Dosya"));
    dosya->addAction(
        eylemEkle(QStringLiteral("&Yeni"), QStringLiteral("document-new"), [this] { secimiEsle(); }));
    QAction* ac = eylemEkle(QStringLiteral("&Tablo Aç"), QStringLiteral("document-open"), [this] {
        // A cancelled file dialog returns an empty name, so the check below ends the command
        // without reaching dosyaAc.
        const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("Tablo Aç"), QString(), kFiltre);
        if (!f.isEmpty()) dosyaAc(f);
    });
    ac->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    dosya->addAction(ac);
    QAction* kaydet = eylemEkle(QStringLiteral("&Tablo Kaydet"), QStringLiteral("document-save"), [this] {
        const QString f =
            QFileDialog::getSaveFileName(this, QStringLiteral("Tablo Kaydet"), QString(), kFiltre);
        if (!f.isEmpty()) dosyayaKaydet(f);
    });
    kaydet->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    dosya->addAction(kaydet);
    dosya->addAction(eylemEkle(QStringLiteral("Sayfa Ayarları"), QStringLiteral("document-page-setup"),
                               [this] { sayfaAyarla(); }));
    dosya->addAction(
        eylemEkle(QStringLiteral("Yazdır"), QStringLiteral("document-print"), [this] { yazdir(); }));
    QAction* cik = eylemEkle(QStringLiteral("Ç&ıkış"), QString(), [this] { reject(); });
    cik->setShortcut(QKeySequence(QStringLiteral("Alt+X")));
    dosya->addAction(cik);

    // Edit.
    duzenle_ = menu_->addMenu(QStringLiteral("&Düzenle"));
    // The callback is empty because the work hangs on toggled, which carries the new state. That
    // signal also fires when secimiEsle sets the check mark from code, hence the guard in the
    // handler.
    QAction* oto = eylemEkle(QStringLiteral("Otomatik Hesaplama"), QString(), [] {});
    oto->setCheckable(true);
    oto->setChecked(true);
    connect(oto, &QAction::toggled, this, [this, t](bool on) {
        if (!guncelleniyor_) t->setAutoCalculate(on);
    });
    duzenle_->addAction(oto);
    duzenle_->addAction(eylemEkle(QStringLiteral("Yeniden Hesapla"), QStringLiteral("view-refresh"),
                                  [t] { t->recalculateAll(); }));
    QAction* kes = eylemEkle(QStringLiteral("Ke&s"), QStringLiteral("edit-cut"), [t] { t->cut(); });
    kes->setShortcut(QKeySequence::Cut);
    QAction* kopyala = eylemEkle(QStringLiteral("&Kopyala"), QStringLiteral("edit-copy"), [t] { t->copy(); });
    kopyala->setShortcut(QKeySequence::Copy);
    QAction* yapistir =
        eylemEkle(QStringLiteral("&Yapıştır"), QStringLiteral("edit-paste"), [t] { t->paste(); });
    yapistir->setShortcut(QKeySequence::Paste);
    duzenle_->addActions({kes, kopyala, yapistir});
    QMenu* hucreler = duzenle_->addMenu(QStringLiteral("H&ücreler"));
    hucreler->addAction(
        eylemEkle(QStringLiteral("Hücreleri Formatla..."), QStringLiteral("format-text-bold"), [this, t] {
            // The dialog starts from the style of the current cell, while the accepted changes go
            // through applyStyle, the same route the formatting bar takes. Cancelling applies
            // nothing.
            FormatCellsDialog d(t->activeSheet().cellOrDefault(t->currentRow(), t->currentColumn()).style,
                                this);
            if (Dmo->ui().showModal(&d) == QDialog::Accepted)
                t->applyStyle(QStringLiteral("Format Cells"), [&](CellStyle& s) { d.applyChanges(s); });
        }));
    // Hide and show act on the rows and the columns of the selection.
    hucreler->addAction(eylemEkle(QStringLiteral("Hücreler|Gizle"), QString(), [t] {
        t->setRowsHidden(true);
        t->setColumnsHidden(true);
    }));
    hucreler->addAction(eylemEkle(QStringLiteral("Hücreler|Göster"), QString(), [t] {
        t->setRowsHidden(false);
        t->setColumnsHidden(false);
    }));
    hucreler->addAction(
        eylemEkle(QStringLiteral("Sil..."), QStringLiteral("edit-table-delete-row"), [this] { hucreSil(); }));
    hucreler->addAction(eylemEkle(QStringLiteral("Ekle..."), QStringLiteral("edit-table-insert-row-below"),
                                  [this] { hucreEkle(); }));
    // Each caption names what it acts on: "Satırlar" the rows, "Sütunlar" the columns.
    QMenu* satirlar = duzenle_->addMenu(QStringLiteral("S&atırlar"));
    satirlar->addAction(
        eylemEkle(QStringLiteral("Satırlar|Gizle"), QString(), [t] { t->setRowsHidden(true); }));
    satirlar->addAction(
        eylemEkle(QStringLiteral("Satırlar|Göster"), QString(), [t] { t->setRowsHidden(false); }));
    QMenu* sutunlar = duzenle_->addMenu(QStringLiteral("Sü&tünlar"));
    sutunlar->addAction(
        eylemEkle(QStringLiteral("Sütunlar|Gizle"), QString(), [t] { t->setColumnsHidden(true); }));
    sutunlar->addAction(
        eylemEkle(QStringLiteral("Sütunlar|Göster"), QString(), [t] { t->setColumnsHidden(false); }));

    // Insert.
    ekle_ = menu_->addMenu(QStringLiteral("&Ekle"));
    ekle_->addAction(eylemEkle(QStringLiteral("&Hücreler..."), QString(), [this] { hucreEkle(); }));
    ekle_->addAction(eylemEkle(QStringLiteral("&Sütün"), QStringLiteral("edit-table-insert-column-left"),
                               [t] { t->insertColumns(); }));
    ekle_->addAction(eylemEkle(QStringLiteral("&Satır"), QStringLiteral("edit-table-insert-row-above"),
                               [t] { t->insertRows(); }));
    ekle_->addAction(
        eylemEkle(QStringLiteral("&Tablo"), QStringLiteral("tab-new"), [t] { t->appendSheet(); }));

    // Configuration: check items over the sheet's view options.
    konfigurasyon_ = menu_->addMenu(QStringLiteral("Konfigürasyon"));
    // Each row pairs a caption with a reader and a writer of one view option. A new option needs
    // only a row here: the loop below makes its menu entry and secimiEsle keeps its check mark
    // current.
    const struct {
        const char* ad;
        std::function<bool()> oku;
        std::function<void(bool)> yaz;
    } secenekler[] = {
        {"&Beveled Look and Feel", [t] { return t->beveled(); }, [t](bool on) { t->setBeveled(on); }},
        {"B&uffered paint", [t] { return t->bufferedPaint(); }, [t](bool on) { t->setBufferedPaint(on); }},
        {"Başlıklar|&Başlıkları Göster", [t] { return t->showCaptions(); },
         [t](bool on) { t->setShowCaptions(on); }},
        {"&Igarayı Gösyer", [t] { return t->showGrid(); }, [t](bool on) { t->setShowGrid(on); }},
        {"&Başlıkları Göster", [t] { return t->showHeaders(); }, [t](bool on) { t->setShowHeaders(on); }},
        {"&Formülleri Göster", [t] { return t->showFormulas(); }, [t](bool on) { t->setShowFormulas(on); }},
        {"R1C1 &Reference style", [t] { return t->r1c1(); },
         [this, t](bool on) {
             // The notation changes how the selection's address is written, so the address label
             // is refreshed at once instead of waiting for the next selection change.
             t->setR1c1(on);
             adres_->setText(t->selectionAddress());
         }},
    };
    for (const auto& s : secenekler) {
        QAction* a = eylemEkle(QString::fromUtf8(s.ad), QString(), [] {});
        a->setCheckable(true);
        a->setChecked(s.oku());
        // The writer is copied into the handler because the table is local to this method; a
        // reference to it would dangle once the menus are built.
        connect(a, &QAction::toggled, this, [this, yaz = s.yaz](bool on) {
            if (!guncelleniyor_) yaz(on);
        });
        // Keeping the reader lets secimiEsle correct the check mark after code has changed the
        // option directly, as TfrmExcel does with R1C1.
        konfigOku_.insert(a, s.oku);
        konfigurasyon_->addAction(a);
    }
}

void ExcelPenceresi::araCubuklariniKur()
{
    SheetView* t = tablo_;
    // Two rows: the file and history bars above, the formatting bar below.
    auto* satirlar = new QVBoxLayout(kontrol_);
    satirlar->setContentsMargins(0, 0, 0, 0);
    satirlar->setSpacing(0);
    auto* l = new QHBoxLayout;
    auto* l2 = new QHBoxLayout;
    l->setSpacing(6);
    satirlar->addLayout(l);
    satirlar->addLayout(l2);
    auto* standart = new QToolBar(QStringLiteral("Standard"), kontrol_);
    // These are the same action objects the menus hold, so disabling one in saltOkunurYap greys it
    // in the menu and on the bar together. The names must match the keys used in menuleriKur
    // exactly, including the ampersands.
    for (const char* ad : {"&Yeni", "&Tablo Aç", "&Tablo Kaydet", "Ke&s", "&Kopyala", "&Yapıştır"})
        standart->addAction(eylem(QString::fromUtf8(ad)));
    auto* bicim = new QToolBar(QStringLiteral("Formatting"), kontrol_);
    yaziTipi_->setParent(bicim);
    yaziTipi_->setWritingSystem(QFontDatabase::Latin);
    yaziTipi_->setEditText(QStringLiteral("Tahoma"));
    yaziTipi_->setMaximumWidth(170);
    bicim->addWidget(yaziTipi_);
    boyut_->setParent(bicim);
    boyut_->setEditable(true);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        boyut_->addItem(QString::number(s));
    boyut_->setCurrentText(QStringLiteral("10"));
    // The pattern limits typing to three digits but also admits an empty text and "0", so
    // boyutUygula still has to check the number.
    boyut_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), boyut_));
    // A typed size such as 13 is used without being added to the list.
    boyut_->setInsertPolicy(QComboBox::NoInsert);
    boyut_->setMinimumWidth(56);
    bicim->addWidget(boyut_);
    // textActivated answers to the user's choice and not to text set by code. A blank name is
    // ignored, and the focus returns to the table so that the keyboard works on cells again.
    connect(yaziTipi_, &QComboBox::textActivated, this, [this, t](const QString& ad) {
        if (guncelleniyor_ || ad.trimmed().isEmpty()) return;
        t->applyStyle(QStringLiteral("Font"), [&](CellStyle& s) { s.fontName = ad.trimmed(); });
        t->table()->setFocus();
    });
    connect(boyut_, &QComboBox::textActivated, this, [this, t](const QString& m) {
        if (guncelleniyor_) return;
        boyutUygula(m);
        t->table()->setFocus();
    });
    bicim->addSeparator();
    // Makes one checkable alignment button. Its handler ignores the check state and applies the
    // fixed value h, so pressing an already checked button applies the same alignment again; the
    // three marks are brought into line by secimiEsle.
    auto hizala = [&](const char* ad, const char* simge, HAlign h) {
        QAction* a = eylemEkle(QString::fromUtf8(ad), QString::fromLatin1(simge), [] {});
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, t, h] {
            if (!guncelleniyor_)
                t->applyStyle(QStringLiteral("Alignment"), [&](CellStyle& s) { s.hAlign = h; });
        });
        bicim->addAction(a);
    };
    hizala("Sola Hizala", "format-justify-left", HAlign::Left);
    hizala("Ortala", "format-justify-center", HAlign::Center);
    hizala("Sağa Hizala", "format-justify-right", HAlign::Right);
    bicim->addSeparator();
    // The pointer to member lets one lambda serve all four font flags: it names the CellStyle
    // field that receives the button's new check state. With &CellStyle::bold, checking the button
    // sets bold to true and unchecking it sets bold to false.
    auto stil = [&](const char* ad, const char* simge, bool CellStyle::*alan) {
        QAction* a = eylemEkle(QString::fromUtf8(ad), QString::fromLatin1(simge), [] {});
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, t, alan](bool on) {
            if (!guncelleniyor_)
                t->applyStyle(QStringLiteral("Font Style"), [&](CellStyle& s) { s.*alan = on; });
        });
        bicim->addAction(a);
    };
    stil("Kalın", "format-text-bold", &CellStyle::bold);
    stil("İtalik", "format-text-italic", &CellStyle::italic);
    stil("Altı Çizili", "format-text-underline", &CellStyle::underline);
    stil("Üstü Çizili", "format-text-strikethrough", &CellStyle::strikeOut);
    bicim->addSeparator();
    QAction* birlestir = eylemEkle(QStringLiteral("Hücreleri Birleştir"), QStringLiteral("merge"),
                                   [t] { t->mergeSelection(); });
    QAction* ayir =
        eylemEkle(QStringLiteral("Hücreleri Ayır"), QStringLiteral("split"), [t] { t->splitSelection(); });
    bicim->addAction(birlestir);
    bicim->addAction(ayir);
    auto* toplam = new QToolButton(bicim);
    toplam->setText(QStringLiteral("Totals"));
    toplam->setToolTip(QStringLiteral("Totals"));
    toplam->setIcon(QIcon::fromTheme(QStringLiteral("sum")));
    toplam->setPopupMode(QToolButton::MenuButtonPopup);
    auto* toplamMenu = new QMenu(toplam);
    // The position in this list is the number passed to summary, so "Topla" is 0 and "Min" is 4.
    // Reordering the captions would attach them to other functions, and the button's own click
    // relies on 0 being the first.
    const char* const islevler[] = {"Topla", "Ortalama", "Say", "Max", "Min"};
    for (int i = 0; i < 5; ++i)
        toplamMenu->addAction(eylemEkle(QStringLiteral("Totals|") + QString::fromUtf8(islevler[i]), QString(),
                                        [t, i] { t->summary(i); }));
    toplam->setMenu(toplamMenu);
    connect(toplam, &QToolButton::clicked, this, [t] { t->summary(0); });
    bicim->addWidget(toplam);
    bicim->addAction(eylemEkle(QStringLiteral("Artan Sırala"), QStringLiteral("view-sort-ascending"),
                               [t] { t->sortSelection(true); }));
    bicim->addAction(eylemEkle(QStringLiteral("Azalan Sırala"), QStringLiteral("view-sort-descending"),
                               [t] { t->sortSelection(false); }));
    bicim->addWidget(kenarlikDugmesi());
    auto* gecmis = new QToolBar(QStringLiteral("History"), kontrol_);
    gecmis->addWidget(geriAl_);
    gecmis->addWidget(yinele_);
    l->addWidget(standart);
    l->addWidget(gecmis);
    l->addStretch(1);
    l2->addWidget(bicim);
    l2->addStretch(1);
}

// Builds a split button: the arrow opens a palette of twelve presets and the face applies the last
// one picked again. The pick is held in the button's "preset" property, which starts at 8 to agree
// with the first icon.
QToolButton* ExcelPenceresi::kenarlikDugmesi()
{
    auto* b = new QToolButton;
    b->setText(QStringLiteral("Borders"));
    b->setToolTip(QStringLiteral("Borders"));
    b->setIcon(kenarlikSimgesi(8));
    b->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(b);
    auto* kutu = new QWidget(menu);
    auto* g = new QGridLayout(kutu);
    g->setContentsMargins(4, 4, 4, 4);
    g->setSpacing(2);
    for (int i = 0; i < 12; ++i) {
        auto* d = new QToolButton(kutu);
        d->setIcon(kenarlikSimgesi(i));
        d->setIconSize(QSize(24, 24));
        d->setAutoRaise(true);
        d->setObjectName(QStringLiteral("kenarlik%1").arg(i));
        connect(d, &QToolButton::clicked, this, [this, menu, b, i] {
            // The palette buttons sit in a widget inside the menu, and clicking such a widget does
            // not close the menu by itself. The icon and the property are updated together so that
            // the face shows what its next click will apply.
            menu->close();
            b->setIcon(kenarlikSimgesi(i));
            b->setProperty("preset", i);
            tablo_->applyBorders(i);
        });
        // Fills the palette in rows of three: preset 7 lands in row 7 / 3 = 2, column 7 % 3 = 1.
        g->addWidget(d, i / 3, i % 3);
    }
    auto* wa = new QWidgetAction(menu);
    wa->setDefaultWidget(kutu);
    menu->addAction(wa);
    b->setMenu(menu);
    b->setProperty("preset", 8);
    // The preset is read at the moment of the click, not captured when connecting, so the latest
    // palette choice is used.
    connect(b, &QToolButton::clicked, this,
            [this, b] { tablo_->applyBorders(b->property("preset").toInt()); });
    return b;
}

void ExcelPenceresi::acilirMenuyuKur()
{
    SheetView* t = tablo_;
    // The popup borrows the existing actions instead of making its own, so their enabled state is
    // shared with the menus and bars. A change made for one place shows in the others.
    acilir_->addActions({eylem(QStringLiteral("Ke&s")), eylem(QStringLiteral("&Kopyala")),
                         eylem(QStringLiteral("&Yapıştır"))});
    acilir_->addSeparator();
    acilir_->addActions(
        {eylem(QStringLiteral("Hücreleri Birleştir")), eylem(QStringLiteral("Hücreleri Ayır"))});
    acilir_->addSeparator();
    acilir_->addActions({eylem(QStringLiteral("Sil...")), eylem(QStringLiteral("Ekle..."))});
    QMenu* kolon = acilir_->addMenu(QStringLiteral("Kolum"));
    kolon->addAction(eylemEkle(QStringLiteral("Kolum|Gizle"), QString(), [t] { t->setColumnsHidden(true); }));
    kolon->addAction(
        eylemEkle(QStringLiteral("Kolum|Göster"), QString(), [t] { t->setColumnsHidden(false); }));
    // Named after what it acts on: the rows.
    QMenu* satir = acilir_->addMenu(QStringLiteral("Satır"));
    satir->addAction(eylemEkle(QStringLiteral("Satır|Gizle"), QString(), [t] { t->setRowsHidden(true); }));
    satir->addAction(eylemEkle(QStringLiteral("Satır|Göster"), QString(), [t] { t->setRowsHidden(false); }));
    acilir_->addAction(eylemEkle(QStringLiteral("Açılır|Göster"), QString(), [t] {
        t->setRowsHidden(false);
        t->setColumnsHidden(false);
    }));
    acilir_->addAction(eylemEkle(QStringLiteral("Açılır|Gizle"), QString(), [t] {
        t->setRowsHidden(true);
        t->setColumnsHidden(true);
    }));
    acilir_->addSeparator();
    acilir_->addAction(eylem(QStringLiteral("Hücreleri Formatla...")));
    // The two submenus are filed under their own names so that saltOkunurYap can switch each of
    // them as a whole, like an ordinary action.
    eylemler_.insert(QStringLiteral("Kolum"), kolon->menuAction());
    eylemler_.insert(QStringLiteral("Satır"), satir->menuAction());
}

// Clearing has to come before the base call: icerikYukle leaves the workbook and the page setup
// untouched when their columns are empty, so old content would otherwise stay. The controls are
// matched last, when the workbook is in place.
void ExcelPenceresi::gosterilirken()
{
    // Nothing of the document shown before remains.
    tablo_->resetWorkbook();
    sayfa_ = SheetPageSetup{};
    IcerikEditoru::gosterilirken();
    secimiEsle();
}

// Reads the workbook from DIAGRAM and the page settings from the column given to the constructor.
// The two are independent: an empty column is skipped without a message, and a workbook that
// cannot be read does not stop the settings from loading.
void ExcelPenceresi::icerikYukle()
{
    const QByteArray veri = dtDokuman->value(QStringLiteral("DIAGRAM")).toByteArray();
    if (!veri.isEmpty()) {
        if (!tablo_->fromXls(veri))
            Dmo->ui().error(QStringLiteral("Invalid data in file %1")
                                .arg(dtDokuman->text(QStringLiteral("DOKUMANKODU"))));
    }
    const QByteArray ayar = dtDokuman->value(ayarSutunu_).toByteArray();
    if (!ayar.isEmpty()) {
        QString hata;
        // Only the Failed result is reported; other outcomes of reading the settings pass without
        // a message.
        if (sayfa_.fromStream(ayar, &hata) == SheetPageSetup::Load::Failed) Dmo->ui().error(hata);
    }
}

// The keys are the column names icerikYukle reads, so both methods must change together.
QHash<QString, QVariant> ExcelPenceresi::icerik() const
{
    // The workbook and its page settings go to the row in one post.
    return {{QStringLiteral("DIAGRAM"), tablo_->toXls()}, {ayarSutunu_, sayfa_.toStream()}};
}

// Disabling the bar and the menus is not enough, because the popup has no switch of its own and a
// shortcut belongs to its action. The shared actions are therefore disabled one by one. Page
// setup, printing and closing are left out and stay usable in read-only mode.
void ExcelPenceresi::saltOkunurYap(bool salt)
{
    kontrol_->setEnabled(!salt);
    for (QMenu* m : {duzenle_, ekle_, konfigurasyon_})
        m->menuAction()->setEnabled(!salt);
    for (const char* ad : {"&Yeni", "&Tablo Aç", "&Tablo Kaydet", "Ke&s", "&Kopyala", "&Yapıştır",
                           "Hücreleri Birleştir", "Hücreleri Ayır", "Sil...", "Ekle...", "Kolum", "Satır",
                           "Açılır|Göster", "Açılır|Gizle", "Hücreleri Formatla..."})
        eylem(QString::fromUtf8(ad))->setEnabled(!salt);
    panel_->setEnabled(!salt);
    tablo_->setReadOnly(salt);
    // Read-only alone does not fix the cursor; the entry mode must also be 3 or 7. In other modes
    // the cursor is released again here.
    tablo_->setCursorFixed(salt && (GirisModu == 3 || GirisModu == 7));
}

// Copies the state of the current cell and the view into the controls. The flag is a plain bool
// cleared at the end, so an early return added in between would leave the handlers silenced.
void ExcelPenceresi::secimiEsle()
{
    guncelleniyor_ = true;
    const Sheet& s = tablo_->activeSheet();
    const Cell c = s.cellOrDefault(tablo_->currentRow(), tablo_->currentColumn());
    // A position with no stored cell has no style of its own, so the controls show one built from
    // the view's default font. In TfrmExcel1 that font is Tahoma.
    const CellStyle st =
        s.cell(tablo_->currentRow(), tablo_->currentColumn()) ? c.style : CellStyle{tablo_->defaultFont()};
    eylem(QStringLiteral("Ortala"))->setChecked(st.hAlign == HAlign::Center);
    eylem(QStringLiteral("Sağa Hizala"))->setChecked(st.hAlign == HAlign::Right);
    // The left button stands for everything that is neither centred nor right-aligned, so a cell
    // without an explicit alignment also shows it checked.
    eylem(QStringLiteral("Sola Hizala"))
        ->setChecked(st.hAlign != HAlign::Center && st.hAlign != HAlign::Right);
    eylem(QStringLiteral("Kalın"))->setChecked(st.bold);
    eylem(QStringLiteral("İtalik"))->setChecked(st.italic);
    eylem(QStringLiteral("Altı Çizili"))->setChecked(st.underline);
    eylem(QStringLiteral("Üstü Çizili"))->setChecked(st.strikeOut);
    hucre_->setText(inputText(c));
    yaziTipi_->setEditText(st.fontName);
    boyut_->setCurrentText(QString::number(st.fontSize));
    // Asks every stored reader for the present value; the toggles this causes are held back by the
    // flag.
    for (auto it = konfigOku_.cbegin(); it != konfigOku_.cend(); ++it)
        it.key()->setChecked(it.value()());
    eylem(QStringLiteral("Otomatik Hesaplama"))->setChecked(tablo_->autoCalculate());
    adres_->setText(tablo_->selectionAddress());
    guncelleniyor_ = false;
}

// Runs on each edit the user makes in the cell line and passes the text on as plain text, so a
// half-typed formula is not interpreted. Interpretation waits for kutuOnaylandi.
void ExcelPenceresi::kutuDegisti(const QString& metin)
{
    if (guncelleniyor_) return;
    tablo_->setCellPlainText(tablo_->currentRow(), tablo_->currentColumn(), metin);
}

void ExcelPenceresi::kutuOnaylandi()
{
    if (guncelleniyor_ || tablo_->isReadOnly()) return;
    const int r = tablo_->currentRow(), c = tablo_->currentColumn();
    // Comparing texts is not enough. If typing has left the string "12" in the cell, the box and
    // the cell already agree, and only the type test sends the text to setCellInput. An untouched
    // cell whose value is not a string is left alone.
    if (inputText(tablo_->activeSheet().cellOrDefault(r, c)) != hucre_->text() ||
        tablo_->activeSheet().cellOrDefault(r, c).value.typeId() == QMetaType::QString)
        tablo_->setCellInput(r, c, hucre_->text());
    tablo_->table()->setFocus();
    secimiEsle();
}

// Replaces the shown workbook with one from a file; the record itself is not written here. Refused
// with false when no record is open or the view is read-only.
bool ExcelPenceresi::dosyaAc(const QString& dosya)
{
    if (!kayitAcik() || tablo_->isReadOnly()) return false;
    // Loading goes into a local workbook, so a file that cannot be read leaves the shown one as it
    // was. Formulas are recalculated before the view receives it.
    Workbook b;
    QString hata;
    if (!loadXlsFile(dosya, &b, &hata)) {
        Dmo->ui().error(hata);
        return false;
    }
    recalculate(b);
    tablo_->setWorkbook(b);
    secimiEsle();
    return true;
}

bool ExcelPenceresi::dosyayaKaydet(const QString& dosya)
{
    QString ad = dosya;
    // The test ignores case: "Rapor" becomes "Rapor.xls" and "Rapor.XLS" stays, while "Rapor.xlsx"
    // becomes "Rapor.xlsx.xls".
    if (!ad.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) ad += QStringLiteral(".xls");
    QString hata;
    if (saveXlsFile(tablo_->workbook(), ad, &hata)) return true;
    Dmo->ui().error(hata);
    return false;
}

// Asks which kind of insertion is wanted and passes the choice to the view. False means either a
// cancelled dialog or an insertion the view did not carry out; hucreSil follows the same pattern.
bool ExcelPenceresi::hucreEkle()
{
    TFeatureModifyForm d(TFeatureModifyForm::Ekle, this);
    if (Dmo->ui().showModal(&d) != QDialog::Accepted) return false;
    return tablo_->insertCells(d.secilen());
}

bool ExcelPenceresi::hucreSil()
{
    TFeatureModifyForm d(TFeatureModifyForm::Sil, this);
    if (Dmo->ui().showModal(&d) != QDialog::Accepted) return false;
    return tablo_->deleteCells(d.secilen());
}

// Takes the size as typed: " 12 " gives 12, while an empty text fails the conversion and "0" fails
// the range test. Both return false without touching the style.
bool ExcelPenceresi::boyutUygula(const QString& metin)
{
    bool ok = false;
    const int boyut = metin.trimmed().toInt(&ok);
    if (!ok || boyut <= 0) return false;
    return tablo_->applyStyle(QStringLiteral("Font Size"), [&](CellStyle& s) { s.fontSize = boyut; });
}

// The dialog is built from the current setup and the result is taken over only when accepted. It
// stays in sayfa_ for printing and reaches the record when icerik is used.
bool ExcelPenceresi::sayfaAyarla()
{
    SheetPageSetupDialog d(sayfa_, this);
    if (Dmo->ui().showModal(&d) != QDialog::Accepted) return false;
    sayfa_ = d.setup();
    return true;
}

// The common part of printing, without any check of its own, so callers decide first whether
// printing is allowed. The page setup is put on the printer before the dialog opens, so the dialog
// starts from it.
bool ExcelPenceresi::yazdirmaDiyalogu()
{
    QPrinter yazici(QPrinter::HighResolution);
    applyPageSetup(sayfa_, &yazici);
    QPrintDialog d(&yazici, this);
    d.setWindowTitle(QStringLiteral("Yazdır"));
    if (Dmo->ui().showModal(&d) != QDialog::Accepted) return false;
    return printSheet(tablo_->workbook(), sayfa_, &yazici) > 0;
}

bool ExcelPenceresi::yazdir()
{
    if (!kayitAcik()) return false;
    return yazdirmaDiyalogu();
}

TfrmExcel1::TfrmExcel1(QWidget* parent) : ExcelPenceresi(0, QStringLiteral("SETUP"), parent)
{
    setObjectName(QStringLiteral("frmExcel1"));
}

void TfrmExcel1::gosterilirken()
{
    // Adding the flag to the present state maximizes the window without dropping its other state
    // flags.
    setWindowState(windowState() | Qt::WindowMaximized);
    // The default font must be set before the base call, which ends by showing that font for empty
    // cells.
    tablo_->setDefaultFont(QStringLiteral("Tahoma"));
    ExcelPenceresi::gosterilirken();
}

// Differs from the base by asking yazdirmaIzni as well. The order of the test means the gate is
// not asked when no record is open.
bool TfrmExcel1::yazdir()
{
    // The print gate first: a refused or cancelled gate prints nothing.
    if (!kayitAcik() || !yazdirmaIzni()) return false;
    return yazdirmaDiyalogu();
}

TfrmExcel::TfrmExcel(QWidget* parent) : ExcelPenceresi(FormKodu, QStringLiteral("IMAGE"), parent)
{
    setObjectName(QStringLiteral("frmExcel"));
}

// The restrictions are set before the base call so that a workbook loaded afterwards can lift them
// in icerikYukle; set later, they would lock a loaded workbook again.
void TfrmExcel::gosterilirken()
{
    tablo_->setDefaultFont(QStringLiteral("MS Sans Serif"));
    // R1C1 style, protected and read-only until a stored workbook is loaded.
    tablo_->setR1c1(true);
    tablo_->setReadOnly(true);
    ExcelPenceresi::gosterilirken();
}

// With an empty DIAGRAM nothing is lifted, so the view keeps the R1C1 style and the read-only
// state given by gosterilirken.
void TfrmExcel::icerikYukle()
{
    ExcelPenceresi::icerikYukle();
    if (!dtDokuman->value(QStringLiteral("DIAGRAM")).toByteArray().isEmpty()) {
        tablo_->setR1c1(false);
        tablo_->setReadOnly(false);
    }
}

// The base applies the general rule first and mode 22 then overrides parts of it; the other way
// round, the base would undo these exceptions.
void TfrmExcel::saltOkunurYap(bool salt)
{
    ExcelPenceresi::saltOkunurYap(salt);
    if (GirisModu == 22) {
        // Shown only: the cell panel stays, the popup still opens, nothing reaches the row.
        panel_->setEnabled(true);
        // The panel is enabled so that its content can be read and selected, while the box itself
        // refuses typing.
        hucre_->setReadOnly(true);
        tablo_->setReadOnly(true);
        tablo_->setCursorFixed(true);
        for (const char* ad :
             {"Ke&s", "&Kopyala", "&Yapıştır", "Hücreleri Birleştir", "Hücreleri Ayır", "Sil...", "Ekle...",
              "Kolum", "Satır", "Açılır|Göster", "Açılır|Gizle", "Hücreleri Formatla..."})
            eylem(QString::fromUtf8(ad))->setEnabled(true);
        eylem(QStringLiteral("Ke&s"))->setEnabled(false); // cut has no effect
    } else {
        // Outside mode 22 the box follows the general state, which also releases it if an earlier
        // showing in mode 22 had locked it.
        hucre_->setReadOnly(salt);
    }
    secimiEsle();
}
