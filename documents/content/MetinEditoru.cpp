/*
 * Shows a rich-text page as a sheet of paper with three stacked text areas, for header, body and
 * footer, and surrounds it with menus, a toolbar and dialogs to edit, search, print and export it.
 * MetinBelgesi holds the page; the SayfaAlani areas display its documents and report focus, link
 * clicks and pasted pictures by signal. The area focused last is kept in aktif_, which the editing
 * commands read when they run. The page answers through icerikDegisti and bolumlerDegisti, which
 * resize the areas or swap their documents. Actions are looked up by name, so menuleriKur has to
 * register them before other methods use them.
 */
#include "MetinEditoru.h"

#include "documents/content/rules/IcerikFormati.h"
#include "platform/widgets/PagePreview.h"
#include "shell/Dmo.h"

#include <QAbstractTextDocumentLayout>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocumentWriter>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace icerik;

// --- one part of the page ---

SayfaAlani::SayfaAlani(MetinBelgesi::Bolum bolum, QWidget* parent) : QTextEdit(parent), bolum_(bolum)
{
    setFrameShape(QFrame::NoFrame);
    // The area never scrolls by itself: it grows to the height of its text and the scroll area
    // around the paper does the scrolling.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is set by yuksekligiAyarla, so the layout may stretch the area in width alone.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without tracking, move events arrive only while a button is down and the cursor shape would
    // not follow the mouse.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Paper is white with black text whatever the desktop theme, so a dark theme does not change
    // how the page looks.
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    // The dashed line faces the body: below the header, above the footer. The body itself has
    // none.
    if (bolum != MetinBelgesi::Govde)
        setStyleSheet(
            QStringLiteral("SayfaAlani { border-%1: 1px dashed #9aa7b8; }")
                .arg(bolum == MetinBelgesi::UstBilgi ? QStringLiteral("bottom") : QStringLiteral("top")));
}

// The minimum is stored because later calls of yuksekligiAyarla need it again whenever the text
// grows or shrinks.
void SayfaAlani::setAsgariYukseklik(int px)
{
    asgari_ = px;
    yuksekligiAyarla();
}

void SayfaAlani::yuksekligiAyarla()
{
    const int h = int(document()->documentLayout()->documentSize().height()) + 6;
    setFixedHeight(std::max(asgari_, h));
}

// Tells the editor which part of the page its commands now apply to; aktifOl receives the signal.
void SayfaAlani::focusInEvent(QFocusEvent* e)
{
    QTextEdit::focusInEvent(e);
    emit odaklandi(this);
}

void SayfaAlani::mouseMoveEvent(QMouseEvent* e)
{
    QTextEdit::mouseMoveEvent(e);
    // The hand over any object or link, the arrow or text cursor elsewhere.
    const QTextCharFormat f = cursorForPosition(e->position().toPoint()).charFormat();
    // Merge fields and text objects carry an object type other than 0. Pictures are tested on
    // their own as well.
    const bool nesne = f.isAnchor() || f.objectType() != 0 || f.isImageFormat();
    viewport()->setCursor(nesne ? Qt::PointingHandCursor
                                : (isReadOnly() ? Qt::ArrowCursor : Qt::IBeamCursor));
}

void SayfaAlani::mouseReleaseEvent(QMouseEvent* e)
{
    // The base class goes first so that the cursor and selection are up to date when they are
    // tested below.
    QTextEdit::mouseReleaseEvent(e);
    // A drag that selected text ends with a release too, and must not open the link under the
    // mouse.
    if (e->button() != Qt::LeftButton || textCursor().hasSelection()) return;
    QTextCursor c = cursorForPosition(e->position().toPoint());
    QTextCharFormat f = c.charFormat();
    // A cursor reports the format of the character before it. A click on the left half of a link's
    // first letter therefore yields the format of the text in front of the link, so the next
    // character is tried too.
    if (!f.isAnchor()) { // the character after the click point
        c.movePosition(QTextCursor::NextCharacter);
        f = c.charFormat();
    }
    if (!f.isAnchor()) return;
    // baglantiEkle sets kBaglanti on the links it makes, and those are handed to the editor by
    // signal. Links without the property are followed here when they point to a bookmark: "#giris"
    // scrolls to the anchor named "giris".
    if (f.property(kBaglanti).toBool())
        emit baglantiTiklandi(f.anchorHref());
    else if (f.anchorHref().startsWith(QLatin1Char('#')))
        scrollToAnchor(f.anchorHref().mid(1)); // a bookmark of the same page
}

// The menu is shared by the three areas and assigned at the end of menuleriKur. The standard menu
// of QTextEdit is not shown, and while no menu is assigned nothing opens.
void SayfaAlani::contextMenuEvent(QContextMenuEvent* e)
{
    if (acilirMenu_) acilirMenu_->exec(e->globalPos());
}

// Paste and drop ask this first, so pictures have to be accepted here for insertFromMimeData to
// receive them.
bool SayfaAlani::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void SayfaAlani::insertFromMimeData(const QMimeData* source)
{
    // A picture wins over any HTML or text offered with it, since this branch returns before they
    // are looked at.
    if (source->hasImage()) {
        const QImage im = qvariant_cast<QImage>(source->imageData());
        QByteArray veri;
        QBuffer buf(&veri);
        buf.open(QIODevice::WriteOnly);
        im.save(&buf, "PNG");
        // The name comes from the picture's own bytes, the first 12 hex digits of their SHA-1.
        // Pasting the same picture twice therefore gives the same name, and two different pictures
        // do not overwrite each other in practice.
        const QString ad =
            QStringLiteral("resim-") +
            QString::fromLatin1(QCryptographicHash::hash(veri, QCryptographicHash::Sha1).toHex().left(12)) +
            QStringLiteral(".png");
        // The bytes are sent out before the image object is placed, so that the name can already
        // be resolved when the object is laid out.
        emit resimYapistirildi(ad, veri); // the page keeps the picture with the others
        QTextCursor c = textCursor();
        MetinBelgesi::resimYerlestir(c, ad, QSizeF(im.size()));
        return;
    }
    if (source->hasHtml()) {
        // Pasted rich text keeps the bounds of a page, counting the tables the cursor stands in.
        QTextDocument deneme;
        // The HTML is first read into a scratch document, so a refused paste leaves the page and
        // its undo history untouched.
        deneme.setHtml(source->html());
        QString neden;
        // The depth at the cursor counts too. With the cursor two tables deep, pasted tables
        // nested four deep would make six, past the limit of five, though the same paste fits
        // outside any table.
        if (!MetinBelgesi::sinirlarda(&deneme, &neden, MetinBelgesi::tabloDerinligi(textCursor()))) {
            Dmo->ui().error(QStringLiteral("Yapıştırılan metin alınamadı: %1.").arg(neden));
            return;
        }
    }
    QTextEdit::insertFromMimeData(source);
}

// --- the editor ---

namespace
{
// The literals hold Turkish letters in UTF-8. This is a plain conversion and looks up no
// translation.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// Puts "Tamam" and "İptal" under a small dialog's form and shows it; true when confirmed.
bool onaylandi(QDialog& d, QFormLayout* form)
{
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    b->button(QDialogButtonBox::Ok)->setText(t("Tamam"));
    b->button(QDialogButtonBox::Cancel)->setText(t("İptal"));
    // The buttons become the last row, so callers add their fields first and call this once per
    // dialog.
    form->addRow(b);
    QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // Blocks until the dialog closes. The dialog belongs to the caller, which can still read its
    // fields afterwards.
    return d.exec() == QDialog::Accepted;
}

// A length box of one decimal from 0 to `enFazla`, in `birim`.
QDoubleSpinBox* olcuKutusu(QDialog* d, double deger, double enFazla, const QString& birim)
{
    auto* k = new QDoubleSpinBox(d);
    // The range comes before the value because a new box ends at 99.99: a margin of 120 would be
    // cut to that. Values outside the given range are pulled to its nearest end, and the value is
    // rounded to one decimal.
    k->setRange(0, enFazla);
    k->setDecimals(1);
    k->setSuffix(birim);
    k->setValue(deger);
    return k;
}
} // namespace

