#include "BildirimAcici.h"

#include "platform/db/TransactionScope.h"
#include "shell/Dmo.h"
#include "shell/KivraForm.h"
#include "shell/PencereAcici.h"

#include <QEvent>

namespace bildirim
{

namespace
{
// Tells whether a window was really shown while it was open modally.
class GosterimIzleyici : public QObject
{
public:
    bool gosterildi = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) gosterildi = true;
        return false;
    }
};

QString belgeSinifi(int id)
{
    QSqlQuery q(Dmo->pData());
    q.prepare(QStringLiteral("SELECT FORMAT FROM DOKUMANLAR WHERE ID = :ID"));
    q.bindValue(QStringLiteral(":ID"), id);
    if (!q.exec() || !q.next() || q.value(0).isNull()) return {};
    return belgeGoruntuleyici(q.value(0).toInt());
}
} // namespace

AcmaSonucu kaynagiAc(kivra::db::DataSet* ds, Kutu kutu)
{
    if (!ds || ds->currentRow() < 0 || ds->isEditing()) return AcmaSonucu::HedefYok;
    const auto hedef =
        hedefBul(ds->text(QStringLiteral("BILGIGRUP")), ds->text(QStringLiteral("BILGI")), kutu);
    if (!hedef) return AcmaSonucu::HedefYok;

    int kayitId = 0;
    if (!hedef->idSutunu.isEmpty()) {
        const QVariant id = ds->value(hedef->idSutunu);
        // A row without its source id leads nowhere; never to the record of an earlier opening.
        if (id.isNull()) return AcmaSonucu::HedefYok;
        kayitId = id.toInt();
    }
    QString sinif = hedef->sinif;
    if (hedef->belge) {
        sinif = belgeSinifi(kayitId);
        if (sinif.isEmpty()) return AcmaSonucu::HedefYok;
    }

    FormRegistry& formlar = Dmo->formlar();
    if (!formlar.contains(sinif) && !formlar.existing(sinif)) return AcmaSonucu::Acilmadi;
    auto* pencere = qobject_cast<QDialog*>(formlar.instance(sinif));
    if (!pencere) return AcmaSonucu::Acilmadi;
    if (pencere->isVisible()) {
        Dmo->FormAktif();
        return AcmaSonucu::Acilmadi;
    }
    // The edit guard of the inbox runs here (an inbox lets its recipient stamp his own row).
    if (!ds->edit()) return AcmaSonucu::Acilmadi;
    const QDateTime klik = sunucuZamani(Dmo->pData());
    if (!klik.isValid()) {
        ds->cancel();
        return AcmaSonucu::Acilmadi;
    }
    ds->setValue(QStringLiteral("CLICKZAMANI"), klik);

    // Every entry field is written, so no opening reuses the mode or record of the one before.
    if (hedef->girisModu) pencere->setProperty("GirisModu", *hedef->girisModu);
    pencere->setProperty("KayitID", kayitId);

    GosterimIzleyici izleyici;
    pencere->installEventFilter(&izleyici);
    const int satir = ds->currentRow();
    // The recipient's own notice: its target needs no entry right of its own; it opens in the mode the
    // router names (view mode where the target would otherwise edit).
    yetkiyleAc(pencere, 0);
    pencere->removeEventFilter(&izleyici);

    if (!izleyici.gosterildi || ds->currentRow() != satir || !ds->isEditing()) {
        if (ds->isEditing()) ds->cancel();
        return AcmaSonucu::Acilmadi;
    }
    const QDateTime cikis = sunucuZamani(Dmo->pData());
    ds->setValue(QStringLiteral("OKU"), 1);
    ds->setValue(QStringLiteral("CIKISZAMANI"), cikis.isValid() ? cikis : klik);
    if (!kivra::db::postAlone(ds)) {
        ds->cancel();
        return AcmaSonucu::Acilmadi;
    }
    return AcmaSonucu::Acildi;
}

} // namespace bildirim
