/*
 * Lists the proformas over their lines in a two-level grid, narrowed by the four list buttons.
 * Each listing goes through listele, which replaces the SQL of dtListe, reopens the three data
 * sets and then has the model and the grid take up the new rows. The current row of dtListe is the
 * state the rest shares: the grid selection moves it, and opening and converting read the proforma
 * from it. A double click on a proforma either opens it for editing or, with GirisModu at Donusum,
 * makes a sales order of it and closes with the result in SecimOK and SiparisID.
 */
#include "TfrmProformaListesi.h"
#include "TfrmProforma.h"
#include "rules/ProformaKurallari.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TwoLevelGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QStyle>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{
// Both procedures take P.ID as their argument, so nothing is left to join on and ON 1 = 1 stands
// in. The LEFT JOIN keeps a proforma for which a procedure returns no row; its tender or total
// columns are then null. The text ends in a space because listele appends the WHERE and ORDER BY
// parts directly.
const QString kProformaListeBasligi = QStringLiteral(
    "SELECT P.*, C.UNVANI AS MUSTERIADI, K.ADI, K.SOYADI, H.IHALENO, H.IHALEKAYITNO, H.IHALEKURUMU, "
    "H.IHALETARIHI, H.IHALESONUCU, H.IHALETANIMI, T.TOPLAMTUTAR, T.KDVTUTARI, "
    "ROUND(T.TOPLAMTUTAR + T.KDVTUTARI, 6) AS KDVLITOPLAMTUTAR, C.FIYATGRUBU AS GRUP FROM PROFORMA P "
    "LEFT JOIN CARIKART C ON C.HESAPKODU = P.MUSTERIKODU LEFT JOIN PERSONEL K ON K.SICILNO = "
    "P.SIPARISSICILNO LEFT JOIN SP_PRIHALEDETAY(P.ID) H ON 1 = 1 LEFT JOIN PR_PROFORMATOPLAM(P.ID) T ON "
    "1 = 1 ");

// What was shipped of the order line made from a proforma line, and the line's amounts.
const QString kProformaListeSatiri = QStringLiteral(
    "SELECT D.*, S.STOKCINSI, ROUND(D.MIKTAR * D.BIRIMFIYAT, 6) AS TOPLAMTUTAR, "
    "COALESCE((SELECT SUM(H.CIKANMIKTAR) FROM STOKHAREKET H WHERE H.SIPARISGIDENLERID = O.SIPARISID), 0) "
    "AS SEVKMIKTARI, D.MIKTAR - COALESCE((SELECT SUM(H.CIKANMIKTAR) FROM STOKHAREKET H WHERE "
    "H.SIPARISGIDENLERID = O.SIPARISID), 0) AS BAKIYEMIKTAR, COALESCE(S.SATISKDVORANI, 0) AS KDVORANI, "
    "ROUND(IIF(P.YURTDISI = 1, 0, D.MIKTAR * D.BIRIMFIYAT * COALESCE(S.SATISKDVORANI, 0)), 6) AS KDVTUTARI, "
    "ROUND(D.MIKTAR * D.BIRIMFIYAT + IIF(P.YURTDISI = 1, 0, D.MIKTAR * D.BIRIMFIYAT * "
    "COALESCE(S.SATISKDVORANI, 0)), 6) AS KDVLITOPLAMTUTAR FROM PROFORMADETAYLARI D JOIN PROFORMA P ON P.ID "
    "= D.PROFORMAID LEFT JOIN "
    "STOKKART S ON S.STOKKODU = D.STOKKODU LEFT JOIN PR_PROFORMAICINSIPARISID(D.ID) O ON 1 = 1 ");

// Field names are plain ASCII, but the captions hold Turkish letters in UTF-8; reading them as
// Latin-1 would garble them.
QPair<QString, QString> proformaSutunu(const char* alan, const char* baslik)
{
    return {QString::fromLatin1(alan), QString::fromUtf8(baslik)};
}
} // namespace

