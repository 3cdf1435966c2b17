/*
 * Hosts the diagram editor inside a document window and moves the diagram between the open row,
 * the screen and files on disk. icerikYukle fills the editor from the row's DIAGRAM bytes, and
 * icerik gives back the bytes and, after an export, the file path for storing. The edit state
 * drives the rest: duzenlenir guards new, open and save, while saltOkunurYap switches the menus
 * and the popup. In mode 7 of the second generation the popup works on a read-only editor, so
 * paste and link then write to the block directly instead of going through the editor.
 */
#include "BlokPenceresi.h"

#include "documents/content/rules/EditorProtokolu.h"
#include "platform/diagram/DiagramEditor.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

using namespace kivra::diagram;

namespace
{
const QString kFiltre = QStringLiteral("Diagram files (*.dgr);;All files (*.*)");
} // namespace

// Builds the menus and the popup partly from the editor's own actions, so a command behaves the
// same from either place and its enabled state is kept once, in the action.
BlokPenceresi::BlokPenceresi(int formKodu, QWidget* parent)
    : IcerikEditoru(formKodu, 6, parent), editor_(new DiagramEditor(this))
{
    setWindowTitle(QStringLiteral("Diagram"));
    menu_ = new QMenuBar(this);
    QMenu* dosya = menu_->addMenu(QStringLiteral("&Dosya"));
    yeniDiagram = dosya->addAction(QStringLiteral("&Yeni Diagram..."));
    diagramAc = dosya->addAction(QStringLiteral("&Diagram Aç.."));
    kayit = dosya->addAction(QStringLiteral("&Kayıt..."));
    dosya->addSeparator();
    yazdir = dosya->addAction(QStringLiteral("&Yazdır..."));
    onizleme = dosya->addAction(QStringLiteral("Ö&nizleme..."));
    menu_->addMenu(editor_->editMenu());
    menu_->addMenu(editor_->viewMenu());
    menu_->addMenu(editor_->objectMenu());
    govde()->addWidget(menu_);
    govde()->addWidget(editor_, 1);
    auto* bar = new QStatusBar(this);
    durum_ = new QLabel(bar);
    durum_->setMinimumWidth(120);
    bar->addWidget(durum_);
    govde()->addWidget(bar);

    popup_ = new QMenu(this);
    popup_->addActions(
        {editor_->shapeColour, editor_->lineColour, editor_->picture, editor_->font, editor_->addText});
    yapistir = popup_->addAction(QStringLiteral("Yapıştır"));
    popup_->addActions({editor_->bringFront, editor_->sendBack});
    QMenu* kaynak = popup_->addMenu(QStringLiteral("Kaynak OK"));
    kaynak->addActions(editor_->sourceHeads);
    QMenu* hedef = popup_->addMenu(QStringLiteral("Hedef OK"));
    hedef->addActions(editor_->targetHeads);
    popup_->addAction(editor_->autoNodes);
    dokumanLink = popup_->addAction(QStringLiteral("Dokuman/Link"));
    editor_->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The popup is opened by hand, so its enabled state is tested here; saltOkunurYap thereby
    // decides whether a right click shows anything. The point arrives in viewport coordinates and
    // is mapped from there.
    connect(editor_->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (popup_->isEnabled()) popup_->popup(editor_->view()->viewport()->mapToGlobal(p));
    });

    connect(editor_, &DiagramEditor::modifiedChanged, this,
            [this](bool m) { durum_->setText(m ? QStringLiteral("Düzelendi") : QString()); });
    connect(yeniDiagram, &QAction::triggered, this, &BlokPenceresi::yeni);
    connect(diagramAc, &QAction::triggered, this, [this] {
        QFileDialog d(this, QStringLiteral("Select diagram file"),
                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), kFiltre);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setDefaultSuffix(QStringLiteral("dgr"));
        if (Dmo->ui().showModal(&d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
        if (!dosyaAc(d.selectedFiles().first()))
            Dmo->ui().error(QStringLiteral("Dosya Okunamadı: %1").arg(d.selectedFiles().first()));
    });
    connect(kayit, &QAction::triggered, this, [this] {
        QFileDialog d(this, QStringLiteral("Select diagram file"),
                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), kFiltre);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("dgr"));
        if (Dmo->ui().showModal(&d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
        if (!dosyayaKaydet(d.selectedFiles().first()))
            Dmo->ui().error(QStringLiteral("Dosya Yazılamadı: %1").arg(d.selectedFiles().first()));
    });
    connect(yazdir, &QAction::triggered, this, [this] {
        // The print permission is asked in the second generation only; the first goes straight to
        // the print dialog.
        if (ikinciNesil() && !yazdirmaIzni()) return;
        editor_->printWithDialog();
    });
    connect(onizleme, &QAction::triggered, editor_, &DiagramEditor::showPreview);
    connect(yapistir, &QAction::triggered, this, &BlokPenceresi::metniYapistir);
    connect(dokumanLink, &QAction::triggered, this, &BlokPenceresi::baglantiKur);
    connect(editor_->view(), &DiagramView::clicked, this, [this] {
        // In a view mode a click only shows: no selection, no palette.
        if (!duzenlenir()) {
            editor_->diagram()->clearSelection();
            editor_->setPaletteEnabled(false);
        } else {
            editor_->setPaletteEnabled(true);
        }
    });
    // The link is tested and followed in trimmed form, so a link of nothing but spaces counts as
    // no link. Whether links are followed at all depends on the mode, which the subclasses decide.
    connect(editor_->view(), &DiagramView::blockDoubleClicked, this, [this](BlockItem* b) {
        if (!baglantiIzlenir() || !b || b->link.trimmed().isEmpty()) return;
        baglantiyiIzle(b->link.trimmed());
    });
    resize(1100, 760);
}