// With a toolbar given, the tools go into it in front of `once`, or at its end when `once` is
// null. The areas, the toolbar and belge_ have to exist before menuleriKur runs, because it
// connects to them and hands the areas their popup menu.
MetinEditoru::MetinEditoru(QWidget* parent, QToolBar* arac, QAction* once)
    : QWidget(parent), belge_(new MetinBelgesi(this)), aracOnce_(once)
{
    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    kok->setSpacing(0);
    menu_ = new QMenuBar(this);
    // The toolbar is the window's own when it gives one, else the editor's.
    arac_ = arac ? arac : new QToolBar(this);
    arac_->setIconSize(QSize(18, 18));
    kok->addWidget(menu_);
    if (!arac) kok->addWidget(arac_);

    kaydirma_ = new QScrollArea(this);
    // The paper keeps its own size instead of filling the view, which is why content changes end
    // with kagit_->adjustSize().
    kaydirma_->setWidgetResizable(false);
    kaydirma_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    kaydirma_->setFrameShape(QFrame::NoFrame);
    QPalette masa = kaydirma_->viewport()->palette();
    masa.setColor(QPalette::Window, QColor(0x8c, 0x93, 0x9d));
    kaydirma_->viewport()->setPalette(masa);
    kaydirma_->viewport()->setBackgroundRole(QPalette::Window);
    kaydirma_->viewport()->setAutoFillBackground(true);
    // Created without a parent; the scroll area takes ownership in setWidget.
    kagit_ = new QWidget;
    kagit_->setObjectName(QStringLiteral("kagit"));
    kagit_->setAutoFillBackground(true);
    QPalette kp = kagit_->palette();
    kp.setColor(QPalette::Base, Qt::white);
    kagit_->setPalette(kp);
    kagit_->setBackgroundRole(QPalette::Base);
    auto* sayfa = new QVBoxLayout(kagit_);
    sayfa->setSpacing(8);
    ust_ = new SayfaAlani(MetinBelgesi::UstBilgi, kagit_);
    govde_ = new SayfaAlani(MetinBelgesi::Govde, kagit_);
    alt_ = new SayfaAlani(MetinBelgesi::AltBilgi, kagit_);
    sayfa->addWidget(ust_);
    sayfa->addWidget(govde_);
    sayfa->addWidget(alt_);
    sayfa->addStretch(1);
    kaydirma_->setWidget(kagit_);
    kok->addWidget(kaydirma_, 1);
    durum_ = new QLabel(this);
    durum_->setContentsMargins(8, 2, 8, 2);
    kok->addWidget(durum_);

    govde_->setDocument(belge_->govde());
    // Empty documents take the place of a missing header or footer, so a hidden area does not go
    // on holding one that was removed.
    bosUst_ = new QTextDocument(this);
    bosAlt_ = new QTextDocument(this);
    ust_->setDocument(bosUst_);
    alt_->setDocument(bosAlt_);
    // The body is the default target, so aktif_ is set before any command or cursor signal can use
    // it.
    aktif_ = govde_;
    for (auto* alan : {ust_, govde_, alt_}) {
        connect(alan, &SayfaAlani::odaklandi, this, &MetinEditoru::aktifOl);
        // Cursor moves in the other areas are ignored; otherwise the toolbar and status line would
        // describe a part that is not being edited.
        connect(alan, &QTextEdit::cursorPositionChanged, this, [this, alan] {
            if (alan == aktif_) {
                bicimGoster();
                imleciGoster();
            }
        });
        // The click is passed on only while baglantiIzlenir_ is set; otherwise it just places the
        // cursor.
        connect(alan, &SayfaAlani::baglantiTiklandi, this, [this](const QString& hedef) {
            if (baglantiIzlenir_) emit baglantiIzle(hedef);
        });
        connect(alan, &SayfaAlani::resimYapistirildi, belge_, &MetinBelgesi::resimEkle);
    }
    connect(belge_, &MetinBelgesi::bolumlerDegisti, this, &MetinEditoru::bolumleriGuncelle);
    // Text in one area can change the height of the whole sheet, so the three areas are measured
    // first and the paper is fitted around them afterwards.
    connect(belge_, &MetinBelgesi::icerikDegisti, this, [this] {
        for (auto* alan : {ust_, govde_, alt_})
            alan->yuksekligiAyarla();
        kagit_->adjustSize();
    });
    // The actions must exist first. Then the minimum heights are set, and last the areas are
    // filled or hidden and the paper takes its final size.
    menuleriKur();
    sayfaBoyutunuUygula();
    bolumleriGuncelle();
}

// Returns null for an unknown name, and callers in this class use the result unchecked. A name
// used in the toolbar, in bicimGoster or in setSaltOkunur must therefore stay registered under the
// same spelling.
QAction* MetinEditoru::eylem(const QString& ad) const
{
    return eylemler_.value(ad);
}

// Makes an action, puts it in the menu and files it under `ad`, the key for eylem(). Using a name
// twice would replace the earlier entry in the table while both actions stay in their menus.
QAction* MetinEditoru::ekle(QMenu* menu, const QString& ad, const QString& metin, const QString& simge,
                            const QKeySequence& kisayol)
{
    auto* a = menu->addAction(QIcon::fromTheme(simge), metin);
    if (!kisayol.isEmpty()) a->setShortcut(kisayol);
    // The shortcut works while the focus is inside this editor. With a window-wide context, two
    // editors in one window would both claim Ctrl+B and Qt would run neither.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut context is judged by the widgets that hold the action, so the editor has to
    // hold it besides the menu.
    addAction(a);
    eylemler_.insert(ad, a);
    return a;
}

