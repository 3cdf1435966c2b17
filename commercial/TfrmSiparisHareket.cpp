/*
 * Records shipments against sales orders in three linked sets: the header in dtGiden, its lines in
 * dtSatir and the inspection rows in dtKontrol. The sets are opened and saved from the header down
 * and closed in reverse. siparisSec copies order lines into shipment lines, miktarDegisti keeps
 * the two quantities of a line in step, and satirUygun, set as the validator of dtSatir, checks
 * stock and the quality result. The form can open on its list, on a given shipment, or on one
 * prepared from another record first.
 */
#include "TfrmSiparisHareket.h"
#include "HareketFisi.h"
#include "KartArama.h"
#include "StokAraclari.h"
#include "TfrmCariListe.h"
#include "TfrmMusteriSiparisListesi.h"
#include "TicariServisleri.h"
#include "rules/SatisKurallari.h"
#include "rules/SevkiyatKurallari.h"

#include "platform/db/FbStatement.h"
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
// The left joins keep a shipment in the list even when its customer or depot has no matching card;
// the joined name is then null.
const QString kSevkiyatBasligi = QStringLiteral(
    "SELECT H.*, C.UNVANI AS MUSTERIADI, D.DEPOTANIMI FROM SIPARISGIDEN H LEFT JOIN CARIKART C ON "
    "C.HESAPKODU = H.MUSTERIKODU LEFT JOIN DEPOTANIMLARI D ON D.DEPOKODU = H.DEPOKODU ");
// TUTAR is worked out by the query and not stored: 3 units at 12.5 give 37.5, and a null quantity
// or price gives null. A changed line shows the new amount once it has been read again.
const QString kSevkiyatSatiri =
    QStringLiteral("SELECT G.*, S.STOKCINSI, G.MIKTAR * G.BIRIMFIYAT AS TUTAR FROM SIPARISGIDENLER G "
                   "LEFT JOIN STOKKART S ON S.STOKKODU = G.STOKKODU ");
} // namespace

