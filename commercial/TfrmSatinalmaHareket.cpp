/*
 * Enters the goods movements of purchase orders: a header in dtGelen, its lines in dtSatir and
 * their inspection points in dtKontrol, all three set up by hareketfisi::kur. Lines can be changed
 * only under a header that is being inserted or was posted during this showing, which yeniler_
 * keeps track of. They are filled from order lines picked in siparisSec, and satirUygun checks
 * stock and inspection result as their validator. The header has to be saved before a line is
 * added, and the sets open from header to detail and close the other way round.
 */
#include "TfrmSatinalmaHareket.h"
#include "HareketFisi.h"
#include "SatinalmaSorgulari.h"
#include "StokAraclari.h"
#include "TfrmCariListe.h"
#include "TfrmSatinalmaSiparisListesi.h"
#include "rules/StokKurallari.h"

#include "commercial/TicariServisleri.h"
#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using kivra::db::DataSet;

namespace
{
// MUSTERIADI and DEPOTANIMI come from joined tables and are there for display. The LEFT JOINs keep
// receipts whose supplier or warehouse is not filled in yet.
const QString kFisBasligi = QStringLiteral(
    "SELECT H.*, C.UNVANI AS MUSTERIADI, D.DEPOTANIMI FROM TALEPGELEN H LEFT JOIN CARIKART C ON "
    "C.HESAPKODU = H.MUSTERIKODU LEFT JOIN DEPOTANIMLARI D ON D.DEPOKODU = H.DEPOKODU ");
// TUTAR is computed by the query, for example 4 at 2.5 gives 10, and so is read-only in the grid.
// It is null when quantity or price is null.
const QString kFisSatiri =
    QStringLiteral("SELECT G.*, S.STOKCINSI, G.MIKTAR * G.BIRIMFIYAT AS TUTAR FROM TALEPGELENLER G "
                   "LEFT JOIN STOKKART S ON S.STOKKODU = G.STOKKODU ");

} // namespace