// Builds the menus first, then the toolbar and the popup menu out of the same actions. An action
// switched off or checked in one place is therefore so in all of them.
void MetinEditoru::menuleriKur()
{
    auto* dosya = menu_->addMenu(t("&Dosya"));
    // The document lives only in its row: the file commands of a word processor stay disabled.
    for (auto [ad, metin, simge] : {std::tuple{"yeni", "Yeni", "document-new"},
                                    {"ac", "Aç...", "document-open"},
                                    {"kapat", "Kapat", "document-close"},
                                    {"kaydet", "Kaydet", "document-save"},
                                    {"farkliKaydet", "Farklı Kaydet...", "document-save-as"},
                                    {"ozellikler", "Özellikler...", "document-properties"}})
        ekle(dosya, QString::fromLatin1(ad), t(metin), QString::fromLatin1(simge))->setEnabled(false);
    dosya->addSeparator();
    connect(ekle(dosya, QStringLiteral("disaAktar"), t("Dışa Aktar..."), QStringLiteral("document-export")),
            &QAction::triggered, this, &MetinEditoru::disaAktar);
    connect(ekle(dosya, QStringLiteral("sayfaYapisi"), t("Sayfa Yapısı..."),
                 QStringLiteral("document-page-setup")),
            &QAction::triggered, this, &MetinEditoru::sayfaYapisi);
    connect(ekle(dosya, QStringLiteral("onizle"), t("Baskı Önizleme..."),
                 QStringLiteral("document-print-preview")),
            &QAction::triggered, this, &MetinEditoru::onizle);
    connect(ekle(dosya, QStringLiteral("yazdir"), t("Yazdır..."), QStringLiteral("document-print"),
                 QKeySequence::Print),
            &QAction::triggered, this, &MetinEditoru::yazdir);
    dosya->addSeparator();
    ekle(dosya, QStringLiteral("eposta"), t("E-Posta Gönder..."), QStringLiteral("mail-send"))
        ->setEnabled(false);
    ekle(dosya, QStringLiteral("cikis"), t("Çıkış"), QStringLiteral("application-exit"))->setEnabled(false);

    auto* duzen = menu_->addMenu(t("D&üzen"));
    // The returned lambda reads aktif_ when it is triggered, not when it is connected, so one Undo
    // action serves whichever area has the focus. Each area's document keeps its own undo history.
    auto alanla = [this](void (QTextEdit::*f)()) { return [this, f] { (aktif_->*f)(); }; };
    connect(
        ekle(duzen, QStringLiteral("geriAl"), t("Geri Al"), QStringLiteral("edit-undo"), QKeySequence::Undo),
        &QAction::triggered, this, alanla(&QTextEdit::undo));
    connect(
        ekle(duzen, QStringLiteral("yinele"), t("Yinele"), QStringLiteral("edit-redo"), QKeySequence::Redo),
        &QAction::triggered, this, alanla(&QTextEdit::redo));
    duzen->addSeparator();
    connect(ekle(duzen, QStringLiteral("kes"), t("Kes"), QStringLiteral("edit-cut"), QKeySequence::Cut),
            &QAction::triggered, this, alanla(&QTextEdit::cut));
    connect(
        ekle(duzen, QStringLiteral("kopyala"), t("Kopyala"), QStringLiteral("edit-copy"), QKeySequence::Copy),
        &QAction::triggered, this, alanla(&QTextEdit::copy));
    connect(ekle(duzen, QStringLiteral("yapistir"), t("Yapıştır"), QStringLiteral("edit-paste"),
                 QKeySequence::Paste),
            &QAction::triggered, this, alanla(&QTextEdit::paste));
    connect(ekle(duzen, QStringLiteral("tumunuSec"), t("Tümünü Seç"), QStringLiteral("edit-select-all"),
                 QKeySequence::SelectAll),
            &QAction::triggered, this, alanla(&QTextEdit::selectAll));
    duzen->addSeparator();
    connect(ekle(duzen, QStringLiteral("bul"), t("Bul..."), QStringLiteral("edit-find"), QKeySequence::Find),
            &QAction::triggered, this, [this] { bulDegistir(false); });
    // Repeats the text last given to bul, also when that came from the dialog, and does nothing
    // before the first search.
    connect(ekle(duzen, QStringLiteral("sonrakiniBul"), t("Sonrakini Bul"), QStringLiteral("go-down-search"),
                 QKeySequence::FindNext),
            &QAction::triggered, this, [this] {
                if (!sonAranan_.isEmpty()) bul(sonAranan_);
            });
    connect(ekle(duzen, QStringLiteral("degistir"), t("Değiştir..."), QStringLiteral("edit-find-replace"),
                 QKeySequence::Replace),
            &QAction::triggered, this, [this] { bulDegistir(true); });

    auto* ekleMenu = menu_->addMenu(t("&Ekle"));
    connect(ekle(ekleMenu, QStringLiteral("resim"), t("Resim..."), QStringLiteral("insert-image")),
            &QAction::triggered, this, &MetinEditoru::resimSec);
    connect(ekle(ekleMenu, QStringLiteral("tabloEkle"), t("Tablo..."), QStringLiteral("insert-table")),
            &QAction::triggered, this, &MetinEditoru::tabloSor);
    connect(ekle(ekleMenu, QStringLiteral("sayfaSonu"), t("Sayfa Sonu"), QStringLiteral("insert-page-break"),
                 QKeySequence(Qt::CTRL | Qt::Key_Return)),
            &QAction::triggered, this, [this] {
                QTextCursor c = aktif_->textCursor();
                QTextBlockFormat bf = c.blockFormat();
                c.insertBlock();
                // The break belongs to the new paragraph, not to a character. Text behind the
                // cursor moves into that paragraph and so to the next page, keeping the other
                // paragraph settings.
                bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                c.setBlockFormat(bf);
            });
    connect(ekle(ekleMenu, QStringLiteral("yatayCizgi"), t("Yatay Çizgi"),
                 QStringLiteral("insert-horizontal-rule")),
            &QAction::triggered, this, [this] {
                QTextCursor c = aktif_->textCursor();
                c.insertBlock();
                QTextBlockFormat bf;
                // The rule is a property of an otherwise empty paragraph and spans the full width
                // of the text.
                bf.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                               QTextLength(QTextLength::PercentageLength, 100));
                c.setBlockFormat(bf);
                // A further paragraph with a blank format follows, or text typed next would carry
                // the rule along. If the cursor stood inside a paragraph, its remaining text ends
                // up here, below the rule.
                c.insertBlock(QTextBlockFormat());
            });
    connect(
        ekle(ekleMenu, QStringLiteral("tarih"), t("Tarih ve Saat (DATE)"), QStringLiteral("view-calendar")),
        &QAction::triggered, this, [this] {
            QTextCursor c = aktif_->textCursor();
            MetinBelgesi::metinNesnesiYerlestir(c, QStringLiteral("DATE"));
        });
    ekleMenu->addSeparator();
    connect(ekle(ekleMenu, QStringLiteral("yerImi"), t("Yer İmi..."), QStringLiteral("bookmark-new")),
            &QAction::triggered, this, &MetinEditoru::yerImi);
    connect(ekle(ekleMenu, QStringLiteral("webKoprusu"), t("Web Köprüsü..."), QStringLiteral("insert-link")),
            &QAction::triggered, this, &MetinEditoru::webKoprusu);
    // Kept in a field because setKopruGorunur hides it and the toolbar button shares it. The
    // editor does not choose the target; it only emits kopruIstendi.
    kopru_ = ekle(ekleMenu, QStringLiteral("kopru"), t("Köprü..."), QStringLiteral("document-import"));
    connect(kopru_, &QAction::triggered, this, &MetinEditoru::kopruIstendi);

    auto* bicim = menu_->addMenu(t("&Biçim"));
    connect(ekle(bicim, QStringLiteral("yaziTipi"), t("Yazı Tipi..."),
                 QStringLiteral("preferences-desktop-font")),
            &QAction::triggered, this, &MetinEditoru::yaziTipi);
    connect(ekle(bicim, QStringLiteral("paragraf"), t("Paragraf..."), QStringLiteral("format-indent-more")),
            &QAction::triggered, this, &MetinEditoru::paragraf);
    bicim->addSeparator();
    // Adds a checkable action whose handler gets the new state. Each handler fills in one
    // property, so the merge in bicimUygula leaves the rest of the text's format alone.
    auto tikli = [this, bicim](const char* ad, const char* metin, const char* simge, QKeySequence k,
                               std::function<void(bool)> f) {
        auto* a = ekle(bicim, QString::fromLatin1(ad), t(metin), QString::fromLatin1(simge), k);
        a->setCheckable(true);
        // Triggered fires on a user's choice but not on setChecked. That lets bicimGoster update
        // the check marks without formatting the text again.
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    tikli("kalin", "Kalın", "format-text-bold", QKeySequence::Bold, [this](bool on) {
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        bicimUygula(f);
    });
    tikli("italik", "İtalik", "format-text-italic", QKeySequence::Italic, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        bicimUygula(f);
    });
    tikli("altiCizili", "Altı Çizili", "format-text-underline", QKeySequence::Underline, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        bicimUygula(f);
    });
    tikli("ustuCizili", "Üstü Çizili", "format-text-strikethrough", {}, [this](bool on) {
        QTextCharFormat f;
        f.setFontStrikeOut(on);
        bicimUygula(f);
    });
    tikli("ustSimge", "Üst Simge", "format-text-superscript", {}, [this](bool on) {
        QTextCharFormat f;
        f.setVerticalAlignment(on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
        bicimUygula(f);
    });
    tikli("altSimge", "Alt Simge", "format-text-subscript", {}, [this](bool on) {
        QTextCharFormat f;
        f.setVerticalAlignment(on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
        bicimUygula(f);
    });
    connect(ekle(bicim, QStringLiteral("yaziRengi"), t("Yazı Rengi..."), QStringLiteral("format-text-color")),
            &QAction::triggered, this, [this] {
                const QColor c = QColorDialog::getColor(aktif_->textColor(), this, t("Yazı Rengi"));
                // A cancelled dialog returns an invalid colour, and the text is left as it is.
                if (!c.isValid()) return;
                QTextCharFormat f;
                f.setForeground(c);
                bicimUygula(f);
            });
    connect(
        ekle(bicim, QStringLiteral("vurguRengi"), t("Vurgu Rengi..."), QStringLiteral("format-fill-color")),
        &QAction::triggered, this, [this] {
            const QColor c = QColorDialog::getColor(Qt::yellow, this, t("Vurgu Rengi"));
            if (!c.isValid()) return;
            QTextCharFormat f;
            f.setBackground(c);
            bicimUygula(f);
        });
    bicim->addSeparator();
    // The group is exclusive: checking one alignment clears the others, which bicimGoster relies
    // on.
    auto* hizalar = new QActionGroup(this);
    for (auto [ad, metin, simge, h] :
         {std::tuple{"sola", "Sola Hizala", "format-justify-left", Qt::AlignLeft | Qt::AlignAbsolute},
          {"ortala", "Ortala", "format-justify-center", Qt::Alignment(Qt::AlignHCenter)},
          {"saga", "Sağa Hizala", "format-justify-right", Qt::AlignRight | Qt::AlignAbsolute},
          {"iki", "İki Yana Yasla", "format-justify-fill", Qt::Alignment(Qt::AlignJustify)}}) {
        auto* a = ekle(bicim, QString::fromLatin1(ad), t(metin), QString::fromLatin1(simge));
        a->setCheckable(true);
        hizalar->addAction(a);
        // The alignment is copied into the lambda, since the loop variable is gone by the time the
        // action is used.
        connect(a, &QAction::triggered, this, [this, h = h] { hizala(h); });
    }
    bicim->addSeparator();
    connect(
        ekle(bicim, QStringLiteral("madde"), t("Madde İşaretleri"), QStringLiteral("format-list-unordered")),
        &QAction::triggered, this, [this] { liste(QTextListFormat::ListDisc); });
    connect(ekle(bicim, QStringLiteral("numara"), t("Numaralandırma"), QStringLiteral("format-list-ordered")),
            &QAction::triggered, this, [this] { liste(QTextListFormat::ListDecimal); });
    connect(ekle(bicim, QStringLiteral("girintiArtir"), t("Girintiyi Artır"),
                 QStringLiteral("format-indent-more")),
            &QAction::triggered, this, [this] {
                QTextCursor c = aktif_->textCursor();
                QTextBlockFormat bf = c.blockFormat();
                // Indent is counted in steps, not in points. The button for less indent stops at
                // step 0.
                bf.setIndent(bf.indent() + 1);
                c.setBlockFormat(bf);
            });
    connect(ekle(bicim, QStringLiteral("girintiAzalt"), t("Girintiyi Azalt"),
                 QStringLiteral("format-indent-less")),
            &QAction::triggered, this, [this] {
                QTextCursor c = aktif_->textCursor();
                QTextBlockFormat bf = c.blockFormat();
                bf.setIndent(std::max(0, bf.indent() - 1));
                c.setBlockFormat(bf);
            });
    connect(ekle(bicim, QStringLiteral("bicimiTemizle"), t("Biçimi Temizle"), QStringLiteral("edit-clear")),
            &QAction::triggered, this, [this] {
                QTextCursor c = aktif_->textCursor();
                // This replaces the format of the selection where bicimUygula merges into it, so
                // colours, fonts and links go together.
                c.setCharFormat(QTextCharFormat());
            });

    auto* tabloMenu = menu_->addMenu(t("&Tablo"));
    connect(ekle(tabloMenu, QStringLiteral("tabloYeni"), t("Tablo Ekle..."), QStringLiteral("insert-table")),
            &QAction::triggered, this, &MetinEditoru::tabloSor);
    tabloMenu->addSeparator();
    // Adds a command that works on the cell at the cursor. Table and cell are looked up when the
    // command runs, and outside a table it does nothing. With nested tables the innermost one is
    // meant.
    auto tabloEylemi = [this, tabloMenu](const char* ad, const char* metin, const char* simge,
                                         std::function<void(QTextTable*, const QTextTableCell&)> f) {
        connect(ekle(tabloMenu, QString::fromLatin1(ad), t(metin), QString::fromLatin1(simge)),
                &QAction::triggered, this, [this, f] {
                    if (QTextTable* tb = tablo()) f(tb, tb->cellAt(aktif_->textCursor()));
                });
    };
    // A table grows no larger than a page may hold.
    auto buyuyebilir = [](QTextTable* tb, bool satir) {
        // One row or column is added at a time, so the size must be strictly below the limit: 499
        // rows may grow to 500, and 500 rows may not grow.
        if (satir ? tb->rows() < MetinBelgesi::kMaxTabloSatiri
                  : tb->columns() < MetinBelgesi::kMaxTabloSutunu)
            return true;
        Dmo->ui().error(QStringLiteral("Tablo en çok %1 satır ve %2 sütun olabilir.")
                            .arg(MetinBelgesi::kMaxTabloSatiri)
                            .arg(MetinBelgesi::kMaxTabloSutunu));
        return false;
    };
    // Captured by value on purpose: buyuyebilir is a local of this method and would be gone when
    // the action is triggered.
    tabloEylemi("satirUste", "Üste Satır Ekle", "edit-table-insert-row-above",
                [=](QTextTable* tb, const QTextTableCell& h) {
                    if (buyuyebilir(tb, true)) tb->insertRows(h.row(), 1);
                });
    tabloEylemi("satirAlta", "Alta Satır Ekle", "edit-table-insert-row-below",
                [=](QTextTable* tb, const QTextTableCell& h) {
                    // The span counts so that the new row lands below a merged cell and not inside
                    // it: a cell starting at row 3 and spanning 2 rows inserts at row 5. At the
                    // last row the index equals the row count, which appends.
                    if (buyuyebilir(tb, true)) tb->insertRows(h.row() + h.rowSpan(), 1);
                });
    tabloEylemi("sutunSola", "Sola Sütun Ekle", "edit-table-insert-column-left",
                [=](QTextTable* tb, const QTextTableCell& h) {
                    if (buyuyebilir(tb, false)) tb->insertColumns(h.column(), 1);
                });
    tabloEylemi("sutunSaga", "Sağa Sütun Ekle", "edit-table-insert-column-right",
                [=](QTextTable* tb, const QTextTableCell& h) {
                    // As with rows, a cell at column 1 spanning 3 columns inserts at column 4,
                    // right of the whole merged cell.
                    if (buyuyebilir(tb, false)) tb->insertColumns(h.column() + h.columnSpan(), 1);
                });
    tabloEylemi("satirSil", "Satırı Sil", "edit-table-delete-row",
                [](QTextTable* tb, const QTextTableCell& h) { tb->removeRows(h.row(), 1); });
    tabloEylemi("sutunSil", "Sütunu Sil", "edit-table-delete-column",
                [](QTextTable* tb, const QTextTableCell& h) { tb->removeColumns(h.column(), 1); });
    tabloMenu->addSeparator();
    // Merging needs the selected cells rather than one cell, so it passes the cursor itself and
    // does not go through tabloEylemi. Without a selection of several cells nothing changes.
    connect(ekle(tabloMenu, QStringLiteral("birlestir"), t("Hücreleri Birleştir"),
                 QStringLiteral("edit-table-cell-merge")),
            &QAction::triggered, this, [this] {
                if (QTextTable* tb = tablo()) tb->mergeCells(aktif_->textCursor());
            });
    // Undoes a merge by shrinking the cell to a span of 1 by 1; a cell that was never merged has
    // nothing to split.
    tabloEylemi("bol", "Hücreyi Böl", "edit-table-cell-split",
                [](QTextTable* tb, const QTextTableCell& h) { tb->splitCell(h.row(), h.column(), 1, 1); });
    tabloEylemi("kenarlik", "Kenarlıkları Aç/Kapat", "format-border-set-all",
                [](QTextTable* tb, const QTextTableCell&) {
                    QTextTableFormat f = tb->format();
                    f.setBorder(f.border() > 0 ? 0 : 1);
                    tb->setFormat(f);
                });
    // Qt has no call to delete a table; removing its full row count takes the table out of the
    // document.
    tabloEylemi("tabloSil", "Tabloyu Sil", "edit-table-delete",
                [](QTextTable* tb, const QTextTableCell&) { tb->removeRows(0, tb->rows()); });

    auto* rapor = menu_->addMenu(t("&Raporlama"));
    connect(ekle(rapor, QStringLiteral("alanEkle"), t("Birleştirme Alanı Ekle..."),
                 QStringLiteral("insert-text")),
            &QAction::triggered, this, &MetinEditoru::alanIstendi);
    auto* adlar = ekle(rapor, QStringLiteral("alanAdlari"), t("Alan Adlarını Göster"),
                       QStringLiteral("view-list-text"));
    adlar->setCheckable(true);
    connect(adlar, &QAction::toggled, belge_, &MetinBelgesi::setAlanAdlariGoster);

    auto* ekstra = menu_->addMenu(t("E&kstralar"));
    connect(ekle(ekstra, QStringLiteral("kelimeSayisi"), t("Kelime Sayısı..."),
                 QStringLiteral("accessories-text-editor")),
            &QAction::triggered, this, &MetinEditoru::kelimeSayisi);

    auto* gorunum = menu_->addMenu(t("&Görünüm"));
    connect(ekle(gorunum, QStringLiteral("ustBilgi"), t("Üst Bilgi"), QStringLiteral("go-top")),
            &QAction::triggered, this, [this] {
                // Creating the header emits bolumlerDegisti, and bolumleriGuncelle then shows the
                // area. This has to come first, because a hidden widget cannot take the focus. The
                // footer command works the same way.
                belge_->ustBilgi(true);
                ust_->setFocus();
            });
    connect(ekle(gorunum, QStringLiteral("altBilgi"), t("Alt Bilgi"), QStringLiteral("go-bottom")),
            &QAction::triggered, this, [this] {
                belge_->altBilgi(true);
                alt_->setFocus();
            });
    connect(ekle(gorunum, QStringLiteral("ustBilgiKaldir"), t("Üst Bilgiyi Kaldır"),
                 QStringLiteral("edit-delete")),
            &QAction::triggered, this, [this] { belge_->ustBilgiyiKaldir(); });
    connect(ekle(gorunum, QStringLiteral("altBilgiKaldir"), t("Alt Bilgiyi Kaldır"),
                 QStringLiteral("edit-delete")),
            &QAction::triggered, this, [this] { belge_->altBilgiyiKaldir(); });
    // The menus that setSaltOkunur turns off as a whole. The file menu is left out, so printing
    // and preview stay usable on a read-only page and its permanently disabled commands are not
    // switched on by the loop there.
    duzenlemeMenuleri_ = {duzen, ekleMenu, bicim, tabloMenu, rapor, ekstra, gorunum};

    // toolbar
    auto aracaEkle = [this](QAction* a) {
        // A null aracOnce_ appends at the end. Otherwise each tool goes right before that action,
        // so the calls below give the order from left to right.
        arac_->insertAction(aracOnce_, a);
        if (auto* b = qobject_cast<QToolButton*>(arac_->widgetForAction(a)))
            b->setToolButtonStyle(Qt::ToolButtonIconOnly); // pictures only, the names in the tips
    };
    auto aracaKoy = [this](QWidget* w) { return arac_->insertWidget(aracOnce_, w); };
    aracaEkle(eylem(QStringLiteral("yazdir")));
    aracaEkle(eylem(QStringLiteral("onizle")));
    arac_->insertSeparator(aracOnce_);
    for (const char* ad : {"geriAl", "yinele", "kes", "kopyala", "yapistir", "bul"})
        aracaEkle(eylem(QString::fromLatin1(ad)));
    arac_->insertSeparator(aracOnce_);
    yaziTipiKutusu_ = new QFontComboBox(arac_);
    yaziTipiKutusu_->setMaximumWidth(170);
    aracaKoy(yaziTipiKutusu_);
    // textActivated reports a choice by the user, not the setCurrentFont call in bicimGoster, so
    // showing a format does not apply it again.
    connect(yaziTipiKutusu_, &QFontComboBox::textActivated, this, [this](const QString& aile) {
        QTextCharFormat f;
        f.setFontFamilies({aile});
        bicimUygula(f);
    });
    boyutKutusu_ = new QComboBox(arac_);
    // Sizes outside the list can be typed, such as 10.5.
    boyutKutusu_->setEditable(true);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36, 48, 72})
        boyutKutusu_->addItem(QString::number(s));
    boyutKutusu_->setMaximumWidth(60);
    aracaKoy(boyutKutusu_);
    connect(boyutKutusu_, &QComboBox::textActivated, this, [this](const QString& s) {
        const double p = s.toDouble();
        // Text that is no number converts to 0 and is dropped here, as is a negative size.
        if (p <= 0) return;
        QTextCharFormat f;
        f.setFontPointSize(p);
        bicimUygula(f);
    });
    for (const char* ad : {"kalin", "italik", "altiCizili"})
        aracaEkle(eylem(QString::fromLatin1(ad)));
    aracaEkle(eylem(QStringLiteral("yaziRengi")));
    arac_->insertSeparator(aracOnce_);
    for (const char* ad : {"sola", "ortala", "saga", "iki", "madde", "numara"})
        aracaEkle(eylem(QString::fromLatin1(ad)));
    arac_->insertSeparator(aracOnce_);
    for (const char* ad : {"tabloEkle", "resim", "tarih", "alanEkle"})
        aracaEkle(eylem(QString::fromLatin1(ad)));
    auto* kopruDugmesi = new QToolButton(arac_);
    kopruDugmesi->setDefaultAction(kopru_);
    // Set after the default action, which copies its own text with the dots onto the button.
    kopruDugmesi->setText(t("Köprü"));
    kopruDugmesi->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The action that the toolbar made for the button is what gets kept: a widget inside a toolbar
    // is shown and hidden through that action, not through its own visibility.
    kopruDugmesi_ = aracaKoy(kopruDugmesi);

    // popup menu of the page
    auto* acilir = new QMenu(this);
    // These are the menus' own actions, so a right click offers the same commands in the same
    // state.
    for (const char* ad : {"kes", "kopyala", "yapistir"})
        acilir->addAction(eylem(QString::fromLatin1(ad)));
    acilir->addSeparator();
    for (const char* ad : {"yaziTipi", "paragraf"})
        acilir->addAction(eylem(QString::fromLatin1(ad)));
    acilir->addSeparator();
    for (const char* ad : {"resim", "tabloEkle", "satirAlta", "sutunSaga", "birlestir", "bol"})
        acilir->addAction(eylem(QString::fromLatin1(ad)));
    acilir->addSeparator();
    acilir->addAction(kopru_);
    // One menu serves the three areas; contextMenuEvent opens it at the mouse position.
    for (auto* alan : {ust_, govde_, alt_})
        alan->acilirMenu_ = acilir;
}

