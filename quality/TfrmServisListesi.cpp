/*
 * Shows a customer's open service plan rows and hands the chosen one back through public fields.
 * The caller sets MusteriKodu, opens the window, and on SecimOK = 1 reads the values that
 * secimiAl() copied from the current row.
 */
#include "TfrmServisListesi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

TfrmServisListesi::TfrmServisListesi(QWidget* parent) : KivraListeForm(KonumKodu, parent)
{
    setObjectName(QStringLiteral("frmServisListesi"));
    setWindowTitle(QStringLiteral("Servis Plan Listesi"));
    yetkiDenetimiYok();
    girisSerbest(this);
    araVeBulEkle();
    auto* rapor = new RaporMenusu(RaporKodu, this);
    rapor->setVeriKumeleri({liste()});
    rapor->baglan(dugmeEkle(QStringLiteral("Rapor")));
    // The machine's data comes with the row (one join, no lookup per row).
    liste()->setSelectSql(QStringLiteral(
        "SELECT P.ID, P.SERVISID, P.YIL, P.AY, P.PLANTARIHI, P.ACIKLAMA, P.SERINO, M.URUNTIPI, M.MAKINAKODU, "
        "M.MAKINATANIMI, M.PARABIRIMI, M.SERVISUCRETI, M.MARKA, M.IL, M.ILCE, M.ADRES FROM SERVISPLANI P "
        "LEFT JOIN SERVISMAKINALARI M ON M.ID = P.SERVISID WHERE P.MUSTERIKODU = :MK AND COALESCE(P.OK, 0) = "
        "0 "
        "ORDER BY P.YIL, P.PLANTARIHI, P.ID"));
    // The query above treats a null OK like 0, so plan rows where it was never set count as open.
    // The LEFT JOIN keeps a plan row whose machine is missing, with the machine columns empty.
    izgara()->setColumns({{QStringLiteral("YIL"), QStringLiteral("Servis Yılı")},
                          {QStringLiteral("AY"), QStringLiteral("Ay")},
                          {QStringLiteral("PLANTARIHI"), QStringLiteral("Planlanan Tarih")},
                          {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                          {QStringLiteral("SERINO"), QStringLiteral("Seri No")},
                          {QStringLiteral("URUNTIPI"), QStringLiteral("Ürün Tipi")},
                          {QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                          {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
                          {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                          {QStringLiteral("SERVISUCRETI"), QStringLiteral("Servis Ücreti")},
                          {QStringLiteral("MARKA"), QStringLiteral("Marka")},
                          {QStringLiteral("IL"), QStringLiteral("İli")},
                          {QStringLiteral("ILCE"), QStringLiteral("İlçe")},
                          {QStringLiteral("ADRES"), QStringLiteral("Adres")}});
    izgara()->setLayoutKey(QStringLiteral("ServisListesi"));
    seciciModu(true);
    resize(1200, 520);
}

// SecimOK is reset first, so leaving without a pick cannot look like the previous success. The
// customer code is trimmed and cut to 15 characters, and :MK must be set before open() runs the
// query.
void TfrmServisListesi::gosterilirken()
{
    SecimOK = 0;
    seciciModu(true);
    liste()->setParam(QStringLiteral("MK"), MusteriKodu.trimmed().left(15));
    liste()->open();
}

void TfrmServisListesi::kapanirken()
{
    liste()->close();
}

// Copies the values out because kapanirken() closes the list before the caller can use them.
// PlanID identifies the plan row, ServisID its machine. Null numbers become 0 and a null date an
// invalid QDate.
void TfrmServisListesi::secimiAl()
{
    SeriNo = sabit(liste()->value(QStringLiteral("SERINO")), 30);
    PlanID = liste()->value(QStringLiteral("ID")).toInt();
    ServisID = liste()->value(QStringLiteral("SERVISID")).toInt();
    PlanTarihi = liste()->value(QStringLiteral("PLANTARIHI")).toDate();
    Ay = sabit(liste()->value(QStringLiteral("AY")), 10);
    Yil = liste()->value(QStringLiteral("YIL")).toInt();
    Aciklama = liste()->text(QStringLiteral("ACIKLAMA"));
    ServisUcreti = liste()->value(QStringLiteral("SERVISUCRETI")).toDouble();
}
