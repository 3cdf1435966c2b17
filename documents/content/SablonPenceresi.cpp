/*
 * Edits the template page held in SAYFA of a single database row. When the window is shown,
 * gosterilirken asks the subclass for the row through cagiraninSatiri, reads the rights of the
 * calling window and loads the page; kapanirken writes it back if it was changed. satir_ links the
 * two: while it is empty nothing is loaded or written. The subclasses decide which window supplies
 * the row and which signature placeholder is inserted.
 */
#include "SablonPenceresi.h"
#include "MetinEditoru.h"
#include "TfrmSablonAlani.h"
#include "platform/db/TransactionScope.h"

#include "documents/content/rules/IcerikFormati.h"
#include "documents/workflow/TfrmDokumanGrup.h"
#include "documents/workflow/TfrmDokumanImza.h"
#include "documents/workflow/TfrmDokumanServisi1.h"
#include "documents/workflow/TfrmDokumanYetki1.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QLayout>
#include <QMenuBar>
#include <QToolBar>

#include <QBuffer>
#include <QImage>
#include <QInputDialog>
#include <QPainter>
#include <QStyle>

// cagiranKod is the form code of the window owning the row, and its rights decide about editing.
// value(0) gives the editor a null action if the toolbar has none.
SablonPenceresi::SablonPenceresi(int formKodu, int cagiranKod, QWidget* parent)
    : KivraForm(formKodu, parent), dtSayfa(new kivra::db::DataSet(this)),
      editor_(new MetinEditoru(this, araCubugu(), araCubugu()->actions().value(0))), cagiranKod_(cagiranKod)
{
    setWindowTitle(QStringLiteral("Şablon"));
    if (formKodu == 0) konumSaklanmaz();
    govde()->addWidget(editor_, 1);
    layout()->setMenuBar(editor_->menuCubugu()); // the word processor's menus on top of the window
    editor_->setKopruGorunur(false);             // template pages carry no links
    connect(editor_, &MetinEditoru::alanIstendi, this, &SablonPenceresi::alanIstendi);
    resize(1180, 760);
}

// Called from the constructors of the subclasses that offer these buttons. alanModu is captured by
// value because it is used at click time, long after this call has ended.
void SablonPenceresi::dugmeleriEkle(int alanModu)
{
    connect(dugmeEkle(QStringLiteral("Dokuman Şablon Alanları"),
                      style()->standardIcon(QStyle::SP_FileDialogListView)),
            &QAction::triggered, this, [alanModu] {
                auto* alanlar = Dmo->form<TfrmSablonAlani>();
                alanlar->GirisModu = alanModu;
                yetkiyleAc(alanlar);
            });
    // imzaAlaniEkle is virtual, so the click reaches the subclass version.
    connect(
        dugmeEkle(QStringLiteral("İmza Alanları Ekle"), style()->standardIcon(QStyle::SP_DialogApplyButton)),
        &QAction::triggered, this, &SablonPenceresi::imzaAlaniEkle);
}

void SablonPenceresi::alanIstendi()
{
    bool ok = false;
    // The list is not editable, so only a name from alanAdlari() can be returned; ok is false
    // after a cancel.
    const QString ad = QInputDialog::getItem(this, QStringLiteral("Şablon Alanları"), QStringLiteral("Alan:"),
                                             TfrmSablonAlani::alanAdlari(), 0, false, &ok);
    if (ok && !ad.isEmpty()) editor_->alanEkle(ad);
}

// Draws a white 150 x 60 box with a dashed frame and returns it encoded in the given image format.
QByteArray SablonPenceresi::yerTutucuResmi(const char* bicim)
{
    QImage im(150, 60, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1, Qt::DashLine));
    // A one-pixel pen paints one pixel beyond the given size, so 149 x 59 covers columns 0 to 149
    // and rows 0 to 59, exactly the image.
    p.drawRect(0, 0, 149, 59);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold));
    p.drawText(im.rect(), Qt::AlignCenter, QStringLiteral("İMZA"));
    p.end();
    QByteArray veri;
    QBuffer buf(&veri);
    buf.open(QIODevice::WriteOnly);
    im.save(&buf, bicim);
    return veri;
}

// Starts from an empty editor and a closed data set, so nothing of the previous row stays visible
// if the new one cannot be loaded.
void SablonPenceresi::gosterilirken()
{
    satir_ = cagiraninSatiri();
    // Without a caller code the window's own form code supplies the rights.
    cagiranYetki_ = Dmo->YetkiOku(cagiranKod_ ? cagiranKod_ : formKodu());
    editor_->yukle(QString());
    dtSayfa->close();
    if (!satirVar()) {
        editor_->setSaltOkunur(true);
        return;
    }
    // Table and column names cannot be bound as parameters, so they are put into the text, while
    // the key value is bound as :K. For a variation this gives SELECT ID, SAYFA FROM DOKUMANSUREC
    // WHERE ID = :K.
    dtSayfa->setSelectSql(
        QStringLiteral("SELECT %1, SAYFA FROM %2 WHERE %1 = :K").arg(satir_.anahtar, satir_.tablo));
    dtSayfa->setUpdateTable(satir_.tablo, {satir_.anahtar});
    dtSayfa->setParam(QStringLiteral("K"), satir_.deger);
    if (!dtSayfa->open() || dtSayfa->isEmpty()) {
        // Makes satirVar() false, so kapanirken does not try to write.
        satir_ = {};
        editor_->setSaltOkunur(true);
        return;
    }
    editor_->yukle(dtSayfa->text(QStringLiteral("SAYFA")));
    // Without the edit right of the owning window the page is only shown.
    editor_->setSaltOkunur(Dmo->Oturum.SuperKullanici != 1 && cagiranYetki_.DUZELT == 0);
    editor_->govdeAlani()->setFocus();
}