// The menu entry and the toolbar button are hidden separately, because the button sits in the
// toolbar behind an action of its own.
void MetinEditoru::setKopruGorunur(bool gorunur)
{
    kopru_->setVisible(gorunur);
    kopruDugmesi_->setVisible(gorunur);
}

// Loads a page and shows it from the top. A failed load is reported and remembered in okunamadi_,
// and the editor still goes on to display what belge_ then holds, so that no area keeps the
// previous text.
bool MetinEditoru::yukle(const QString& icerik)
{
    okunamadi_ = !belge_->yukle(icerik);
    if (okunamadi_)
        Dmo->ui().error(QStringLiteral("Dokumandaki Metin Okunamadı (%1).").arg(belge_->okumaHatasi()));
    govde_->setDocument(belge_->govde());
    bolumleriGuncelle();
    QTextCursor c(belge_->govde());
    govde_->setTextCursor(c);
    // The previous page may have been left in its header or footer; commands start again in the
    // body.
    aktif_ = govde_;
    kaydirma_->verticalScrollBar()->setValue(0);
    return !okunamadi_;
}

// Matches the areas to the parts the page has now. It runs at start, after a load and whenever a
// header or footer is created or removed. Asking without an argument creates nothing.
void MetinEditoru::bolumleriGuncelle()
{
    if (auto* u = belge_->ustBilgi()) {
        // Setting a document again would throw away the cursor position, so an unchanged one is
        // left in place.
        if (ust_->document() != u) ust_->setDocument(u);
        ust_->show();
    } else {
        ust_->hide();
        ust_->setDocument(bosUst_);
        // Without this, commands would go on editing the hidden area's empty document, where
        // nobody sees the result.
        if (aktif_ == ust_) aktif_ = govde_;
    }
    if (auto* a = belge_->altBilgi()) {
        if (alt_->document() != a) alt_->setDocument(a);
        alt_->show();
    } else {
        alt_->hide();
        alt_->setDocument(bosAlt_);
        if (aktif_ == alt_) aktif_ = govde_;
    }
    // The areas may have just received another document, so the read-only state and the height are
    // applied anew.
    for (auto* alan : {ust_, govde_, alt_}) {
        alan->setReadOnly(saltOkunur_);
        alan->yuksekligiAyarla();
    }
    kagit_->adjustSize();
}

