#include "TfrmMakinaTumListesi.h"
#include "TfrmMakinaKarti.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

TfrmMakinaTumListesi::TfrmMakinaTumListesi(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMakinaTumListesi"));
    setWindowTitle(QStringLiteral("Makina Listesi"));
    araVeBulEkle();
    excelEkle();
    rapor_ = yaziciEkle(false);
    liste()->setSelectSql(QStringLiteral(
        "SELECT M.ID, M.MAKINAKODU, M.MAKINATANIMI, M.MAKINATURU, M.KULLANILANBOLUM, M.KULLANILANPROSES, "
        "M.GRUPI, M.GRUPII, M.GRUPIII, M.OZELKODI, M.SAATLIKKAPASITE, M.URETIMMALIYETI, M.URETIMPARABIRIMI, "
        "M.TEDARIKCIKODU, M.TEDARIKCI, M.KALIBRASYON, M.AKTIFPASIF FROM BAKIMMAKINALARI M ORDER BY "
        "M.MAKINAKODU"));
    izgara()->setColumns({{QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                          {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
                          {QStringLiteral("MAKINATURU"), QStringLiteral("Makina/Ekipman Türü")},
                          {QStringLiteral("KULLANILANBOLUM"), QStringLiteral("Kullanıldığı Bölüm")},
                          {QStringLiteral("KULLANILANPROSES"), QStringLiteral("Kullanılan Proses")},
                          {QStringLiteral("GRUPI"), QStringLiteral("Grup I")},
                          {QStringLiteral("GRUPII"), QStringLiteral("Grup II")},
                          {QStringLiteral("GRUPIII"), QStringLiteral("Grup III")},
                          {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod")},
                          {QStringLiteral("SAATLIKKAPASITE"), QStringLiteral("Saatlik Kapasite")},
                          {QStringLiteral("URETIMMALIYETI"), QStringLiteral("Saatlik Maliyet")},
                          {QStringLiteral("URETIMPARABIRIMI"), QStringLiteral("Para Birimi")},
                          {QStringLiteral("TEDARIKCIKODU"), QStringLiteral("Tedarikçi Kodu")},
                          {QStringLiteral("TEDARIKCI"), QStringLiteral("Tedarikçi")},
                          {QStringLiteral("KALIBRASYON"), QStringLiteral("Kalibrasyon")},
                          {QStringLiteral("AKTIFPASIF"), QStringLiteral("Pasif")}});
    izgara()->setCheckFields({QStringLiteral("KALIBRASYON"), QStringLiteral("AKTIFPASIF")});
    izgara()->setLayoutKey(QStringLiteral("MakinaTumListesi"));
    seciciModu(false);
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste()->setReadOnly(true);
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int row) {
        if (liste()->setCurrentRow(row)) kartAc();
    });
    resize(1200, 620);
}

void TfrmMakinaTumListesi::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    liste()->open();
}

void TfrmMakinaTumListesi::kapanirken()
{
    liste()->close();
}

void TfrmMakinaTumListesi::kartAc()
{
    if (liste()->currentRow() < 0) return;
    auto* w = Dmo->form<TfrmMakinaKarti>();
    w->KayitID = liste()->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(w);
    liste()->refresh();
}
