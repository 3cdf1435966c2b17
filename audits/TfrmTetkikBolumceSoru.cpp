/*
 * Offers the stored questions of one department for picking. The caller fills Bolum, showing the
 * window runs the query for it, and secimiAl copies the current row into the public result fields.
 */
#include "TfrmTetkikBolumceSoru.h"

#include "platform/widgets/DataGrid.h"

TfrmTetkikBolumceSoru::TfrmTetkikBolumceSoru(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmTetkikBolumceSoru"));
    setWindowTitle(QStringLiteral("Bölüm Soruları"));
    konumSaklanmaz();
    yetkiDenetimiYok();
    araVeBulEkle();
    liste()->setSelectSql(
        QStringLiteral("SELECT ID, STANDARTMADDESI, STANDARTTANIMI, SORUNO, SORU, SORUNOTU FROM "
                       "TETKIKSORUBANKASI WHERE BOLUM = :BOLUM ORDER BY SORUNO, ID"));
    izgara()->setColumns({{QStringLiteral("STANDARTMADDESI"), QStringLiteral("Standart Maddesi")},
                          {QStringLiteral("STANDARTTANIMI"), QStringLiteral("Standart Tanımı")},
                          {QStringLiteral("SORUNO"), QStringLiteral("Soru No")},
                          {QStringLiteral("SORU"), QStringLiteral("Soru")},
                          {QStringLiteral("SORUNOTU"), QStringLiteral("Soru ile İlgili Notlar")}});
    seciciModu(true);
    resize(860, 480);
}

void TfrmTetkikBolumceSoru::gosterilirken()
{
    seciciModu(true);
    // Closed first, so that the open below runs the query with the new department.
    liste()->close();
    // Trimming comes before the cut, so outer spaces do not use up the 33 characters; a code of 40
    // is matched by its first 33.
    liste()->setParam(QStringLiteral("BOLUM"), Bolum.trimmed().left(33));
    liste()->open();
}

void TfrmTetkikBolumceSoru::kapanirken()
{
    liste()->close();
}

void TfrmTetkikBolumceSoru::secimiAl()
{
    StandartMaddesi = liste()->text(QStringLiteral("STANDARTMADDESI")).trimmed();
    StandartTanimi = liste()->text(QStringLiteral("STANDARTTANIMI")).trimmed();
    // Question and note keep their spacing, unlike the clause fields above.
    Soru = liste()->text(QStringLiteral("SORU"));
    SoruNotu = liste()->text(QStringLiteral("SORUNOTU"));
}
