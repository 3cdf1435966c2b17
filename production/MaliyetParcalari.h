#pragma once
#include "platform/widgets/CardBinding.h"

#include <QString>
#include <functional>
#include <optional>

// Pieces the costing and forecast windows share.

// The recipe picker positioned on `onceki`: the picked item, its unit, name and recipe.
struct UrunSecimi {
    bool secildi = false;
    QString kod, birim, cinsi;
    int receteId = 0;
};
UrunSecimi receteliUrunSec(const QString& onceki);

// A cost as the costing windows show it: empty for no value.
QString maliyetMetni(std::optional<double> deger);
std::optional<double> maliyetSayisi(const QVariant& deger);

// Cost columns of a grid shown to four decimals at most (the values themselves are kept whole).
namespace kivra::widgets
{
class DataGrid;
}
void maliyetSutunlari(kivra::widgets::DataGrid* izgara, const QStringList& alanlar);
// A cost rounded to four decimals for showing, empty for no value.
QVariant yuvarlakMaliyet(std::optional<double> deger);

// The two calculation kinds, for the "Maliyet Hesaplama Türü" radio buttons (the text is stored).
kivra::widgets::CardBinding::Codes hesapTuruKodlari();
// The currencies as code and symbol, for the "Para Birimi" lookups (KOD, TANIM).
kivra::db::DataSet* paraBirimleri(QObject* parent);
// "Maliyet Hesaplama Türü" bound to HESAPTURU and a "Para Birimi" lookup bound to PARABIRIMI of a card.
class QGroupBox;
class QComboBox;
QGroupBox* hesapTuruKutusu(kivra::widgets::CardBinding* kart, QWidget* parent);
QComboBox* paraBirimiKutusu(kivra::widgets::CardBinding* kart, QWidget* parent);

class QFormLayout;
// The fields a unit-cost run and a sales-costing period share, bound to a card, in this order: "Para
// Birimi", "Dönem Başı Tarihi", "Dönem Sonu Tarihi", "Maliyet Hesaplama Türü", "İşlem Zamanı", "Kur Tarihi",
// "Kur Değeri".
void donemAlanlari(kivra::widgets::CardBinding* kart, QFormLayout* form, QWidget* parent);
// A new run or period: the server's time, 1 January of its year to its date, the rate date its date,
// the lowest prices. The rate follows the currency and the rate date (SP_DOVIZKURU) from then on.
void donemVarsayilanlari(kivra::db::DataSet* ds);
void kurIzle(kivra::db::DataSet* ds);
// A new run or period on its dialog's card: the dataset opened empty and a new record with the defaults.
void yeniDonemKaydi(kivra::db::DataSet* ds);
// The "Tamam" and "İptal" buttons of a dialog, right-aligned.
class QHBoxLayout;
QHBoxLayout* tamamIptalDugmeleri(QWidget* pencere, const std::function<void()>& tamam,
                                 const std::function<void()>& iptal);
// SP_DOVIZKURU: the buying rate of a currency on a day (lira 1, none 0).
double dovizKuru(const QString& paraBirimi, const QDate& tarih);