// Only changing the existing row is possible; inserts and deletes are refused outright. An edit is
// judged by the right of the calling window.
bool SablonPenceresi::islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation)
{
    if (operation != kivra::db::DataSet::Operation::Edit) return false;
    return Dmo->Duzeltme(dataSet, cagiranYetki_.DUZELT);
}

// Writes only if a row was loaded, the editor was writable and the text changed. If posting fails
// the edit is cancelled, so the data set is closed without a half-finished change; satir_ is
// emptied for the next show.
void SablonPenceresi::kapanirken()
{
    if (satirVar() && dtSayfa->isOpen() && !editor_->saltOkunur() && editor_->degisti()) {
        if (dtSayfa->edit()) {
            dtSayfa->setValue(QStringLiteral("SAYFA"), editor_->kaydet());
            if (!kivra::db::postAlone(dtSayfa)) dtSayfa->cancel();
        }
    }
    dtSayfa->close();
    satir_ = {};
}

TfrmSablon::TfrmSablon(QWidget* parent) : SablonPenceresi(FormKodu, TfrmDokumanGrup::FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSablon"));
}

// An empty result, when the list window is missing, closed or without rows, makes the editor
// read-only. Table and key column share one name here.
SablonPenceresi::Satir TfrmSablon::cagiraninSatiri() const
{
    auto* tipler = qobject_cast<TfrmDokumanGrup*>(Dmo->formlar().existing(QStringLiteral("TfrmDokumanGrup")));
    if (!tipler || !tipler->liste()->isOpen() || tipler->liste()->isEmpty()) return {};
    return {QStringLiteral("DOKUMANTIPI"), QStringLiteral("DOKUMANTIPI"),
            tipler->liste()->value(QStringLiteral("DOKUMANTIPI"))};
}

TfrmSablonU::TfrmSablonU(QWidget* parent) : SablonPenceresi(0, TfrmDokumanServisi1::FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSablonU"));
    dugmeleriEkle(0);
}

SablonPenceresi::Satir TfrmSablonU::cagiraninSatiri() const
{
    auto* tanim =
        qobject_cast<TfrmDokumanServisi1*>(Dmo->formlar().existing(QStringLiteral("TfrmDokumanServisi1")));
    if (!tanim || !tanim->dtTip->isOpen() || tanim->dtTip->isEmpty()) return {};
    return {QStringLiteral("DOKUMANTIPI"), QStringLiteral("DOKUMANTIPI"),
            tanim->dtTip->value(QStringLiteral("DOKUMANTIPI"))};
}

// This placeholder carries the name without a step number, unlike the one in TfrmSablonUu.
void TfrmSablonU::imzaAlaniEkle()
{
    if (editor_->saltOkunur()) return;
    editor_->belge()->imzaYeriEkle(icerik::imzaAdi(), yerTutucuResmi("BMP"));
}

TfrmSablonUu::TfrmSablonUu(QWidget* parent) : SablonPenceresi(0, TfrmDokumanYetki1::FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSablonUu"));
    dugmeleriEkle(1);
}

SablonPenceresi::Satir TfrmSablonUu::cagiraninSatiri() const
{
    auto* yetki =
        qobject_cast<TfrmDokumanYetki1*>(Dmo->formlar().existing(QStringLiteral("TfrmDokumanYetki1")));
    if (!yetki || !yetki->dtVaryasyon->isOpen() || yetki->dtVaryasyon->isEmpty()) return {};
    return {QStringLiteral("DOKUMANSUREC"), QStringLiteral("ID"),
            yetki->dtVaryasyon->value(QStringLiteral("ID"))};
}

// SecimOK and SurecNo are read as soon as yetkiyleAc returns, so the step must have been chosen by
// then. The step number becomes part of the placeholder's name, which ties it to that step.
void TfrmSablonUu::imzaAlaniEkle()
{
    if (editor_->saltOkunur()) return;
    auto* adimlar = Dmo->form<TfrmDokumanImza>();
    yetkiyleAc(adimlar);
    if (adimlar->SecimOK != 1) return; // no step chosen: no placeholder
    editor_->belge()->imzaYeriEkle(icerik::imzaAdi(adimlar->SurecNo), yerTutucuResmi("JPG"));
}