TfrmProformaListesi::TfrmProformaListesi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmProformaListesi"));
    setWindowTitle(QStringLiteral("Proforma Listesi"));

    dtListe = new DataSet(this);
    dtListe->setReadOnly(true);
    dtTumSatir = new DataSet(this);
    // Holds the lines of all proformas whatever filter is on, since the model groups them under
    // their masters by itself. The tax rate is used as a fraction: MIKTAR 10 at BIRIMFIYAT 5 with
    // rate 0.2 gives TOPLAMTUTAR 50, KDVTUTARI 10 and KDVLITOPLAMTUTAR 60. With YURTDISI = 1 the
    // tax is 0 and the total stays 50.
    dtTumSatir->setSelectSql(kProformaListeSatiri + QStringLiteral("ORDER BY D.PROFORMAID, D.ID"));
    dtTumSatir->setReadOnly(true);
    dtSatir = new DataSet(this);
    dtSatir->setSelectSql(kProformaListeSatiri + QStringLiteral("WHERE D.PROFORMAID = :ID ORDER BY D.ID"));
    dtSatir->setReadOnly(true);
    // The :ID parameter takes its value from the current row of dtListe, so this set has the lines
    // of one proforma; it goes to the report menu, while the grid reads dtTumSatir.
    dtSatir->setMaster(dtListe, {{QStringLiteral("ID"), QStringLiteral("ID")}});

    rapor_ = yaziciEkle({dtListe, dtSatir}, false);
    // The inner lambda copies f because it runs on later clicks, long after this helper's
    // parameter is gone.
    auto dugme = [&](const char* t, Filtre f) {
        connect(dugmeEkle(QString::fromUtf8(t)), &QAction::triggered, this, [this, f] { listele(f); });
    };
    dugme("Tüm Proforma Listesi", Filtre::Tumu);
    dugme("Siparişe Dönüşmüş Prforma Listesi", Filtre::SipariseDonusmus);
    dugme("Siparişe Dönüşmemiş Proforma Listesi", Filtre::SipariseDonusmemis);
    dugme("Kazanılan İhale Listesi", Filtre::KazanilanIhale);
    auto* ac = dugmeEkle(QStringLiteral("Tüm Listeyi Aç"));
    auto* kapat = dugmeEkle(QStringLiteral("Tüm Listeyi Kapat"));
    auto* aktar =
        dugmeEkle(QStringLiteral("Excel'e Aktar"), style()->standardIcon(QStyle::SP_DialogSaveButton));
    auto* ara =
        dugmeEkle(QStringLiteral("Ara ve Bul"), style()->standardIcon(QStyle::SP_FileDialogContentsView));

    kutu_ = new QGroupBox(QStringLiteral("Proforma Listesi"), this);
    auto* duzen = new QVBoxLayout(kutu_);
    izgara = new kivra::widgets::TwoLevelGrid(kutu_);
    // ID of the master set and PROFORMAID of the line set are the pair by which lines are put
    // under their proforma.
    model = new kivra::widgets::TwoLevelModel(dtListe, dtTumSatir, QStringLiteral("ID"),
                                              QStringLiteral("PROFORMAID"), this);
    const QList<QPair<QString, QString>> basliklar = {
        proformaSutunu("PROFORMANO", "Proforma No"),
        proformaSutunu("PROFORMATARIHI", "Proforma Tarihi"),
        proformaSutunu("MUSTERIKODU", "Müşteri Kodu"),
        proformaSutunu("MUSTERIADI", "Müşteri Adı"),
        proformaSutunu("GRUP", "Fiyat Grubu"),
        proformaSutunu("ADI", "Açan Adı"),
        proformaSutunu("SOYADI", "Açan Soyadı"),
        proformaSutunu("SONTESLIMTARIHI", "Termin Tarihi"),
        proformaSutunu("TOPLAMTUTAR", "Toplam Tutar"),
        proformaSutunu("KDVTUTARI", "KDV Tutarı"),
        proformaSutunu("KDVLITOPLAMTUTAR", "KDV'li Toplam Tutar"),
        proformaSutunu("SIPARIOLDU", "Siparişe Dönüştü"),
        proformaSutunu("IHALEKAZANILDI", "İhale Kazanıldı"),
        proformaSutunu("IHALENO", "İhale No"),
        proformaSutunu("IHALEKAYITNO", "İhale Kayıt No"),
        proformaSutunu("IHALEKURUMU", "İhaleyi Gerçekleştiren Kurum"),
        proformaSutunu("IHALETARIHI", "İhale Tarihi"),
        proformaSutunu("IHALESONUCU", "İhale Sonucu"),
        proformaSutunu("IHALETANIMI", "İhale Tanımı")};
    model->setMasterColumns(basliklar);
    model->setDetailColumns(
        {proformaSutunu("STOKKODU", "Stok Kodu"), proformaSutunu("STOKCINSI", "Stok Cinsi"),
         proformaSutunu("MIKTAR", "Miktar"), proformaSutunu("BIRIM", "Birim"),
         proformaSutunu("BIRIMFIYAT", "Birim Fiyat"), proformaSutunu("PARABIRIMI", "Para Birimi"),
         proformaSutunu("TOPLAMTUTAR", "Toplam Tutar"), proformaSutunu("KDVORANI", "KDV Oranı"),
         proformaSutunu("KDVTUTARI", "KDV Tutarı"), proformaSutunu("KDVLITOPLAMTUTAR", "KDV'li Toplam Tutar"),
         proformaSutunu("SEVKMIKTARI", "Sevk Miktarı"), proformaSutunu("BAKIYEMIKTAR", "Bakiye Miktar"),
         proformaSutunu("TERMINTARIHI", "Termin Tarihi"), proformaSutunu("ITEMNO", "Item No"),
         proformaSutunu("ITEMTANIMI", "Item Tanımı")});
    izgara->setModel(model);
    duzen->addWidget(izgara);
    govde()->addWidget(kutu_, 1);
    // The export writes the proformas as the list shows them.
    aktarim_ = new kivra::widgets::DataGrid(this);
    // This grid is never put in a layout; it exists only to carry the data set and columns for the
    // export, and shares the column list with the master level so the two cannot drift apart.
    aktarim_->hide();
    aktarim_->setDataSet(dtListe);
    aktarim_->setColumns(basliklar);

    connect(ara, &QAction::triggered, izgara, &kivra::widgets::TwoLevelGrid::showFilterDialog);
    connect(ac, &QAction::triggered, izgara, &QTreeView::expandAll);
    connect(kapat, &QAction::triggered, izgara, &QTreeView::collapseAll);
    connect(aktar, &QAction::triggered, aktarim_, &kivra::widgets::DataGrid::exportExcelWithDialog);
    // The current proforma follows the row chosen in the grid, a proforma or one of its lines.
    connect(izgara->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                // dataSetRow is asked with a master index, so a line is first replaced by its
                // parent. A negative row, as when nothing is current, leaves dtListe where it is.
                const int satir = model->dataSetRow(model->isMaster(i) ? i : i.parent());
                if (satir >= 0) dtListe->setCurrentRow(satir);
            });
    // Double clicks on lines are ignored here; only a master row leads on to proformaSecildi.
    connect(izgara, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        if (model->isMaster(i)) proformaSecildi(model->dataSetRow(i));
    });
    resize(1240, 640);
}

