#include "MaliyetParcalari.h"
#include "TfrmUrunListesi.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/FbStatement.h"
#include "platform/widgets/DateBox.h"
#include "production/rules/MaliyetKurallari.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

UrunSecimi receteliUrunSec(const QString& onceki)
{
    auto* u = Dmo->form<TfrmUrunListesi>();
    u->StokKodu = onceki;
    u->CokluSecim = 0;
    yetkiyleAc(u);
    if (u->SecimOK != 1) return {};
    return {true, u->StokKodu.trimmed(), u->Birim.trimmed(), u->StokCinsi.trimmed(), u->ReceteID};
}

QString maliyetMetni(std::optional<double> deger)
{
    return deger ? kivra::db::DataSetModel::displayText(*deger) : QString();
}

std::optional<double> maliyetSayisi(const QVariant& deger)
{
    return deger.isNull() || !deger.isValid() ? std::nullopt : std::optional<double>(deger.toDouble());
}

kivra::widgets::CardBinding::Codes hesapTuruKodlari()
{
    return {{kivra::uretim::kMinFiyatlar, kivra::uretim::kMinFiyatlar},
            {kivra::uretim::kMaxFiyatlar, kivra::uretim::kMaxFiyatlar}};
}

kivra::db::DataSet* paraBirimleri(QObject* parent)
{
    auto* ds = new kivra::db::DataSet(parent);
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
    auto* zaman = new QLineEdit(parent);
    zaman->setReadOnly(true);
    form->addRow(QStringLiteral("İşlem Zamanı"), kart->bind(zaman, QStringLiteral("ZAMAN")));
    form->addRow(QStringLiteral("Kur Tarihi"),
                 kart->bind(new kivra::widgets::DateBox(parent), QStringLiteral("KURTARIHI")));
    form->addRow(QStringLiteral("Kur Değeri"),
                 kart->bind(new QLineEdit(parent), QStringLiteral("KURDEGERI")));
}

double dovizKuru(const QString& paraBirimi, const QDate& tarih)
{
    kivra::db::FbStatement s(QStringLiteral("pData"), QStringLiteral("SELECT KUR FROM SP_DOVIZKURU(?, ?)"),
                             kivra::db::Access::ReadOnly);
    return s.execute({paraBirimi, tarih}) && s.hasRow() ? s.value(0).toDouble() : 0;
}

void donemVarsayilanlari(kivra::db::DataSet* ds)
{
    const QDateTime simdi = Dmo->SunucuZamani();
    ds->setValue(QStringLiteral("ZAMAN"), simdi);
    ds->setValue(QStringLiteral("DONEMBASI"), QDate(simdi.date().year(), 1, 1));
    ds->setValue(QStringLiteral("DONEMSONU"), simdi.date());
    ds->setValue(QStringLiteral("KURTARIHI"), simdi.date());
    ds->setValue(QStringLiteral("HESAPTURU"), kivra::uretim::kMinFiyatlar);
    ds->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("TL"));
    ds->setValue(QStringLiteral("KURDEGERI"), dovizKuru(QStringLiteral("TL"), simdi.date()));
}

void kurIzle(kivra::db::DataSet* ds)
{
    QObject::connect(ds, &kivra::db::DataSet::fieldChanged, ds, [ds](const QString& alan) {
        if (!ds->isEditing() || (alan != QLatin1String("PARABIRIMI") && alan != QLatin1String("KURTARIHI")))
            return;
        ds->setValue(QStringLiteral("KURDEGERI"), dovizKuru(ds->text(QStringLiteral("PARABIRIMI")).trimmed(),
                                                            ds->value(QStringLiteral("KURTARIHI")).toDate()));
    });
}