// Turns the millimetres of the page layout into pixels. At 3.78 pixels per mm and a zoom of 1, A4
// becomes 793 wide (210 × 3.78) and its body with margins of 25 at least 933 high (247 × 3.78).
// Call it after any change of belge_->sayfa or zoom_.
void MetinEditoru::sayfaBoyutunuUygula()
{
    const double px = MetinBelgesi::mmPiksel(this) * zoom_;
    const auto& s = belge_->sayfa;
    kagit_->setFixedWidth(int(s.genislik * px));
    // Top and bottom use the distance of header and footer from the paper's edge, not the page
    // margins, because those two areas are the first and last things on the sheet.
    kagit_->layout()->setContentsMargins(int(s.sol * px), int(s.ustBilgi * px), int(s.sag * px),
                                         int(s.altBilgi * px));
    // One page's worth of body is the minimum. Longer text extends the same sheet instead of
    // starting a second one.
    govde_->setAsgariYukseklik(int((s.yukseklik - s.ust - s.alt) * px));
    // Header and footer get 60 percent of the room between their edge distance and the margin:
    // with 25 and 10 mm at 3.78 pixels per mm that is 34 pixels.
    ust_->setAsgariYukseklik(int((s.ust - s.ustBilgi) * px * 0.6));
    alt_->setAsgariYukseklik(int((s.alt - s.altBilgi) * px * 0.6));
    kagit_->adjustSize();
}

// Switches between editing and reading. The state is stored because bolumleriGuncelle applies it
// again when an area changes its document.
void MetinEditoru::setSaltOkunur(bool salt)
{
    saltOkunur_ = salt;
    for (auto* alan : {ust_, govde_, alt_}) {
        alan->setReadOnly(salt);
        // setReadOnly chooses interaction flags of its own, so this line must follow it to add
        // selecting by keyboard.
        alan->setTextInteractionFlags(salt ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                           : Qt::TextEditorInteraction);
    }
    for (auto* m : duzenlemeMenuleri_)
        m->setEnabled(!salt);
    // Turning off a menu does not reach the toolbar, which follows the actions, so they are
    // switched one by one as well. None of these menus holds a command that has to stay disabled,
    // so switching all of them back on is correct.
    for (auto* m : duzenlemeMenuleri_)
        for (auto* a : m->actions())
            a->setEnabled(!salt);
    // These two live in the file menu, which the loops above do not touch.
    eylem(QStringLiteral("disaAktar"))->setEnabled(!salt);
    eylem(QStringLiteral("sayfaYapisi"))->setEnabled(!salt);
    kopru_->setEnabled(!salt);
    if (salt) { // copying stays possible
        // Must come after the loops, which have just turned these off. Their own menu stays
        // disabled, so they are reached by toolbar, popup or shortcut.
        eylem(QStringLiteral("kopyala"))->setEnabled(true);
        eylem(QStringLiteral("bul"))->setEnabled(true);
        eylem(QStringLiteral("sonrakiniBul"))->setEnabled(true);
    }
    yaziTipiKutusu_->setEnabled(!salt);
    boyutKutusu_->setEnabled(!salt);
}

// The buttons are refreshed at once, because focus can change without any cursor move to trigger
// it.
void MetinEditoru::aktifOl(SayfaAlani* alan)
{
    aktif_ = alan;
    bicimGoster();
}

