/*
 * Builds a list window for one code table entirely from a Tanim record: query, update key,
 * optional generator and columns. GirisModu is read on each showing and decides between picking
 * and editing.
 */
#include "TanimListesi.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"

TanimListesi::TanimListesi(const Tanim& tanim, QWidget* parent)
    : KivraListeForm(tanim.formKodu, parent), tanim_(tanim)
{
    setObjectName(QString::fromLatin1(tanim.ad));
    setWindowTitle(QString::fromUtf8(tanim.baslik));
    araVeBulEkle();
    yaziciEkle(false);
    gezgin = gezginEkle();
    const QString tablo = QString::fromLatin1(tanim.tablo);
    // Table and column names are put into the text because SQL parameters can stand for values but
    // not for identifiers.
    liste()->setSelectSql(
        QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tablo, QString::fromLatin1(tanim.kodAlani)));
    liste()->setUpdateTable(tablo, {QString::fromLatin1(tanim.anahtar)});
    if (tanim.uretec)
        liste()->setGenerator(QString::fromLatin1(tanim.anahtar), QString::fromLatin1(tanim.uretec));
    izgara()->setColumns(tanim.sutunlar);
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int) {
        if (!seciciModda()) SecimOK = 1;
    });
    resize(560, 480);
}

void TanimListesi::gosterilirken()
{
    SecimOK = 0;
    // Applied before the list opens, so the same window can serve both modes in turn.
    seciciModu(GirisModu == Secici);
    liste()->open();
}

void TanimListesi::kapanirken()
{
    liste()->close();
}

void TanimListesi::secimiAl()
{
    Kod = sabit(liste()->value(QString::fromLatin1(tanim_.kodAlani)), tanim_.kodGenisligi);
}
