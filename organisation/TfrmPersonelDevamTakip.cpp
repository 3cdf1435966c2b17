/*
 * Shows the PERSONELDEVAM rows, with names joined from PERSONEL, in a read-only grid ordered by
 * start time; the query is set in the constructor and run when the form is shown.
 */
#include "TfrmPersonelDevamTakip.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"

TfrmPersonelDevamTakip::TfrmPersonelDevamTakip(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPersonelDevamTakip"));
    setWindowTitle(QStringLiteral("Personel Devam/Devamsızlık Takip Listesi"));
    konumSaklanmaz();
    yaziciEkle(false);
    araVeBulEkle();
    // Names are joined in the query, not looked up row by row.
    liste()->setSelectSql(QStringLiteral("SELECT D.NEDEN, D.SICILNO, P.ADI, P.SOYADI, D.BASLAMASAATI, "
                                         "D.BITISSAATI, D.ACIKLAMA, D.IZINTALEPZAMANI "
                                         "FROM PERSONELDEVAM D LEFT JOIN PERSONEL P ON P.SICILNO = D.SICILNO "
                                         "ORDER BY D.BASLAMASAATI, D.NEDEN"));
    // Each field name is used twice, as field and as heading, so the grid shows the raw column
    // names.
    QList<QPair<QString, QString>> sutunlar;
    for (const char* f :
         {"NEDEN", "SICILNO", "ADI", "SOYADI", "BASLAMASAATI", "BITISSAATI", "ACIKLAMA", "IZINTALEPZAMANI"})
        sutunlar << qMakePair(QString::fromLatin1(f), QString::fromLatin1(f));
    izgara()->setColumns(sutunlar);
    // The list is closed to editing twice, at the dataset and at the grid.
    TDmo::SaltOkunur(liste());
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    resize(980, 520);
}

void TfrmPersonelDevamTakip::gosterilirken()
{
    liste()->open();
}
