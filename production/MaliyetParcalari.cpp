/*
 * Supplies the costing windows with the recipe item picker, the four-decimal display of costs and
 * the bound fields of a calculation period. In grids only the painted text is rounded, so the
 * dataset keeps its full value. yeniDonemKaydi opens a period dataset, appends a record and fills
 * it through donemVarsayilanlari. kurIzle is a separate connection the caller has to make; from
 * then on KURDEGERI is looked up again when the currency or rate date changes.
 */
#include "MaliyetParcalari.h"
#include "TfrmUrunListesi.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/FbStatement.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DateBox.h"
#include "production/rules/MaliyetKurallari.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>

// The inputs are set before yetkiyleAc and the result is read right after it returns. Unless
// SecimOK is 1 the caller gets a default UrunSecimi, with secildi false and receteId 0, so secildi
// must be tested first.
UrunSecimi receteliUrunSec(const QString& onceki)
{
    auto* u = Dmo->form<TfrmUrunListesi>();
    u->StokKodu = onceki;
    u->CokluSecim = 0;
    yetkiyleAc(u);
    if (u->SecimOK != 1) return {};
    return {true, u->StokKodu.trimmed(), u->Birim.trimmed(), u->StokCinsi.trimmed(), u->ReceteID};
}

namespace
{
// Rounds halves away from zero: 1.23456 becomes 12345.6, then 12346, then 1.2346.
double maliyetYuvarla(double d)
{
    return std::round(d * 10000) / 10000;
}

// Replaces the cell text only when the edit value is a double that is not null. Integers, texts
// and nulls keep the text the base class gave them.
class MaliyetGosterimi : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant v = index.data(Qt::EditRole);
        if (v.typeId() == QMetaType::Double && !v.isNull())
            option->text = kivra::db::DataSetModel::displayText(maliyetYuvarla(v.toDouble()));
    }
};
} // namespace

// No value gives an empty text, which keeps a missing cost apart from a cost of 0.
QString maliyetMetni(std::optional<double> deger)
{
    return deger ? kivra::db::DataSetModel::displayText(maliyetYuvarla(*deger)) : QString();
}

QVariant yuvarlakMaliyet(std::optional<double> deger)
{
    return deger ? QVariant(maliyetYuvarla(*deger)) : QVariant();
}

// Each field gets its own delegate, with the grid as parent so that it is deleted together with
// the grid.
void maliyetSutunlari(kivra::widgets::DataGrid* izgara, const QStringList& alanlar)
{
    for (const QString& alan : alanlar)
        izgara->setFieldDelegate(alan, new MaliyetGosterimi(izgara));
}

std::optional<double> maliyetSayisi(const QVariant& deger)
{
    return deger.isNull() || !deger.isValid() ? std::nullopt : std::optional<double>(deger.toDouble());
}

// Each pair uses one constant as both code and caption, so changing the constant changes the
// stored text as well as the label.
kivra::widgets::CardBinding::Codes hesapTuruKodlari()
{
    return {{kivra::uretim::kMinFiyatlar, kivra::uretim::kMinFiyatlar},
            {kivra::uretim::kMaxFiyatlar, kivra::uretim::kMaxFiyatlar}};
}

kivra::db::DataSet* paraBirimleri(QObject* parent)
{
    auto* ds = new kivra::db::DataSet(parent);
    // In SQL, joining text with NULL gives NULL, so COALESCE keeps the code visible for a currency
    // without SIMGE. A code USD with symbol $ reads "USD  $", and without a symbol just "USD".
    ds->setSelectSql(
        QStringLiteral("SELECT DOVIZKODU AS KOD, TRIM(DOVIZKODU) || COALESCE('  ' || SIMGE, '') AS "
                       "TANIM FROM DOVIZKODLARI ORDER BY DOVIZKODU"));
    ds->setReadOnly(true);
    return ds;
}

QGroupBox* hesapTuruKutusu(kivra::widgets::CardBinding* kart, QWidget* parent)
{
    auto* kutu = new QGroupBox(QStringLiteral("Maliyet Hesaplama Türü"), parent);
    auto* l = new QVBoxLayout(kutu);
    auto* grup = new QButtonGroup(kutu);
    // The button ids are positions in this list and the same list goes to bindRadio, so ids and
    // codes stay in step.
    const auto kodlar = hesapTuruKodlari();
    for (int i = 0; i < kodlar.size(); ++i) {
        auto* rb = new QRadioButton(kodlar[i].second, kutu);
        grup->addButton(rb, i);
        l->addWidget(rb);
    }
    kart->bindRadio(grup, QStringLiteral("HESAPTURU"), kodlar);
    return kutu;
}

QComboBox* paraBirimiKutusu(kivra::widgets::CardBinding* kart, QWidget* parent)
{
    auto* dovizler = paraBirimleri(parent);
    dovizler->open();
    return kart->bindLookup(new QComboBox(parent), QStringLiteral("PARABIRIMI"), dovizler,
                            QStringLiteral("KOD"), QStringLiteral("TANIM"));
}

