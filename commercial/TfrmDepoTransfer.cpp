/*
 * Edits warehouse transfers as master and detail: dtTransfer holds the slips, and dtSatirlar holds
 * the item lines of the current slip. Typed values reach the data sets through the bound card and
 * the grid, while warehouses and items are set through pickers. The two validators decide whether
 * a record may be saved. baslikUygun checks the warehouse pair, and satirUygun checks the quantity
 * of a line against the source warehouse. The master is opened before the detail and closed after
 * it, because the lines are selected by the slip's ID.
 */
#include "TfrmDepoTransfer.h"
#include "StokAraclari.h"
#include "rules/StokKurallari.h"

#include "commercial/TicariServisleri.h"
#include "platform/db/FbStatement.h"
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
#include <QToolButton>

using kivra::db::DataSet;

TfrmDepoTransfer::TfrmDepoTransfer(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDepoTransfer"));
    setWindowTitle(QStringLiteral("Depolar/Birimler/Bölümler Arası Stok Kalemi Transfer İşlemi"));

    dtTransfer = new DataSet(this);
    // DEPOTANIMLARI is joined twice, once per warehouse, so that both names can be shown beside
    // their codes. The left joins keep a slip in the list even when a code is empty or has no
    // definition.
    dtTransfer->setSelectSql(
        QStringLiteral("SELECT T.*, K.DEPOTANIMI AS KAYNAKTANIMI, H.DEPOTANIMI AS HEDEFTANIMI "
                       "FROM STOKDEPOTRANSFER T LEFT JOIN DEPOTANIMLARI K ON K.DEPOKODU = "
                       "T.KAYNAKDEPO LEFT JOIN DEPOTANIMLARI H ON H.DEPOKODU = T.HEDEFDEPO "
                       "ORDER BY T.TARIH, T.ID"));
    dtTransfer->setUpdateTable(QStringLiteral("STOKDEPOTRANSFER"), {QStringLiteral("ID")});
    dtTransfer->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_STOKDEPOTRANSFER_ID"));
    dtTransfer->setValidator([this] { return baslikUygun(); });
    // The date of a new slip comes from the server clock, so a wrong clock on the workstation does
    // not affect it.
    connect(dtTransfer, &DataSet::newRecord, this,
            [this] { dtTransfer->setValue(QStringLiteral("TARIH"), Dmo->SunucuZamani().date()); });

    dtSatirlar = new DataSet(this);
    dtSatirlar->setSelectSql(
        QStringLiteral("SELECT L.*, S.STOKCINSI AS STOKTANIMI FROM STOKDEPOLISTE L LEFT JOIN "
                       "STOKKART S ON S.STOKKODU = L.STOKKODU WHERE L.DEPOID = :ID ORDER BY L.ID"));
    dtSatirlar->setUpdateTable(QStringLiteral("STOKDEPOLISTE"), {QStringLiteral("ID")});
    dtSatirlar->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_STOKDEPOLISTE_ID"));
    // The current slip's ID feeds the :ID parameter of the line query, so the lines shown follow
    // the selected slip.
    dtSatirlar->setMaster(dtTransfer, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    dtSatirlar->setValidator([this] { return satirUygun(); });
    // A new line must carry the slip's ID in DEPOID. The line query filters on that column, so
    // without it the line would belong to no slip and would not appear again.
    connect(dtSatirlar, &DataSet::newRecord, this, [this] {
        dtSatirlar->setValue(QStringLiteral("DEPOID"), dtTransfer->value(QStringLiteral("ID")));
    });

    yaziciEkle({dtSatirlar, dtTransfer}, false);

    auto* baslikGezgini = kayitGezgini(this, dtTransfer);
    govde()->addWidget(baslikGezgini);
    auto* baslik = new QGroupBox(QStringLiteral("Transfer Fişi"), this);
    auto* g = new QGridLayout(baslik);
    kart_ = new kivra::widgets::CardBinding(dtTransfer, this);
    auto metin = [&](const char* alan) {
        return kart_->bind(new QLineEdit(baslik), QString::fromLatin1(alan));
    };
    auto etiket = [&](const char* t) { return new QLabel(QString::fromUtf8(t), baslik); };
    // Builds one warehouse cell: the code, its picker button and the name. Both edits are
    // read-only, so a code enters only through the picker and the name cannot be typed over.
    auto depoSatiri = [&](const char* alan, const char* tanim) {
        auto* h = new QHBoxLayout;
        auto* kod = metin(alan);
        kod->setReadOnly(true);
        h->addWidget(kod);
        auto* b = ucNoktaDugmesi(baslik);
        // The field name is captured by value because the click comes long after this lambda's
        // parameters are gone. The pointer itself stays valid, since the callers pass string
        // literals.
        connect(b, &QToolButton::clicked, this, [this, alan] {
            stokAraclari::alanaSec(dtTransfer, QString::fromLatin1(alan), stokAraclari::depoSec());
        });
        h->addWidget(b);
        auto* ad = metin(tanim);
        ad->setReadOnly(true);
        h->addWidget(ad, 1);
        return h;
    };
    g->addWidget(etiket("Fiş No(Evrak No)"), 0, 0);
    g->addWidget(metin("FISNO"), 0, 1);
    g->addWidget(etiket("Tarih"), 0, 2);
    g->addWidget(kart_->bind(new kivra::widgets::DateBox(baslik), QStringLiteral("TARIH")), 0, 3);
    g->addWidget(etiket("Kaynak Depo"), 1, 0);
    g->addLayout(depoSatiri("KAYNAKDEPO", "KAYNAKTANIMI"), 1, 1);
    g->addWidget(etiket("Hedef Depo"), 1, 2);
    g->addLayout(depoSatiri("HEDEFDEPO", "HEDEFTANIMI"), 1, 3);
    g->addWidget(etiket("Açıklama"), 2, 0);
    g->addWidget(metin("ACIKLAMA"), 2, 1, 1, 3);
    g->addWidget(etiket("Özel Grup"), 3, 0);
    g->addWidget(metin("OZELGRUP"), 3, 1);
    g->addWidget(etiket("Ürün Grup"), 3, 2);
    g->addWidget(metin("URUNGRUP"), 3, 3);
    g->addWidget(etiket("Özel Kod I"), 4, 0);
    g->addWidget(metin("OZELKODI"), 4, 1);
    g->addWidget(etiket("Özel Kod II"), 4, 2);
    g->addWidget(metin("OZELKODII"), 4, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    govde()->addWidget(baslik);

    auto satirlar = gezginliIzgara(QStringLiteral("Transfer Edilen Stok Kalemleri"), dtSatirlar,
                                   {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                    {QStringLiteral("STOKTANIMI"), QStringLiteral("Stok Cinsi")},
                                    {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                                    {QStringLiteral("LOTNO"), QStringLiteral("Lot No")},
                                    {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                    {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                    {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                   this, 1);
    izgara = satirlar.izgara;
    izgara->setEditable(true);
    // The item code and its name are changed together by stokSec. Typing into one of them in the
    // grid would let the code, name and unit drift apart.
    izgara->setReadOnlyFields({QStringLiteral("STOKKODU"), QStringLiteral("STOKTANIMI")});
    auto* stokDugmesi = new QToolButton(satirlar.kutu);
    stokDugmesi->setText(QStringLiteral("Stok Kodu Seç..."));
    connect(stokDugmesi, &QToolButton::clicked, this, &TfrmDepoTransfer::stokSec);
    satirlar.gezgin->addWidget(stokDugmesi);
    govde()->addWidget(satirlar.kutu, 1);
    resize(1000, 640);
}

void TfrmDepoTransfer::gosterilirken()
{
    // The slips come first, because the line query needs the ID of a current slip.
    dtTransfer->open();
    dtSatirlar->open();
}

void TfrmDepoTransfer::kapanirken()
{
    // Closing runs in the reverse order, so the lines are gone before the slip they depend on.
    dtSatirlar->close();
    dtTransfer->close();
}

// Puts a picked item into the current line and fills in what depends on it. The values stay in the
// edited record, and satirUygun judges them when the line is saved.
void TfrmDepoTransfer::stokSec()
{
    // With no line to write to, one is started first. That needs a slip that is ready to own
    // lines, so the method stops if ustKayitHazir refuses or the append fails. A list that already
    // has lines, or a line being typed, skips this step and the pick goes to the current line.
    if (!dtSatirlar->isEditing() && dtSatirlar->isEmpty()) {
        if (!ustKayitHazir(dtTransfer) || !dtSatirlar->append()) return;
    }
    const QString sk = stokAraclari::stokSec(dtSatirlar->text(QStringLiteral("STOKKODU")));
    // If the code was not put into the line, the unit and the name stay as they were, so they
    // still match the old code.
    if (!stokAraclari::alanaSec(dtSatirlar, QStringLiteral("STOKKODU"), sk)) return;
    // The unit is replaced by that of the new item, even if another one had been typed into the
    // line.
    dtSatirlar->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(sk));
    // STOKTANIMI comes from the join with STOKKART and not from the line's own table. It is set
    // here so that the grid shows the new name before the lines are read again.
    dtSatirlar->setValue(QStringLiteral("STOKTANIMI"), ticariAramalari().StokCinsi(sk));
}

// Validator of the slip. It refuses equal warehouses in any state, and for an existing slip it
// also asks whether the stock allows the change of warehouses.
bool TfrmDepoTransfer::baslikUygun()
{
    const QString kaynak = dtTransfer->text(QStringLiteral("KAYNAKDEPO")).trimmed();
    const QString hedef = dtTransfer->text(QStringLiteral("HEDEFDEPO")).trimmed();
    // Two empty codes are equal as well, but they are not reported as the same warehouse. The
    // codes are trimmed first, so padding does not hide a match.
    if (!kaynak.isEmpty() && kaynak == hedef) {
        Dmo->Mesaj(stok::kAyniDepo);
        return false;
    }
    // The stock check concerns lines that already exist. A slip being inserted has none yet, and
    // each line added later passes through satirUygun.
    if (dtTransfer->state() != DataSet::Edit) return true;
    const QVariant id = dtTransfer->value(QStringLiteral("ID"));
    // The stored warehouses are read from the table because the data set already holds the edited
    // ones. The check needs both pairs: for a slip moved from source A to source B, with target C
    // unchanged, it receives A, C as the old pair and B, C as the new one.
    const auto eski = stokAraclari::kayitli(
        QStringLiteral("SELECT KAYNAKDEPO, HEDEFDEPO FROM STOKDEPOTRANSFER WHERE ID = ?"), id);
    QString stokKodu;
    const auto r =
        stok::transferDepoDegisim(QStringLiteral("pData"), id.toInt(), eski.value(0).toString().trimmed(),
                                  eski.value(1).toString().trimmed(), kaynak, hedef, &stokKodu);
    // A reason given by the rule is shown as it is, and an empty one falls back to the general
    // text about missing balance. stokKodu is filled in by the rule and shown with the message.
    if (!r.yeterli) {
        Dmo->Mesaj(r.hata.isEmpty() ? stok::kEksiBakiye : r.hata, stokKodu);
        return false;
    }
    return true;
}

// Validator of a line. It passes the new and the previously saved quantity to the stock rule, so
// that an edited line is not charged twice for what it already moves.
bool TfrmDepoTransfer::satirUygun()
{
    const QString sk = dtSatirlar->text(QStringLiteral("STOKKODU")).trimmed();
    const double yeni = dtSatirlar->value(QStringLiteral("MIKTAR")).toDouble();
    // The previous quantity is what the saved line moves of this item out of this warehouse.
    double onceki = 0;
    if (dtSatirlar->state() == DataSet::Edit) {
        const auto eski = stokAraclari::kayitli(
            QStringLiteral("SELECT L.STOKKODU, L.MIKTAR FROM STOKDEPOLISTE L WHERE L.ID = ?"),
            dtSatirlar->value(QStringLiteral("ID")));
        // The old quantity counts only if the item is unchanged. If a saved line of 10 is raised
        // to 15, the rule gets 15 and 10. If the line is switched to another item with 15, it gets
        // 15 and 0, because nothing of the new item was moved by this line.
        if (eski.value(0).toString().trimmed() == sk) onceki = eski.value(1).toDouble();
    }
    // The source comes from the slip, since a line has no warehouse of its own in this check.
    const QString kaynak = dtTransfer->text(QStringLiteral("KAYNAKDEPO")).trimmed();
    const auto r = stok::yeterliDegisim(QStringLiteral("pData"), kaynak, sk, yeni, onceki);
    if (!r.yeterli) {
        Dmo->Mesaj(r.hata.isEmpty() ? stok::kEksiBakiye : r.hata);
        return false;
    }
    return true;
}
