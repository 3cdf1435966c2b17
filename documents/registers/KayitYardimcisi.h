#pragma once
#include "platform/db/DataSet.h"

#include <QDate>
#include <QString>

class QWidget;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// Small pieces the register windows share: pickers reached by name and a few dataset moves.
namespace kayitlar
{

// The question the register windows ask before a record is deleted.
inline QString silmeSorusu()
{
    return QStringLiteral("Kayıt Silinecektir..");
}

// Writes a value a picker returned into a field of a card's record (put into edit state first) and marks
// the card changed; false when nothing was picked or the record may not be edited.
bool secileniYaz(kivra::db::DataSet* d, kivra::widgets::CardBinding* kart, const QString& alan,
                 const QString& secilen);

// A document picked in the document picker (document mode); `secildi` false when nothing was picked.
struct SecilenBelge {
    bool secildi = false;
    QString kodu, adi;
    int revizyonNo = 0;
    QVariant revizyonTarihi, yayinTarihi;
};
SecilenBelge belgeSec();

// The single-selection personnel picker: the sicil number, empty when nothing was picked.
QString kisiSec();

// The department picker: the code and the department's responsible person.
struct SecilenDepartman {
    bool secildi = false;
    QString kodu, tanimi, sicilNo, adi, soyadi;
};
SecilenDepartman departmanSec();

// Type and group pickers: the document type list (TfrmDokumanGrup) and the group list (TfrmDokumanTip) in
// their pick mode 11, or the plain pickers (TfrmTipSec, TfrmGrupSec). Empty when nothing was picked.
QString tipListesindenSec();
QString grupListesindenSec();
QString tipSec();
QString grupSec();
// The account picker of the commercial records, when installed; empty when nothing was picked.
QString hesapSec();

// A grid of a dataset inside a captioned box, returned with its box.
kivra::widgets::DataGrid* izgaraKutusu(QWidget* parent, const QString& baslik, kivra::db::DataSet* d,
                                       const QList<QPair<QString, QString>>& sutunlar, QWidget** kutu);

// The choices of a card's format box: the workflow formats with their list texts.
QList<QPair<int, QString>> formatSecenekleri();

// The first-generation editor of a format, shown modally with a mode and a row id; false when the
// format has none.
bool ilkNesilEditorAc(int format, int mod, int id);

} // namespace kayitlar
