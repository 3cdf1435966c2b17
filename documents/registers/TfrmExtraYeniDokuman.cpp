/*
 * Edits one extra document and its PDF attachments on two tabs, over a dataset that holds the
 * whole register and a second one filtered by the parent's ID. Showing the window either appends a
 * row or locates KayitID; attachments stay unread until the user asks for them, after which they
 * follow the current record. Tamam posts both datasets in one unit of work, while İptal cancels
 * pending edits and deletes the row that this showing created. The flags eklerAcik_ and yeniId_
 * carry that state between the handlers and are reset on every showing.
 */
#include "TfrmExtraYeniDokuman.h"
#include "KartKurucu.h"
#include "KayitYardimcisi.h"

#include "commercial/TicariServisleri.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "platform/pdf/PdfAttachmentPane.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;

TfrmExtraYeniDokuman::TfrmExtraYeniDokuman(QWidget* parent)
    : KivraForm(FormKodu, parent), dtExtra(new DataSet(this)), dtEk(new DataSet(this)),
      sayfalar(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmExtraYeniDokuman"));
    setWindowTitle(QStringLiteral("Extra Dokuman Kaydı"));
    konumSaklanmaz();
    connect(dugmeEkle(QStringLiteral("Ara ve Bul")), &QAction::triggered, this, [this] { araVeBul(); });

    // The left join keeps documents whose SORUMLU matches no person. ADI and SOYADI are there for
    // the search grid; updates go to DOKUMANEXTRALISTESI alone, keyed by ID.
    dtExtra->setSelectSql(QStringLiteral("SELECT E.*, P.ADI, P.SOYADI FROM DOKUMANEXTRALISTESI E LEFT JOIN "
                                         "PERSONEL P ON P.SICILNO = E.SORUMLU "
                                         "ORDER BY E.DOKUMANKODU, E.ID"));
    dtExtra->setUpdateTable(QStringLiteral("DOKUMANEXTRALISTESI"), {QStringLiteral("ID")});
    dtExtra->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOKUMANEXTRALISTESI_ID"));
    // The :ID parameter is the ID of the extra document, not of the attachment: it is compared
    // with EXTRADOKUMANID.
    dtEk->setSelectSql(QStringLiteral("SELECT ID, EXTRADOKUMANID, EKTANIMI, EK FROM EXTRADOKUMANEKLERI WHERE "
                                      "EXTRADOKUMANID = :ID ORDER BY ID"));
    dtEk->setUpdateTable(QStringLiteral("EXTRADOKUMANEKLERI"), {QStringLiteral("ID")});
    dtEk->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_EXTRADOKUMANEKLERI_ID"));
    // An attachment hangs on its extra document: one being typed is stored first.
    dtEk->setGuard([this](DataSet::Operation op) {
        if (op == DataSet::Operation::Insert && !ustKayitHazir(dtExtra)) return false;
        return islemeIzinVar(dtEk, op);
    });
    // The link to the parent is filled in as soon as an attachment row starts. It can rely on the
    // parent's ID because the guard above has already let the insert through, which requires a
    // ready parent record.
    connect(dtEk, &DataSet::newRecord, this, [this] {
        dtEk->setValue(QStringLiteral("EXTRADOKUMANID"), dtExtra->value(QStringLiteral("ID")));
    });
    // Every move to another record refreshes the two name labels. The attachments follow only
    // after ekleriAc() has switched them on, so browsing the register does not load PDF contents
    // nobody asked for; a record still being inserted is skipped as well.
    connect(dtExtra, &DataSet::currentRowChanged, this, [this] {
        adlariGoster();
        if (!eklerAcik_ || dtExtra->state() == DataSet::Insert) return;
        dtEk->setParam(QStringLiteral("ID"), dtExtra->value(QStringLiteral("ID")));
        dtEk->open();
    });
    // These two codes are the ones the side labels are looked up from, so changes to other fields
    // cost no lookup.
    connect(dtExtra, &DataSet::fieldChanged, this, [this](const QString& f) {
        if (f == QLatin1String("SORUMLU") || f == QLatin1String("MUSTERIKODU")) adlariGoster();
    });
    kart = new kivra::widgets::CardBinding(dtExtra, this);

    // First page: the register fields.
    auto* sayfa1 = new QWidget(sayfalar);
    auto* s1 = new QVBoxLayout(sayfa1);
    gezgin = kayitGezgini(sayfa1, dtExtra);
    silmeSorusu(gezgin, QStringLiteral("Kayıt silinecektir.."));
    s1->addWidget(gezgin, 0, Qt::AlignHCenter);
    auto* kutu = new QGroupBox(QStringLiteral("İlave Kayıt-Dokuman Tanimlari"), sayfa1);
    KartKurucu k(kutu, kart);
    k.tipGrupKodu([this] { tipSec(); }, [this] { grupSec(); });
    k.yazi(QStringLiteral("Ozel Dokuman Kodu I"), QStringLiteral("OZELKODI"));
    k.yazi(QStringLiteral("Ozel Dokuman Kodu II"), QStringLiteral("OZELKODII"));
    k.tarih(QStringLiteral("Yayın Tarihi"), QStringLiteral("YAYINTARIHI"), true);
    // Revision date, revision number and, further down, the currency date are displayed on this
    // card but cannot be typed.
    k.tarih(QStringLiteral("Revizyon Tarihi"), QStringLiteral("REVIZYONTARIHI"))->setReadOnly(true);
    k.sayi(QStringLiteral("Revizyon No"), QStringLiteral("REVIZYONNO"))->setReadOnly(true);
    k.yazi(QStringLiteral("Dokuman Adı"), QStringLiteral("DOKUMANADI"));
    k.yazi(QStringLiteral("Dokuman Kaynağı"), QStringLiteral("KAYNAK"));
    k.secmeli(QStringLiteral("Müşteri/Tedarikçi Kodu"), QStringLiteral("MUSTERIKODU"),
              [this] { hesapSec(); });
    // This label and adSoyad are not bound to a field; adlariGoster() fills them from the codes
    // beside them.
    unvani = k.yanEtiket(QStringLiteral("Ünvanı"));
    k.sayi(QStringLiteral("Saklama Süresi(Ay)"), QStringLiteral("SAKLAMASURESI"));
    k.sayi(QStringLiteral("Arşiv Süresi(Ay)"), QStringLiteral("ARSIVSURESI"));
    k.yazi(QStringLiteral("Arşiv Kodu"), QStringLiteral("ARSIVKODU"));
    k.tarih(QStringLiteral("Güncellik Tarihi"), QStringLiteral("GUNCELTARIH"))->setReadOnly(true);
    k.yazi(QStringLiteral("Arşiv Yeri"), QStringLiteral("ARSIVYERI"));
    k.secmeli(QStringLiteral("Sorumlu"), QStringLiteral("SORUMLU"), [this] { sorumluSec(); });
    adSoyad = k.yanEtiket(QStringLiteral("Ad-Soyad"));
    k.not_(QStringLiteral("Extra İle İlgili Açıklama"), QStringLiteral("ACIKLAMA"));
    k.zorunluNotu();
    s1->addWidget(kutu, 1);
    sayfalar->addTab(sayfa1, QStringLiteral("İlave Kayıt-Dokuman Tanımları"));

    // Second page: the attachments.
    auto* sayfa2 = new QWidget(sayfalar);
    auto* s2 = new QVBoxLayout(sayfa2);
    auto* ac = new QPushButton(QStringLiteral("Ekleri Dosyalarını Aç..."), sayfa2);
    connect(ac, &QPushButton::clicked, this, [this] { ekleriAc(); });
    s2->addWidget(ac, 0, Qt::AlignLeft);
    ekler = new kivra::pdf::PdfAttachmentPane(dtEk, QStringLiteral("EKTANIMI"), QStringLiteral("EK"),
                                              QStringLiteral("Ek Tanımı"), sayfa2);
    // The pane reaches the user through these two callbacks, so its errors and dialogs take the
    // same route as those of the rest of the window.
    ekler->showError = [](const QString& t) { Dmo->ui().error(t); };
    ekler->showDialog = [](QDialog* d) { return Dmo->ui().showModal(d); };
    silmeSorusu(ekler->navigator(), kayitlar::silmeSorusu());
    s2->addWidget(ekler, 1);
    sayfalar->addTab(sayfa2, QStringLiteral("İlave Kayıt Dokuman Detayları"));

    // "Ara ve Bul" finds a record through the shared filter dialog over a list kept out of sight.
    aramaIzgarasi_ = new kivra::widgets::DataGrid(this);
    // The hidden grid works on dtExtra itself and not on a copy, which is why a row found through
    // it can be made current on the card directly.
    aramaIzgarasi_->setDataSet(dtExtra);
    aramaIzgarasi_->setColumns({{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                                {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                                {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                                {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                                {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                                {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
                                {QStringLiteral("REVIZYONNO"), QStringLiteral("Revizyon No")},
                                {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                                {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                                {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                                {QStringLiteral("IPTALTARIHI"), QStringLiteral("İptal Tarihi")},
                                {QStringLiteral("SORUMLU"), QStringLiteral("Sorumlu")},
                                {QStringLiteral("ARSIVSURESI"), QStringLiteral("Arşiv Süresi")},
                                {QStringLiteral("SAKLAMASURESI"), QStringLiteral("Saklama Süresi")},
                                {QStringLiteral("ARSIVKODU"), QStringLiteral("Arşiv Kodu")},
                                {QStringLiteral("ARSIVYERI"), QStringLiteral("Arşiv Yeri")},
                                {QStringLiteral("GUNCELTARIH"), QStringLiteral("Güncel Tarih")},
                                {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                                {QStringLiteral("KAYNAK"), QStringLiteral("Kaynak")},
                                {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")}});
    aramaIzgarasi_->setEditable(false);
    aramaIzgarasi_->hide();

    auto* alt = new QHBoxLayout;
    auto* tamamD = new QPushButton(QStringLiteral("Tamam"), this);
    auto* iptalD = new QPushButton(QStringLiteral("İptal"), this);
    connect(tamamD, &QPushButton::clicked, this, [this] { tamam(); });
    connect(iptalD, &QPushButton::clicked, this, [this] { iptal(); });
    alt->addStretch(1);
    alt->addWidget(tamamD);
    alt->addWidget(iptalD);
    govde()->addWidget(sayfalar, 1);
    govde()->addLayout(alt);
    resize(1100, 760);
}

// Resets the state of the previous showing, reloads the register and then positions on a new or an
// existing record. OnayOK stays 0 unless tamam() succeeds, so a caller can tell a save from a
// cancel.
void TfrmExtraYeniDokuman::gosterilirken()
{
    OnayOK = 0;
    yeniId_ = 0;
    // Cleared before dtExtra is reopened: the row change handler tests this flag, and a leftover
    // true would make it load attachments during the opening.
    eklerAcik_ = false;
    dtEk->close();
    dtExtra->close();
    dtExtra->open();
    if (GirisModu == 1) {
        // The ID is read while the row is still unsaved. If append() is refused, yeniId_ stays 0
        // and iptal() has nothing to delete.
        if (dtExtra->append()) yeniId_ = dtExtra->value(QStringLiteral("ID")).toInt();
    } else if (!dtExtra->locate(QStringLiteral("ID"), KayitID)) {
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
        // The rejection is queued so that it runs from the event loop after this handler has
        // returned, not in the middle of the showing. The return skips the page and label setup,
        // which would have no record to work on.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    sayfalar->setCurrentIndex(0);
    adlariGoster();
}

void TfrmExtraYeniDokuman::kapanirken()
{
    // Attachments are handled before their document, and a pending edit is cancelled before its
    // dataset closes, so closing the window never posts anything.
    for (DataSet* d : {dtEk, dtExtra}) {
        if (d->isEditing()) d->cancel();
        d->close();
    }
    eklerAcik_ = false;
}

// Looks up the names behind the two codes. An empty or blank code clears its label without a
// lookup, so the name of the previous record cannot remain beside an empty field.
void TfrmExtraYeniDokuman::adlariGoster()
{
    const QString sicil = dtExtra->text(QStringLiteral("SORUMLU")).trimmed();
    if (sicil.isEmpty()) {
        adSoyad->clear();
    } else {
        const auto a = Dmo->AdSoyadi(sicil);
        // Trimming the joined text removes the separating space when one half is missing: an empty
        // Adi would otherwise leave the surname with a leading blank.
        adSoyad->setText((a.Adi + QLatin1Char(' ') + a.Soyadi).trimmed());
    }
    const QString hesap = dtExtra->text(QStringLiteral("MUSTERIKODU")).trimmed();
    unvani->setText(hesap.isEmpty() ? QString() : ticariAramalari().MusteriAdi(hesap));
}

void TfrmExtraYeniDokuman::tipSec()
{
    kayitlar::secileniYaz(dtExtra, kart, QStringLiteral("DOKUMANTIPI"), kayitlar::tipSec());
}

void TfrmExtraYeniDokuman::grupSec()
{
    kayitlar::secileniYaz(dtExtra, kart, QStringLiteral("DOKUMANGRUBU"), kayitlar::grupSec());
}

void TfrmExtraYeniDokuman::sorumluSec()
{
    // The label is refreshed when the helper reports that a choice was written; a cancelled
    // selection leaves field and label as they are.
    if (kayitlar::secileniYaz(dtExtra, kart, QStringLiteral("SORUMLU"), kayitlar::kisiSec())) adlariGoster();
}

void TfrmExtraYeniDokuman::hesapSec()
{
    if (kayitlar::secileniYaz(dtExtra, kart, QStringLiteral("MUSTERIKODU"), kayitlar::hesapSec()))
        adlariGoster();
}

// Loads the attachments on request. The parent must be ready first, since its ID is the key of the
// query; once eklerAcik_ is set, later moves between records reload the list without another
// click.
void TfrmExtraYeniDokuman::ekleriAc()
{
    if (!ustKayitHazir(dtExtra)) return;
    eklerAcik_ = true;
    dtEk->close();
    dtEk->setParam(QStringLiteral("ID"), dtExtra->value(QStringLiteral("ID")));
    dtEk->open();
}

void TfrmExtraYeniDokuman::tamam()
{
    // The document and its attachment row are saved together.
    if (!kivra::db::inUnit(QStringLiteral("pData"),
                           [this] { return kivra::db::postAlone(dtEk) && kivra::db::postAlone(dtExtra); }))
        return;
    OnayOK = 1;
    accept();
}

// Pending edits are cancelled first, so that no dataset is left in the middle of an edit when the
// row is deleted. In mode 2 yeniId_ is 0 and an existing document is never deleted here.
void TfrmExtraYeniDokuman::iptal()
{
    if (dtEk->isEditing()) dtEk->cancel();
    if (dtExtra->isEditing()) dtExtra->cancel();
    // The row this opening created goes, with its attachments, whatever row is current now.
    if (GirisModu == 1 && yeniId_ > 0) {
        // The row is addressed by the remembered id because the user may have moved to another
        // record meanwhile. If the new row was never posted, the statement simply matches nothing.
        // A failed delete is reported, and the window closes all the same.
        QString hata;
        if (!kivra::db::execInUnit(QStringLiteral("pData"),
                                   QStringLiteral("DELETE FROM DOKUMANEXTRALISTESI WHERE ID = ?"), {yeniId_},
                                   &hata))
            Dmo->ui().error(hata);
        // Zeroed so that a second call in the same showing cannot issue the delete again.
        yeniId_ = 0;
    }
    reject();
}

// Runs the filter dialog on the hidden grid and moves the card to the first match. Without an
// active filter, or with one that leaves no rows, the current record stays.
void TfrmExtraYeniDokuman::araVeBul()
{
    if (!dtExtra->isOpen()) return;
    aramaIzgarasi_->showFilterDialog();
    // The first record the filter leaves becomes the current one.
    if (aramaIzgarasi_->filterModel()->hasFilters() && aramaIzgarasi_->model()->rowCount() > 0) {
        // View rows and dataset rows differ under a filter: if it leaves dataset rows 4 and 9,
        // view row 0 maps to 4, and 4 is what setCurrentRow() needs.
        const int satir = aramaIzgarasi_->dataSetRow(0);
        if (satir >= 0) dtExtra->setCurrentRow(satir);
    }
    // The filter is dropped after the move, so the next search starts again from the whole
    // register.
    aramaIzgarasi_->clearFilter();
}