TfrmSatinalmaHareket::TfrmSatinalmaHareket(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSatinalmaHareket"));
    setWindowTitle(QStringLiteral("Satınalma Siparişlerinin Hareketleri"));

    // The last argument is a function rather than a value, so the session's quality setting is
    // read when it is asked for and not fixed when the window is built.
    const auto fis = hareketfisi::kur(this, {kFisBasligi, QStringLiteral("TALEPGELEN"), kFisSatiri,
                                             QStringLiteral("TALEPGELENLER"), QStringLiteral("TALEPGELENID"),
                                             QStringLiteral("GIRISKONTROLSONUCLARI"),
                                             [] { return Dmo->Oturum.GirisKaliteSonucu == 0; }});
    dtGelen = fis.baslik;
    dtSatir = fis.satir;
    dtKontrol = fis.kontrol;
    // Fills a new header: the date comes from the server and not from the workstation clock, and
    // the movement starts as goods in ("G").
    connect(dtGelen, &DataSet::newRecord, this, [this] {
        dtGelen->setValue(QStringLiteral("TARIH"), Dmo->SunucuZamani().date());
        dtGelen->setValue(QStringLiteral("ISLEM"), QStringLiteral("G"));
        kivra::db::FbStatement q(
            dtGelen->connectionName(),
            QStringLiteral("SELECT SATINALMAEVRAKCINSI, SATINALMADEPO FROM YAZPARAMETRE WHERE ID = 1"),
            kivra::db::Access::ReadOnly);
        // Document kind and warehouse are only suggestions from the parameter row. If it is absent
        // or cannot be read, both stay unset and the user can still go on.
        if (q.execute({}) && q.hasRow()) {
            dtGelen->setValue(QStringLiteral("EVRAKCINSI"), q.value(0));
            dtGelen->setValue(QStringLiteral("DEPOKODU"), q.value(1));
        }
    });
    // Once posted, a header is no longer in the Insert state, so its ID is remembered for yeniFis
    // to recognise.
    connect(dtGelen, &DataSet::posted, this,
            [this] { yeniler_.insert(dtGelen->value(QStringLiteral("ID")).toInt()); });
    dtSatir->setValidator([this] { return satirUygun(); });
    connect(dtSatir, &DataSet::newRecord, this,
            [this] { dtSatir->setValue(QStringLiteral("KULLANIMOK"), 0); });

    yaziciEkle({dtKontrol, dtSatir, dtGelen}, false);

    govde()->addWidget(kayitGezgini(this, dtGelen));
    auto* baslik = new QGroupBox(QStringLiteral("Stok Hareket Fişi"), this);
    auto* g = new QGridLayout(baslik);
    kart_ = new kivra::widgets::CardBinding(dtGelen, this);
    const KartAlanlari alanlar(baslik, kart_);
    auto etiket = [&](const char* t) { return alanlar.etiket(t); };
    auto metin = [&](const char* alan, bool salt = false) { return alanlar.metin(alan, salt); };
    g->addWidget(etiket("Tedarikçi"), 0, 0);
    g->addLayout(alanlar.secimli("MUSTERIKODU", "MUSTERIADI", [this] { tedarikciSec(); }), 0, 1, 1, 3);
    g->addWidget(etiket("Tarih"), 0, 4);
    g->addWidget(kart_->bind(new kivra::widgets::DateBox(baslik), QStringLiteral("TARIH")), 0, 5);
    g->addWidget(etiket("İşlem"), 1, 0);
    // The field stores the codes G and C, not the captions; satirUygun compares with C to tell a
    // return.
    g->addWidget(kart_->bindCodes(new QComboBox(baslik), QStringLiteral("ISLEM"),
                                  {{QStringLiteral("G"), QStringLiteral("Giriş")},
                                   {QStringLiteral("C"), QStringLiteral("Çıkış (İade)")}}),
                 1, 1);
    g->addWidget(etiket("İşlem Deposu"), 1, 2);
    g->addLayout(alanlar.secimli("DEPOKODU", "DEPOTANIMI", [this] { depoSec(); }), 1, 3);
    g->addWidget(etiket("Para Birimi"), 1, 4);
    g->addWidget(kart_->bindLookup(new QComboBox(baslik), QStringLiteral("PARABIRIMI"), Dmo->dQDoviz,
                                   QStringLiteral("DOVIZKODU"), QStringLiteral("DOVIZKODU")),
                 1, 5);
    g->addWidget(etiket("Evrak No"), 2, 0);
    g->addWidget(metin("EVRAKNO"), 2, 1);
    g->addWidget(etiket("Evrak Cinsi"), 2, 2);
    auto* cins = new QComboBox(baslik);
    // Editable, so a document kind outside these four can be typed, and the default from the
    // parameter row need not be one of them.
    cins->setEditable(true);
    cins->addItems({QStringLiteral("Fatura"), QStringLiteral("İrsaliye"), QStringLiteral("Kapı Çıkış"),
                    QStringLiteral("Diğer")});
    g->addWidget(kart_->bind(cins, QStringLiteral("EVRAKCINSI")), 2, 3);
    g->addWidget(etiket("Özel Kod I"), 3, 0);
    g->addWidget(metin("OZELKODI"), 3, 1);
    g->addWidget(etiket("Özel Kod II"), 3, 2);
    g->addWidget(metin("OZELKODII"), 3, 3);
    g->addWidget(etiket("Açıklama"), 2, 4, Qt::AlignTop);
    auto* aciklama = new QPlainTextEdit(baslik);
    aciklama->setMaximumHeight(60);
    g->addWidget(kart_->bind(aciklama, QStringLiteral("ACIKLAMA")), 2, 5, 2, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 1);
    govde()->addWidget(baslik);

    sayfalar = new QTabWidget(this);
    auto satirlar =
        gezginliIzgara(QStringLiteral("Stok Giriş Çıkışları"), dtSatir,
                       {{QStringLiteral("EMIRNO"), QStringLiteral("Emir No")},
                        {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                        {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                        {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                        {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                        {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                        {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                        {QStringLiteral("TUTAR"), QStringLiteral("Tutar")},
                        {QStringLiteral("LOTNO"), QStringLiteral("Lot No")},
                        {QStringLiteral("SONKULLANMATARIHI"), QStringLiteral("Son Kullanma Tarihi")},
                        {QStringLiteral("SONUC"), QStringLiteral("Kontrol Sonucu")},
                        {QStringLiteral("KONTROLTARIHI"), QStringLiteral("Kontrol Tarihi")},
                        {QStringLiteral("KAPATILDI"), QStringLiteral("Kapat")},
                        {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                       sayfalar, 1);
    izgara = satirlar.izgara;
    izgara->setEditable(true);
    izgara->setCheckFields({QStringLiteral("KAPATILDI")});
    // Order number and stock code reach a line only through siparisSec, which sets them together
    // with the ID of the order line. Typing over them here would break that match.
    izgara->setReadOnlyFields({QStringLiteral("EMIRNO"), QStringLiteral("STOKKODU"),
                               QStringLiteral("STOKCINSI"), QStringLiteral("TUTAR")});
    izgara->setLayoutKey(QStringLiteral("SatinalmaSiparisHareket"));
    // The same result list serves the line grid and the inspection grid, so both offer equal
    // choices.
    const QStringList sonuclar = hareketfisi::kaliteSonuclari();
    izgara->setFieldDelegate(QStringLiteral("SONUC"), new kivra::widgets::ChoiceDelegate(sonuclar, izgara));
    auto* siparis = new QPushButton(QStringLiteral("Sipariş Satırı Seç..."), satirlar.kutu);
    connect(siparis, &QPushButton::clicked, this, &TfrmSatinalmaHareket::siparisSec);
    satirlar.gezgin->addWidget(siparis);
    auto* dokuman = new QPushButton(QStringLiteral("Stok Dokumanı"), satirlar.kutu);
    connect(dokuman, &QPushButton::clicked, this, &TfrmSatinalmaHareket::stokDokumani);
    satirlar.gezgin->addWidget(dokuman);
    sayfalar->addTab(satirlar.kutu, QStringLiteral("Stok Giriş Çıkışları"));

    auto kontrol = gezginliIzgara(QStringLiteral("Girdi Kontrol Noktaları"), dtKontrol,
                                  {{QStringLiteral("KONTROLKODU"), QStringLiteral("Kontrol Kodu")},
                                   {QStringLiteral("KONTROLTANIMI"), QStringLiteral("Kontrol Tanımı")},
                                   {QStringLiteral("SONUC"), QStringLiteral("Sonuç")},
                                   {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                                   {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                  sayfalar, 1);
    izgaraKontrol = kontrol.izgara;
    izgaraKontrol->setEditable(true);
    izgaraKontrol->setReadOnlyFields({QStringLiteral("KONTROLKODU"), QStringLiteral("KONTROLTANIMI")});
    izgaraKontrol->setFieldDelegate(QStringLiteral("SONUC"),
                                    new kivra::widgets::ChoiceDelegate(sonuclar, izgaraKontrol));
    sayfalar->addTab(kontrol.kutu, QStringLiteral("Girdi Kontrol Noktaları"));
    // Changing the tab saves a line being typed.
    connect(sayfalar, &QTabWidget::currentChanged, this, [this] {
        if (dtSatir->isEditing()) kivra::db::postAlone(dtSatir);
    });
    govde()->addWidget(sayfalar, 1);
    resize(1240, 700);
}

void TfrmSatinalmaHareket::gosterilirken()
{
    // Forgets the receipts saved in an earlier showing; from now on their lines count as closed to
    // changes.
    yeniler_.clear();
    sayfalar->setCurrentIndex(0);
    // The currency set belongs to Dmo and is shared, so it is opened only when nobody has done so
    // yet.
    if (!Dmo->dQDoviz->isOpen()) Dmo->dQDoviz->open();
    if (!dtGelen->open()) return;
    // The header set is already open at this point; the line and inspection sets depend on it.
    dtSatir->open();
    dtKontrol->open();
    // Mode 2 shows the existing receipt KayitID. When it cannot be found, the sets are closed
    // again and the window goes away after the message.
    if (GirisModu == 2) {
        if (!dtGelen->locate(QStringLiteral("ID"), KayitID)) {
            Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
            dtKontrol->close();
            dtSatir->close();
            dtGelen->close();
            // Queued, so that the window is rejected from the event loop after this showing step
            // has returned, not in the middle of it.
            QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        }
        return;
    }
    // Mode 1 starts directly with an empty receipt, whose defaults come from the newRecord
    // handler.
    if (GirisModu == 1) dtGelen->append();
}

void TfrmSatinalmaHareket::kapanirken()
{
    // The column layout is saved while the grid still has its open data set.
    izgara->saveLayout();
    dtKontrol->close();
    dtSatir->close();
    dtGelen->close();
}

bool TfrmSatinalmaHareket::yeniFis() const
{
    // Two tests are needed: a header still being inserted has not been posted and is not in
    // yeniler_, while a posted one has left the Insert state and is found by its ID.
    return dtGelen->state() == DataSet::Insert ||
           yeniler_.contains(dtGelen->value(QStringLiteral("ID")).toInt());
}

// The base class decides first and can only be narrowed here. Header and inspection sets pass with
// its answer; the receipt's age matters for lines alone.
bool TfrmSatinalmaHareket::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet != dtSatir) return true;
    // Lines belong to a receipt being entered now, saved first.
    if (dtGelen->currentRow() < 0 || !yeniFis()) return false;
    // Editing and deleting need no more than a new receipt. Inserting also needs the header to be
    // ready through ustKayitHazir, because a line refers to it by TALEPGELENID.
    return operation != DataSet::Operation::Insert || ustKayitHazir(dtGelen);
}

bool TfrmSatinalmaHareket::degisiklikleriKaydet()
{
    // Saves from header to detail, and the && stops at the first failure, so no line is posted
    // under a header that could not be saved. A set that is not being edited counts as saved.
    return (!dtGelen->isEditing() || kivra::db::postAlone(dtGelen)) &&
           (!dtSatir->isEditing() || kivra::db::postAlone(dtSatir)) &&
           (!dtKontrol->isEditing() || kivra::db::postAlone(dtKontrol));
}

// Validates a line before it is saved. Stock is checked for returns only, since goods coming in
// cannot drive the balance down; the inspection result is required for both directions when the
// session setting GirisKaliteSonucu is not zero.
bool TfrmSatinalmaHareket::satirUygun()
{
    if (dtGelen->text(QStringLiteral("ISLEM")).trimmed() == QLatin1String("C")) {
        const QString sk = dtSatir->text(QStringLiteral("STOKKODU")).trimmed();
        const QString depo = dtGelen->text(QStringLiteral("DEPOKODU")).trimmed();
        // An edited return counts only what it changes of the saved line.
        double onceki = 0;
        // For a saved return of 5 changed to 8, both 8 and 5 are passed on, so only the 3 extra
        // pieces have to be in stock. A new line keeps onceki at 0 and needs its full quantity.
        if (dtSatir->state() == DataSet::Edit) {
            const auto eski = stokAraclari::kayitli(
                QStringLiteral("SELECT STOKKODU, MIKTAR, ISLEM, DEPOKODU FROM TALEPGELENLER WHERE ID = ?"),
                dtSatir->value(QStringLiteral("ID")));
            // The saved quantity counts only if it was a return of the same stock from the same
            // warehouse. If any of the three differs, it never left this balance, and the whole
            // new quantity must be covered.
            if (eski.value(0).toString().trimmed() == sk &&
                eski.value(2).toString().trimmed() == QLatin1String("C") &&
                eski.value(3).toString().trimmed() == depo)
                onceki = eski.value(1).toDouble();
        }
        const auto r = stok::yeterliDegisim(dtSatir->connectionName(), depo, sk,
                                            dtSatir->value(QStringLiteral("MIKTAR")).toDouble(), onceki);
        if (!r.yeterli) {
            // An empty hata means a plain shortage, answered with the general message; otherwise
            // the specific text is shown.
            Dmo->Mesaj(r.hata.isEmpty() ? stok::kEksiBakiye : r.hata);
            return false;
        }
    }
    if (Dmo->Oturum.GirisKaliteSonucu != 0 && dtSatir->text(QStringLiteral("SONUC")).trimmed().isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Lütfen Kalite Kontrol Sonucunu Giriniz..."));
        return false;
    }
    return true;
}

void TfrmSatinalmaHareket::tedarikciSec()
{
    // Choosing a supplier with no receipt on screen starts one; if that is refused, the list is
    // not opened.
    if (dtGelen->currentRow() < 0 && !dtGelen->append()) return;
    auto* p = Dmo->form<TfrmCariListe>();
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    if (!stokAraclari::alanaSec(dtGelen, QStringLiteral("MUSTERIKODU"), p->HesapKodu.trimmed())) return;
    // The name is a joined column, so it is written by hand to show at once with the new code. It
    // comes after alanaSec, so a refused code does not leave a foreign name behind.
    dtGelen->setValue(QStringLiteral("MUSTERIADI"), p->Unvani.trimmed());
    kart_->setModified(true);
}

void TfrmSatinalmaHareket::depoSec()
{
    if (dtGelen->currentRow() < 0 && !dtGelen->append()) return;
    const QString d = stokAraclari::depoSec();
    // Same order as for the supplier: the code must be accepted before the warehouse name is
    // looked up and shown.
    if (!stokAraclari::alanaSec(dtGelen, QStringLiteral("DEPOKODU"), d)) return;
    dtGelen->setValue(QStringLiteral("DEPOTANIMI"), ticariAramalari().DepoTanimi(d));
    kart_->setModified(true);
}

// Takes order lines of the receipt's supplier into the receipt. Several picked lines are added and
// saved as one unit; a single choice only fills the line on screen and leaves it unsaved, so the
// quantity can still be corrected.
void TfrmSatinalmaHareket::siparisSec()
{
    // The permission rule is asked here too, before the list opens, so the user does not pick
    // lines that could not be added anyway.
    if (!ustKayitHazir(dtGelen) || !islemeIzinVar(dtSatir, DataSet::Operation::Insert)) return;
    const QString tedarikci = dtGelen->text(QStringLiteral("MUSTERIKODU")).trimmed();
    // The order list is narrowed by supplier, so without one there is nothing to choose from.
    if (tedarikci.isEmpty()) return;
    auto* p = Dmo->form<TfrmSatinalmaSiparisListesi>();
    p->MusteriKodu = tedarikci;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    if (p->SecilenSayisi > 0) {
        // One line per picked order line still open, with what remains of it, saved together.
        if (dtSatir->isEditing() && !kivra::db::postAlone(dtSatir)) return;
        QStringList kalmayan;
        // Returning false from the function gives up the whole unit, so either all picked lines
        // that are still open are added or none.
        const bool tamam = kivra::db::inUnit(dtSatir->connectionName(), [&] {
            kalmayan.clear();
            for (int i = 0; i < p->SecilenSayisi; ++i) {
                const int id = p->SecilenIDler[size_t(i)];
                QVector<QVariant> v;
                // Each order line is read again by its ID, because its remaining quantity can have
                // changed since the list was loaded.
                kivra::db::FbStatement q(dtSatir->connectionName(),
                                         satinalma::satirSorgusu(QStringLiteral("L.ID = ?")));
                if (!q.fetchAll({id}, [&](QVector<QVariant>&& r) { v = std::move(r); })) return false;
                if (v.isEmpty()) continue; // gone meanwhile
                // Looks a value up by column name, since the column order is set by satirSorgusu.
                // An unknown name gives an invalid QVariant, which as a number reads 0.
                auto alan = [&](const char* ad) {
                    for (int c = 0; c < q.columnCount(); ++c)
                        if (q.columnName(c) == QLatin1String(ad)) return v.value(c);
                    return QVariant();
                };
                // A KALANMIKTAR of 40 makes a line of 40; 0 or -5 makes none, and the order and
                // stock code are collected for the message at the end.
                if (alan("KALANMIKTAR").toDouble() <= 0) {
                    kalmayan << alan("EMIRNO").toString().trimmed() + QLatin1Char(' ') +
                                    alan("STOKKODU").toString().trimmed();
                    continue;
                }
                if (!dtSatir->append()) return false;
                for (const char* a :
                     {"STOKKODU", "GRUPKODU", "BIRIM", "PARABIRIMI", "BIRIMFIYAT", "EMIRNO", "STOKCINSI"})
                    dtSatir->setValue(QLatin1String(a), alan(a));
                dtSatir->setValue(QStringLiteral("MIKTAR"), alan("KALANMIKTAR"));
                // Ties the new line to the order line it was received against.
                dtSatir->setValue(QStringLiteral("SATINALINANID"), id);
                if (!dtSatir->post()) return false;
            }
            return true;
        });
        // A failed unit can leave the last line open for editing; it is cancelled before the
        // refresh, which then shows what the database really holds.
        if (!tamam && dtSatir->isEditing()) dtSatir->cancel();
        dtSatir->refresh();
        // Skipped lines are reported only after success; after a failure nothing was added, so the
        // list would mislead.
        if (tamam && !kalmayan.isEmpty())
            Dmo->Mesaj(QStringLiteral("Kalan Miktarı Olmayan Sipariş Satırları Aktarılmamıştır..."),
                       kalmayan.join(QStringLiteral(", ")));
        return;
    }
    // A line already being edited is filled as it is. Otherwise an empty receipt gets a new line,
    // while a receipt with lines has its current one put in edit mode and overwritten.
    if (!dtSatir->isEditing() && (dtSatir->isEmpty() ? !dtSatir->append() : !dtSatir->edit())) return;
    dtSatir->setValue(QStringLiteral("STOKKODU"), p->StokKodu);
    dtSatir->setValue(QStringLiteral("STOKCINSI"), p->StokCinsi);
    dtSatir->setValue(QStringLiteral("BIRIM"), p->Birim);
    dtSatir->setValue(QStringLiteral("PARABIRIMI"), p->ParaBirimi);
    dtSatir->setValue(QStringLiteral("BIRIMFIYAT"), p->BirimFiyat);
    dtSatir->setValue(QStringLiteral("EMIRNO"), p->EmirNo);
    dtSatir->setValue(QStringLiteral("MIKTAR"), p->KalanMiktar);
    dtSatir->setValue(QStringLiteral("SATINALINANID"), p->ID);
}

// Opens the document tied to the line's stock card. The way leads from stock code to document
// code, from there to the document's ID and format, and the format picks the window.
void TfrmSatinalmaHareket::stokDokumani()
{
    const QString sk = dtSatir->text(QStringLiteral("STOKKODU")).trimmed();
    if (sk.isEmpty()) return;
    Dmo->pr_StokDokumani->setParam(QStringLiteral("SKODU"), sk);
    // A failed call and a card without a document both end as an empty code and give the same
    // message.
    const QString kod = Dmo->pr_StokDokumani->exec()
                            ? Dmo->pr_StokDokumani->outText(QStringLiteral("DKODU")).trimmed()
                            : QString();
    if (kod.isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Stok Kartında Dokuman Bağlantısı Bulunamamıştır..."));
        return;
    }
    const int id = Dmo->DokumanID(kod);
    const QString bicim = Dmo->DokumanIDFormat(id).trimmed();
    static const QHash<QString, QString> pencereler = {
        {QStringLiteral("Dokuman"), QStringLiteral("TEditForm")},
        {QStringLiteral("Diagram"), QStringLiteral("TfrmDiagram")},
        {QStringLiteral("Flow"), QStringLiteral("TFlowForm")},
        {QStringLiteral("Resim"), QStringLiteral("TfrmFotoDokuman")},
        {QStringLiteral("CAD"), QStringLiteral("TfrmCadDokuman")},
        {QStringLiteral("PDF"), QStringLiteral("TfrmPDF")}};
    // A format not in the table yields an empty class name. The cast leaves f null when no
    // KivraForm comes back, and the check below then shows the message and opens nothing.
    auto* f = qobject_cast<KivraForm*>(Dmo->formlar().instance(pencereler.value(bicim)));
    if (id <= 0 || !f) {
        Dmo->Mesaj(QStringLiteral("Stok Kartında Dokuman Bağlantısı Bulunamamıştır..."));
        return;
    }
    f->GirisModu = 22;
    f->KayitID = id;
    yetkiyleAc(f);
}
