/*
 * Calculates sales costs on four linked levels: a period, its products, the lines each product is
 * exploded into, and the cost items added on top. Saving a product that is new or has another code
 * or quantity rebuilds its lines; changing a line recalculates its costs at once in the row being
 * edited. After either is saved, products, lines and cost items are read again through the event
 * queue, because their figures depend on one another. Periods are not typed in: they come from the
 * period dialog or from copying an existing period at today's prices.
 */
#include "TfrmSatisMaliyet.h"
#include "MaliyetParcalari.h"
#include "TfrmSatisMaliyetDetayi.h"
#include "TfrmSatisMaliyetDonem.h"

#include "commercial/TfrmDovizMerkezden.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "production/rules/MaliyetDeposu.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

TfrmSatisMaliyet::TfrmSatisMaliyet(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSatisMaliyet"));
    setWindowTitle(QStringLiteral("Satış Maliyeti Hesaplama"));
    veri = satisMaliyetVerileri(this);
    rapor_ = raporMenusuEkle({veri.donemler, veri.urunler, veri.satirlar, veri.kalemler});
    // A product belongs to the current period and takes over its currency. The quantity starts at
    // 1, so the costs first shown are those of a single unit. patlatilacak_ is set here because a
    // new product has no lines until it is exploded.
    connect(veri.urunler, &DataSet::newRecord, this, [this] {
        veri.urunler->setValue(QStringLiteral("SATMALIYETZAMANID"),
                               veri.donemler->value(QStringLiteral("ID")));
        veri.urunler->setValue(QStringLiteral("PARABIRIMI"),
                               veri.donemler->value(QStringLiteral("PARABIRIMI")));
        veri.urunler->setValue(QStringLiteral("MIKTAR"), 1);
        patlatilacak_ = true;
    });
    // Only these two fields decide which lines a product has and how large they are. Changing the
    // unit, for example, leaves the lines as they are, along with any adjustments made to them.
    connect(veri.urunler, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("URUNKODU") || alan == QLatin1String("MIKTAR")) patlatilacak_ = true;
    });
    connect(veri.urunler, &DataSet::posted, this, &TfrmSatisMaliyet::urunKaydedildi);
    // Only Edit clears the flag. An insert must keep the value set by newRecord, or a new product
    // would be saved without its lines. Opening product 5, changing only BIRIM and saving
    // therefore explodes nothing, while changing MIKTAR from 1 to 2 sets the flag again before the
    // save.
    connect(veri.urunler, &DataSet::stateChanged, this, [this](DataSet::State s) {
        if (s == DataSet::Edit) patlatilacak_ = false; // a new edit starts with nothing changed
    });
    connect(veri.satirlar, &DataSet::fieldChanged, this, &TfrmSatisMaliyet::satirDegisti);
    // Queued, so that the datasets are read again only after the save that raised this signal has
    // finished with them.
    connect(veri.satirlar, &DataSet::posted, this, [this] {
        QMetaObject::invokeMethod(this, &TfrmSatisMaliyet::urunleriYenile, Qt::QueuedConnection);
    });

    auto* bolme = new QSplitter(Qt::Vertical, this);
    const auto donemler = gezginliIzgara(QStringLiteral("Satış Maliyet Hesaplama Zamanlaması"), veri.donemler,
                                         {{QStringLiteral("ZAMAN"), QStringLiteral("Zaman")},
                                          {QStringLiteral("DONEMBASI"), QStringLiteral("Dönem Başı")},
                                          {QStringLiteral("DONEMSONU"), QStringLiteral("Dönem Sonu")},
                                          {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                          {QStringLiteral("HESAPTURU"), QStringLiteral("Hesap Türü")},
                                          {QStringLiteral("KURTARIHI"), QStringLiteral("Kur Tarihi")},
                                          {QStringLiteral("KURDEGERI"), QStringLiteral("Kur Değeri")}},
                                         bolme, 1);
    silmeSorusu(donemler.gezgin);
    gridDonemler = donemler.izgara;
    auto* donemDugmeleri = new QHBoxLayout;
    auto* hesapla = new QPushButton(QStringLiteral("Maliyet Hesapla"));
    auto* guncelle = new QPushButton(QStringLiteral("Fiyatları Bugüne Göre Güncelleştir..."));
    connect(hesapla, &QPushButton::clicked, this, &TfrmSatisMaliyet::maliyetHesapla);
    connect(guncelle, &QPushButton::clicked, this, &TfrmSatisMaliyet::fiyatlariGuncelle);
    donemDugmeleri->addWidget(hesapla);
    donemDugmeleri->addWidget(guncelle);
    donemDugmeleri->addStretch(1);
    // The unchecked cast needs the box from gezginliIzgara to have a QVBoxLayout; the product box
    // below relies on the same.
    static_cast<QVBoxLayout*>(donemler.kutu->layout())->addLayout(donemDugmeleri);

    const auto urunler =
        gezginliIzgara(QStringLiteral("Ürün Listesi"), veri.urunler,
                       {{QStringLiteral("URUNKODU"), QStringLiteral("Ürün Kodu")},
                        {QStringLiteral("STOKCINSI"), QStringLiteral("Ürün Tanımı")},
                        {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                        {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                        {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                        {QStringLiteral("HSTLML"), QStringLiteral("Hesaplanan Maliyet (TL)")},
                        {QStringLiteral("HSML"), QStringLiteral("Hesaplanan Maliyet")},
                        {QStringLiteral("TLML"), QStringLiteral("Öngorü Maliyet (TL)")},
                        {QStringLiteral("ML"), QStringLiteral("Öngörü Maliyet")},
                        {QStringLiteral("FARK"), QStringLiteral("Fark %")},
                        {QStringLiteral("FIYATSIZ"), QStringLiteral("Fiyatı Bulunamayan Kalem")},
                        {QStringLiteral("HSML2"), QStringLiteral("Birim II Hesaplanan Maliyet")},
                        {QStringLiteral("HSTLML2"), QStringLiteral("Birim II Hesaplanan Maliyet (TL)")},
                        {QStringLiteral("ML2"), QStringLiteral("Öngörü Birim II Maliyet")},
                        {QStringLiteral("TLML2"), QStringLiteral("Öngörü Birim II Maliyet (TL)")},
                        {QStringLiteral("IIBIRIM"), QStringLiteral("Birim II")},
                        {QStringLiteral("BIRIMORANI"), QStringLiteral("Birim II Oranı")}},
                       bolme, 1);
    silmeSorusu(urunler.gezgin);
    gridUrunler = urunler.izgara;
    satisUrunHesaplari(gridUrunler, veri.urunler);
    maliyetSutunlari(gridUrunler, {QStringLiteral("HSTLML"), QStringLiteral("HSML"), QStringLiteral("TLML"),
                                   QStringLiteral("ML"), QStringLiteral("HSML2"), QStringLiteral("HSTLML2"),
                                   QStringLiteral("ML2"), QStringLiteral("TLML2")});
    // Both the product and the line grid are open for editing at all times, without an edit
    // button. What may be typed is limited by the read-only lists and by islemeIzinVar.
    gridUrunler->setEditable(true);
    gridUrunler->setReadOnlyFields({QStringLiteral("STOKCINSI"), QStringLiteral("PARABIRIMI"),
                                    QStringLiteral("HSTLML"), QStringLiteral("HSML"), QStringLiteral("TLML"),
                                    QStringLiteral("ML"), QStringLiteral("FIYATSIZ"), QStringLiteral("HSML2"),
                                    QStringLiteral("HSTLML2"), QStringLiteral("ML2"), QStringLiteral("TLML2"),
                                    QStringLiteral("IIBIRIM"), QStringLiteral("BIRIMORANI")});
    // The cell gets whatever the product row holds after the picker has closed. If the user
    // cancels, that is the old code, so the cell does not change.
    ekipman::hucreSecici(gridUrunler, QStringLiteral("URUNKODU"), [this] {
        urunSec();
        return veri.urunler->text(QStringLiteral("URUNKODU"));
    });
    auto* detay = new QPushButton(QStringLiteral("Maliyet Detayı"));
    connect(detay, &QPushButton::clicked, this, &TfrmSatisMaliyet::maliyetDetayi);
    auto* detaySatiri = new QHBoxLayout;
    detaySatiri->addStretch(1);
    detaySatiri->addWidget(detay);
    static_cast<QVBoxLayout*>(urunler.kutu->layout())->addLayout(detaySatiri);

    auto* altBolme = new QSplitter(Qt::Horizontal, bolme);
    auto* satirKutusu = new QGroupBox(QStringLiteral("Ürünü Oluşturan Kalemler"), altBolme);
    auto* sl = new QVBoxLayout(satirKutusu);
    gridSatirlar = new DataGrid(satirKutusu);
    gridSatirlar->setDataSet(veri.satirlar);
    gridSatirlar->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                              {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                              {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                              {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                              {QStringLiteral("SEVIYENO"), QStringLiteral("Seviye No")},
                              {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                              {QStringLiteral("HESAPMALIYET"), QStringLiteral("Hesaplanan Malieyet")},
                              {QStringLiteral("MALIYET"), QStringLiteral("Değerlendirilen Maliyet")},
                              {QStringLiteral("HESAPTLMALIYET"), QStringLiteral("Hesaplanan Maliyet (TL)")},
                              {QStringLiteral("TLMALIYET"), QStringLiteral("Değerlendirilen Maliyet (TL)")},
                              {QStringLiteral("FARKYUZDE"), QStringLiteral("Fark (%)")}});
    maliyetSutunlari(gridSatirlar, {QStringLiteral("HESAPMALIYET"), QStringLiteral("MALIYET"),
                                    QStringLiteral("HESAPTLMALIYET"), QStringLiteral("TLMALIYET")});
    gridSatirlar->setEditable(true);
    // Quantity and percentage are the only line columns left open. All the costs here follow from
    // these two in satirDegisti.
    gridSatirlar->setReadOnlyFields(
        {QStringLiteral("STOKKODU"), QStringLiteral("STOKCINSI"), QStringLiteral("BIRIM"),
         QStringLiteral("SEVIYENO"), QStringLiteral("PARABIRIMI"), QStringLiteral("HESAPMALIYET"),
         QStringLiteral("MALIYET"), QStringLiteral("HESAPTLMALIYET"), QStringLiteral("TLMALIYET")});
    sl->addWidget(gridSatirlar, 1);

    auto* toplamKutusu = new QGroupBox(QStringLiteral("Toplam Maliyetler"));
    auto* f = new QFormLayout(toplamKutusu);
    kalemKarti_ = new kivra::widgets::CardBinding(veri.kalemler, this);
    lbMalzeme = new QLabel(toplamKutusu);
    f->addRow(QStringLiteral("Malzeme Maliyet Toplamı"), lbMalzeme);
    const QStringList etiketler{
        QStringLiteral("Fire Maliyetleri"),   QStringLiteral("İşçi Maliyetleri"),
        QStringLiteral("Finans Maliyetleri"), QStringLiteral("Amortisman Maliyetleri"),
        QStringLiteral("Diğer Maliyet I"),    QStringLiteral("Diğer Maliyet II"),
        QStringLiteral("Diğer Maliyet III"),  QStringLiteral("Diğer Maliyet IV")};
    // Label i belongs to field i of kSatisMaliyetKalemleri, so both lists must keep the same order
    // and the field list needs at least as many entries as there are labels. Swapping two labels
    // alone would store labour cost, for example, under the wrong item.
    for (int i = 0; i < etiketler.size(); ++i)
        f->addRow(etiketler[i], kalemKarti_->bind(new QLineEdit(toplamKutusu), kSatisMaliyetKalemleri[i]));
    auto* aciklama = new QPlainTextEdit(toplamKutusu);
    aciklama->setMaximumHeight(48);
    f->addRow(QStringLiteral("Açıklama"), kalemKarti_->bind(aciklama, QStringLiteral("ACIKLAMA")));
    lbToplamTl = new QLabel(toplamKutusu);
    lbToplam = new QLabel(toplamKutusu);
    f->addRow(QStringLiteral("Toplam Maliyet (TL)"), lbToplamTl);
    f->addRow(QStringLiteral("Toplam Maliyet"), lbToplam);
    auto* kayit = new QPushButton(QStringLiteral("Kayıt"), toplamKutusu);
    connect(kayit, &QPushButton::clicked, this, &TfrmSatisMaliyet::kalemleriKaydet);
    f->addRow(kayit);
    auto* kaydirma = new QScrollArea(altBolme);
    kaydirma->setWidget(toplamKutusu);
    // Lets the form follow the width of the pane, and the scroll bars appear when its rows do not
    // fit the height.
    kaydirma->setWidgetResizable(true);
    altBolme->setStretchFactor(0, 3);
    altBolme->setStretchFactor(1, 1);
    // The totals react to typing in the cost items before anything is saved, and to a move to
    // another product or cost item row. A refresh or a save also calls toplamlariGoster directly.
    connect(veri.kalemler, &DataSet::rowValuesChanged, this, &TfrmSatisMaliyet::toplamlariGoster);
    connect(veri.kalemler, &DataSet::currentRowChanged, this, &TfrmSatisMaliyet::toplamlariGoster);
    connect(veri.urunler, &DataSet::currentRowChanged, this, &TfrmSatisMaliyet::toplamlariGoster);
    bolme->setStretchFactor(0, 1);
    bolme->setStretchFactor(1, 1);
    bolme->setStretchFactor(2, 2);
    govde()->addWidget(bolme, 1);
    resize(1300, 740);
}

void TfrmSatisMaliyet::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    // Opened from period down to cost items, so that each level finds its parent row in place;
    // kapanirken closes them in the opposite order.
    veri.donemler->open();
    veri.urunler->open();
    veri.satirlar->open();
    veri.kalemler->open();
    toplamlariGoster();
}

void TfrmSatisMaliyet::kapanirken()
{
    for (DataSet* ds : {veri.kalemler, veri.satirlar, veri.urunler, veri.donemler})
        ds->close();
}

// Narrows the user's rights to what makes sense on each level. An insert is allowed only for
// products, and only under a period that exists and is not being edited, since the new row copies
// the period's ID and currency. Lines and cost items can be changed but not deleted on their own.
// Periods and products may be edited and deleted as far as the base class permits.
bool TfrmSatisMaliyet::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // Periods come from the period dialog, lines from the explosion, cost items with their product.
    if (operation == DataSet::Operation::Insert)
        return dataSet == veri.urunler && veri.donemler->currentRow() >= 0 && !veri.donemler->isEditing();
    if (dataSet == veri.kalemler) return operation == DataSet::Operation::Edit;
    if (dataSet == veri.satirlar) return operation == DataSet::Operation::Edit;
    return true;
}

// Offers products through receteliUrunSec, starting from the code already in the row. Writing
// URUNKODU runs through fieldChanged, so the picked product is exploded on saving just like a
// typed one.
void TfrmSatisMaliyet::urunSec()
{
    const UrunSecimi u = receteliUrunSec(veri.urunler->text(QStringLiteral("URUNKODU")));
    if (!u.secildi) return;
    // The name is set only if the code and unit could be written; otherwise the row would show the
    // name of a product it does not hold.
    if (ekipman::satiraYaz(veri.urunler,
                           {{QStringLiteral("URUNKODU"), u.kod}, {QStringLiteral("BIRIM"), u.birim}}))
        veri.urunler->setValue(QStringLiteral("STOKCINSI"), u.cinsi);
}

// Saved new or with another product or quantity: the lines are built again in the save's unit of work.
void TfrmSatisMaliyet::urunKaydedildi()
{
    if (!patlatilacak_) return;
    // Cleared before the work starts, so one save leads to one explosion, and also when the
    // explosion fails.
    patlatilacak_ = false;
    QString hata;
    // The ID is read after the save, so the row the lines are attached to already exists.
    if (!kivra::uretim::satisUrunuPatlat(QStringLiteral("pData"),
                                         veri.urunler->value(QStringLiteral("ID")).toInt(), &hata))
        Dmo->ui().error(hata);
    // Runs after a failed explosion too, so the grids show what is stored. It is queued because
    // the product dataset is still in its posted signal here and should not be read again from
    // inside it.
    QMetaObject::invokeMethod(this, &TfrmSatisMaliyet::urunleriYenile, Qt::QueuedConnection);
}

// The figures of the products follow their lines; the lines and cost items are read again with them.
void TfrmSatisMaliyet::urunleriYenile()
{
    // A refresh would disturb a row the user has started to edit in the meantime, so the whole
    // round is skipped if any of the three is being edited. The save of a product or line starts
    // the next round.
    for (DataSet* ds : {veri.urunler, veri.satirlar, veri.kalemler})
        if (ds->isEditing()) return;
    // Products first, because the lines and cost items shown belong to the current product. The
    // totals come last and use the fresh rows.
    veri.urunler->refresh();
    veri.satirlar->refresh();
    veri.kalemler->refresh();
    toplamlariGoster();
}

// Recalculates the costs of the line being edited. A new quantity starts from the price, a new
// percentage only from the calculated costs already in the row. The fields written here raise the
// same signal, but apart from FARKYUZDE their names match neither branch, so the calls end there.
void TfrmSatisMaliyet::satirDegisti(const QString& alan)
{
    DataSet* s = veri.satirlar;
    // Values that arrive outside an edit are left alone, because there is no open row to write the
    // results to.
    if (!s->isEditing()) return;
    if (alan == QLatin1String("MIKTAR")) {
        // The price is looked up again at each change of quantity. The range of prices for the
        // item is taken for the period's KURTARIHI, and HESAPTURU decides which price of that
        // range counts, so a line keeps to the method and date of its period and not to today's.
        const auto fiyat = kivra::uretim::secilenFiyat(
            kivra::uretim::fiyatAraligi(QStringLiteral("pData"), s->text(QStringLiteral("STOKKODU")),
                                        veri.donemler->value(QStringLiteral("KURTARIHI")).toDate()),
            kivra::uretim::hesapTuru(veri.donemler->text(QStringLiteral("HESAPTURU"))));
        // One call gives both amounts, in lira and in the period's currency, using the rate stored
        // in the period's KURDEGERI.
        const auto m =
            kivra::uretim::satirMaliyeti(s->value(QStringLiteral("MIKTAR")).toDouble(), fiyat,
                                         veri.donemler->value(QStringLiteral("KURDEGERI")).toDouble());
        s->setValue(QStringLiteral("PARABIRIMI"), veri.urunler->value(QStringLiteral("PARABIRIMI")));
        // A cost that could not be determined is stored as null and not as 0, so it stays
        // distinguishable from an item that really costs nothing.
        s->setValue(QStringLiteral("HESAPTLMALIYET"), m.tl ? QVariant(*m.tl) : QVariant());
        s->setValue(QStringLiteral("HESAPMALIYET"), m.doviz ? QVariant(*m.doviz) : QVariant());
        // A new quantity discards the percentage entered before. If it was 10, setting it to 0
        // raises fieldChanged and the second branch runs from there. If it is already 0 there may
        // be no change to signal, so the branch is called directly. Without that call TLMALIYET
        // and MALIYET would still show the amounts for the old quantity.
        if (s->value(QStringLiteral("FARKYUZDE")).toDouble() != 0)
            s->setValue(QStringLiteral("FARKYUZDE"), 0);
        else
            satirDegisti(QStringLiteral("FARKYUZDE"));
    } else if (alan == QLatin1String("FARKYUZDE")) {
        const double yuzde = s->value(QStringLiteral("FARKYUZDE")).toDouble();
        // Works from the calculated cost and not from the evaluated one. Entering 10 and then 20
        // therefore applies 20 alone, and the percentages do not pile up. A missing calculated
        // cost is passed on as missing.
        const auto tl =
            kivra::uretim::farkliMaliyet(maliyetSayisi(s->value(QStringLiteral("HESAPTLMALIYET"))), yuzde);
        const auto d =
            kivra::uretim::farkliMaliyet(maliyetSayisi(s->value(QStringLiteral("HESAPMALIYET"))), yuzde);
        s->setValue(QStringLiteral("TLMALIYET"), tl ? QVariant(*tl) : QVariant());
        s->setValue(QStringLiteral("MALIYET"), d ? QVariant(*d) : QVariant());
    }
}

// The totals are derived from the datasets on every call and are not stored by the window.
void TfrmSatisMaliyet::toplamlariGoster()
{
    const SatisMaliyetToplami t = satisMaliyetToplami(veri);
    lbMalzeme->setText(maliyetMetni(t.malzeme));
    lbToplamTl->setText(maliyetMetni(t.toplamTl));
    lbToplam->setText(maliyetMetni(t.toplam));
}

// The cost items have no navigator, so this button saves them. Without a pending edit it only
// redraws the totals.
void TfrmSatisMaliyet::kalemleriKaydet()
{
    if (veri.kalemler->isEditing()) kivra::db::postAlone(veri.kalemler);
    toplamlariGoster();
}

void TfrmSatisMaliyet::maliyetHesapla()
{
    // The base class is asked directly: this window's own check refuses every insert of a period,
    // since periods are made by the dialog opened here.
    if (!KivraForm::islemeIzinVar(veri.donemler, DataSet::Operation::Insert)) return;
    auto* d = Dmo->form<TfrmSatisMaliyetDonem>();
    yetkiyleAc(d, FormKodu);
    if (d->SecimOK != 1) return;
    // The dialog has added the period behind this dataset's back, so the list must be read again
    // before the new row can be found.
    veri.donemler->refresh();
    veri.donemler->locate(QStringLiteral("ID"), d->DonemID);
}

// Leaves the chosen period as it is and makes a copy of it at today's prices, so the old and new
// costs can be compared. It ends on the copy with the cost details open.
void TfrmSatisMaliyet::fiyatlariGuncelle()
{
    if (veri.donemler->currentRow() < 0) return;
    if (Dmo->ui().question(
            QStringLiteral("Seçilen Zamanlamadaki Ürünlerin Birim Malzeme Maliyetlerini Bugünkü "
                           "Fiyatlara Göre Güncelleştirilsin mi ?..."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // A copy is a new period, so the right to insert is needed, again from the base class for the
    // reason given in maliyetHesapla.
    if (!KivraForm::islemeIzinVar(veri.donemler, DataSet::Operation::Insert)) return;
    // Pending edits are saved from the cost items up to the product, as the copy is made from the
    // stored rows. Saving a changed product also explodes it at once, so its new lines are there
    // before the copy starts. The first save that fails stops everything, and no period is
    // created.
    for (DataSet* ds : {veri.kalemler, veri.satirlar, veri.urunler})
        if (ds->isEditing() && !kivra::db::postAlone(ds)) return;
    const kivra::uretim::DonemKopyasi k = kivra::uretim::satisDonemiKopyala(
        QStringLiteral("pData"), veri.donemler->value(QStringLiteral("ID")).toInt());
    if (!k.tamam) {
        // A copy can be turned down without an error text; the method then ends without a message.
        if (!k.hata.isEmpty()) Dmo->ui().error(k.hata);
        return;
    }
    // Missing exchange rates do not undo the copy. Whatever the user answers, the new period is
    // shown next.
    if (k.kurYok &&
        Dmo->ui().question(QStringLiteral("Günlük Döviz Bilgileri Bulunamamıştır. Merkez Bankasından "
                                          "Aktarılsın mı...?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        yetkiyleAc(Dmo->form<TfrmDovizMerkezden>());
    veri.donemler->refresh();
    // The new period has to be current before maliyetDetayi is called, because that method takes
    // its IDs from the current rows.
    veri.donemler->locate(QStringLiteral("ID"), k.yeniId);
    maliyetDetayi();
}

void TfrmSatisMaliyet::maliyetDetayi()
{
    auto* d = Dmo->form<TfrmSatisMaliyetDetayi>();
    // An ID of 0 tells the detail window that there is no current period or product; reading the
    // field without a current row is avoided. Both values are set before the window opens.
    d->DonemID = veri.donemler->currentRow() < 0 ? 0 : veri.donemler->value(QStringLiteral("ID")).toInt();
    d->UrunID = veri.urunler->currentRow() < 0 ? 0 : veri.urunler->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(d, FormKodu);
}
