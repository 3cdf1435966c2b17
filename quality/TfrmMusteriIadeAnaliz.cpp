/*
 * Edits customer return documents as a master and detail pair: dtIade holds the document and
 * dtSatirlar its lines, which follow the current document's ID. A new line starts with values
 * copied from the document, and the document is saved first if it is still being typed in.
 * Customer, item, fault code and warehouse are set through picker buttons, which write into the
 * data sets. The line amount comes from the query when a line is read and is recalculated on
 * screen while it is edited.
 */
#include "TfrmMusteriIadeAnaliz.h"
#include "KaliteServisleri.h"
#include "Secimler.h"

#include "commercial/StokAraclari.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using kivra::db::DataSet;

namespace
{
// Multiplies quantity by unit price. An empty field counts as 0, which agrees with the COALESCE in
// the line query: 3 at 12.5 gives "37.5", and 3 with no price gives "0".
QString tutarYaz(DataSet* ds)
{
    return QString::number(ds->value(QStringLiteral("MIKTAR")).toDouble() *
                           ds->value(QStringLiteral("BIRIMFIYAT")).toDouble());
}
} // namespace

TfrmMusteriIadeAnaliz::TfrmMusteriIadeAnaliz(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMusteriIadeAnaliz"));
    setWindowTitle(QStringLiteral("Müşteri İadeleri ve Hata Tanımları"));

    dtIade = new DataSet(this);
    // The LEFT JOIN keeps documents whose customer has no matching account; only the name is then
    // null.
    dtIade->setSelectSql(QStringLiteral("SELECT I.*, C.UNVANI AS MUSTERIADI FROM MUSTERIIADE I LEFT JOIN "
                                        "CARIKART C ON C.HESAPKODU = I.MUSTERIKODU ORDER BY I.ID"));
    dtIade->setUpdateTable(QStringLiteral("MUSTERIIADE"), {QStringLiteral("ID")});
    dtIade->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_MUSTERIIADE_ID"));
    connect(dtIade, &DataSet::newRecord, this,
            [this] { dtIade->setValue(QStringLiteral("TARIH"), Dmo->SunucuZamani().date()); });

    dtSatirlar = new DataSet(this);
    // :ID is filled from the current document through setMaster below. Item and fault names come
    // from LEFT JOINs, so a line that has no code yet still appears.
    dtSatirlar->setSelectSql(
        QStringLiteral("SELECT D.*, S.STOKCINSI AS STOKTANIMI, H.HATATANIMI, "
                       "COALESCE(D.MIKTAR, 0) * COALESCE(D.BIRIMFIYAT, 0) AS TUTAR FROM MUSTERIIADEDETAY D "
                       "LEFT JOIN STOKKART S ON S.STOKKODU = D.STOKKODU LEFT JOIN MUSTERIIADEHATATANIMI H ON "
                       "H.HATAKODU = D.HATAKODU WHERE D.IADEID = :ID ORDER BY D.ID"));
    dtSatirlar->setUpdateTable(QStringLiteral("MUSTERIIADEDETAY"), {QStringLiteral("ID")});
    dtSatirlar->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_MUSTERIIADEDETAY_ID"));
    dtSatirlar->setMaster(dtIade, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    // A document being typed in is saved before a line is added to it.
    dtSatirlar->setBeforeMove([this] { return !dtIade->isEditing() || kivra::db::postAlone(dtIade); });
    connect(dtSatirlar, &DataSet::newRecord, this, [this] {
        // The left name is a field of the line and the right one a field of the document, so
        // CARIKODU receives MUSTERIKODU. IADEID makes the line belong to the document; the others
        // are starting values, copied once. The first entry spells out std::pair so that the
        // element type of the list can be deduced.
        for (const auto& [satir, belge] : {std::pair{"IADEID", "ID"},
                                           {"TARIH", "TARIH"},
                                           {"EVRAKNO", "EVRAKNO"},
                                           {"CARIKODU", "MUSTERIKODU"}})
            dtSatirlar->setValue(QString::fromLatin1(satir), dtIade->value(QString::fromLatin1(belge)));
        dtSatirlar->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("TL"));
    });
    // The query's TUTAR does not follow typing, so it is set again whenever one of its two factors
    // changes. Should that write raise fieldChanged in turn, TUTAR matches neither name and the
    // handler does nothing, so there is no loop.
    connect(dtSatirlar, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("MIKTAR") || alan == QLatin1String("BIRIMFIYAT"))
            dtSatirlar->setValue(QStringLiteral("TUTAR"), tutarYaz(dtSatirlar));
    });

    govde()->addWidget(kayitGezgini(this, dtIade));
    auto* belge = new QGroupBox(QStringLiteral("Müşteri İade Belgesi"), this);
    auto* g = new QGridLayout(belge);
    kart_ = new kivra::widgets::CardBinding(dtIade, this);
    auto metin = [&](const char* alan) {
        return kart_->bind(new QLineEdit(belge), QString::fromLatin1(alan));
    };
    auto etiket = [&](const char* t) { return new QLabel(QString::fromUtf8(t), belge); };
    auto* musteri = new QHBoxLayout;
    edMusteriKodu = metin("MUSTERIKODU");
    edMusteriKodu->setReadOnly(true);
    musteri->addWidget(edMusteriKodu);
    auto* bMusteri = ucNoktaDugmesi(belge);
    connect(bMusteri, &QToolButton::clicked, this, &TfrmMusteriIadeAnaliz::musteriSec);
    musteri->addWidget(bMusteri);
    g->addWidget(etiket("Müşteri Kodu"), 0, 0);
    g->addLayout(musteri, 0, 1);
    g->addWidget(etiket("Müşteri Tanımı"), 0, 2);
    auto* ad = metin("MUSTERIADI");
    ad->setReadOnly(true);
    g->addWidget(ad, 0, 3, 1, 3);
    g->addWidget(etiket("Tarih"), 1, 0);
    g->addWidget(kart_->bind(new kivra::widgets::DateBox(belge), QStringLiteral("TARIH")), 1, 1);
    g->addWidget(etiket("Evrak No"), 1, 2);
    g->addWidget(metin("EVRAKNO"), 1, 3);
    g->addWidget(etiket("Özel Kod I"), 2, 0);
    g->addWidget(metin("OZELKODI"), 2, 1);
    g->addWidget(etiket("Özel Kod II"), 2, 2);
    g->addWidget(metin("OZELKODII"), 2, 3);
    g->addWidget(etiket("Açıklama"), 1, 4, Qt::AlignTop);
    auto* aciklama = kart_->bind(new QPlainTextEdit(belge), QStringLiteral("ACIKLAMA"));
    aciklama->setMaximumHeight(56);
    // The note spans rows 1 and 2, standing beside both the date line and the special codes.
    g->addWidget(aciklama, 1, 5, 2, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 2);
    govde()->addWidget(belge);

    auto satirlar = gezginliIzgara(QStringLiteral("Hata Kod ve Tanımları"), dtSatirlar,
                                   {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                    {QStringLiteral("STOKTANIMI"), QStringLiteral("Stok Tanımı")},
                                    {QStringLiteral("HATAKODU"), QStringLiteral("Hata Kodu")},
                                    {QStringLiteral("HATATANIMI"), QStringLiteral("Hata Tanımı")},
                                    {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                                    {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                    {QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                                    {QStringLiteral("STOKTESLIM"), QStringLiteral("Stok'a Teslim")},
                                    {QStringLiteral("HURDA"), QStringLiteral("Hurdaya Ayrılan")},
                                    {QStringLiteral("DEGERLENDIRME"), QStringLiteral("Değerlendirme")},
                                    {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                    {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                    {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                                    {QStringLiteral("TUTAR"), QStringLiteral("Tutar")},
                                    {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")},
                                    {QStringLiteral("LOTNO"), QStringLiteral("Lot No")},
                                    {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                   this, 1);
    izgara = satirlar.izgara;
    izgara->setEditable(true);
    // Codes are closed to typing because the buttons below set them from pickers. The two names
    // follow from their codes and TUTAR from quantity and price, so none of these is entered by
    // hand.
    izgara->setReadOnlyFields({QStringLiteral("STOKKODU"), QStringLiteral("STOKTANIMI"),
                               QStringLiteral("HATAKODU"), QStringLiteral("HATATANIMI"),
                               QStringLiteral("DEPOKODU"), QStringLiteral("TUTAR")});
    izgara->setLayoutKey(QStringLiteral("MusteriIadeAnaliz"));
    araVeBulEkle(izgara);
    raporMenusuEkle({dtSatirlar, dtIade});
    // Makes a button that calls one of this class's methods and puts it in the navigator of the
    // lines. The helper captures locals by reference, so it may be used only inside this
    // constructor; the connection itself stores just the window and the method.
    auto dugme = [&](const char* yazi, void (TfrmMusteriIadeAnaliz::*islem)()) {
        auto* b = new QToolButton(satirlar.kutu);
        b->setText(QString::fromUtf8(yazi));
        connect(b, &QToolButton::clicked, this, islem);
        satirlar.gezgin->addWidget(b);
    };
    dugme("Stok Kodu Seç...", &TfrmMusteriIadeAnaliz::stokSec);
    dugme("Hata Kodu Seç...", &TfrmMusteriIadeAnaliz::hataKoduSec);
    dugme("Depo Kodu Seç...", &TfrmMusteriIadeAnaliz::depoSec);
    govde()->addWidget(satirlar.kutu, 1);
    resize(1240, 680);
}

void TfrmMusteriIadeAnaliz::gosterilirken()
{
    // The document set has to be open first, because the lines take their ID parameter from its
    // current row. If it cannot be opened, the lines stay closed too.
    if (!dtIade->open()) return;
    dtSatirlar->open();
    if (GirisModu != 2) return;
    if (!dtIade->locate(QStringLiteral("ID"), KayitID)) {
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
        // Queued, since the window is still being shown at this point; a direct call would close
        // it from within its own showing.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
    }
}

void TfrmMusteriIadeAnaliz::kapanirken()
{
    // Closed in the reverse order of opening, so the lines are gone before the document they
    // follow.
    dtSatirlar->close();
    dtIade->close();
}

void TfrmMusteriIadeAnaliz::musteriSec()
{
    // The pick goes straight into the data set, past the card's editors, so the card has to be
    // told that something changed. Nothing is marked when the pick is cancelled.
    if (secim::musteri(dtIade, QStringLiteral("MUSTERIKODU"), QStringLiteral("MUSTERIADI")))
        kart_->setModified(true);
}

void TfrmMusteriIadeAnaliz::stokSec()
{
    // Checked before the picker opens, so the user is not asked to choose an item when there is no
    // line ready to take it. The fault code and warehouse buttons start with the same check.
    if (!secim::satirHazir(dtIade, dtSatirlar)) return;
    secim::stok(dtSatirlar, QStringLiteral("STOKTANIMI"));
}

void TfrmMusteriIadeAnaliz::hataKoduSec()
{
    if (!secim::satirHazir(dtIade, dtSatirlar)) return;
    const QString hk = secim::iadeHataKodu();
    // If the code is not taken, the method ends here and the line keeps its old code together with
    // its old name.
    if (!secim::alana(dtSatirlar, QStringLiteral("HATAKODU"), hk)) return;
    // HATATANIMI was joined in when the line was read and does not follow the new code by itself,
    // so the name is looked up and written beside it.
    dtSatirlar->setValue(QStringLiteral("HATATANIMI"), kaliteAramalari().MusteriHataTanimi(hk));
}

void TfrmMusteriIadeAnaliz::depoSec()
{
    if (!secim::satirHazir(dtIade, dtSatirlar)) return;
    // The qualified depoSec is the warehouse picker and not this method. The grid has no warehouse
    // name to update, so the result of the write is not needed.
    secim::alana(dtSatirlar, QStringLiteral("DEPOKODU"), stokAraclari::depoSec());
}