// Scrolls to the text cursor and writes the status line. The areas do not scroll themselves, so
// the cursor's rectangle is first mapped into the paper's coordinates, which the scroll area
// expects.
void MetinEditoru::imleciGoster()
{
    const QRect r = aktif_->cursorRect();
    const QPoint p = aktif_->viewport()->mapTo(kagit_, r.center());
    kaydirma_->ensureVisible(p.x(), p.y(), 20, r.height() + 20);
    // An estimate from the cursor's height on the endless sheet, not a real page layout. With a
    // page body of 933 pixels, a cursor at 400 is on page 1 and one at 1000 on page 2. The lower
    // bound of 1.0 avoids a division by zero. Header and footer show 1.
    const int sayfa =
        aktif_ == govde_
            ? int(p.y() / std::max(1.0, (belge_->sayfa.yukseklik - belge_->sayfa.ust - belge_->sayfa.alt) *
                                            MetinBelgesi::mmPiksel(this) * zoom_)) +
                  1
            : 1;
    const QString bolum = aktif_ == ust_ ? t("Üst Bilgi") : aktif_ == alt_ ? t("Alt Bilgi") : t("Metin");
    // Qt counts blocks and positions from 0, hence the + 1 on both. A block is a paragraph, so one
    // that wraps over several lines has a single number.
    durum_->setText(t("%1  |  Sayfa %2  |  Satır %3  Sütun %4")
                        .arg(bolum)
                        .arg(sayfa)
                        .arg(aktif_->textCursor().blockNumber() + 1)
                        .arg(aktif_->textCursor().positionInBlock() + 1));
}

// Merges the properties set in `f` into the selection, or into the word at the cursor when nothing
// is selected. The word is selected in a copy of the cursor, so the user sees no selection appear.
void MetinEditoru::bicimUygula(const QTextCharFormat& f)
{
    QTextCursor c = aktif_->textCursor();
    if (!c.hasSelection()) c.select(QTextCursor::WordUnderCursor);
    c.mergeCharFormat(f);
    // Also changes the format for the text typed next, which matters where there is no word at the
    // cursor.
    aktif_->mergeCurrentCharFormat(f);
}

// Brings buttons and boxes in line with the text at the cursor. It may set them freely, because
// their handlers listen to signals that only a user's action sends.
void MetinEditoru::bicimGoster()
{
    const QTextCharFormat f = aktif_->currentCharFormat();
    // Any weight from bold upwards counts as bold; a semi-bold font does not.
    eylem(QStringLiteral("kalin"))->setChecked(f.fontWeight() >= QFont::Bold);
    eylem(QStringLiteral("italik"))->setChecked(f.fontItalic());
    eylem(QStringLiteral("altiCizili"))->setChecked(f.fontUnderline());
    eylem(QStringLiteral("ustuCizili"))->setChecked(f.fontStrikeOut());
    const QFont font = f.font();
    yaziTipiKutusu_->setCurrentFont(font);
    // A font sized in pixels reports a point size of -1; the box then shows 11.
    boyutKutusu_->setEditText(QString::number(font.pointSizeF() > 0 ? font.pointSizeF() : 11));
    const Qt::Alignment a = aktif_->alignment();
    // Checking one alignment unchecks the others through their group. Text with none of the three
    // flags counts as left-aligned.
    if (a & Qt::AlignHCenter)
        eylem(QStringLiteral("ortala"))->setChecked(true);
    else if (a & Qt::AlignRight)
        eylem(QStringLiteral("saga"))->setChecked(true);
    else if (a & Qt::AlignJustify)
        eylem(QStringLiteral("iki"))->setChecked(true);
    else
        eylem(QStringLiteral("sola"))->setChecked(true);
}

void MetinEditoru::hizala(Qt::Alignment a)
{
    aktif_->setAlignment(a);
}

// Works as a switch: choosing the style the paragraph already has takes it out of the list, any
// other case makes a new list.
void MetinEditoru::liste(QTextListFormat::Style stil)
{
    QTextCursor c = aktif_->textCursor();
    if (QTextList* l = c.currentList(); l && l->format().style() == stil) {
        l->remove(c.block());
        QTextBlockFormat bf = c.blockFormat();
        // Removing a paragraph from a list leaves the list's indent on it, so it is set back to
        // the margin.
        bf.setIndent(0);
        c.setBlockFormat(bf);
        return;
    }
    QTextListFormat lf;
    lf.setStyle(stil);
    // The list sits one step deeper than the paragraph did: from indent 0 the items go to 1.
    lf.setIndent(c.blockFormat().indent() + 1);
    c.createList(lf);
}

// The innermost table around the cursor, or null outside any; callers test for that.
QTextTable* MetinEditoru::tablo() const
{
    return aktif_->textCursor().currentTable();
}

void MetinEditoru::tabloEkle(int satir, int sutun)
{
    QTextTableFormat f;
    f.setBorder(1);
    f.setBorderBrush(QBrush(QColor(0x40, 0x40, 0x40)));
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setCellPadding(4);
    f.setCellSpacing(0);
    f.setBorderCollapse(true);
    // The table fills the width available to it and follows when the page layout changes.
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextCursor imlec = aktif_->textCursor();
    // Depth is that of the cursor before inserting: at four tables deep a fifth is allowed, at
    // five nothing is inserted.
    if (MetinBelgesi::tabloDerinligi(imlec) >= MetinBelgesi::kMaxTabloDerinligi) {
        Dmo->ui().error(
            QStringLiteral("Tablolar en çok %1 kat iç içe olabilir.").arg(MetinBelgesi::kMaxTabloDerinligi));
        return;
    }
    // Sizes outside the bounds are pulled in, not refused: 0 rows become 1 and 900 become 500. The
    // boxes in tabloSor have the same limits, so this matters to other callers.
    imlec.insertTable(std::clamp(satir, 1, MetinBelgesi::kMaxTabloSatiri),
                      std::clamp(sutun, 1, MetinBelgesi::kMaxTabloSutunu), f);
}

void MetinEditoru::tabloSor()
{
    QDialog d(this);
    d.setWindowTitle(t("Tablo Ekle"));
    auto* form = new QFormLayout(&d);
    auto* satir = new QSpinBox(&d);
    satir->setRange(1, MetinBelgesi::kMaxTabloSatiri);
    satir->setValue(3);
    auto* sutun = new QSpinBox(&d);
    sutun->setRange(1, MetinBelgesi::kMaxTabloSutunu);
    sutun->setValue(3);
    form->addRow(t("Satır Sayısı:"), satir);
    form->addRow(t("Sütun Sayısı:"), sutun);
    if (onaylandi(d, form)) tabloEkle(satir->value(), sutun->value());
}

// Stores a picture file with the page and places it at the cursor. A file that cannot be opened or
// is no readable picture is skipped without a message.
void MetinEditoru::resimDosyasiEkle(const QString& dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray veri = f.readAll();
    const QImage im = QImage::fromData(veri);
    if (im.isNull()) return;
    // Named after the file's content like a pasted picture, so the same file added twice gets one
    // name. The bytes are kept as they are in the file, so its suffix is kept too.
    const QString ad =
        QStringLiteral("resim-") +
        QString::fromLatin1(QCryptographicHash::hash(veri, QCryptographicHash::Sha1).toHex().left(12)) +
        QLatin1Char('.') + QFileInfo(dosya).suffix().toLower();
    // As with pasting, the bytes are handed over before the object that refers to them by name.
    belge_->resimEkle(ad, veri);
    // A picture wider than the text is shown at the text's width.
    const double genislik =
        (belge_->sayfa.genislik - belge_->sayfa.sol - belge_->sayfa.sag) * MetinBelgesi::mmPiksel(this);
    QSizeF boyut(im.size());
    // Height shrinks in step. On A4 with margins of 25 and 20 the text is 165 mm wide, about 623.7
    // pixels at 3.78 per mm, so a picture of 1200 × 800 is shown at 623.7 × 415.8. Smaller
    // pictures are not enlarged. The zoom is left out because this size is stored in the document.
    if (boyut.width() > genislik) boyut = boyut * (genislik / boyut.width());
    QTextCursor c = aktif_->textCursor();
    MetinBelgesi::resimYerlestir(c, ad, boyut);
}

