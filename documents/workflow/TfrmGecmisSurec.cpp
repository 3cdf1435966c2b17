/*
 * Shows the step log of one document or of one revision request in a read-only grid. The
 * constructor fixes the columns once, while gosterilirken chooses the query and its key from
 * GirisModu on each show. The caller therefore sets GirisModu and the matching ID field before the
 * window is shown.
 */
#include "TfrmGecmisSurec.h"
#include "DokumanSurecSorgulari.h"

#include "platform/widgets/DataGrid.h"
#include "shell/PencereParcalari.h"

#include <QVBoxLayout>

TfrmGecmisSurec::TfrmGecmisSurec(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmGecmisSurec"));
    setWindowTitle(QStringLiteral("Geçmiş Süreç Detay Bilgileri"));
    yetkiDenetimiYok();
    konumSaklanmaz();
    araCubugu();
    govde()->insertWidget(0, kalinBaslik(QStringLiteral("Dokuman Hikayesi"), this));
    // The log is insert-only: it is shown, never changed here.
    liste()->setReadOnly(true);
    izgara()->setEditable(false);
    izgara()->setColumns({{QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                          {QStringLiteral("ZAMAN"), QStringLiteral("Zamanı")},
                          {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                          {QStringLiteral("ADI"), QStringLiteral("Adı")},
                          {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                          {QStringLiteral("SURECACIKLAMA"), QStringLiteral("Hikaye")}});
    resize(900, 420);
}

void TfrmGecmisSurec::gosterilirken()
{
    const bool revizyon = GirisModu == 1;
    // Closed first because the SQL and its parameter depend on the mode. With GirisModu 1 and
    // RevizyonKayitID 42 the list runs the revision query with RID = 42, and DokumanKayitID plays
    // no part.
    liste()->close();
    liste()->setSelectSql(dokuman::surecGecmisiSql(revizyon));
    if (revizyon)
        liste()->setParam(QStringLiteral("RID"), RevizyonKayitID);
    else
        liste()->setParam(QStringLiteral("DID"), DokumanKayitID);
    liste()->open();
}

void TfrmGecmisSurec::kapanirken()
{
    liste()->close();
}
