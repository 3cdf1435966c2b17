/*
 * Lists the training definitions in code order and returns the code of the chosen row in
 * EgitimKodu. The list is opened at each showing and closed with the window, so definitions stored
 * in between appear the next time.
 */
#include "TfrmEgitimListesi.h"

#include "platform/widgets/DataGrid.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmEgitimListesi::TfrmEgitimListesi(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmEgitimListesi"));
    setWindowTitle(QStringLiteral("Eğitim Listesi"));
    konumSaklanmaz();
    yetkiDenetimiYok();
    araCubugu(); // "Yardım..." and "Çıkış..."
    liste()->setSelectSql(QStringLiteral(
        "SELECT EGITIMKODU, TEMELEGITIMTANIMI, EGITIMTANIMI FROM EGITIMTANIMLARI ORDER BY EGITIMKODU"));
    izgara()->setColumns({{QStringLiteral("EGITIMKODU"), QStringLiteral("Eğitim Kodu")},
                          {QStringLiteral("TEMELEGITIMTANIMI"), QStringLiteral("Temel Eğitim Tanımı")},
                          {QStringLiteral("EGITIMTANIMI"), QStringLiteral("Eğitim Tanımı")}});
    govde()->insertWidget(0, new QLabel(QStringLiteral("Tanımlı Eğitim Listesi"), this));
    seciciModu(true);
    resize(640, 460);
}

void TfrmEgitimListesi::gosterilirken()
{
    // Emptied before the list opens, so leaving without a choice does not pass on the code picked
    // at an earlier showing.
    EgitimKodu.clear();
    liste()->open();
}

void TfrmEgitimListesi::kapanirken()
{
    liste()->close();
}

void TfrmEgitimListesi::secimiAl()
{
    EgitimKodu = sabit(liste()->value(QStringLiteral("EGITIMKODU")), 15);
}
