/*
 * Maintains the list of qualification areas and doubles as a picker for other windows. The caller
 * sets GirisModu before showing the form, gosterilirken adapts the controls to it, and secimiAl
 * copies the chosen row into the two public result strings.
 */
#include "TfrmEgitimKalifikasyonAlanlari.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/RaporMenusu.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmEgitimKalifikasyonAlanlari::TfrmEgitimKalifikasyonAlanlari(QWidget* parent)
    : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmEgitimKalifikasyonAlanlari"));
    setWindowTitle(QStringLiteral("Kalifikasyonlar"));
    yalnizCikistaSor();
    gezgin = gezginEkle();
    govde()->insertWidget(0, new QLabel(QStringLiteral("Kalifikasyon Konuları"), this));
    liste()->setSelectSql(QStringLiteral("SELECT KALIFIKASYONKODU, KALIFIKASYONTANIMI FROM "
                                         "EGITIMKALIFIKASYONALANLARI ORDER BY KALIFIKASYONKODU"));
    // The code is the key for updates, so the select has to return it.
    liste()->setUpdateTable(QStringLiteral("EGITIMKALIFIKASYONALANLARI"),
                            {QStringLiteral("KALIFIKASYONKODU")});
    izgara()->setColumns({{QStringLiteral("KALIFIKASYONKODU"), QStringLiteral("Kalifikasyon Kodu")},
                          {QStringLiteral("KALIFIKASYONTANIMI"), QStringLiteral("Kalifikasyon Açıklaması")}});
    raporMenusu = raporMenusuEkle({liste()});
    resize(620, 480);
}

void TfrmEgitimKalifikasyonAlanlari::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // The results are emptied on each showing, so a cancelled choice cannot hand back the values
    // of an earlier one.
    KalifikasyonKodu.clear();
    KalifikasyonTanimi.clear();
    // Any mode but Bakim acts as a picker: 0 turns picker mode on and disables the navigator, 1
    // does the opposite.
    seciciModu(GirisModu != Bakim);
    gezgin->setEnabled(GirisModu == Bakim);
    liste()->open();
}

void TfrmEgitimKalifikasyonAlanlari::kapanirken()
{
    liste()->close();
}

void TfrmEgitimKalifikasyonAlanlari::secimiAl()
{
    // The sizes 20 and 50 match those noted beside the result fields in the header; change them
    // together.
    KalifikasyonKodu = sabit(liste()->value(QStringLiteral("KALIFIKASYONKODU")), 20);
    KalifikasyonTanimi = sabit(liste()->value(QStringLiteral("KALIFIKASYONTANIMI")), 50);
}
