/*
 * Shows a flow chart stored in a document record and lets it be designed, linked to other
 * documents, printed and exchanged with files. The window's own view is read-only: design happens
 * in a separate dialog on a copy, which replaces the chart when accepted. icerikYukle and icerik()
 * are counterparts that move chart, background and page settings between the record and the
 * window. saltOkunurYap switches the commands by mode, and several handlers check those enabled
 * states again before they act.
 */
#include "AkisPenceresi.h"

#include "platform/diagram/DiagramEditor.h"
#include "platform/diagram/PageSetupDialog.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

using namespace kivra::diagram;

namespace
{
// Zoom limits in percent, tested before a step of 10: from 480 one step still reaches 490, and the
// next click only disables the command.
constexpr int kEnBuyuk = 490;
constexpr int kEnKucuk = 20;
} // namespace

AkisPenceresi::AkisPenceresi(int formKodu, QWidget* parent)
    : IcerikEditoru(formKodu, 1, parent), sema_(new DiagramScene(this)),
      gorunum_(new DiagramView(sema_, this))
{
    setWindowTitle(QStringLiteral("Akış Diagramı"));
    dosyaFiltresi_ = QStringLiteral("Flow Chart (*.flc)");
    // Shapes can't be edited in this view; a changed chart comes from the design dialog, a file or
    // the link command.
    gorunum_->setReadOnly(true);
    yaziciDugmesi = dugmeEkle(QStringLiteral("Yazıcı"), style()->standardIcon(QStyle::SP_FileDialogListView));
    dizaynDugmesi =
        dugmeEkle(QStringLiteral("Süreç Dizaynı"), style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    menu_ = new QMenuBar(this);
    QMenu* dosya = menu_->addMenu(QStringLiteral("&Dosya"));
    ac = dosya->addAction(QStringLiteral("&Aç"));
    farkliKaydet = dosya->addAction(QStringLiteral("Farklı &Kaydet ..."));
    sayfaAyarlari = dosya->addAction(QStringLiteral("Sayfa Ayarları"));
    yazdir = dosya->addAction(QStringLiteral("Yazdır"));
    dosya->addSeparator();
    QAction* cik = dosya->addAction(QStringLiteral("Ç&ıkış"));
    QMenu* duzen = menu_->addMenu(QStringLiteral("&Düzen"));
    duzenleme = duzen->addAction(QStringLiteral("Düzenleme"));
    QMenu* gorunum = menu_->addMenu(QStringLiteral("&Görünüm"));
    buyult = gorunum->addAction(QStringLiteral("&Büyült"));
    buyult->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    kucult = gorunum->addAction(QStringLiteral(" &Küçült"));
    kucult->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    ayarla = gorunum->addAction(QStringLiteral("&Ayarla"));
    ayarla->setCheckable(true);
    normalBoyut = gorunum->addAction(QStringLiteral("&Normal Boyut"));
    normalBoyut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    govde()->addWidget(menu_);
    govde()->addWidget(gorunum_, 1);

    popup_ = new QMenu(this);
    baglantiKurA = popup_->addAction(QStringLiteral("Bağlantı Kur"));
    popup_->addAction(QStringLiteral("Süreç Dizaynına  Git")); // does nothing
    gorunum_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gorunum_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The menu's enabled state doubles as the permission for linking, and baglantiKur tests it
        // as well. The point is relative to the viewport, so it is mapped from there.
        if (popup_->isEnabled()) popup_->popup(gorunum_->viewport()->mapToGlobal(p));
    });

    connect(dizaynDugmesi, &QAction::triggered, this, &AkisPenceresi::tasarla);
    connect(duzenleme, &QAction::triggered, this, &AkisPenceresi::tasarla);
    connect(baglantiKurA, &QAction::triggered, this, &AkisPenceresi::baglantiKur);
    connect(gorunum_, &DiagramView::blockDoubleClicked, this, [this] { ciftTik(); });
    connect(cik, &QAction::triggered, this, &QDialog::close);
    connect(ac, &QAction::triggered, this, [this] {
        const QString yol = QFileDialog::getOpenFileName(
            this, QStringLiteral("Aç"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            dosyaFiltresi_);
        // An empty path means that the user cancelled, which is no error.
        if (!yol.isEmpty() && !dosyaAc(yol)) Dmo->ui().error(QStringLiteral("Dosya Okunamadı: %1").arg(yol));
    });
    connect(farkliKaydet, &QAction::triggered, this, [this] {
        QString yol = QFileDialog::getSaveFileName(
            this, QStringLiteral("Farklı Kaydet"),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), dosyaFiltresi_);
        if (yol.isEmpty()) return;
        // The extension is added only when it is missing in any letter case: "akis" becomes
        // "akis.flc", while "akis.FLC" stays.
        if (!yol.endsWith(QStringLiteral(".flc"), Qt::CaseInsensitive)) yol += QStringLiteral(".flc");
        if (!dosyayaKaydet(yol)) Dmo->ui().error(QStringLiteral("Dosya Yazılamadı: %1").arg(yol));
    });
    connect(sayfaAyarlari, &QAction::triggered, this, [this] {
        PageSetupDialog d(this);
        d.setSettings(sayfaAyari);
        // Only the copy in memory changes here; icerik() hands the settings over when the content
        // is saved.
        if (Dmo->ui().showModal(&d) == QDialog::Accepted) sayfaAyari = d.settings();
    });
    // Shared by the menu entry and the toolbar button, so the permission test holds for both.
    auto yazdirFn = [this] {
        if (ikinciNesil() && !yazdirmaIzni()) return;
        QPrinter printer(QPrinter::HighResolution);
        // Applied before the print dialog is created, so that it opens with the document's page
        // settings.
        sayfaAyari.applyTo(printer);
        QPrintDialog d(&printer, this);
        if (Dmo->ui().showModal(&d) != QDialog::Accepted) return;
        sema_->print(&printer, sayfaAyari);
    };
    connect(yazdir, &QAction::triggered, this, yazdirFn);
    connect(yaziciDugmesi, &QAction::triggered, this, yazdirFn);
    connect(buyult, &QAction::triggered, this, [this] {
        if (zoom_ >= kEnBuyuk) {
            buyult->setEnabled(false);
            return;
        }
        zoomAyarla(zoom_ + 10);
        // no
        kucult->setEnabled(true);
    });
    connect(kucult, &QAction::triggered, this, [this] {
        if (zoom_ <= kEnKucuk) {
            kucult->setEnabled(false);
            return;
        }
        zoomAyarla(zoom_ - 10);
        buyult->setEnabled(true);
    });
    connect(normalBoyut, &QAction::triggered, this, [this] { zoomAyarla(100); });
    connect(ayarla, &QAction::toggled, this, [this](bool acik) {
        // While the chart is fitted to the window, the step commands are off, because zoom_ is
        // then 0 and no percentage to count from. Switching the fit off returns to 100.
        for (QAction* a : {buyult, kucult, normalBoyut})
            a->setEnabled(!acik);
        if (acik) {
            zoom_ = 0;
            gorunum_->fitToWindow();
        } else {
            zoomAyarla(100);
        }
    });
    resize(1000, 720);
}

