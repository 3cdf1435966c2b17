/*
 * Lets the user pick one operation of an item's recipe. The caller sets StokKodu before showing
 * the window; gosterilirken loads the matching rows, and secimiAl copies operation, machine and
 * quantity into the public members.
 */
#include "TfrmMakOpListe.h"

#include "platform/widgets/DataGrid.h"
#include "shell/PencereAcici.h"

TfrmMakOpListe::TfrmMakOpListe(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmMakOpListe"));
    setWindowTitle(QStringLiteral("Makina-Operayon Listesi"));
    // The window has form code 0 and switches the permission check off, as it only reads and hands
    // back a choice.
    yetkiDenetimiYok();
    girisSerbest(this);
    araVeBulEkle();
    // Names come with the rows, not one lookup per row.
    liste()->setSelectSql(QStringLiteral(
        "SELECT R.OP, O.OPERASYONTANIMI, R.MAK, M.MAKINATANIMI, R.MIK FROM RP_RECETEOPERASYONAL(:SK) R "
        "LEFT JOIN OPERASYONTANIM O ON O.OPERASYONKODU = R.OP "
        "LEFT JOIN BAKIMMAKINALARI M ON M.MAKINAKODU = R.MAK"));
    izgara()->setColumns({{QStringLiteral("OP"), QStringLiteral("Operayon Kodu")},
                          {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("Operasyon Tanımı")},
                          {QStringLiteral("MAK"), QStringLiteral("Makina Kodu")},
                          {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
                          {QStringLiteral("MIK"), QStringLiteral("Miktar")}});
    seciciModu(true);
    resize(720, 460);
}

void TfrmMakOpListe::gosterilirken()
{
    // Results of an earlier pick are cleared, but StokKodu is kept because it is the input.
    SecimOK = 0;
    OperasyonKodu.clear();
    MakinaKodu.clear();
    Miktar = 0;
    seciciModu(true);
    // The parameter has to be in place before open() runs the procedure.
    liste()->setParam(QStringLiteral("SK"), StokKodu.trimmed());
    liste()->open();
}

void TfrmMakOpListe::kapanirken()
{
    liste()->close();
}

void TfrmMakOpListe::secimiAl()
{
    OperasyonKodu = sabit(liste()->value(QStringLiteral("OP")), 20);
    MakinaKodu = sabit(liste()->value(QStringLiteral("MAK")), 20);
    // A null quantity becomes 0.
    Miktar = liste()->value(QStringLiteral("MIK")).toDouble();
}
