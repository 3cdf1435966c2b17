/*
 * Connects a rich-text editor widget to the DOKUMAN column of one database row. On loading,
 * GirisModu decides whether the page starts from the row's own text or from a template, and on
 * saving the editor's text goes back as a column map that imzala can fill with a signature image.
 * The editor itself knows nothing of the row: it asks through callbacks for merge field values and
 * print permission, and signals when a link or field is wanted. The two subclasses differ in form
 * code and in their rules for links and printing.
 */
#include "MetinPenceresi.h"
#include "MetinEditoru.h"
#include "TfrmBagla.h"

#include "documents/content/rules/EditorProtokolu.h"
#include "documents/content/rules/IcerikFormati.h"
#include "documents/content/rules/IcerikVeri.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QLayout>
#include <QMenuBar>
#include <QToolBar>

#include <QDate>
#include <QInputDialog>

using namespace icerik;

// The editor's buttons join the window's own toolbar ahead of its first action; value(0) yields
// null instead of failing when the toolbar has no action yet.
MetinPenceresi::MetinPenceresi(int formKodu, QWidget* parent)
    : IcerikEditoru(formKodu, 0, parent),
      editor_(new MetinEditoru(this, araCubugu(), araCubugu()->actions().value(0)))
{
    setWindowTitle(QStringLiteral("Dokuman"));
    govde()->addWidget(editor_, 1);
    layout()->setMenuBar(editor_->menuCubugu()); // the word processor's menus on top of the window
    connect(editor_, &MetinEditoru::kopruIstendi, this, &MetinPenceresi::kopru);
    connect(editor_, &MetinEditoru::alanIstendi, this, &MetinPenceresi::alanSec);
    // The mode is asked at each click, because GirisModu can change after construction and
    // baglantiIzlenir is pure virtual here, so the constructor could not call it.
    connect(editor_, &MetinEditoru::baglantiIzle, this, [this](const QString& hedef) {
        if (baglantiIzlenir()) baglantiyiIzle(hedef);
    });
    // Without a print gate the || stops early and yazdirmaIzni is not called at all, so printing
    // goes ahead.
    editor_->yazdirmaOnayi = [this] { return !yazdirmaKapisiVar() || yazdirmaIzni(); };
    // Merge fields show the row's value of their column; a name that is no column shows nothing.
    editor_->belge()->setAlanDegeri([this](const QString& ad) -> QString {
        if (!dtDokuman->isOpen() || !dtDokuman->hasField(ad)) return {};
        const QVariant v = dtDokuman->value(ad);
        // Dates get a fixed pattern whatever the locale: 5 March 2024 shows as 05.03.2024, and a
        // date with time adds hours and minutes.
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        if (v.typeId() == QMetaType::QByteArray) return {};
        return v.toString().trimmed();
    });
    resize(1180, 760);
}

void MetinPenceresi::icerikYukle()
{
    const QString tip = dtDokuman->text(QStringLiteral("DOKUMANTIPI"));
    const QString grup = dtDokuman->text(QStringLiteral("DOKUMANGRUBU"));
    const QString kendi = dtDokuman->text(QStringLiteral("DOKUMAN"));
    QString sablon;
    switch (baslangicIcerigi(GirisModu)) {
    // An empty template falls back to the row's own text, so a missing template does not blank the
    // page.
    case BaslangicIcerigi::VaryasyonSayfasi:
        sablon = varyasyonSablonu(tip, grup);
        editor_->yukle(sablon.isEmpty() ? kendi : sablon);
        break;
    case BaslangicIcerigi::TipSayfasi:
        sablon = tipSablonu(tip);
        editor_->yukle(sablon.isEmpty() ? kendi : sablon);
        break;
    // The row's own text has to be loaded first: altBilgiyiAl works on the document already in the
    // editor, and a later load would replace it.
    case BaslangicIcerigi::VaryasyonAltBilgisi:
        editor_->yukle(kendi);
        editor_->belge()->altBilgiyiAl(varyasyonSablonu(tip, grup));
        break;
    case BaslangicIcerigi::Yok:
        editor_->yukle(kendi);
        break;
    }
    editor_->setBaglantiIzlenir(baglantiIzlenir());
    editor_->govdeAlani()->setFocus();
}

QHash<QString, QVariant> MetinPenceresi::icerik() const
{
    if (editor_->okunamadi()) return {}; // a stored text that could not be read is not written over
    return {{QStringLiteral("DOKUMAN"), editor_->kaydet()}};
}

// Works on a copy of the map and replaces DOKUMAN alone, so other columns and the caller's map
// stay as they were.
QHash<QString, QVariant> MetinPenceresi::imzala(const QHash<QString, QVariant>& i, int surecNo,
                                                const QString& sicilNo) const
{
    const QByteArray resim = imzaBul(sicilNo);
    if (resim.isEmpty()) return i; // no signature stored: the placeholder stays
    QHash<QString, QVariant> sonuc = i;
    sonuc.insert(QStringLiteral("DOKUMAN"),
                 imzaYerlestir(i.value(QStringLiteral("DOKUMAN")).toString(), surecNo, resim));
    return sonuc;
}

void MetinPenceresi::saltOkunurYap(bool salt)
{
    editor_->setSaltOkunur(salt);
}

// The picker's mode is set before it opens, and its answer is read from its fields once yetkiyleAc
// returns. Any SecimOK other than 1, or an empty code, leaves the text alone.
void MetinPenceresi::kopru()
{
    if (editor_->saltOkunur()) return;
    auto* bagla = Dmo->form<TfrmBagla>();
    bagla->GirisModu = 0;
    yetkiyleAc(bagla);
    if (bagla->SecimOK == 1 && !bagla->BaglantiKodu.isEmpty()) editor_->baglantiEkle(bagla->BaglantiKodu);
}

// The list is not editable, so the inserted name is one of the dataset's fields, the same names
// the merge field callback looks up.
void MetinPenceresi::alanSec()
{
    if (editor_->saltOkunur() || !dtDokuman->isOpen()) return;
    bool ok = false;
    const QString ad = QInputDialog::getItem(this, QStringLiteral("Birleştirme Alanı"),
                                             QStringLiteral("Alan:"), dtDokuman->fieldNames(), 0, false, &ok);
    if (ok && !ad.isEmpty()) editor_->alanEkle(ad);
}

TEditForm1::TEditForm1(QWidget* parent) : MetinPenceresi(0, parent)
{
    setObjectName(QStringLiteral("EditForm1"));
}

TEditForm::TEditForm(QWidget* parent) : MetinPenceresi(FormKodu, parent)
{
    setObjectName(QStringLiteral("EditForm"));
}

// The base runs first, so kayitAcik reflects the state it leaves behind. Or-ing the flag keeps the
// other window states.
void TEditForm::gosterilirken()
{
    MetinPenceresi::gosterilirken();
    if (kayitAcik()) setWindowState(windowState() | Qt::WindowMaximized);
}
