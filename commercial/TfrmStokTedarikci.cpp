/*
 * Lets the user pick one of the suppliers that have a price for a given item. The caller goes
 * through sec, which sets the item code and opens the window; gosterilirken runs the query for
 * that code, and secimiAl keeps the supplier of the chosen row. SecimOK tells sec whether a choice
 * was made.
 */
#include "TfrmStokTedarikci.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

TfrmStokTedarikci::TfrmStokTedarikci(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmStokTedarikci"));
    setWindowTitle(QStringLiteral("Tedarikçi Listesi"));
    yetkiDenetimiYok();
    girisSerbest(this);
    liste()->setSelectSql(QStringLiteral(
        "SELECT F.TEDARIKCIKODU, C.UNVANI AS MUSTERIADI, F.FIYAT, F.PARABIRIMI, F.TESLIMATGUN FROM "
        "TEDARIKCIFIYATLISTESI F LEFT JOIN CARIKART C ON C.HESAPKODU = F.TEDARIKCIKODU WHERE F.STOKKODU = "
        ":STOKKODU ORDER BY F.TEDARIKCIKODU"));
    izgara()->setColumns({{QStringLiteral("TEDARIKCIKODU"), QStringLiteral("Tedarikçi Kodu")},
                          {QStringLiteral("MUSTERIADI"), QStringLiteral("Tedarikçi Ünvanı")},
                          {QStringLiteral("FIYAT"), QStringLiteral("Birim Fiyat")},
                          {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                          {QStringLiteral("TESLIMATGUN"), QStringLiteral("Tedarik Süresi (Gün)")}});
    seciciModu(true);
    resize(680, 420);
}

void TfrmStokTedarikci::gosterilirken()
{
    // The last choice is wiped before the list opens, so a window closed without choosing cannot
    // hand back an earlier supplier.
    SecimOK = 0;
    TedarikciKodu.clear();
    seciciModu(true);
    liste()->setParam(QStringLiteral("STOKKODU"), StokKodu.trimmed());
    liste()->open();
}

void TfrmStokTedarikci::kapanirken()
{
    liste()->close();
}

void TfrmStokTedarikci::secimiAl()
{
    TedarikciKodu = sabit(liste()->value(QStringLiteral("TEDARIKCIKODU")), 40);
}

QString TfrmStokTedarikci::sec(const QString& stokKodu)
{
    auto* w = Dmo->form<TfrmStokTedarikci>();
    w->StokKodu = stokKodu;
    w->SecimOK = 0;
    yetkiyleAc(w);
    // Any SecimOK other than 1 gives an empty string, so callers need to test only for empty.
    return w->SecimOK == 1 ? w->TedarikciKodu.trimmed() : QString();
}
