/*
 * Shows one of several code tables in a single grid, chosen by GirisModu at the moment the window
 * is shown. showEvent looks the list up into etkin_ and sets the form code before the base class
 * shows the window; gosterilirken then builds query, key, generator and columns from that entry.
 * In a pick list, secimiAl hands the row's texts to sonucYaz. As etkin_ steers the later steps,
 * GirisModu has to be set before showing.
 */
#include "KodListesiPenceresi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QLabel>

KodListesiPenceresi::KodListesiPenceresi(const char* pencere, QWidget* parent)
    : KivraListeForm(0, parent), pencere_(QLatin1String(pencere))
{
    kutu_ = kalinBaslik({}, this);
    araVeBulEkle();
    gezginEkle();
    govde()->insertWidget(0, kutu_);
    resize(620, 480);
}

const KodListesi* KodListesiPenceresi::listeTanimi(int kod) const
{
    return kodListesi(pencere_, kod);
}

void KodListesiPenceresi::showEvent(QShowEvent* event)
{
    // Rights and position follow the list: an edit list its own form code.
    etkin_ = listeTanimi(GirisModu);
    formKoduDegistir(girisKodu());
    KivraListeForm::showEvent(event);
}

int KodListesiPenceresi::girisKodu() const
{
    const KodListesi* l = listeTanimi(GirisModu);
    return l && l->formKodu > 0 ? l->formKodu : 0;
}

void KodListesiPenceresi::gosterilirken()
{
    auto* ds = liste();
    ds->close();
    if (!etkin_) {
        // An unknown list code opens no table.
        seciciModu(true);
        return;
    }
    const KodListesi& l = *etkin_;
    if (l.pencereBasligi) setWindowTitle(QString::fromUtf8(l.pencereBasligi));
    if (l.kutuBasligi) kutu_->setText(QString::fromUtf8(l.kutuBasligi));
    QStringList alanlar;
    QList<QPair<QString, QString>> sutunlar;
    for (const auto& s : l.sutunlar) {
        alanlar << QString::fromLatin1(s.first);
        sutunlar.append({QString::fromLatin1(s.first), QString::fromUtf8(s.second)});
    }
    const QString anahtar = QString::fromLatin1(l.anahtar);
    // The key must be read even when no column shows it, since updates find their row by it. With
    // columns AD and TANIM and key ID the query reads ID, AD, TANIM, while the grid keeps its two
    // columns.
    if (!alanlar.contains(anahtar)) alanlar.prepend(anahtar);
    ds->clearSql();
    ds->setSelectSql(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                         .arg(alanlar.join(QStringLiteral(", ")), QString::fromLatin1(l.tablo),
                              QString::fromLatin1(l.sira)));
    ds->setUpdateTable(QString::fromLatin1(l.tablo), {anahtar});
    if (l.uretec) ds->setGenerator(anahtar, QString::fromLatin1(l.uretec));
    izgara()->setColumns(sutunlar);
    seciciModu(l.secici());
    ds->open();
}

void KodListesiPenceresi::kapanirken()
{
    liste()->close();
}

void KodListesiPenceresi::secimiAl()
{
    if (!etkin_) return;
    const auto metin = [this](const char* alan) {
        return alan ? liste()->text(QString::fromLatin1(alan)).trimmed() : QString();
    };
    sonucYaz(metin(etkin_->degerAlani), metin(etkin_->kodAlani));
}

void KodListesiPenceresi::sonucYaz(const QString&, const QString& kod)
{
    // A list without a code field leaves SecilenKod as it was instead of emptying it.
    if (etkin_ && etkin_->kodAlani) SecilenKod = kod;
}

bool KodListesiPenceresi::islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation)
{
    // Pick lists and unknown list codes refuse each write before rights are looked at.
    if (!etkin_ || etkin_->secici()) return false;
    return KivraListeForm::islemeIzinVar(dataSet, operation);
}
