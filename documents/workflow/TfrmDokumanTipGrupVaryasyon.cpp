/*
 * Offers the stored pairs of document type and group as a picking list. Showing the window turns
 * the picker mode on and opens the list, a pick copies the two codes into public members for the
 * caller to read, and closing the window closes the list.
 */
#include "TfrmDokumanTipGrupVaryasyon.h"

#include "platform/widgets/DataGrid.h"
#include "shell/PencereAcici.h"

TfrmDokumanTipGrupVaryasyon::TfrmDokumanTipGrupVaryasyon(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDokumanTipGrupVaryasyon"));
    setWindowTitle(QStringLiteral("Dokuman Tip-Grup Varyasyon Listesi"));
    yetkiDenetimiYok();
    girisSerbest(this);
    // The procedure runs for the type and group of V's row; as a CROSS JOIN is an inner join, a
    // pair it returns no row for is left out.
    liste()->setSelectSql(QStringLiteral(
        "SELECT V.ID, V.DOKUMANTIPI, T.TIPTANIM, V.DOKUMANGRUBU, T.GRUPTANIM FROM DOKUMANSUREC V "
        "CROSS JOIN SP_DOK_TIPGRUPTANIMLARI(V.DOKUMANTIPI, V.DOKUMANGRUBU) T "
        "ORDER BY V.DOKUMANTIPI, V.DOKUMANGRUBU"));
    izgara()->setColumns({{QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                          {QStringLiteral("TIPTANIM"), QStringLiteral("Dokuman Tip Tanımı")},
                          {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                          {QStringLiteral("GRUPTANIM"), QStringLiteral("Dokuman Grup Tanımı")}});
    resize(720, 460);
}

void TfrmDokumanTipGrupVaryasyon::gosterilirken()
{
    seciciModu(true);
    liste()->open();
}

void TfrmDokumanTipGrupVaryasyon::kapanirken()
{
    liste()->close();
}

void TfrmDokumanTipGrupVaryasyon::secimiAl()
{
    DokumanTipi = sabit(liste()->value(QStringLiteral("DOKUMANTIPI")), 15);
    DokumanGrubu = sabit(liste()->value(QStringLiteral("DOKUMANGRUBU")), 15);
}