void MetinEditoru::resimSec()
{
    const QString dosya = QFileDialog::getOpenFileName(
        this, t("Resim Ekle"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        t("Resimler (*.png *.jpg *.jpeg *.bmp *.gif)"));
    if (!dosya.isEmpty()) resimDosyasiEkle(dosya);
}

void MetinEditoru::alanEkle(const QString& sutun)
{
    QTextCursor c = aktif_->textCursor();
    MetinBelgesi::alanYerlestir(c, sutun);
}

// Turns the selection into a link, or inserts the target itself as linked text when nothing is
// selected.
void MetinEditoru::baglantiEkle(const QString& hedef)
{
    QTextCursor c = aktif_->textCursor();
    QTextCharFormat f = c.charFormat();
    f.setAnchor(true);
    f.setAnchorHref(hedef);
    // This mark is what makes SayfaAlani emit baglantiTiklandi on a click; an address without it
    // is not passed on.
    f.setProperty(kBaglanti, true);
    f.setForeground(QColor(0, 0, 230));
    f.setFontUnderline(true);
    f.setUnderlineColor(QColor(0, 0, 230));
    if (c.hasSelection()) {
        c.mergeCharFormat(f);
    } else {
        c.insertText(hedef, f);
        // Text typed after the link would inherit its format and become part of it. The link's
        // properties are taken off a copy, while font and size carry on.
        QTextCharFormat duz = f;
        duz.setAnchor(false);
        duz.setAnchorHref({});
        duz.clearProperty(kBaglanti);
        duz.clearForeground();
        duz.setFontUnderline(false);
        aktif_->setCurrentCharFormat(duz);
    }
}

void MetinEditoru::yerImi()
{
    bool ok = false;
    const QString ad =
        QInputDialog::getText(this, t("Yer İmi"), t("Yer İminin Adı:"), QLineEdit::Normal, {}, &ok);
    // A cancelled dialog or a name of blanks leaves the text unchanged.
    if (!ok || ad.trimmed().isEmpty()) return;
    QTextCursor c = aktif_->textCursor();
    if (!c.hasSelection()) c.select(QTextCursor::WordUnderCursor);
    QTextCharFormat f;
    f.setAnchor(true);
    // An anchor with a name is a destination, not a link: a click on text with the href "#" plus
    // this name scrolls here.
    f.setAnchorNames({ad.trimmed()});
    f.setBackground(QColor(0xd8, 0xf0, 0xd0));
    f.setFontUnderline(true);
    c.mergeCharFormat(f);
}

void MetinEditoru::webKoprusu()
{
    bool ok = false;
    const QString adres = QInputDialog::getText(this, t("Web Köprüsü"), t("Adres:"), QLineEdit::Normal,
                                                QStringLiteral("https://"), &ok);
    if (!ok || adres.trimmed().isEmpty()) return;
    QTextCursor c = aktif_->textCursor();
    // The format starts empty and lacks kBaglanti, so a click on the address is not emitted as
    // baglantiTiklandi.
    QTextCharFormat f;
    f.setAnchor(true);
    f.setAnchorHref(adres.trimmed());
    f.setForeground(QColor(0, 0, 230));
    f.setFontUnderline(true);
    if (c.hasSelection())
        c.mergeCharFormat(f);
    else
        c.insertText(adres.trimmed(), f);
}

void MetinEditoru::yaziTipi()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, aktif_->currentFont(), this, t("Yazı Tipi"));
    if (!ok) return;
    QTextCharFormat cf;
    // Taking over the whole font sets its properties together, so a selection of mixed sizes and
    // weights becomes uniform.
    cf.setFont(f);
    bicimUygula(cf);
}

void MetinEditoru::paragraf()
{
    QTextCursor c = aktif_->textCursor();
    // The dialog starts from the current format and changes only its own fields, so alignment or a
    // page break on the paragraph survives.
    QTextBlockFormat bf = c.blockFormat();
    QDialog d(this);
    d.setWindowTitle(t("Paragraf"));
    auto* form = new QFormLayout(&d);
    auto kutu = [&d](double v) { return olcuKutusu(&d, v, 500, QStringLiteral(" pt")); };
    auto* sol = kutu(bf.leftMargin());
    auto* sag = kutu(bf.rightMargin());
    auto* ilk = kutu(bf.textIndent());
    auto* once = kutu(bf.topMargin());
    auto* sonra = kutu(bf.bottomMargin());
    auto* aralik = new QComboBox(&d);
    aralik->addItems({t("Tek"), t("1,5 Satır"), t("Çift")});
    // Only proportional spacing is a percentage; fixed or minimum heights are shown as single
    // spacing.
    const double yuzde = bf.lineHeightType() == QTextBlockFormat::ProportionalHeight ? bf.lineHeight() : 100;
    // Spacing between the choices goes to the lower one: 180 percent shows as 1,5 lines.
    aralik->setCurrentIndex(yuzde >= 200 ? 2 : yuzde >= 150 ? 1 : 0);
    form->addRow(t("Sol Girinti:"), sol);
    form->addRow(t("Sağ Girinti:"), sag);
    form->addRow(t("İlk Satır:"), ilk);
    form->addRow(t("Önce:"), once);
    form->addRow(t("Sonra:"), sonra);
    form->addRow(t("Satır Aralığı:"), aralik);
    if (!onaylandi(d, form)) return;
    bf.setLeftMargin(sol->value());
    bf.setRightMargin(sag->value());
    bf.setTextIndent(ilk->value());
    bf.setTopMargin(once->value());
    bf.setBottomMargin(sonra->value());
    // The list is in the same order as the entries of the box: 100, 150 and 200 percent.
    bf.setLineHeight(QList<double>{100, 150, 200}.at(aralik->currentIndex()),
                     QTextBlockFormat::ProportionalHeight);
    c.setBlockFormat(bf);
}

// Edits the page layout in millimetres. The fields are gathered into a new Sayfa and checked as a
// whole before the page takes any of them.
void MetinEditoru::sayfaYapisi()
{
    auto& s = belge_->sayfa;
    QDialog d(this);
    d.setWindowTitle(t("Sayfa Yapısı"));
    auto* form = new QFormLayout(&d);
    auto* kagit = new QComboBox(&d);
    kagit->addItems(
        {QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("A3"), QStringLiteral("Letter")});
    // Upright sizes in the order of the box's entries; the chosen index picks from this list again
    // below.
    const QList<QSizeF> boyutlar{{210, 297}, {148, 210}, {297, 420}, {215.9, 279.4}};
    // Sorted to short side by long side, so that A4 lying on its side, 297 × 210, is still
    // recognised as A4.
    const QSizeF simdiki(std::min(s.genislik, s.yukseklik), std::max(s.genislik, s.yukseklik));
    // The short side alone tells the four sizes apart, with half a millimetre of tolerance. If
    // none matches, the first entry stays selected.
    for (int i = 0; i < boyutlar.size(); ++i)
        if (std::abs(boyutlar[i].width() - simdiki.width()) < 0.5) kagit->setCurrentIndex(i);
    auto* yon = new QComboBox(&d);
    yon->addItems({t("Dikey"), t("Yatay")});
    yon->setCurrentIndex(s.genislik > s.yukseklik ? 1 : 0);
    auto kutu = [&d](double v) { return olcuKutusu(&d, v, 100, QStringLiteral(" mm")); };
    auto* sol = kutu(s.sol);
    auto* sag = kutu(s.sag);
    auto* ust = kutu(s.ust);
    auto* alt = kutu(s.alt);
    auto* ustB = kutu(s.ustBilgi);
    auto* altB = kutu(s.altBilgi);
    auto* ayna = new QCheckBox(t("Aynalı Kenar Boşlukları"), &d);
    ayna->setChecked(s.ayna);
    form->addRow(t("Kağıt:"), kagit);
    form->addRow(t("Yön:"), yon);
    form->addRow(t("Sol Kenar:"), sol);
    form->addRow(t("Sağ Kenar:"), sag);
    form->addRow(t("Üst Kenar:"), ust);
    form->addRow(t("Alt Kenar:"), alt);
    form->addRow(t("Üst Bilgi Uzaklığı:"), ustB);
    form->addRow(t("Alt Bilgi Uzaklığı:"), altB);
    form->addRow(ayna);
    if (!onaylandi(d, form)) return;
    QSizeF boyut = boyutlar.at(kagit->currentIndex());
    if (yon->currentIndex() == 1) boyut.transpose();
    // The values are matched by position, so their order must follow the fields of Sayfa; a swap
    // would compile and exchange margins.
    const MetinBelgesi::Sayfa yeni{boyut.width(), boyut.height(), sol->value(),
                                   sag->value(),  ust->value(),   alt->value(),
                                   ustB->value(), altB->value(),  ayna->isChecked()};
    QString neden;
    // Checked before anything is assigned, so a refused layout leaves the page as it was. A5 lying
    // down is 148 mm high; margins of 70 above and below leave 8 mm of body, under the 20 of
    // kMinGovde.
    if (!MetinBelgesi::sayfaUygun(yeni, &neden)) {
        Dmo->ui().error(QStringLiteral("Sayfa yapısı uygulanamadı: %1.").arg(neden));
        return;
    }
    s.genislik = boyut.width();
    s.yukseklik = boyut.height();
    s.sol = sol->value();
    s.sag = sag->value();
    s.ust = ust->value();
    s.alt = alt->value();
    s.ustBilgi = ustB->value();
    s.altBilgi = altB->value();
    s.ayna = ayna->isChecked();
    // The layout is not part of any text document, so changing it marks nothing as modified; the
    // body is marked by hand instead.
    belge_->govde()->setModified(true);
    sayfaBoyutunuUygula();
}

// Selects the next match in the active area and returns whether there is one. The other two areas
// are not searched. An empty text is refused and does not replace the remembered one.
bool MetinEditoru::bul(const QString& aranan, bool buyukKucuk, bool tamKelime)
{
    if (aranan.isEmpty()) return false;
    sonAranan_ = aranan;
    QTextDocument::FindFlags bayrak;
    if (buyukKucuk) bayrak |= QTextDocument::FindCaseSensitively;
    if (tamKelime) bayrak |= QTextDocument::FindWholeWords;
    // The search starts behind the current selection, so repeated calls step from match to match.
    QTextCursor c = aktif_->document()->find(aranan, aktif_->textCursor(), bayrak);
    if (c.isNull()) c = aktif_->document()->find(aranan, 0, bayrak); // from the top again
    if (c.isNull()) return false;
    aktif_->setTextCursor(c);
    return true;
}

