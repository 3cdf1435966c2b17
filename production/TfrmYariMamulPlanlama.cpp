/*
 * Plans semi-finished items on top of the general planning window, which is driven by a definition
 * of tables, queries and columns built here. The user gets an item either from the production
 * balance or from the recipe list; stokKoduSec() writes it into dtPlan, and the field handler set
 * up in the constructor then adds balance and unit. Several recipes picked together become several
 * plans in one transaction. ihtiyacHesapla() stores the open row, shows the requirement window and
 * rereads the plans afterwards.
 */
#include "TfrmYariMamulPlanlama.h"

#include "TfrmUretimBakiye.h"
#include "TfrmUrunListesi.h"
#include "TfrmYMIhtiyacHesapla.h"
#include "commercial/TicariServisleri.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QCheckBox>
#include <QStyledItemDelegate>

using kivra::db::DataSet;

namespace
{

// Describes this kind of plan to the base class. The plan query and its ORDER BY are kept apart,
// and the columns listed must be fields of the matching query, such as STOKCINSI, which comes from
// the join and not from the plan table.
PlanPenceresi::Tanim yariMamulPlanTanimi()
{
    PlanPenceresi::Tanim t;
    t.formKodu = TfrmYariMamulPlanlama::FormKodu;
    t.ad = "frmYariMamulPlanlama";
    t.baslik = "Yarı Mamul Planlama İşlemi";
    t.sekme = "Yarı Mamul Üretim Planlama İşlemi";
    t.grup = "Yarı Mamul Üretim Planlama İşlemi";
    t.planTablosu = QStringLiteral("YARIMAMULPLANLAMA");
    t.tarihAlani = QStringLiteral("PLANURETIMTARIHI");
    t.planSecimi = QStringLiteral("SELECT P.*, S.STOKCINSI FROM YARIMAMULPLANLAMA P LEFT JOIN STOKKART S ON "
                                  "S.STOKKODU = P.STOKKODU");
    t.planSirasi = QStringLiteral("ORDER BY P.ID");
    t.planSutunlari = {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                       {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                       {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                       {QStringLiteral("STOKMIKTARI"), QStringLiteral("Stok Miktarı")},
                       {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                       {QStringLiteral("URETIM"), QStringLiteral("Üretildi ?")},
                       {QStringLiteral("PLANURETIMTARIHI"), QStringLiteral("Plan Üretim Tarihi")},
                       {QStringLiteral("BASLAMA"), QStringLiteral("Başlama")},
                       {QStringLiteral("BITIS"), QStringLiteral("Bitiş")}};
    t.malzemeTablosu = QStringLiteral("YARIPLANLAMAMALZEME");
    t.malzemeBagi = QStringLiteral("YARIID");
    // STOKKART is joined twice, as S for the material and as K for the mixture. KARISIMBAKIYE
    // keeps two cases apart: it is null when the row has no mixture, and 0 when it has one for
    // which no balance is found.
    t.malzemeSecimi =
        QStringLiteral("SELECT M.*, S.STOKCINSI, K.STOKCINSI AS KARISIMTANIMI, COALESCE((SELECT BAKIYE FROM "
                       "V_STOKBAKIYE V WHERE V.STOKKODU = M.STOKKODU), 0) "
                       "AS BAKIYE, IIF(M.KARISIMKODU IS NULL, NULL, COALESCE((SELECT BAKIYE FROM "
                       "V_STOKBAKIYE V WHERE V.STOKKODU = M.KARISIMKODU), 0)) AS "
                       "KARISIMBAKIYE FROM YARIPLANLAMAMALZEME "
                       "M LEFT JOIN STOKKART S ON S.STOKKODU = M.STOKKODU LEFT JOIN STOKKART K ON K.STOKKODU "
                       "= M.KARISIMKODU");
    t.malzemeSutunlari = {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                          {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                          {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                          {QStringLiteral("BAKIYE"), QStringLiteral("Stok Miktarı")},
                          {QStringLiteral("ORANDAHIL"), QStringLiteral("Oran Dahil")},
                          {QStringLiteral("KARISIMKODU"), QStringLiteral("Karışım Kodu")},
                          {QStringLiteral("KARISIMTANIMI"), QStringLiteral("Karışım Tanımı")},
                          {QStringLiteral("KARISIMORANI"), QStringLiteral("Karışım Oranı")},
                          {QStringLiteral("KARISIMBAKIYE"), QStringLiteral("Karışım Stok Miktarı")}};
    t.operasyonTablosu = QStringLiteral("YARIPLANLAMAOPERASYON");
    t.operasyonSutunlari = {{QStringLiteral("OPERASYONKODU"), QStringLiteral("Operasyon Kodu")},
                            {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("Operasyon Tanımı")},
                            {QStringLiteral("SAATLIKKAPASITE"), QStringLiteral("Saatlik Kapasite")},
                            {QStringLiteral("HEDEFSURE"), QStringLiteral("Hedef Süre (Dak.)")},
                            {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                            {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                            {QStringLiteral("BIRIMALIYET"), QStringLiteral("Birim Maliyet")},
                            {QStringLiteral("MALIYET"), QStringLiteral("Maliyet")},
                            {QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                            {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")}};
    t.personelTablosu = QStringLiteral("YARIPLANPERSONEL");
    t.personelSutunlari = {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                           {QStringLiteral("ADI"), QStringLiteral("Adı")},
                           {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                           {QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                           {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
                           {QStringLiteral("OPERASYONKODU"), QStringLiteral("Operasyon Kodu")},
                           {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("Operasyon Tanımı")},
                           {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                           {QStringLiteral("SAATLIKKAPASITE"), QStringLiteral("Saatlik Kapasite")}};
    t.sekmeler = {QStringLiteral("Malzeme Listesi"), QStringLiteral("Operasyon Listesi"),
                  QStringLiteral("Kontrol Listesi"), QStringLiteral("Personel")};
    t.uretimModu = 11;
    return t;
}

// Material rows that need more than the stock holds are written in red.
class YariPlanEksikStokBoyasi : public QStyledItemDelegate
{
public:
    // The grid becomes the Qt parent and deletes the delegate, since setItemDelegate() does not
    // take ownership. The dataset is only pointed to and has to live as long as the grid paints.
    YariPlanEksikStokBoyasi(kivra::widgets::DataGrid* grid, DataSet* ds)
        : QStyledItemDelegate(grid), grid_(grid), ds_(ds)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The row painted is translated into a row of the dataset before any value is read; a
        // negative result means there is no data behind it and the default look stays.
        const int row = grid_->dataSetRow(index.row());
        if (row < 0) return;
        const double miktar = ds_->value(row, ds_->fieldIndex(QStringLiteral("MIKTAR"))).toDouble();
        // The test is strict: 10 needed with 10 in stock stays as it is, 10.5 needed turns red. It
        // looks at the row and not at the column, so every cell of the row gets the colour. A null
        // counts as 0.
        if (miktar > ds_->value(row, ds_->fieldIndex(QStringLiteral("BAKIYE"))).toDouble())
            option->palette.setColor(QPalette::Text, Qt::red);
    }

private:
    kivra::widgets::DataGrid* grid_;
    DataSet* ds_;
};

} // namespace

TfrmYariMamulPlanlama::TfrmYariMamulPlanlama(QWidget* parent) : PlanPenceresi(yariMamulPlanTanimi(), parent)
{
    // These are not typed in: the description comes from the stock card, and the unit is set by
    // the handler below.
    gridPlan->setReadOnlyFields(
        {QStringLiteral("URETIM"), QStringLiteral("STOKCINSI"), QStringLiteral("BIRIM")});
    gridMalzeme->setItemDelegate(new YariPlanEksikStokBoyasi(gridMalzeme, dtMalzeme));
    // A new item brings its balance and unit.
    connect(dtPlan, &DataSet::fieldChanged, this, [this](const QString& alan) {
        // Runs for a change of the item code alone, so the two values written below cannot set the
        // handler off again.
        if (alan != QLatin1String("STOKKODU") || !dtPlan->isEditing()) return;
        const QString kod = dtPlan->text(QStringLiteral("STOKKODU"));
        // The balance is copied into the plan and stays as it was at that moment, whereas BAKIYE
        // of the materials is read afresh by their query.
        dtPlan->setValue(QStringLiteral("STOKMIKTARI"), ticariAramalari().StokBakiye(kod));
        dtPlan->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(kod));
    });
    auto* ihtiyac = dugmeEkle(QStringLiteral("İhtiyaç Hesapla"));
    // Moves the new action in front of the one at index 2, the third on the bar. With fewer than
    // three actions value(2) is null, and Qt then puts it at the end.
    cubuk()->insertAction(cubuk()->actions().value(2), ihtiyac);
    connect(ihtiyac, &QAction::triggered, this, &TfrmYariMamulPlanlama::ihtiyacHesapla);
}

void TfrmYariMamulPlanlama::stokKoduSec()
{
    // The check box decides the source. Unchecked, the production balance supplies item and
    // quantity together; checked, the recipe list supplies one or more items without a quantity.
    if (!cbStokKarti->isChecked()) {
        auto* b = Dmo->form<TfrmUretimBakiye>();
        yetkiyleAc(b);
        // The choice is tested before planDuzenle(), so leaving the balance window without
        // choosing does not put the plan into editing.
        if (b->SecimOK != 1 || !planDuzenle()) return;
        dtPlan->setValue(QStringLiteral("STOKKODU"), b->StokKodu.left(30));
        dtPlan->setValue(QStringLiteral("MIKTAR"), b->Miktar);
        return;
    }
    auto* u = Dmo->form<TfrmUrunListesi>();
    u->StokKodu = dtPlan->text(QStringLiteral("STOKKODU"));
    u->CokluSecim = 1;
    yetkiyleAc(u);
    if (u->SecimOK != 1) return;
    // SonSecilen is the index of the last code filled, not a count: 2 means Secilenler[0] to [2],
    // three codes, and -1 means that no group was handed over.
    if (u->SonSecilen >= 0) {
        QStringList kodlar;
        for (int i = 0; i <= u->SonSecilen; ++i)
            kodlar << u->Secilenler[size_t(i)];
        // Reset once the codes are copied, so that a later single choice is not mistaken for this
        // group.
        u->SonSecilen = -1;
        // A row still being edited is given up, because the chosen codes go into new plans of
        // their own.
        if (dtPlan->isEditing()) dtPlan->cancel();
        // All new plans share one transaction. The commit is reached only when every planEkle()
        // has succeeded; the first refusal leaves the loop and the method before it. Each plan
        // starts with a quantity of 1, as the recipe list gives none.
        kivra::db::TransactionScope birim;
        for (const QString& kod : kodlar)
            if (!planEkle({{QStringLiteral("STOKKODU"), kod}, {QStringLiteral("MIKTAR"), 1}})) return;
        birim.commit();
        return;
    }
    // A single choice replaces only the item code of the current plan; its quantity stays, and the
    // field handler renews balance and unit.
    if (!planDuzenle()) return;
    dtPlan->setValue(QStringLiteral("STOKKODU"), u->StokKodu.left(30));
}

void TfrmYariMamulPlanlama::ihtiyacHesapla()
{
    // An edited row is stored first, so that the calculation can find it in the database; if it is
    // refused, the requirement window does not open.
    if (dtPlan->isEditing() && !kivra::db::postAlone(dtPlan)) return;
    yetkiyleAc(Dmo->form<TfrmYMIhtiyacHesapla>());
    // The requirement window can itself add plans, so the list is read again after it.
    dtPlan->refresh();
}
