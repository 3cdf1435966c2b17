/*
 * Offers the rows of SURECLER for a pick and keeps the code, the responsible person and the ID of
 * the chosen one. The constructor sets up query and columns, gosterilirken opens the list, and
 * secimiAl copies the fields of the current row into the results.
 */
#include "TfrmSurecinListesi.h"

#include "SurecListeleri.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QMenu>

TfrmSurecinListesi::TfrmSurecinListesi(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmSurecinListesi"));
    setWindowTitle(QStringLiteral("Süreç Listesi"));
    konumSaklanmaz();
    yetkiDenetimiYok();
    // Its report popup has no layouts of its own: the items do nothing.
    auto* yazici = dugmeEkle(QStringLiteral("Yazıcı"), style()->standardIcon(QStyle::SP_FileDialogListView));
    auto* menu = new QMenu(this);
    for (const char* t : {"Yazdır", "Rapor Tasarımı", "Rapor Seçimi", "Yeni Rapor Tanımlama"})
        menu->addAction(QString::fromUtf8(t));
    yazici->setMenu(menu);
    govde()->insertWidget(0, kalinBaslik(QStringLiteral("Tanımlı Süreç Listesi"), this));
    // ACIKLAMA and SURECGRUPTANIMI are selected as typed NULLs, so that the grid columns of these
    // names have a field to show; they stay blank in every row.
    liste()->setSelectSql(
        QStringLiteral("SELECT ID, SURECKODU, SURECGRUPKODU, DOKUMANGRUBU, DOKUMANTIPI, DOKUMANADI, "
                       "YAYINTARIHI, REVIZYONTARIHI, "
                       "REVIZYONNO, SURECSORUMLU, SURECTANIMI, CAST(NULL AS VARCHAR(1)) AS ACIKLAMA, "
                       "CAST(NULL AS VARCHAR(1)) AS SURECGRUPTANIMI FROM SURECLER ORDER BY ID"));
    // Five columns of this window come first, followed by the document columns shared through
    // surec.
    izgara()->setColumns(QList<QPair<QString, QString>>{
                             {QStringLiteral("SURECKODU"), QStringLiteral("Süreç Kodu")},
                             {QStringLiteral("SURECTANIMI"), QStringLiteral("Süreç Tanımı")},
                             {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                             {QStringLiteral("SURECGRUPKODU"), QStringLiteral("Süreç Grup Kodu")},
                             {QStringLiteral("SURECGRUPTANIMI"), QStringLiteral("Süreç Grup Tanımı")}} +
                         surec::dokumanSutunlari());
    seciciModu(true);
    resize(980, 480);
}

void TfrmSurecinListesi::gosterilirken()
{
    liste()->open();
}

void TfrmSurecinListesi::secimiAl()
{
    // The lengths 30 and 15 match those noted at the fields in the header.
    SurecKodu = sabit(liste()->value(QStringLiteral("SURECKODU")), 30);
    SorumluSicilNo = sabit(liste()->value(QStringLiteral("SURECSORUMLU")), 15);
    // toInt gives 0 for a null ID, the same value the field starts with.
    ID = liste()->value(QStringLiteral("ID")).toInt();
}
