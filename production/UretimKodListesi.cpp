/*
 * Common base of the code lists: a derived list supplies the texts and code column in Tanim, its
 * table through tablo, and its mode through kip. Each show clears the last pick, reads the
 * opener's rights, lets tabloSec choose the table, sets up the mode and only then opens the list.
 */
#include "UretimKodListesi.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/YetkiServisi.h"

#include <QGroupBox>
#include <QVBoxLayout>

UretimKodListesi::UretimKodListesi(const Tanim& tanim, QWidget* parent)
    : KivraListeForm(0, parent), tanim_(tanim)
{
    setObjectName(QString::fromLatin1(tanim.ad));
    setWindowTitle(QString::fromUtf8(tanim.baslik));
    konumSaklanmaz();
    girisSerbest(this);
    araVeBulEkle();
    gezgin_ = gezginEkle();
    silmeSorusu(gezgin_);
    // The grid and its record buttons stand in the list's group box.
    auto* kutu = new QGroupBox(QString::fromUtf8(tanim.grupBasligi), this);
    auto* duzen = new QVBoxLayout(kutu);
    govde()->removeWidget(gezgin_);
    govde()->removeWidget(izgara());
    duzen->addWidget(gezgin_);
    duzen->addWidget(izgara(), 1);
    govde()->insertWidget(0, kutu, 1);
    resize(620, 480);
}

void UretimKodListesi::tablo(const QString& ad, const QList<QPair<QString, QString>>& sutunlar)
{
    const QString kod = QString::fromLatin1(tanim_.kodAlani);
    liste()->close();
    // The code column is both the sort order and the key by which edited rows are written back.
    liste()->setSelectSql(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(ad, kod));
    liste()->setUpdateTable(ad, {kod});
    izgara()->setColumns(sutunlar);
}

void UretimKodListesi::gosterilirken()
{
    SecimOK = 0;
    Kod.clear();
    // Read on every show, because the opener may have set another form code since the last one;
    // islemeIzinVar judges writes by this copy.
    cagiranYetki_ = Dmo->YetkiOku(cagiranKod_);
    const Kip k = kip();
    tabloSec();
    seciciModu(k == Kip::Sec || k == Kip::Kapali);
    // GezginsizDuzenle gets neither picker mode nor record buttons, while Kapali gets picker mode
    // over a list that stays closed.
    gezgin_->setVisible(k == Kip::Duzenle);
    if (k != Kip::Kapali) liste()->open();
}

void UretimKodListesi::kapanirken()
{
    liste()->close();
}

void UretimKodListesi::secimiAl()
{
    Kod = sabit(liste()->value(QString::fromLatin1(tanim_.kodAlani)), tanim_.kodGenisligi);
}

bool UretimKodListesi::islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation)
{
    return Dmo->yetkiler().izinVar(cagiranYetki_, dataSet, operation);
}