TfrmSiparisHareket::TfrmSiparisHareket(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSiparisHareket"));
    setWindowTitle(QStringLiteral("Satış Siparişlerinin Hareketleri"));

    // The session's quality setting is passed as a function, so it is read when asked for and not
    // fixed while the form is being built.
    const auto fis = hareketfisi::kur(
        this, {kSevkiyatBasligi, QStringLiteral("SIPARISGIDEN"), kSevkiyatSatiri,
               QStringLiteral("SIPARISGIDENLER"), QStringLiteral("SIPARISGIDENID"),
               QStringLiteral("SONKONTROLSONUCLARI"), [] { return Dmo->Oturum.SevkiyatKaliteSonucu == 0; }});
    dtGiden = fis.baslik;
    dtSatir = fis.satir;
    dtKontrol = fis.kontrol;
    // Defaults for a new shipment: today's date by the server's clock, not the workstation's, and
    // direction C, which the card shows as "Çıkış". Document kind and depot come from
    // baslikVarsayilanlari.
    connect(dtGiden, &DataSet::newRecord, this, [this] {
        dtGiden->setValue(QStringLiteral("TARIH"), Dmo->SunucuZamani().date());
        dtGiden->setValue(QStringLiteral("ISLEM"), QStringLiteral("C"));
        // A preview: the database takes the number when the shipment is saved.
        dtGiden->setValue(QStringLiteral("SEVKIYATNO"), Dmo->OtomatikNo(2));
        const auto v = sevkiyat::baslikVarsayilanlari(dtGiden->connectionName());
        dtGiden->setValue(QStringLiteral("EVRAKCINSI"), v.evrakCinsi);
        dtGiden->setValue(QStringLiteral("DEPOKODU"), v.depoKodu);
        // The depot name belongs to the joined table, so the select cannot supply it for a row not
        // yet stored; it is looked up here for display. The depot and customer pickers fill their
        // names for the same reason.
        dtGiden->setValue(QStringLiteral("DEPOTANIMI"), ticariAramalari().DepoTanimi(v.depoKodu));
    });
    dtSatir->setValidator([this] { return satirUygun(); });
    // This also fires for values set by code, so filling a line from an order runs the same
    // derivation as typing a quantity does.
    connect(dtSatir, &DataSet::fieldChanged, this, &TfrmSiparisHareket::miktarDegisti);

    yaziciEkle({dtSatir, dtGiden}, false);
    auto* ara = dugmeEkle(QStringLiteral("Ara ve Bul"));

    govde()->addWidget(kayitGezgini(this, dtGiden));
    baslikKutusu = new QGroupBox(QStringLiteral("Satış Siparilerinin Hareketleri"), this);
    auto* g = new QGridLayout(baslikKutusu);
    kart_ = new kivra::widgets::CardBinding(dtGiden, this);
    const KartAlanlari alanlar(baslikKutusu, kart_);
    auto etiket = [&](const char* t) { return alanlar.etiket(t); };
    auto metin = [&](const char* alan, bool salt = false) { return alanlar.metin(alan, salt); };
    g->addWidget(etiket("Müşteri"), 0, 0);
    g->addLayout(alanlar.secimli("MUSTERIKODU", "MUSTERIADI", [this] { musteriSec(); }), 0, 1, 1, 3);
    g->addWidget(etiket("İşlem Tarihi"), 0, 4);
    g->addWidget(kart_->bind(new kivra::widgets::DateBox(baslikKutusu), QStringLiteral("TARIH")), 0, 5);
    g->addWidget(etiket("İşlem"), 1, 0);
    // The field holds the codes C and G, and the box shows their words. satirUygun passes the code
    // on to the stock check as the direction of the movement.
    g->addWidget(kart_->bindCodes(new QComboBox(baslikKutusu), QStringLiteral("ISLEM"),
                                  {{QStringLiteral("C"), QStringLiteral("Çıkış")},
                                   {QStringLiteral("G"), QStringLiteral("Giriş")}}),
                 1, 1);
    g->addWidget(etiket("İşlem Deposu"), 1, 2);
    g->addLayout(alanlar.secimli("DEPOKODU", "DEPOTANIMI", [this] { depoSec(); }), 1, 3);
    g->addWidget(etiket("Sevkiyat No"), 1, 4);
    g->addWidget(metin("SEVKIYATNO", true), 1, 5);
    g->addWidget(etiket("Evrak No"), 2, 0);
    g->addWidget(metin("EVRAKNO"), 2, 1);
    g->addWidget(etiket("Evrak Cinsi"), 2, 2);
    auto* cins = new QComboBox(baslikKutusu);
    // Editable, so a document kind outside these four suggestions can be typed and an existing one
    // can still be shown.
    cins->setEditable(true);
    cins->addItems({QStringLiteral("Fatura"), QStringLiteral("İrsaliye"), QStringLiteral("Kapı Çıkış"),
                    QStringLiteral("Diğer")});
    g->addWidget(kart_->bind(cins, QStringLiteral("EVRAKCINSI")), 2, 3);
    g->addWidget(etiket("Para Birimi"), 2, 4);
    g->addWidget(kart_->bindLookup(new QComboBox(baslikKutusu), QStringLiteral("PARABIRIMI"), Dmo->dQDoviz,
                                   QStringLiteral("DOVIZKODU"), QStringLiteral("DOVIZKODU")),
                 2, 5);
    g->addWidget(etiket("Özel Kod I"), 3, 0);
    g->addWidget(metin("OZELKODI"), 3, 1);
    g->addWidget(etiket("Özel Kod II"), 3, 2);
    g->addWidget(metin("OZELKODII"), 3, 3);
    g->addWidget(etiket("Açıklama"), 3, 4, Qt::AlignTop);
    auto* aciklama = new QPlainTextEdit(baslikKutusu);
    aciklama->setMaximumHeight(56);
    g->addWidget(kart_->bind(aciklama, QStringLiteral("ACIKLAMA")), 3, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 1);
    govde()->addWidget(baslikKutusu);
    // Whether the header is open depends on both the set's state and the presence of a row, so
    // both signals are needed: moving between rows need not change the state, and starting to edit
    // need not change the row.
    connect(dtGiden, &DataSet::stateChanged, this, &TfrmSiparisHareket::baslikDurumu);
    connect(dtGiden, &DataSet::currentRowChanged, this, &TfrmSiparisHareket::baslikDurumu);

    sayfalar = new QTabWidget(this);
    auto satirlar = gezginliIzgara(QStringLiteral("Sipariş Hareketleri"), dtSatir,
                                   {{QStringLiteral("EMIRNO"), QStringLiteral("Emir No")},
                                    {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                    {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                    {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                                    {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                    {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                    {QStringLiteral("BIRIMIIMIKTARI"), QStringLiteral("Birim II Miktarı")},
                                    {QStringLiteral("BIRIMII"), QStringLiteral("Birim II")},
                                    {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                                    {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                    {QStringLiteral("TUTAR"), QStringLiteral("Tutar")},
                                    {QStringLiteral("LOTNO"), QStringLiteral("Lot No")},
                                    {QStringLiteral("KAPATILDI"), QStringLiteral("Kapat")},
                                    {QStringLiteral("SONUC"), QStringLiteral("Sevkiyat Kontrol Sonucu")},
                                    {QStringLiteral("KONTROLTARIHI"), QStringLiteral("Sevk Kontrol Tarihi")}},
                                   sayfalar, 1);
    izgara = satirlar.izgara;
    izgara->setEditable(true);
    izgara->setCheckFields({QStringLiteral("KAPATILDI")});
    // These columns are filled from elsewhere: the item code by siparisSec, its description by the
    // join, the amount by the query and the second unit by miktarDegisti. An item therefore enters
    // the grid through an order line and not by typing.
    izgara->setReadOnlyFields({QStringLiteral("STOKKODU"), QStringLiteral("STOKCINSI"),
                               QStringLiteral("TUTAR"), QStringLiteral("BIRIMII")});
    izgara->setLayoutKey(QStringLiteral("SatisSiparisHareket"));
    // One list serves the line grid, the result box on the second page and the inspection grid, so
    // the three offer the same answers.
    const QStringList sonuclar = hareketfisi::kaliteSonuclari();
    izgara->setFieldDelegate(QStringLiteral("SONUC"), new kivra::widgets::ChoiceDelegate(sonuclar, izgara));
    izgara->setFieldDelegate(QStringLiteral("PARABIRIMI"), new kivra::widgets::LookupComboDelegate(
                                                               Dmo->dQDoviz, QStringLiteral("DOVIZKODU"),
                                                               QStringLiteral("DOVIZTANIMI"), izgara));
    auto* siparis = new QPushButton(QStringLiteral("Sipariş Satırı Seç..."), satirlar.kutu);
    connect(siparis, &QPushButton::clicked, this, &TfrmSiparisHareket::siparisSec);
    satirlar.gezgin->addWidget(siparis);
    sayfalar->addTab(satirlar.kutu, QStringLiteral("Sipariş Hareketleri"));

    // "Son Kontrol Sonuçları": the inspection rows of the current line over its own result.
    auto* kontrolSayfasi = new QWidget(sayfalar);
    auto* kd = new QVBoxLayout(kontrolSayfasi);
    auto* sevk = new QGroupBox(QStringLiteral("Sevk Kontrol Sonuçları"), kontrolSayfasi);
    auto* sg = new QGridLayout(sevk);
    // A second card on the line set itself, not on a copy: a result entered here is the SONUC of
    // the grid's current line, and satirUygun reads it from there.
    kontrolKarti_ = new kivra::widgets::CardBinding(dtSatir, this);
    auto* sonucKutusu = new QComboBox(sevk);
    sonucKutusu->setEditable(true);
    sonucKutusu->addItems(sonuclar);
    sg->addWidget(new QLabel(QStringLiteral("Sevkiyat Kontrol Sonucu"), sevk), 0, 0);
    sg->addWidget(kontrolKarti_->bind(sonucKutusu, QStringLiteral("SONUC")), 0, 1);
    sg->addWidget(new QLabel(QStringLiteral("Sevk Kontrol Tarihi"), sevk), 0, 2);
    sg->addWidget(kontrolKarti_->bind(new kivra::widgets::DateBox(sevk), QStringLiteral("KONTROLTARIHI")), 0,
                  3);
    sg->addWidget(new QLabel(QStringLiteral("Açıklama"), sevk), 1, 0, Qt::AlignTop);
    auto* sevkAciklama = new QPlainTextEdit(sevk);
    sevkAciklama->setMaximumHeight(56);
    sg->addWidget(kontrolKarti_->bind(sevkAciklama, QStringLiteral("ACIKLAMA")), 1, 1, 1, 3);
    sg->setColumnStretch(1, 1);
    sg->setColumnStretch(3, 1);
    kd->addWidget(sevk);
    auto kontrol = gezginliIzgara(QStringLiteral("Son Kontrol Sonuçları"), dtKontrol,
                                  {{QStringLiteral("KONTROLKODU"), QStringLiteral("Kontrol Kodu")},
                                   {QStringLiteral("KONTROLTANIMI"), QStringLiteral("Kontrol Tanımı")},
                                   {QStringLiteral("SONUC"), QStringLiteral("Sonuç")},
                                   {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                                   {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                  kontrolSayfasi, 1);
    izgaraKontrol = kontrol.izgara;
    izgaraKontrol->setEditable(true);
    // What is inspected is fixed for the user; the result, date and note stay open to entry.
    izgaraKontrol->setReadOnlyFields({QStringLiteral("KONTROLKODU"), QStringLiteral("KONTROLTANIMI")});
    izgaraKontrol->setFieldDelegate(QStringLiteral("SONUC"),
                                    new kivra::widgets::ChoiceDelegate(sonuclar, izgaraKontrol));
    kd->addWidget(kontrol.kutu, 1);
    sayfalar->addTab(kontrolSayfasi, QStringLiteral("Son Kontrol Sonuçları"));
    // Changing the tab saves a line being typed.
    connect(sayfalar, &QTabWidget::currentChanged, this, [this] {
        if (dtSatir->isEditing()) kivra::db::postAlone(dtSatir);
    });
    kartAramasiBagla(ara, dtGiden,
                     {{QStringLiteral("SEVKIYATNO"), QStringLiteral("Sevkiyat No")},
                      {QStringLiteral("TARIH"), QStringLiteral("İşlem Tarihi")},
                      {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri")},
                      {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Adı")},
                      {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")},
                      {QStringLiteral("EVRAKCINSI"), QStringLiteral("Evrak Cinsi")},
                      {QStringLiteral("DEPOKODU"), QStringLiteral("İşlem Deposu")}});
    govde()->addWidget(sayfalar, 1);
    resize(1240, 700);
}

// Prepares the shipment if asked to, opens the sets from the header down, then moves to the wanted
// record. Modes other than 2 and SiparistenHazirla skip the search and stay on the row that
// opening leaves current.
void TfrmSiparisHareket::gosterilirken()
{
    sayfalar->setCurrentIndex(0);
    // The currency list belongs to the shared Dmo and may already be open for another form. For
    // that reason kapanirken leaves it open.
    if (!Dmo->dQDoviz->isOpen()) Dmo->dQDoviz->open();
    if (GirisModu == SiparistenHazirla) {
        QString hata;
        // KayitID goes in as the record to prepare from and is replaced by the ID of the resulting
        // shipment. This has to come before dtGiden is opened, so that the new row is among those
        // read and locate can find it.
        const int id = sevkiyat::siparistenHazirla(dtGiden->connectionName(), KayitID, &hata);
        if (id <= 0) {
            Dmo->Mesaj(hata);
            // Queued, so the dialog is rejected from the event loop after this method has
            // returned, and not while it is still being shown.
            QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
            return;
        }
        KayitID = id;
    }
    if (!dtGiden->open()) return;
    dtSatir->open();
    dtKontrol->open();
    if (GirisModu == 2 || GirisModu == SiparistenHazirla) {
        if (!dtGiden->locate(QStringLiteral("ID"), KayitID)) {
            Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
            // Closed from the inspection rows up to the header, so that no detail set stays open
            // on a header that is gone.
            dtKontrol->close();
            dtSatir->close();
            dtGiden->close();
            QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
            return;
        }
    }
    // Called directly as well, because the header box needs its first setting even if opening and
    // locating raised no signal after the last change.
    baslikDurumu();
}

void TfrmSiparisHareket::kapanirken()
{
    izgara->saveLayout();
    dtKontrol->close();
    dtSatir->close();
    dtGiden->close();
}

// The box is also open when there is no row at all, because the customer and depot pickers can
// then start a new shipment themselves.
void TfrmSiparisHareket::baslikDurumu()
{
    // The header is typed only while a new shipment is being entered.
    baslikKutusu->setEnabled(dtGiden->state() == DataSet::Insert || dtGiden->currentRow() < 0);
}

// The base form's rules come first and can only be narrowed here. A new line also needs a header
// that ustKayitHazir accepts, since the line belongs to it.
bool TfrmSiparisHareket::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet == dtSatir && operation == DataSet::Operation::Insert) return ustKayitHazir(dtGiden);
    return true;
}

// Saves parents before children, because a line needs its header and an inspection row needs its
// line. The chain stops at the first failure: if the line is refused, the inspection row is not
// attempted and the answer is false. Sets not being edited count as saved.
bool TfrmSiparisHareket::degisiklikleriKaydet()
{
    return (!dtGiden->isEditing() || kivra::db::postAlone(dtGiden)) &&
           (!dtSatir->isEditing() || kivra::db::postAlone(dtSatir)) &&
           (!dtKontrol->isEditing() || kivra::db::postAlone(dtKontrol));
}

// Checks the current line and tells the user why when it answers false. Direction and depot are
// read from the header, so dtGiden must stand on the shipment that owns the line.
bool TfrmSiparisHareket::satirUygun()
{
    const auto r = sevkiyat::satirStokDenetimi(
        dtSatir->connectionName(),
        dtSatir->state() == DataSet::Edit ? dtSatir->value(QStringLiteral("ID")).toInt() : 0,
        dtGiden->text(QStringLiteral("ISLEM")), dtGiden->text(QStringLiteral("DEPOKODU")),
        dtSatir->text(QStringLiteral("STOKKODU")), dtSatir->value(QStringLiteral("MIKTAR")).toDouble());
    if (!r.yeterli) {
        // A refusal without a text of its own is shown as the general negative balance message.
        Dmo->Mesaj(r.hata.isEmpty() ? stok::kEksiBakiye : r.hata);
        return false;
    }
    // The result is required only when the session's setting is not 0. A result made of spaces
    // counts as empty.
    if (Dmo->Oturum.SevkiyatKaliteSonucu != 0 && dtSatir->text(QStringLiteral("SONUC")).trimmed().isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Lütfen Kalite Kontrol Sonucunu Giriniz..."));
        return false;
    }
    return true;
}

// The field that changed becomes the driver and the other quantity follows from it by the item's
// unit ratio. Changes to other fields are ignored. When turet answers false the line keeps what
// was typed.
void TfrmSiparisHareket::miktarDegisti(const QString& alan)
{
    if (turetiliyor_) return;
    satis::Surucu surucu;
    if (alan == QLatin1String("MIKTAR"))
        surucu = satis::Surucu::Miktar;
    else if (alan == QLatin1String("BIRIMIIMIKTARI"))
        surucu = satis::Surucu::BirimIIMiktari;
    else
        return;
    const BirimOraniBilgisi bo =
        ticariAramalari().BirimOrani(dtSatir->text(QStringLiteral("STOKKODU")).trimmed());
    satis::Miktarlar m{dtSatir->value(QStringLiteral("MIKTAR")).toDouble(),
                       dtSatir->value(QStringLiteral("BIRIMIIMIKTARI")).toDouble()};
    // Weights and volume are not kept on shipment lines.
    if (!satis::turet(m, surucu, satis::Fizik{bo.B2, 0, 0, 0}, false)) return;
    // The assignments below raise fieldChanged again. Without this flag each would start another
    // derivation, and the derived quantity would become the driver in place of the typed one.
    turetiliyor_ = true;
    dtSatir->setValue(QStringLiteral("BIRIMII"), bo.BIRIMII);
    dtSatir->setValue(QStringLiteral("MIKTAR"), m.miktar);
    dtSatir->setValue(QStringLiteral("BIRIMIIMIKTARI"), m.birimIIMiktari);
    turetiliyor_ = false;
}

void TfrmSiparisHareket::musteriSec()
{
    // The customer of a stored shipment is fixed: only a new record, or no record at all, passes.
    // In the latter case the next line starts the new shipment.
    if (dtGiden->currentRow() >= 0 && dtGiden->state() != DataSet::Insert) return;
    if (dtGiden->currentRow() < 0 && !dtGiden->append()) return;
    auto* p = Dmo->form<TfrmCariListe>();
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    if (!stokAraclari::alanaSec(dtGiden, QStringLiteral("MUSTERIKODU"), p->HesapKodu.trimmed())) return;
    dtGiden->setValue(QStringLiteral("MUSTERIADI"), p->Unvani.trimmed());
    // The values were set by code and not typed into the boxes, so the card is told that it holds
    // changes.
    kart_->setModified(true);
}

void TfrmSiparisHareket::depoSec()
{
    if (dtGiden->currentRow() >= 0 && dtGiden->state() != DataSet::Insert) return;
    if (dtGiden->currentRow() < 0 && !dtGiden->append()) return;
    // The depot is chosen after the new record has been started, so giving up the choice leaves
    // that record open with its defaults.
    const QString d = stokAraclari::depoSec();
    if (!stokAraclari::alanaSec(dtGiden, QStringLiteral("DEPOKODU"), d)) return;
    dtGiden->setValue(QStringLiteral("DEPOTANIMI"), ticariAramalari().DepoTanimi(d));
    kart_->setModified(true);
}

// Takes either a whole order or a single order line from the list of the header's customer.
// SecimTuru 2 means the whole order, which is saved here; a single line is only filled in and left
// in editing, so the user can still change it.
void TfrmSiparisHareket::siparisSec()
{
    if (!ustKayitHazir(dtGiden)) return;
    auto* p = Dmo->form<TfrmMusteriSiparisListesi>();
    p->MusteriKodu = dtGiden->text(QStringLiteral("MUSTERIKODU")).trimmed();
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    const QString baglanti = dtSatir->connectionName();
    // Asks the database for the lot number of one order line. If the call fails or returns no row
    // the result is a null value, and the line is filled without a lot number.
    const auto lot = [&](int siparisSatiri) {
        kivra::db::FbStatement q(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_URETIMLOTNO(?)"),
                                 kivra::db::Access::ReadOnly);
        return q.execute({siparisSatiri}) && q.hasRow() ? q.value(0) : QVariant();
    };
    if (p->SecimTuru == 2) {
        // The whole order: one line per open order line, saved together.
        if (dtSatir->isEditing() && !kivra::db::postAlone(dtSatir)) return;
        // Asked once before the unit begins, so a refusal costs no query and leaves no half-filled
        // line.
        if (!islemeIzinVar(dtSatir, DataSet::Operation::Insert)) return;
        const bool tamam = kivra::db::inUnit(baglanti, [&] {
            kivra::db::FbStatement q(
                baglanti, QStringLiteral("SELECT SK, BR, PBR, BRF, MIK, IDD FROM SP_SIPARISLERID(?)"));
            // The rows are gathered completely before the first insert, so the new shipment lines
            // cannot affect the result still being read.
            QList<QVector<QVariant>> satirlar;
            if (!q.fetchAll({p->SiparisBaslikID}, [&](QVector<QVariant>&& v) { satirlar << v; }))
                return false;
            for (const auto& v : satirlar) {
                if (!dtSatir->append()) return false;
                // Positions 0 to 5 follow the select list SK, BR, PBR, BRF, MIK, IDD. The item has
                // to be set before MIKTAR, because setting the quantity runs miktarDegisti, which
                // looks up the unit ratio by the line's STOKKODU.
                dtSatir->setValue(QStringLiteral("STOKKODU"), v.value(0));
                dtSatir->setValue(QStringLiteral("BIRIM"), v.value(1));
                dtSatir->setValue(QStringLiteral("PARABIRIMI"), v.value(2));
                dtSatir->setValue(QStringLiteral("BIRIMFIYAT"), v.value(3));
                dtSatir->setValue(QStringLiteral("MIKTAR"), v.value(4));
                dtSatir->setValue(QStringLiteral("SIPARISLERID"), v.value(5));
                dtSatir->setValue(QStringLiteral("LOTNO"), lot(v.value(5).toInt()));
                // One refused line ends the whole unit: if the third of five lacks stock, the loop
                // stops there and the first two are not kept either.
                if (!dtSatir->post()) return false;
            }
            return true;
        });
        // A line that failed to save is still being edited and is dropped before the refresh. The
        // refresh then replaces the rows in memory with the stored ones, which removes lines of a
        // failed unit and fills in the item descriptions and amounts of a successful one.
        if (!tamam && dtSatir->isEditing()) dtSatir->cancel();
        dtSatir->refresh();
        return;
    }
    // A line already being edited is used as it is, and an empty set gets a new line. Otherwise
    // the current line is opened and its item, price and quantity are replaced by those of the
    // chosen order line.
    if (!dtSatir->isEditing() && (dtSatir->isEmpty() ? !dtSatir->append() : !dtSatir->edit())) return;
    dtSatir->setValue(QStringLiteral("STOKKODU"), p->StokKodu.trimmed());
    dtSatir->setValue(QStringLiteral("BIRIM"), p->Birim.trimmed());
    dtSatir->setValue(QStringLiteral("PARABIRIMI"), p->ParaBirimi.trimmed());
    dtSatir->setValue(QStringLiteral("BIRIMFIYAT"), p->BirimFiyat);
    // The open quantity is proposed, not the ordered one: with 100 ordered and 40 remaining, the
    // line starts at 40. The second quantity follows through miktarDegisti, which relies on the
    // item set above.
    dtSatir->setValue(QStringLiteral("MIKTAR"), p->KalanMiktar);
    dtSatir->setValue(QStringLiteral("SIPARISLERID"), p->SiparislerID);
    dtSatir->setValue(QStringLiteral("LOTNO"), lot(p->SiparislerID));
}
