/*
 * Implements a read-only list of purchase order lines and two windows that differ in form code,
 * texts, condition and entry mode. The constructor builds the query and columns from the shared
 * helpers, showing opens it and closing closes it. Activating a row leads to siparisiAc, which
 * opens the line's order and reads the list again.
 */
#include "SatinalmaSatirListesi.h"
#include "SatinalmaSorgulari.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

SatinalmaSatirListesi::SatinalmaSatirListesi(int formKodu, const char* ad, const char* baslik,
                                             const QString& kosul, int girisModu, QWidget* parent)
    : KivraListeForm(formKodu, parent), girisModu_(girisModu)
{
    setObjectName(QString::fromLatin1(ad));
    setWindowTitle(QString::fromUtf8(baslik));
    araVeBulEkle();
    excelEkle();
    yaziciEkle(false);
    liste()->setSelectSql(satinalma::satirSorgusu(kosul));
    izgara()->setColumns(satinalma::satirSutunlari());
    izgara()->setCheckFields({QStringLiteral("TALEPOK"), QStringLiteral("KAPATILDI")});
    // The layout is keyed by the object name, so the two lists do not share one.
    izgara()->setLayoutKey(QString::fromLatin1(ad));
    // Read-only; a double click opens the order instead of picking.
    seciciModu(false);
    TDmo::SaltOkunur(liste());
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, &SatinalmaSatirListesi::siparisiAc);
    resize(1200, 620);
}

void SatinalmaSatirListesi::gosterilirken()
{
    liste()->open();
}

void SatinalmaSatirListesi::kapanirken()
{
    liste()->close();
}

void SatinalmaSatirListesi::siparisiAc(int satir)
{
    if (!liste()->setCurrentRow(satir)) return;
    auto* f = qobject_cast<KivraForm*>(Dmo->formlar().instance(QStringLiteral("TfrmTalepler")));
    if (!f) return;
    f->GirisModu = girisModu_;
    // The order is wanted, not the line: two lines with TALEPID 12 open the same order although
    // their own IDs differ.
    f->KayitID = liste()->value(QStringLiteral("TALEPID")).toInt();
    yetkiyleAc(f);
    // The list is read again whatever yetkiyleAc returned.
    liste()->refresh();
}

// COALESCE counts a line whose TALEPOK is null as not approved, the same as 0.
TfrmOnaySatinalmaListesi::TfrmOnaySatinalmaListesi(QWidget* parent)
    : SatinalmaSatirListesi(FormKodu, "frmOnaySatinalmaListesi", "Onay Sürecindeki Satınalma Talepleri",
                            QStringLiteral("COALESCE(L.TALEPOK, 0) = 0"), 3, parent)
{
}

// The empty condition leaves the WHERE clause out, so approved and closed lines are listed too.
TfrmSatinalmaSiparisleri::TfrmSatinalmaSiparisleri(QWidget* parent)
    : SatinalmaSatirListesi(FormKodu, "frmSatinalmaSiparisleri", "Satınalma Talep Listesi", QString(), 2,
                            parent)
{
}
