#include "TfrmSurecListesi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"

#include <QLabel>

TfrmSurecListesi::TfrmSurecListesi(QWidget* parent) : KivraListeForm(KonumKodu, parent)
{
    setObjectName(QStringLiteral("frmSurecListesi"));
    setWindowTitle(QStringLiteral("Süreç Listesi"));
    yetkiDenetimiYok();
    auto* baslik = new QLabel(QStringLiteral("Süreçler"), this);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    govde()->insertWidget(0, baslik);
    // The group's name is joined in the query, not looked up row by row.
    liste()->setSelectSql(QStringLiteral(
        "SELECT S.ID, S.SURECGRUPKODU, S.SURECKODU, G.SURECTANIMI AS SURECGRUPTANIMI, S.ACIKLAMA, "
        "S.DOKUMANGRUBU, "
        "S.DOKUMANTIPI, S.DOKUMANADI, S.YAYINTARIHI, S.REVIZYONTARIHI, S.REVIZYONNO FROM SURECLER S "
        "LEFT JOIN SURECTANIMLARI G ON G.SURECKODU = S.SURECGRUPKODU ORDER BY S.ID"));
    izgara()->setColumns({{QStringLiteral("SURECGRUPKODU"), QStringLiteral("Süreç Grup Kodu")},
                          {QStringLiteral("SURECKODU"), QStringLiteral("Süreç Kodu")},
                          {QStringLiteral("SURECGRUPTANIMI"), QStringLiteral("Süreç Tanımı")},
                          {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                          {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                          {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                          {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                          {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                          {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
                          {QStringLiteral("REVIZYONNO"), QStringLiteral("Revizyon No")}});
    seciciModu(true);
    resize(980, 480);
}

void TfrmSurecListesi::gosterilirken()
{
    liste()->open();
}

void TfrmSurecListesi::secimiAl()
{
    SurecKodu = sabit(liste()->value(QStringLiteral("SURECKODU")), 20);
    SurecGrupKodu = sabit(liste()->value(QStringLiteral("SURECGRUPKODU")), 20);
}