void TfrmProformaListesi::gosterilirken()
{
    // Cleared at every showing, so a caller that reads them after a cancelled window does not find
    // the previous choice.
    SecimOK = 0;
    SiparisID = 0;
    Dmo->YetkiMenu(rapor_, FormKodu);
    listele(Filtre::Tumu);
}

void TfrmProformaListesi::kapanirken()
{
    dtSatir->close();
    dtTumSatir->close();
    dtListe->close();
}

void TfrmProformaListesi::listele(Filtre filtre)
{
    // The conditions end in a space for the ORDER BY that follows. Comparing with 0 or 1 leaves
    // out a null SIPARIOLDU, so such a proforma appears in neither of the two conversion lists,
    // only in the full one.
    static const QHash<int, QString> kosullar = {
        {int(Filtre::Tumu), QString()},
        {int(Filtre::SipariseDonusmus), QStringLiteral("WHERE P.SIPARIOLDU = 1 ")},
        {int(Filtre::SipariseDonusmemis), QStringLiteral("WHERE P.SIPARIOLDU = 0 ")},
        {int(Filtre::KazanilanIhale), QStringLiteral("WHERE P.IHALEKAZANILDI = 1 ")}};
    // Line sets close before the master and open after it, because dtSatir takes its parameter
    // from the current proforma. The SQL is changed while dtListe is closed.
    dtSatir->close();
    dtTumSatir->close();
    dtListe->close();
    dtListe->setSelectSql(kProformaListeBasligi + kosullar.value(int(filtre)) +
                          QStringLiteral("ORDER BY P.PROFORMANO"));
    dtListe->open();
    dtTumSatir->open();
    dtSatir->open();
    // The model reads the freshly opened sets, so it is rebuilt first and the grid reloaded from
    // it afterwards.
    model->rebuild();
    izgara->reload();
}

void TfrmProformaListesi::proformaSecildi(int satir)
{
    // Makes the clicked row current before anything is read, as both the conversion and the ID
    // below work on the current row.
    if (satir < 0 || !dtListe->setCurrentRow(satir)) return;
    if (GirisModu == Donusum) {
        donustur();
        return;
    }
    // The ID is kept aside because the refreshes below can change row positions; locate uses it at
    // the end to return to the same proforma.
    const int id = dtListe->value(QStringLiteral("ID")).toInt();
    auto* f = Dmo->form<TfrmProforma>();
    f->GirisModu = 2;
    f->KayitID = id;
    yetkiyleAc(f);
    dtListe->refresh();
    dtTumSatir->refresh();
    dtSatir->refresh();
    model->rebuild();
    izgara->reload();
    dtListe->locate(QStringLiteral("ID"), id);
}

// Converts the current proforma of dtListe. A proforma already converted is refused with a
// message, and the window closes only when an order was really created; otherwise it stays open
// for another choice.
void TfrmProformaListesi::donustur()
{
    if (dtListe->value(QStringLiteral("SIPARIOLDU")).toInt() == 1) {
        Dmo->Mesaj(proforma::kDahaOnceAktarildi);
        return;
    }
    // No is the default button, so pressing Enter by habit does not create an order.
    if (Dmo->ui().question(
            QStringLiteral("Bu Kayıttaki Tüm Verileri Sipariş Olarak Açılmasını İstiyormusunuz ?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        SecimOK = 0;
        return;
    }
    QString hata;
    // A result of zero or less means failure, and hata then has the text to show.
    const int siparis =
        proforma::siparisOlustur(dtListe->connectionName(), dtListe->value(QStringLiteral("ID")).toInt(),
                                 Dmo->Oturum.KullaniciSicilNo, &hata);
    if (siparis <= 0) {
        // Nothing was written: the list stays, the proforma unconverted.
        SecimOK = 0;
        Dmo->Mesaj(hata);
        listele(Filtre::Tumu);
        return;
    }
    // Both results are set before accept, since the caller reads them once the window has closed.
    SecimOK = 1;
    SiparisID = siparis;
    accept();
}
