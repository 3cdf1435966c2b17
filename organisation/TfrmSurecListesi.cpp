/*
 * Offers the processes for picking and returns the code and group code of the chosen one. The
 * constructor puts the list into picker mode for good; gosterilirken reads the rows on showing,
 * and secimiAl copies the two codes from the current row.
 */
#include "TfrmSurecListesi.h"

#include "SurecListeleri.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

TfrmSurecListesi::TfrmSurecListesi(QWidget* parent) : KivraListeForm(KonumKodu, parent)
{
    setObjectName(QStringLiteral("frmSurecListesi"));
    setWindowTitle(QStringLiteral("Süreç Listesi"));
    yetkiDenetimiYok();
    girisSerbest(this);
    govde()->insertWidget(0, kalinBaslik(QStringLiteral("Süreçler"), this));
    // The group's name is joined in the query, not looked up row by row.
    liste()->setSelectSql(QStringLiteral(
        "SELECT S.ID, S.SURECGRUPKODU, S.SURECKODU, G.SURECTANIMI AS SURECGRUPTANIMI, S.ACIKLAMA, "
        "S.DOKUMANGRUBU, "
        "S.DOKUMANTIPI, S.DOKUMANADI, S.YAYINTARIHI, S.REVIZYONTARIHI, S.REVIZYONNO FROM SURECLER S "
        "LEFT JOIN SURECTANIMLARI G ON G.SURECKODU = S.SURECGRUPKODU ORDER BY S.ID"));
    // The list type is spelled out because a bare brace list cannot stand to the left of +. The
    // shared document columns are appended, so the select above must return the fields they name.
    izgara()->setColumns(
        QList<QPair<QString, QString>>{{QStringLiteral("SURECGRUPKODU"), QStringLiteral("Süreç Grup Kodu")},
                                       {QStringLiteral("SURECKODU"), QStringLiteral("Süreç Kodu")},
                                       {QStringLiteral("SURECGRUPTANIMI"), QStringLiteral("Süreç Tanımı")},
                                       {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}} +
        surec::dokumanSutunlari());
    seciciModu(true);
    resize(980, 480);
}

void TfrmSurecListesi::gosterilirken()
{
    liste()->open();
}

void TfrmSurecListesi::secimiAl()
{
    // Both codes go through sabit with a width of 20.
    SurecKodu = sabit(liste()->value(QStringLiteral("SURECKODU")), 20);
    SurecGrupKodu = sabit(liste()->value(QStringLiteral("SURECGRUPKODU")), 20);
}