void AkisPenceresi::zoomAyarla(int yuzde)
{
    zoom_ = yuzde;
    gorunum_->setZoomPercent(yuzde);
}

void AkisPenceresi::icerikYukle()
{
    sema_->load(dtDokuman->value(QStringLiteral("DIAGRAM")).toByteArray());
    const QVariant renk = dtDokuman->value(QStringLiteral("RENK"));
    // A record without a colour gets a white background, and one without page settings gets the
    // flow chart defaults.
    sema_->setBackground(renk.isNull() ? QColor(Qt::white) : colourFromNumber(renk.toInt()));
    const QByteArray ayar = dtDokuman->value(sayfaSutunu()).toByteArray();
    sayfaAyari = ayar.isEmpty() ? PageSettings::flowDefaults() : PageSettings::fromBytes(ayar);
    {
        // Signals are blocked so that the toggle handler does not run during loading; the zoom
        // commands and the 100 percent it would set are therefore set below.
        const QSignalBlocker b(ayarla);
        ayarla->setChecked(false);
    }
    for (QAction* a : {buyult, kucult, normalBoyut})
        a->setEnabled(true);
    zoomAyarla(100);
}

QHash<QString, QVariant> AkisPenceresi::icerik() const
{
    // An empty chart is stored as NULL instead of the bytes of an empty scene. The keys are the
    // columns that icerikYukle reads, so both methods must change together.
    return {{QStringLiteral("DIAGRAM"), sema_->isEmptyDiagram() ? QVariant() : QVariant(sema_->save())},
            {QStringLiteral("RENK"), colourNumber(sema_->background())},
            {sayfaSutunu(), sayfaAyari.toBytes()}};
}

