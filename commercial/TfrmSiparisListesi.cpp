/*
 * Lists approved orders over their lines and switches both lists between open, completed and all
 * orders by changing four query parameters, never the SQL text. The constructor sets the
 * conditions, adds the buttons and puts in the first parameters; from then on durum() is the one
 * place that changes them. In picking mode a chosen line is copied into the public fields, and
 * only then is the selection completed.
 */
#include "TfrmSiparisListesi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/KivraListeForm.h"

#include <QGroupBox>
#include <QStyle>

TfrmSiparisListesi::TfrmSiparisListesi(QWidget* parent)
    : SiparisListesi(FormKodu, "frmSiparisListesi", "Onaylanmış Sipariş Listesi", parent)
{
    // The IN pairs let one condition serve three states: 0,0 finds open rows, 1,1 finished ones
    // and 0,1 both. A row whose flag is NULL matches none of them.
    kosullar(QStringLiteral("S.KABULEDILDI = 1 AND S.OK IN (:OK1, :OK2)"),
             QStringLiteral("L.KAPAT IN (:K1, :K2)"));
    araVeBulEkle(siparisIzgarasi);
    connect(dugmeEkle(QStringLiteral("Bakiye Siparişler"), style()->standardIcon(QStyle::SP_FileIcon)),
            &QAction::triggered, this, [this] { durum(Durum::Bakiye); });
    connect(dugmeEkle(QStringLiteral("Tamamı Tamamlanmış Siparişler"),
                      style()->standardIcon(QStyle::SP_DialogApplyButton)),
            &QAction::triggered, this, [this] { durum(Durum::Tamamlanmis); });
    connect(dugmeEkle(QStringLiteral("Tüm Sipariş Listesi"),
                      style()->standardIcon(QStyle::SP_FileDialogListView)),
            &QAction::triggered, this, [this] { durum(Durum::Tumu); });
    listeDugmeleri();
    yaziciEkle({dtSiparis, dtSatir});
    siparisIzgarasi->setLayoutKey(QStringLiteral("SiparislerinListesi"));
    satirIzgarasi->setLayoutKey(QStringLiteral("SiparislerinListesi1"));
    durum(Durum::Bakiye);
}

void TfrmSiparisListesi::durum(Durum d)
{
    const int alt = d == Durum::Tamamlanmis ? 1 : 0;
    const int ust = d == Durum::Bakiye ? 0 : 1;
    parametre(QStringLiteral("OK1"), alt);
    parametre(QStringLiteral("OK2"), ust);
    parametre(QStringLiteral("K1"), alt);
    parametre(QStringLiteral("K2"), ust);
    siparisKutusu->setTitle(d == Durum::Bakiye        ? QStringLiteral("Bakiye Siparişlerin Listesi...")
                            : d == Durum::Tamamlanmis ? QStringLiteral("Kapatılmış Siparişlerin Listesi...")
                                                      : QStringLiteral("Tüm Siparişlerin Listesi..."));
    // An open list must be read again to show the new parameters; a closed one just keeps them for
    // its next opening.
    if (dtSiparis->isOpen()) {
        dtSiparis->refresh();
        if (tumListeAcik()) dtSatir->refresh();
    }
}

void TfrmSiparisListesi::gosterilirken()
{
    SecimOK = 0;
    // Set before the base class runs, so that its showing step already finds the open-order
    // parameters.
    durum(Durum::Bakiye);
    SiparisListesi::gosterilirken();
}

void TfrmSiparisListesi::siparisSecildi()
{
    siparisiAc(2);
}

void TfrmSiparisListesi::satirSecildi()
{
    if (GirisModu != 2) return;
    auto* d = dtSatir;
    SiparisNo = KivraListeForm::sabit(d->value(QStringLiteral("SIPARISNO")), 15);
    StokKodu = KivraListeForm::sabit(d->value(QStringLiteral("STOKKODU")), 25);
    GrupKodu = KivraListeForm::sabit(d->value(QStringLiteral("GRUPKODU")), 25);
    Birim = KivraListeForm::sabit(d->value(QStringLiteral("BIRIM")), 5);
    SiparislerID = d->value(QStringLiteral("ID")).toInt();
    SiparisBaslikID = d->value(QStringLiteral("SIPARISID")).toInt();
    Miktar = d->value(QStringLiteral("MIKTAR")).toDouble();
    UretimdenKalan = d->value(QStringLiteral("URETIMDENKALAN")).toDouble();
    secimTamam();
}