void donemAlanlari(kivra::widgets::CardBinding* kart, QFormLayout* form, QWidget* parent)
{
    form->addRow(QStringLiteral("Para Birimi"), paraBirimiKutusu(kart, parent));
    form->addRow(QStringLiteral("Dönem Başı Tarihi"),
                 kart->bind(new kivra::widgets::DateBox(parent), QStringLiteral("DONEMBASI")));
    form->addRow(QStringLiteral("Dönem Sonu Tarihi"),
                 kart->bind(new kivra::widgets::DateBox(parent), QStringLiteral("DONEMSONU")));
    form->addRow(hesapTuruKutusu(kart, parent));
    // The run time is shown but cannot be typed over; donemVarsayilanlari fills it.
    auto* zaman = new QLineEdit(parent);
    zaman->setReadOnly(true);
    form->addRow(QStringLiteral("İşlem Zamanı"), kart->bind(zaman, QStringLiteral("ZAMAN")));
    form->addRow(QStringLiteral("Kur Tarihi"),
                 kart->bind(new kivra::widgets::DateBox(parent), QStringLiteral("KURTARIHI")));
    form->addRow(QStringLiteral("Kur Değeri"),
                 kart->bind(new QLineEdit(parent), QStringLiteral("KURDEGERI")));
}

// A failed statement and an empty result both give 0, so a caller cannot tell them apart. The
// column is read only after hasRow has confirmed a row.
double dovizKuru(const QString& paraBirimi, const QDate& tarih)
{
    kivra::db::FbStatement s(QStringLiteral("pData"), QStringLiteral("SELECT KUR FROM SP_DOVIZKURU(?, ?)"),
                             kivra::db::Access::ReadOnly);
    return s.execute({paraBirimi, tarih}) && s.hasRow() ? s.value(0).toDouble() : 0;
}

void donemVarsayilanlari(kivra::db::DataSet* ds)
{
    // The server clock is read once, so the run time, period end and rate date agree even around
    // midnight.
    const QDateTime simdi = Dmo->SunucuZamani();
    ds->setValue(QStringLiteral("ZAMAN"), simdi);
    ds->setValue(QStringLiteral("DONEMBASI"), QDate(simdi.date().year(), 1, 1));
    ds->setValue(QStringLiteral("DONEMSONU"), simdi.date());
    ds->setValue(QStringLiteral("KURTARIHI"), simdi.date());
    ds->setValue(QStringLiteral("HESAPTURU"), kivra::uretim::kMinFiyatlar);
    ds->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("TL"));
    // The rate is looked up here as well, so the defaults are complete whether or not kurIzle is
    // connected.
    ds->setValue(QStringLiteral("KURDEGERI"), dovizKuru(QStringLiteral("TL"), simdi.date()));
}

void kurIzle(kivra::db::DataSet* ds)
{
    // Changes to other fields are ignored, KURDEGERI included, so writing the rate does not start
    // another lookup. A rate typed by hand therefore stays until the currency or rate date
    // changes.
    QObject::connect(ds, &kivra::db::DataSet::fieldChanged, ds, [ds](const QString& alan) {
        if (!ds->isEditing() || (alan != QLatin1String("PARABIRIMI") && alan != QLatin1String("KURTARIHI")))
            return;
        ds->setValue(QStringLiteral("KURDEGERI"), dovizKuru(ds->text(QStringLiteral("PARABIRIMI")).trimmed(),
                                                            ds->value(QStringLiteral("KURTARIHI")).toDate()));
    });
}

void yeniDonemKaydi(kivra::db::DataSet* ds)
{
    // The parameter has to be set before opening, and the record appended before the defaults,
    // which are written into the current record.
    ds->setParam(QStringLiteral("ID"), 0);
    ds->open();
    ds->append();
    donemVarsayilanlari(ds);
}

// pencere is the context of both connections, so the callbacks are dropped when the window is
// destroyed. The returned layout has no parent until the caller adds it to one.
QHBoxLayout* tamamIptalDugmeleri(QWidget* pencere, const std::function<void()>& tamam,
                                 const std::function<void()>& iptal)
{
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto* tamamDugmesi = new QPushButton(QStringLiteral("Tamam"), pencere);
    auto* iptalDugmesi = new QPushButton(QStringLiteral("İptal"), pencere);
    tamamDugmesi->setDefault(true);
    dugmeler->addWidget(tamamDugmesi);
    dugmeler->addWidget(iptalDugmesi);
    QObject::connect(tamamDugmesi, &QPushButton::clicked, pencere, tamam);
    QObject::connect(iptalDugmesi, &QPushButton::clicked, pencere, iptal);
    return dugmeler;
}
