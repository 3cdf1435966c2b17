/*
 * Lists the lots of one stock code that still have a usable quantity and returns the chosen one.
 * The caller sets StokKodu before showing the window; showing it clears the earlier result and
 * runs the query, and secimiAl() copies the selected row into the public fields.
 */
#include "TfrmLotNo.h"

#include "platform/widgets/DataGrid.h"
#include "shell/PencereAcici.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmLotNo::TfrmLotNo(QWidget* parent) : KivraListeForm(10030, parent)
{
    setObjectName(QStringLiteral("frmLotNo"));
    setWindowTitle(QStringLiteral("Lot No/Sarj No/Seri No Listesi"));
    yetkiDenetimiYok();
    girisSerbest(this);
    araVeBulEkle();
    // A lot of 100 with 40 used is listed with 60 available; with 100 used it is left out. A null
    // in either quantity makes the difference null, which also fails the test.
    liste()->setSelectSql(QStringLiteral(
        "SELECT TALEPGELENID, STOKKODU, KULLANIMOK, MIKTAR, KULLANILANMIKTAR, MIKTAR - KULLANILANMIKTAR AS "
        "KULLANILABILIRMIKTAR, LOTNO FROM SP_STOKLOTNOKALAN(:SK) WHERE MIKTAR - KULLANILANMIKTAR > 0"));
    izgara()->setColumns({{QStringLiteral("TALEPGELENID"), QStringLiteral("Talep Gelen ID")},
                          {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("KULLANIMOK"), QStringLiteral("Kullanım OK")},
                          {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                          {QStringLiteral("KULLANILANMIKTAR"), QStringLiteral("Kullanilan Miktar")},
                          {QStringLiteral("KULLANILABILIRMIKTAR"), QStringLiteral("Kullanılabilir Miktar")},
                          {QStringLiteral("LOTNO"), QStringLiteral("Batch No")}});
    izgara()->setCheckFields({QStringLiteral("KULLANIMOK")});
    // The list stands in its tab and group.
    auto* sekmeler = new QTabWidget(this);
    auto* kutu = new QGroupBox(QStringLiteral("Bakiye Stok Hareket Listesi"));
    auto* duzen = new QVBoxLayout(kutu);
    govde()->removeWidget(izgara());
    duzen->addWidget(izgara());
    sekmeler->addTab(kutu, QStringLiteral("Satınalma Menşeili Lot-Sarj Numaraları"));
    govde()->insertWidget(0, sekmeler, 1);
    seciciModu(true);
    resize(900, 480);
}

void TfrmLotNo::gosterilirken()
{
    // Cleared at each show, so that closing without a choice is not taken for the previous one.
    SecimOK = 0;
    seciciModu(true);
    // The parameter has to be set before open(), which runs the query with it.
    liste()->setParam(QStringLiteral("SK"), StokKodu.trimmed());
    liste()->open();
}

void TfrmLotNo::kapanirken()
{
    liste()->close();
}

// Reads the current row, so it has to run before kapanirken() closes the list.
void TfrmLotNo::secimiAl()
{
    LotNo = sabit(liste()->value(QStringLiteral("LOTNO")), 30);
    TalepGelenID = liste()->value(QStringLiteral("TALEPGELENID")).toInt();
    KullanilabilirMiktar = liste()->value(QStringLiteral("KULLANILABILIRMIKTAR")).toDouble();
}