void AkisPenceresi::saltOkunurYap(bool salt)
{
    // View modes have no menus, no popup and no design.
    menu_->setVisible(!salt);
    menu_->setEnabled(!salt);
    popup_->setEnabled(!salt);
    // Design needs both a writable mode and tasarimModu(). tasarla relies on the state of this
    // button, so it must be set for each mode.
    dizaynDugmesi->setEnabled(!salt && tasarimModu());
    duzenleme->setEnabled(!salt && tasarimModu());
    ac->setEnabled(!salt);
    sayfaAyarlari->setVisible(ikinciNesil());
}

bool AkisPenceresi::semayiKaydet()
{
    // Needs an open record and a writable data set; otherwise nothing is saved and the shown chart
    // stays only in the window.
    if (!kayitAcik() || dtDokuman->isReadOnly()) return false;
    return icerikKaydet(icerik());
}

void AkisPenceresi::tasarla()
{
    // The button state is tested here because a double click calls this method directly, without
    // going through the button or the menu.
    if (!kayitAcik() || !dizaynDugmesi->isEnabled()) return;
    DiagramEditorDialog d(QStringLiteral("İş Akış Editörü"), this);
    // The dialog works on a serialised copy, so cancelling leaves the shown chart untouched.
    d.editor()->load(sema_->save());
    if (Dmo->ui().showModal(&d) != QDialog::Accepted) return;
    sema_->load(d.editor()->save());
    semayiKaydet();
}

bool AkisPenceresi::dosyaAc(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // The file is tried on a scratch scene first; a file that can't be loaded then leaves the
    // current chart on screen and in the record.
    DiagramScene deneme;
    const QByteArray bytes = f.readAll();
    if (!deneme.load(bytes)) return false;
    sema_->load(bytes);
    // The chart loaded replaces the stored one at once.
    semayiKaydet();
    return true;
}

bool AkisPenceresi::dosyayaKaydet(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = sema_->save();
    // Fewer bytes written than the chart has counts as a failure, which the caller reports.
    return f.write(bytes) == bytes.size();
}

void AkisPenceresi::baglantiKur()
{
    // With several shapes selected only the first in the list is linked; with none selected
    // value(0) gives a null pointer.
    BlockItem* sekil = sema_->selectedBlocks().value(0);
    if (!sekil || !popup_->isEnabled()) return;
    auto* p = qobject_cast<KivraForm*>(Dmo->formlar().instance(QStringLiteral("TfrmBagla")));
    if (!p) return;
    // The entry mode is set before the form opens, and the result is read after yetkiyleAc
    // returns.
    p->GirisModu = 0;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return; // a cancelled pick leaves the shape as it was
    // The link code is kept as the shape's text, which ciftTik later reads as the target. Changing
    // that text by hand therefore changes the link too.
    sekil->text = p->property("BaglantiKodu").toString();
    sekil->setLinkLook();
    if (ikinciNesil()) semayiKaydet();
}

void AkisPenceresi::ciftTik()
{
    // Where design is possible, a double click opens the editor and never follows a link; in other
    // cases it follows the first selected shape, provided that links may be followed and the shape
    // has text.
    if (ikinciNesil() && tasarimModu()) {
        tasarla();
        return;
    }
    if (!baglantiIzlenir()) return;
    BlockItem* sekil = sema_->selectedBlocks().value(0);
    if (!sekil || sekil->text.trimmed().isEmpty()) return;
    baglantiyiIzle(sekil->text.trimmed());
}

TFlowForm1::TFlowForm1(QWidget* parent) : AkisPenceresi(0, parent)
{
    setObjectName(QStringLiteral("FlowForm1"));
}

bool TFlowForm1::tasarimModu() const
{
    // The entry modes that allow design; in others, such as 0 or 3, the design commands stay
    // disabled.
    return GirisModu == 1 || GirisModu == 2 || GirisModu == 4 || GirisModu == 6 || GirisModu == 8 ||
           GirisModu == 9;
}

TFlowForm::TFlowForm(QWidget* parent) : AkisPenceresi(FormKodu, parent)
{
    setObjectName(QStringLiteral("FlowForm"));
}