// Replaces the matches in the active area, from its beginning whatever the cursor position, and
// returns their number.
int MetinEditoru::tumunuDegistir(const QString& aranan, const QString& yeni, bool buyukKucuk, bool tamKelime)
{
    if (aranan.isEmpty()) return 0;
    QTextDocument::FindFlags bayrak;
    if (buyukKucuk) bayrak |= QTextDocument::FindCaseSensitively;
    if (tamKelime) bayrak |= QTextDocument::FindWholeWords;
    int sayi = 0;
    QTextCursor duzen(aktif_->document());
    // The edit block gathers the replacements into one undo step. It applies to the document, so
    // edits made through the other cursor below are included.
    duzen.beginEditBlock();
    QTextCursor c = aktif_->document()->find(aranan, 0, bayrak);
    while (!c.isNull()) {
        c.insertText(yeni);
        ++sayi;
        // After the insertion the cursor stands behind the new text and the search goes on from
        // there. Replacing "a" with "aa" therefore ends, instead of finding its own result again.
        c = aktif_->document()->find(aranan, c, bayrak);
    }
    duzen.endEditBlock();
    return sayi;
}

// One dialog for searching and replacing. Its handlers hold references to the local variables
// here, which works because exec() keeps this method running until the dialog closes.
void MetinEditoru::bulDegistir(bool degistir)
{
    QDialog d(this);
    d.setWindowTitle(degistir ? t("Bul ve Değiştir") : t("Bul"));
    auto* form = new QFormLayout(&d);
    // The selected text is offered first, then the text searched last.
    auto* aranan = new QLineEdit(
        aktif_->textCursor().selectedText().isEmpty() ? sonAranan_ : aktif_->textCursor().selectedText(), &d);
    auto* yeni = new QLineEdit(&d);
    auto* buyuk = new QCheckBox(t("Büyük/Küçük Harf Duyarlı"), &d);
    auto* kelime = new QCheckBox(t("Yalnız Tam Kelime"), &d);
    form->addRow(t("Aranan:"), aranan);
    if (degistir) form->addRow(t("Yeni Değer:"), yeni);
    form->addRow(buyuk);
    form->addRow(kelime);
    auto* sonuc = new QLabel(&d);
    form->addRow(sonuc);
    auto* dugmeler = new QHBoxLayout;
    auto* sonraki = new QPushButton(t("Sonrakini Bul"), &d);
    sonraki->setDefault(true);
    dugmeler->addWidget(sonraki);
    connect(sonraki, &QPushButton::clicked, &d, [&] {
        sonuc->setText(bul(aranan->text(), buyuk->isChecked(), kelime->isChecked())
                           ? QString()
                           : t("Aranan Metin Bulunamadı..."));
    });
    if (degistir) {
        auto* bir = new QPushButton(t("Değiştir"), &d);
        auto* tum = new QPushButton(t("Tümünü Değiştir"), &d);
        dugmeler->addWidget(bir);
        dugmeler->addWidget(tum);
        connect(bir, &QPushButton::clicked, &d, [&] {
            QTextCursor c = aktif_->textCursor();
            // The selection is replaced only if it is the searched text, compared with or without
            // case as chosen. A first click thus just finds a match and the next one replaces it
            // and moves on; an unrelated selection is not overwritten.
            if (c.hasSelection() &&
                (buyuk->isChecked() ? c.selectedText() == aranan->text()
                                    : c.selectedText().compare(aranan->text(), Qt::CaseInsensitive) == 0))
                c.insertText(yeni->text());
            bul(aranan->text(), buyuk->isChecked(), kelime->isChecked());
        });
        connect(tum, &QPushButton::clicked, &d, [&] {
            const int n =
                tumunuDegistir(aranan->text(), yeni->text(), buyuk->isChecked(), kelime->isChecked());
            sonuc->setText(t("%1 Yerde Değiştirildi.").arg(n));
        });
    }
    auto* kapat = new QPushButton(t("Kapat"), &d);
    dugmeler->addWidget(kapat);
    connect(kapat, &QPushButton::clicked, &d, &QDialog::reject);
    form->addRow(dugmeler);
    d.exec();
}

void MetinEditoru::kelimeSayisi()
{
    // Words and characters are counted on the plain text of the saved content.
    const QString metin = duzMetin(belge_->kaydet());
    // Empty parts are skipped, so blanks at the ends or in a row add nothing: " iki  kelime "
    // counts 2. The character count below does include blanks.
    const int kelime =
        int(metin.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
    QDialog d(this);
    d.setWindowTitle(t("Kelime Sayısı"));
    auto* form = new QFormLayout(&d);
    form->addRow(t("Sayfa:"), new QLabel(QString::number(belge_->sayfaSayisi()), &d));
    form->addRow(t("Kelime:"), new QLabel(QString::number(kelime), &d));
    form->addRow(t("Karakter:"), new QLabel(QString::number(metin.size()), &d));
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok, &d);
    b->button(QDialogButtonBox::Ok)->setText(t("Tamam"));
    form->addRow(b);
    connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    d.exec();
}

void MetinEditoru::yazdir()
{
    // The gate is optional: with none set, printing goes ahead. It is asked before the dialog, so
    // a refusal shows no dialog.
    if (yazdirmaOnayi && !yazdirmaOnayi()) return;
    QPrinter yazici(QPrinter::HighResolution);
    // The margins come from the page's own layout, so the printer must offer the full sheet and
    // not subtract margins again.
    yazici.setFullPage(true);
    // Set before the dialog opens, so that it starts with the page's paper.
    yazici.setPageSize(
        QPageSize(QSizeF(belge_->sayfa.genislik, belge_->sayfa.yukseklik), QPageSize::Millimeter));
    QPrintDialog d(&yazici, this);
    d.setWindowTitle(t("Yazdır"));
    if (d.exec() != QDialog::Accepted) return;
    belge_->yazdir(&yazici);
}

// Shows the pages and allows printing from there. The callback refers to izinVerildi, a local
// variable, so it must not be called once this method has returned.
void MetinEditoru::onizle()
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setFullPage(true);
    yazici.setPageSize(
        QPageSize(QSizeF(belge_->sayfa.genislik, belge_->sayfa.yukseklik), QPageSize::Millimeter));
    // Printing from the preview passes the gate as well; the preview itself shows the pages.
    bool izinVerildi = false;
    kivra::widgets::showPagePreview(
        &yazici, this,
        [this, &izinVerildi](QPrinter* p) {
            // A native printer that is already active is treated as real printing, and the gate is
            // asked then. A yes is remembered, so further runs from the same preview do not ask
            // again; a no aborts the job before a page is drawn.
            if (p->outputFormat() == QPrinter::NativeFormat && p->printerState() == QPrinter::Active &&
                !izinVerildi) {
                if (yazdirmaOnayi && !yazdirmaOnayi()) {
                    p->abort();
                    return;
                }
                izinVerildi = true;
            }
            belge_->yazdir(p);
        },
        {}, t("Baskı Önizleme"));
}

// Writes the page to a PDF without asking yazdirmaOnayi; disaAktar asks before it calls this. At
// 300 dpi an A4 page is about 2480 dots wide (210 / 25.4 × 300).
bool MetinEditoru::pdfeAktar(const QString& dosya)
{
    QPdfWriter pdf(dosya);
    pdf.setResolution(300);
    pdf.setPageSize(
        QPageSize(QSizeF(belge_->sayfa.genislik, belge_->sayfa.yukseklik), QPageSize::Millimeter));
    // No margins on the writer, for the same reason as the full page in yazdir: the layout brings
    // its own.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    belge_->yazdir(&pdf);
    return QFileInfo::exists(dosya);
}

// The suffix of the chosen file name decides the format, not the filter picked in the dialog.
void MetinEditoru::disaAktar()
{
    QString secilen;
    const QString dosya = QFileDialog::getSaveFileName(
        this, t("Dışa Aktar"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        t("PDF Dosyası (*.pdf);;OpenDocument Metni (*.odt);;HTML Dosyası (*.html);;Düz Metin (*.txt)"),
        &secilen);
    if (dosya.isEmpty()) return;
    const QString uzanti = QFileInfo(dosya).suffix().toLower();
    if (uzanti == QLatin1String("pdf")) {
        // A PDF counts as a printout, so it passes the same gate as printing. The other formats do
        // not ask.
        if (yazdirmaOnayi && !yazdirmaOnayi()) return;
        pdfeAktar(dosya);
        return;
    }
    if (uzanti == QLatin1String("txt")) {
        QFile f(dosya);
        // Plain text is taken from the saved content, as in kelimeSayisi.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(duzMetin(belge_->kaydet()).toUtf8());
        return;
    }
    // "odf" is the writer's name for the format of .odt files. Any other suffix, or none, is
    // written as HTML. Both formats receive the body alone, without header and footer.
    QTextDocumentWriter w(dosya, uzanti == QLatin1String("odt") ? QByteArray("odf") : QByteArray("html"));
    w.write(belge_->govde());
}
