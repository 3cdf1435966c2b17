/*
 * Supplies the cell editors and personnel helpers that the training windows share. Both cell
 * editors work alike: a click makes the clicked row the dataset's current record, a modal dialog
 * edits a copy of the value, and only an accepted change is written back through yaz. The
 * personnel helpers follow one another: personelSec shows the picker, then either kisiyiYaz copies
 * the single person or secilenSiciller turns the multi-selection into a list for sicilleriEkle.
 * Only sicilleriEkle posts its rows; the other writers leave the record in edit state for the
 * caller or the user to save.
 */
#include "EgitimAraclari.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace egitim
{

// Field names are plain Latin-1, while captions contain Turkish letters and must be read as UTF-8.
QPair<QString, QString> sutun(const char* alan, const char* baslik)
{
    return qMakePair(QString::fromLatin1(alan), QString::fromUtf8(baslik));
}

namespace
{
// Makes the grid row of `index` the dataset's current record.
DataSet* satiraGec(kivra::widgets::DataGrid* grid, const QModelIndex& index)
{
    DataSet* ds = grid->dataSet();
    // Grid and dataset rows can differ once the grid is sorted or filtered, so the row is
    // translated first. Callers must stop on nullptr, or they would edit whichever record happens
    // to be current.
    const int row = grid->dataSetRow(index.row());
    if (!ds || row < 0 || !ds->setCurrentRow(row)) return nullptr;
    return ds;
}

// Puts the record into edit state if it is not there yet and sets the value without posting. False
// means that the dataset is read-only or refused the edit or the value.
bool yaz(DataSet* ds, const QString& field, const QVariant& value)
{
    if (ds->isReadOnly()) return false;
    if (!ds->isEditing() && !ds->edit()) return false;
    return ds->setValue(field, value);
}
} // namespace

void notAlani(kivra::widgets::DataGrid* grid, const QString& field, const QString& caption)
{
    // The handler runs long after this function has returned, so it captures its arguments by
    // value. The delegate has the grid as parent and is deleted with it.
    grid->setFieldDelegate(
        field, new kivra::widgets::ActionDelegate(
                   [grid, field, caption](const QModelIndex& index) {
                       DataSet* ds = satiraGec(grid, index);
                       if (!ds) return;
                       QDialog d(grid->window());
                       d.setWindowTitle(caption);
                       auto* l = new QVBoxLayout(&d);
                       auto* metin = new QPlainTextEdit(ds->text(field), &d);
                       // The dialog still opens on a read-only dataset, so that a long text can be
                       // read in full.
                       metin->setReadOnly(ds->isReadOnly());
                       auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
                       QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
                       QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
                       l->addWidget(metin, 1);
                       l->addWidget(b);
                       d.resize(480, 320);
                       if (Dmo->ui().showModal(&d) != QDialog::Accepted) return;
                       const QString t = metin->toPlainText();
                       // Unchanged text is not written, so that pressing OK after mere reading
                       // does not put the record into edit state. An emptied text is stored as
                       // NULL, not as an empty string.
                       if (t != ds->text(field)) yaz(ds, field, t.isEmpty() ? QVariant() : t);
                   },
                   grid));
}

void resimAlani(kivra::widgets::DataGrid* grid, const QString& field)
{
    grid->setFieldDelegate(
        field, new kivra::widgets::ActionDelegate(
                   [grid, field](const QModelIndex& index) {
                       DataSet* ds = satiraGec(grid, index);
                       if (!ds) return;
                       QDialog d(grid->window());
                       d.setWindowTitle(field);
                       auto* l = new QVBoxLayout(&d);
                       auto* resim = new QLabel(&d);
                       resim->setMinimumSize(320, 240);
                       resim->setAlignment(Qt::AlignCenter);
                       // Working copy of the picture. The buttons change only this copy, so Cancel
                       // leaves the record as it was. The lambdas below hold it by reference,
                       // which works because the modal dialog ends before this function does.
                       QByteArray veri = ds->value(field).toByteArray();
                       auto goster = [resim, &veri] {
                           QPixmap p;
                           p.loadFromData(veri);
                           // Empty or undecodable data gives a null pixmap, which clears the
                           // label. Otherwise the picture is fitted into 320 by 240 with its
                           // proportions kept: 800 by 400 is shown as 320 by 160.
                           resim->setPixmap(p.isNull() ? QPixmap()
                                                       : p.scaled(320, 240, Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation));
                       };
                       goster();
                       auto* yukle = new QPushButton(QStringLiteral("Resim Yükle..."), &d);
                       auto* sil = new QPushButton(QStringLiteral("Resmi Sil"), &d);
                       yukle->setEnabled(!ds->isReadOnly());
                       sil->setEnabled(!ds->isReadOnly());
                       // Records that a button replaced or cleared the picture, so OK alone does
                       // not rewrite unchanged data.
                       bool degisti = false;
                       QObject::connect(yukle, &QPushButton::clicked, &d, [&] {
                           const QString yol =
                               QFileDialog::getOpenFileName(&d, QStringLiteral("Resim Aç"), QString(),
                                                            QStringLiteral("Resimler (*.jpg *.jpeg *.png)"));
                           QFile f(yol);
                           // A cancelled file dialog returns an empty path; in that case, as with
                           // a file that cannot be opened, the present picture stays.
                           if (yol.isEmpty() || !f.open(QIODevice::ReadOnly)) return;
                           veri = f.readAll();
                           degisti = true;
                           goster();
                       });
                       QObject::connect(sil, &QPushButton::clicked, &d, [&] {
                           veri.clear();
                           degisti = true;
                           goster();
                       });
                       auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
                       b->addButton(yukle, QDialogButtonBox::ActionRole);
                       b->addButton(sil, QDialogButtonBox::ActionRole);
                       QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
                       QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
                       l->addWidget(resim, 1);
                       l->addWidget(b);
                       if (Dmo->ui().showModal(&d) != QDialog::Accepted || !degisti) return;
                       // The bytes are stored as read from the file, not the scaled preview; a
                       // cleared picture becomes NULL.
                       yaz(ds, field, veri.isEmpty() ? QVariant() : QVariant(veri));
                   },
                   grid));
}

// The picker is the application's shared form, so the caller must not delete it and should read
// the selection before the picker is shown again.
TfrmPersonelListe* personelSec(bool coklu)
{
    auto* picker = Dmo->form<TfrmPersonelListe>();
    picker->CokluSecim = coklu ? 1 : 0;
    yetkiyleAc(picker);
    // Reset at once, because the next user of the shared form would otherwise be offered the
    // multi-selection too.
    picker->CokluSecim = 0;
    return picker->SecimOK == 1 ? picker : nullptr;
}

QString kisiyiYaz(DataSet* ds, const TfrmPersonelListe& picker)
{
    // An empty dataset has no current row, so one is appended. A fresh row is already in edit
    // state, and the next line then leaves it alone.
    if (ds->currentRow() < 0 && !ds->append()) return {};
    if (!ds->isEditing() && !ds->edit()) return {};
    ds->setValue(QStringLiteral("SICILNO"), picker.SicilNo);
    ds->setValue(QStringLiteral("ADI"), picker.Adi);
    ds->setValue(QStringLiteral("SOYADI"), picker.Soyadi);
    // The values are set but not posted; the caller decides when to save the row.
    return picker.SicilNo;
}

void sicilleriEkle(DataSet* ds, const QStringList& siciller)
{
    {
        // Leaving this block without commit gives up the whole unit. With three numbers of which
        // the second is refused, the first row is withdrawn as well and the third is never tried.
        // An empty list commits an empty unit.
        kivra::db::TransactionScope birim(ds->connectionName());
        bool tamam = true;
        for (const QString& sicil : siciller) {
            tamam = ds->append();
            if (!tamam) break;
            ds->setValue(QStringLiteral("SICILNO"), sicil);
            tamam = kivra::db::postAlone(ds);
            if (!tamam) {
                // The refused row is still pending and has to be dropped before the unit is given
                // up.
                ds->cancel();
                break;
            }
        }
        if (tamam) birim.commit();
    }
    // A refused row gave the unit up: the rows it had stored come back pending and are dropped.
    if (ds->isEditing()) ds->cancel();
}

QStringList secilenSiciller(const TfrmPersonelListe& picker)
{
    // SonSecilen is the index of the last pick, not a count, hence the + 1: 2 takes three entries,
    // -1 takes none. Entries of Secilenler beyond it are not part of the selection.
    return QStringList(picker.Secilenler.cbegin(), picker.Secilenler.cbegin() + (picker.SonSecilen + 1));
}

} // namespace egitim