// Needs both an open record and a mode that is not read-only. With no record open it is false in
// every mode, so new, open and save then do nothing.
bool BlokPenceresi::duzenlenir() const
{
    return kayitAcik() && !icerik::saltOkunur(GirisModu);
}

// Replaces the whole screen state with the row's. Clearing yolDegisti_ matters: a path exported
// for an earlier load would otherwise be written into this row by icerik.
void BlokPenceresi::icerikYukle()
{
    setUpdatesEnabled(false);
    editor_->load(dtDokuman->value(QStringLiteral("DIAGRAM")).toByteArray());
    setUpdatesEnabled(true);
    yol_ = dtDokuman->text(yolSutunu());
    yolDegisti_ = false;
    durum_->clear();
}

// Collects the columns to store. An empty diagram becomes a null value rather than the bytes of an
// empty chart. The path column is included only after an export has set a new path, so otherwise
// it is absent from the result.
QHash<QString, QVariant> BlokPenceresi::icerik() const
{
    QHash<QString, QVariant> h{{QStringLiteral("DIAGRAM"), editor_->diagram()->isEmptyDiagram()
                                                               ? QVariant()
                                                               : QVariant(editor_->save())}};
    if (yolDegisti_) h.insert(yolSutunu(), yol_);
    return h;
}

void BlokPenceresi::saltOkunurYap(bool salt)
{
    editor_->setEditable(!salt);
    for (QAction* a : {yeniDiagram, diagramAc, kayit})
        a->setEnabled(!salt);
    for (QMenu* m : {editor_->editMenu(), editor_->viewMenu(), editor_->objectMenu()})
        m->setEnabled(!salt);
    // The superseded version (mode 7) keeps its popup; nothing done there is stored.
    popup_->setEnabled(!salt || (ikinciNesil() && GirisModu == 7));
}

