/*
 * Edits the machines under technical service as a card spread over several tabs, all bound to the
 * current dtMakina row. Product types and currencies are read-only lookups for its combo boxes.
 * Typed values reach the row through the card; the customer picker writes to the data set directly
 * and then marks the card modified. The lookups are opened before the machines and closed after
 * them.
 */
#include "TfrmServisMakinalari.h"
#include "Secimler.h"

#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

using kivra::db::DataSet;

TfrmServisMakinalari::TfrmServisMakinalari(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmServisMakinalari"));
    setWindowTitle(QStringLiteral("Teknik Servis Yapılacak Makinalar"));

    dtMakina = new DataSet(this);
    // The customer's name is joined in for display, while updates go to SERVISMAKINALARI by ID. A
    // machine without a matching customer still appears, with an empty name.
    dtMakina->setSelectSql(
        QStringLiteral("SELECT M.*, C.UNVANI AS MUSTERIADI FROM SERVISMAKINALARI M LEFT JOIN "
                       "CARIKART C ON C.HESAPKODU = M.MUSTERIKODU ORDER BY M.ID"));
    dtMakina->setUpdateTable(QStringLiteral("SERVISMAKINALARI"), {QStringLiteral("ID")});
    dtMakina->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SERVISMAKINALARI_ID"));
    connect(dtMakina, &DataSet::newRecord, this,
            [this] { dtMakina->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("TL")); });
    // A machine without a serial number takes its machine code as one.
    connect(dtMakina, &DataSet::fieldChanged, this, [this](const QString& alan) {
        // Setting SERINO here cannot loop, since a change of that field fails the first test. With
        // SERINO empty, entering code "MK-100" makes it "MK-100"; changing the code to "MK-200"
        // afterwards leaves the serial number alone, because it is no longer empty.
        if (alan == QLatin1String("MAKINAKODU") &&
            dtMakina->text(QStringLiteral("SERINO")).trimmed().isEmpty())
            dtMakina->setValue(QStringLiteral("SERINO"), dtMakina->value(QStringLiteral("MAKINAKODU")));
    });
    dtUrunTipleri = new DataSet(this);
    dtUrunTipleri->setSelectSql(QStringLiteral("SELECT ID, URUNTIPI FROM URUNTIPLERI ORDER BY URUNTIPI"));
    dtUrunTipleri->setReadOnly(true);
    dtDoviz_ = new DataSet(this);
    dtDoviz_->setSelectSql(QStringLiteral("SELECT DOVIZKODU FROM DOVIZKODLARI ORDER BY DOVIZKODU"));
    dtDoviz_->setReadOnly(true);

    // The currency list is not offered to the reports, as it serves only the combo box.
    raporMenusuEkle({dtMakina, dtUrunTipleri});
    govde()->addWidget(kayitGezgini(this, dtMakina));
    auto* kutu = new QGroupBox(QStringLiteral("Teknik Servis Makinaları"), this);
    auto* kl = new QVBoxLayout(kutu);
    auto* sayfalar = new QTabWidget(kutu);
    kl->addWidget(sayfalar);
    kart = new kivra::widgets::CardBinding(dtMakina, this);

    auto* makina = new QWidget(sayfalar);
    auto* g = new QGridLayout(makina);
    // The parent is a parameter because the fields are spread over two pages, makina and adres.
    auto metin = [&](QWidget* p, const char* alan) {
        return kart->bind(new QLineEdit(p), QString::fromLatin1(alan));
    };
    auto etiket = [&](QWidget* p, const char* t) { return new QLabel(QString::fromUtf8(t), p); };
    g->addWidget(etiket(makina, "Makina Kodu"), 0, 0);
    g->addWidget(metin(makina, "MAKINAKODU"), 0, 1);
    g->addWidget(etiket(makina, "Makina Tanımı"), 0, 2);
    g->addWidget(metin(makina, "MAKINATANIMI"), 0, 3);
    auto* musteri = new QHBoxLayout;
    auto* kod = metin(makina, "MUSTERIKODU");
    // The code is changed through musteriSec(), which fills the name with it; typing here would
    // leave the two out of step.
    kod->setReadOnly(true);
    musteri->addWidget(kod);
    auto* b = ucNoktaDugmesi(makina);
    connect(b, &QToolButton::clicked, this, &TfrmServisMakinalari::musteriSec);
    musteri->addWidget(b);
    g->addWidget(etiket(makina, "Müşteri Kodu"), 1, 0);
    g->addLayout(musteri, 1, 1);
    g->addWidget(etiket(makina, "Müşteri Adı"), 1, 2);
    auto* ad = metin(makina, "MUSTERIADI");
    // Comes from the join and is not a column of the update table's own data, so it is display
    // only.
    ad->setReadOnly(true);
    g->addWidget(ad, 1, 3);
    g->addWidget(etiket(makina, "Seri No"), 2, 0);
    g->addWidget(metin(makina, "SERINO"), 2, 1);
    g->addWidget(etiket(makina, "Ürün Tİpi"), 2, 2);
    // The type's text is both key and display value, so the machine stores the text and not the ID
    // of URUNTIPLERI. Renaming a type there does not rename it on existing machines.
    g->addWidget(kart->bindLookup(new QComboBox(makina), QStringLiteral("URUNTIPI"), dtUrunTipleri,
                                  QStringLiteral("URUNTIPI"), QStringLiteral("URUNTIPI")),
                 2, 3);
    g->addWidget(etiket(makina, "Marka"), 3, 0);
    g->addWidget(metin(makina, "MARKA"), 3, 1);
    g->addWidget(etiket(makina, "İmalatçı Firma"), 3, 2);
    g->addWidget(metin(makina, "IMALATCIFIRMA"), 3, 3);
    g->addWidget(etiket(makina, "İmalat Yılı"), 4, 0);
    auto* yil = new QSpinBox(makina);
    yil->setRange(0, 2999);
    // At the minimum, 0, the box shows this text instead of the number, so a machine without a
    // year looks blank. It has to be a space: Qt takes an empty string as switching the feature
    // off.
    yil->setSpecialValueText(QStringLiteral(" "));
    g->addWidget(kart->bind(yil, QStringLiteral("IMALATYILI")), 4, 1);
    g->addWidget(etiket(makina, "Para Birimi"), 4, 2);
    g->addWidget(kart->bindLookup(new QComboBox(makina), QStringLiteral("PARABIRIMI"), dtDoviz_,
                                  QStringLiteral("DOVIZKODU"), QStringLiteral("DOVIZKODU")),
                 4, 3);
    g->addWidget(etiket(makina, "Aylık Servis Ücreti"), 5, 0);
    auto* ucret = new QDoubleSpinBox(makina);
    // Needed because the default maximum of 99.99 would cut off larger monthly fees.
    ucret->setRange(0, 1e12);
    ucret->setDecimals(2);
    g->addWidget(kart->bind(ucret, QStringLiteral("SERVISUCRETI")), 5, 1);
    g->addWidget(kart->bind(new QCheckBox(QStringLiteral("Aylık Servis Planlaması"), makina),
                            QStringLiteral("AYLIKSERVIS")),
                 5, 3);
    // Of the spare width, the right-hand inputs get two parts for every one on the left, which
    // suits the longer names and descriptions there.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 2);
    // Rows 0 to 5 are in use; the empty row 6 takes the spare height and keeps the fields together
    // at the top.
    g->setRowStretch(6, 1);
    sayfalar->addTab(makina, QStringLiteral("Makina/Ekipman"));

    auto* adres = new QWidget(sayfalar);
    auto* ag = new QGridLayout(adres);
    ag->addWidget(etiket(adres, "İl"), 0, 0);
    ag->addWidget(metin(adres, "IL"), 0, 1);
    ag->addWidget(etiket(adres, "İlçe"), 0, 2);
    ag->addWidget(metin(adres, "ILCE"), 0, 3);
    ag->addWidget(etiket(adres, "Adres"), 1, 0, Qt::AlignTop);
    ag->addWidget(kart->bind(new QPlainTextEdit(adres), QStringLiteral("ADRES")), 1, 1, 1, 3);
    sayfalar->addTab(adres, QStringLiteral("Adres"));
    // The text editor is itself the tab page, so it fills the tab without a layout of its own. The
    // same holds for the next tab.
    sayfalar->addTab(kart->bind(new QPlainTextEdit(sayfalar), QStringLiteral("TEKNIKOZELLIKLER")),
                     QStringLiteral("Teknik Özellik"));
    sayfalar->addTab(kart->bind(new QPlainTextEdit(sayfalar), QStringLiteral("ACIKLAMA")),
                     QStringLiteral("Açıklama"));
    govde()->addWidget(kutu, 1);
    resize(900, 480);
}

// Both lookups are filled before the first machine is shown, so the combo boxes can find its
// product type and currency.
void TfrmServisMakinalari::gosterilirken()
{
    dtUrunTipleri->open();
    dtDoviz_->open();
    dtMakina->open();
}

// The machines close first, while the lists their combo boxes refer to are still open.
void TfrmServisMakinalari::kapanirken()
{
    dtMakina->close();
    dtUrunTipleri->close();
    dtDoviz_->close();
}

void TfrmServisMakinalari::musteriSec()
{
    // Code and name are filled together by the picker. The card is told about the change only on
    // success, since the values did not come from one of its widgets.
    if (secim::musteri(dtMakina, QStringLiteral("MUSTERIKODU"), QStringLiteral("MUSTERIADI")))
        kart->setModified(true);
}
