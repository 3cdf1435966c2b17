/*
 * Builds the small widget groups that windows share and holds the steps around editing a dataset
 * from them. The widgets are parented to the box or parent passed in, so Qt deletes them with it.
 * The dataset helpers refuse by returning early, before any value has been changed.
 */
#include "PencereParcalari.h"
#include "Dmo.h"
#include "KivraForm.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QToolButton>

QToolButton* ucNoktaDugmesi(QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(QStringLiteral("..."));
    return b;
}

QLabel* KartAlanlari::etiket(const char* metin) const
{
    return new QLabel(QString::fromUtf8(metin), kutu_);
}

QLineEdit* KartAlanlari::metin(const char* alan, bool salt) const
{
    auto* e = new QLineEdit(kutu_);
    e->setReadOnly(salt);
    return kart_->bind(e, QString::fromLatin1(alan));
}

// Both boxes are read-only, so the user changes the code and name only through `sec`. The button
// is also the connection's context, which ends the connection when the button is destroyed.
QHBoxLayout* KartAlanlari::secimli(const char* kod, const char* ad, const std::function<void()>& sec) const
{
    auto* h = new QHBoxLayout;
    auto* k = metin(kod, true);
    k->setMaximumWidth(120);
    h->addWidget(k);
    auto* b = ucNoktaDugmesi(kutu_);
    QObject::connect(b, &QToolButton::clicked, b, sec);
    h->addWidget(b);
    h->addWidget(metin(ad, true), 1);
    return h;
}

QLabel* kalinBaslik(const QString& metin, QWidget* parent)
{
    auto* l = new QLabel(metin, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

bool ustKayitHazir(kivra::db::DataSet* ust, const QString& mesaj)
{
    // Posting comes before the row test, so a master record still being typed is stored before a
    // detail row can refer to it. A failed post returns false without showing `mesaj`.
    if (!kivra::db::postAlone(ust)) return false;
    if (ust->currentRow() < 0) {
        if (!mesaj.isEmpty()) Dmo->Mesaj(mesaj);
        return false;
    }
    return true;
}

void metinDuzenle(QWidget* parent, kivra::db::DataSet* ds, int row, const QString& alan,
                  const QString& baslik)
{
    if (row < 0 || !ds->setCurrentRow(row)) return;
    QDialog d(parent);
    d.setWindowTitle(baslik);
    auto* l = new QVBoxLayout(&d);
    auto* metin = new QPlainTextEdit(ds->text(alan), &d);
    metin->setReadOnly(ds->isReadOnly());
    l->addWidget(metin);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    b->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(b);
    d.resize(420, 260);
    // Read-only is tested again after the dialog because "Tamam" stays available for text that is
    // only shown.
    if (Dmo->ui().showModal(&d) != QDialog::Accepted || ds->isReadOnly()) return;
    // An edit already in progress is continued, keeping its other unsaved fields. The new text is
    // set but not posted here, so saving remains with the caller or the user.
    if (!ds->isEditing() && !ds->edit()) return;
    ds->setValue(alan, metin->toPlainText());
}

GezginliIzgara gezginliIzgara(const QString& baslik, kivra::db::DataSet* ds,
                              const QList<QPair<QString, QString>>& sutunlar, QWidget* parent,
                              int izgaraEsnekligi)
{
    auto* kutu = new QGroupBox(baslik, parent);
    auto* duzen = new QVBoxLayout(kutu);
    auto* gezgin = KivraForm::kayitGezgini(kutu, ds);
    auto* izgara = new kivra::widgets::DataGrid(kutu);
    izgara->setDataSet(ds);
    izgara->setColumns(sutunlar);
    duzen->addWidget(gezgin);
    duzen->addWidget(izgara, izgaraEsnekligi);
    // The navigator and grid belong to the box; with a null parent the caller must place or own
    // the box.
    return {kutu, gezgin, izgara};
}

void silmeSorusu(kivra::widgets::DataNavigator* gezgin, const QString& soru)
{
    // The question is captured by value because the navigator calls the lambda after this function
    // has returned.
    gezgin->setDeleteConfirmation([soru] {
        return Dmo->ui().question(soru, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    });
}