// Asks before dropping unsaved changes, with No as the default button; an unmodified diagram is
// replaced without a question.
void BlokPenceresi::yeni()
{
    if (!duzenlenir()) return;
    if (editor_->isModified() &&
        Dmo->ui().question(QStringLiteral("Yeni Bir Diagram Oluştur ve Değişiklikleri İptal Et?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    editor_->newDiagram();
}

// False means the mode forbids it, the file cannot be opened or its content is no diagram, and the
// menu handler then reports an error. Declining the question returns true, because nothing failed
// and no error should appear.
bool BlokPenceresi::dosyaAc(const QString& yol)
{
    if (!duzenlenir()) return false;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    // The bytes are tried on a scratch scene first, so a bad file leaves the diagram on screen
    // untouched and the user is not asked to give up changes for nothing.
    DiagramScene deneme;
    if (!deneme.load(bytes)) return false;
    if (editor_->isModified() &&
        Dmo->ui().question(QStringLiteral("Yeni Bir Diagram Oluştur ve Mevcut Değişiklikleri İptal Et ?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return true;
    editor_->load(bytes);
    // Stored in the row when the window closes; until then the diagram counts as changed for the close.
    return true;
}

// Writes the diagram to a file and remembers the path for the row. A short write counts as failure
// and leaves both the modified flag and the remembered path as they were.
bool BlokPenceresi::dosyayaKaydet(const QString& yol)
{
    if (!duzenlenir()) return false;
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = editor_->save();
    if (f.write(bytes) != bytes.size()) return false;
    editor_->setModified(false);
    // The path has to fit its column, 121 characters in the second generation and 255 in the
    // first. A 122-character path in the second generation still leaves a written file and returns
    // true, but it is reported and the row keeps its former path.
    const int en = ikinciNesil() ? 121 : 255;
    if (yol.size() > en) {
        Dmo->ui().error(
            QStringLiteral("Dosya yolu kayda sığmıyor (en çok %1 karakter): %2").arg(en).arg(yol));
        return true;
    }
    yol_ = yol;
    yolDegisti_ = true;
    return true;
}

// Without text on the clipboard metin is empty, and the current block's text is replaced by that
// empty text. With no current block nothing happens.
void BlokPenceresi::metniYapistir()
{
    if (!duzenlenir() && !(ikinciNesil() && GirisModu == 7)) return;
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    const QString metin = mime && mime->hasText() ? mime->text() : QString();
    BlockItem* b = editor_->view()->currentBlock();
    if (!b) return;
    // Editing in mode 7 changes only the screen.
    if (editor_->isEditable()) {
        editor_->setCurrentText(metin);
    } else {
        b->text = metin;
        b->update();
    }
}

// Gated by the popup rather than by duzenlenir, so that it also works in mode 7, where the popup
// stays enabled.
void BlokPenceresi::baglantiKur()
{
    BlockItem* b = editor_->view()->currentBlock();
    if (!b || !popup_->isEnabled()) return;
    auto* p = qobject_cast<KivraForm*>(Dmo->formlar().instance(QStringLiteral("TfrmBagla")));
    if (!p) return;
    // The entry mode is set before the form opens, and the choice is read from it as soon as
    // yetkiyleAc returns.
    p->GirisModu = 0;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return; // a cancelled pick leaves the block as it was
    const QString kod = p->property("BaglantiKodu").toString();
    // Block and code are captured by value, and the same step serves both branches below. The link
    // and its look are set together, so a linked block is recognisable on screen.
    auto uygula = [b, kod] {
        b->link = kod;
        b->setLinkLook();
    };
    // An editable diagram takes the change through the view's change call; a read-only one gets it
    // applied to the block directly.
    if (editor_->isEditable())
        editor_->view()->change(uygula);
    else
        uygula();
}

TfrmDiagramI1::TfrmDiagramI1(QWidget* parent) : BlokPenceresi(0, parent)
{
    setObjectName(QStringLiteral("frmDiagramI1"));
}

TfrmDiagram::TfrmDiagram(QWidget* parent) : BlokPenceresi(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDiagram"));
}
