/*
 * Two helper windows for templates: one lists the columns of DOKUMANLAR and inserts the picked one
 * into a template window, the other copies a template from one DOKUMANSUREC row to another. The
 * first finds its target by window name, chosen by GirisModu, so that window has to exist before a
 * column is picked. The second keeps a separate data set and grid for source and target, and aktar
 * works on the current row of each. Both load their data in gosterilirken and drop it in
 * kapanirken, so a reopened window reads it anew.
 */
#include "TfrmSablonAlani.h"
#include "MetinEditoru.h"
#include "SablonPenceresi.h"

#include "documents/content/rules/IcerikVeri.h"
#include "documents/workflow/TfrmDokumanYetki1.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSqlQuery>
#include <QStyle>

TfrmSablonAlani::TfrmSablonAlani(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmSablonAlani"));
    setWindowTitle(QStringLiteral("Şablon Alanları"));
    yetkiDenetimiYok();
    konumSaklanmaz();
    liste_ = new QListWidget(this);
    govde()->addWidget(liste_, 1);
    connect(liste_, &QListWidget::itemDoubleClicked, this, &TfrmSablonAlani::sec);
    resize(320, 520);
}

QStringList TfrmSablonAlani::alanAdlari()
{
    QStringList adlar;
    QSqlQuery q(Dmo->pData());
    q.setForwardOnly(true);
    // Firebird pads the names in its system tables with blanks; without TRIM the inserted field
    // name would carry them along. A failed query gives an empty list, with no message.
    if (q.exec(
            QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                           "'DOKUMANLAR' ORDER BY RDB$FIELD_POSITION")))
        while (q.next())
            adlar << q.value(0).toString();
    return adlar;
}

void TfrmSablonAlani::gosterilirken()
{
    // Clearing first keeps the names from appearing twice if the window is shown again without
    // having been closed.
    liste_->clear();
    liste_->addItems(alanAdlari());
}

void TfrmSablonAlani::kapanirken()
{
    liste_->clear();
}

void TfrmSablonAlani::sec(QListWidgetItem* oge)
{
    if (!oge) return;
    const QString ad = GirisModu == 1 ? QStringLiteral("TfrmSablonUu") : QStringLiteral("TfrmSablonU");
    // When the lookup gives no SablonPenceresi, or its editor is read-only, nothing is inserted,
    // yet the list still closes through accept.
    if (auto* sablon = qobject_cast<SablonPenceresi*>(Dmo->formlar().existing(ad)))
        if (!sablon->editor()->saltOkunur()) sablon->editor()->alanEkle(oge->text());
    accept();
}

TfrmSablonKopyala::TfrmSablonKopyala(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmSablonKopyala"));
    setWindowTitle(QStringLiteral("Şablon Kopyala"));
    konumSaklanmaz();
    // Source and target run the same query in two data sets, because each grid needs a current row
    // of its own; with a shared set, picking the target would move the source as well. They can be
    // read-only since the copy is written by sablonKopyala and not through them.
    auto veri = [this] {
        auto* ds = new kivra::db::DataSet(this);
        ds->setSelectSql(QStringLiteral("SELECT ID, DOKUMANTIPI, DOKUMANGRUBU FROM DOKUMANSUREC ORDER BY "
                                        "DOKUMANTIPI, DOKUMANGRUBU"));
        ds->setReadOnly(true);
        return ds;
    };
    dtKaynak = veri();
    dtHedef = veri();
    auto izgara = [this](kivra::db::DataSet* ds) {
        auto* g = new kivra::widgets::DataGrid(this);
        g->setDataSet(ds);
        g->setColumns({{QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                       {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")}});
        g->setEditable(false);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        return g;
    };
    kaynak_ = izgara(dtKaynak);
    hedef_ = izgara(dtHedef);
    connect(dugmeEkle(
                QStringLiteral("Seçili Kayndaki Kaydın Şablonunu -> Hedefdeki Seçili Kaydın Şablonuna Aktar"),
                style()->standardIcon(QStyle::SP_ArrowRight)),
            &QAction::triggered, this, &TfrmSablonKopyala::aktar);
    araVeBulEkle(hedef_);
    auto* satir = new QHBoxLayout;
    for (auto [baslik, g] :
         {std::pair{QStringLiteral("Şablon Kaynağı"), kaynak_}, {QStringLiteral("Şablon Hedefi"), hedef_}}) {
        auto* box = new QGroupBox(baslik, this);
        (new QVBoxLayout(box))->addWidget(g);
        satir->addWidget(box);
    }
    govde()->addLayout(satir, 1);
    resize(900, 520);
}

void TfrmSablonKopyala::gosterilirken()
{
    dtKaynak->open();
    dtHedef->open();
}

void TfrmSablonKopyala::kapanirken()
{
    dtKaynak->close();
    dtHedef->close();
}

void TfrmSablonKopyala::aktar()
{
    // Both sides need a current row, as the IDs below are read from it.
    if (dtKaynak->isEmpty() || dtHedef->isEmpty()) return;
    // The variations belong to the rights and variation window: its edit right decides.
    if (!Dmo->Duzeltme(dtHedef, Dmo->YetkiOku(TfrmDokumanYetki1::FormKodu).DUZELT)) return;
    QString hata;
    // The source ID goes first and the target ID second; swapped, the copy would run the other
    // way. With 12 selected on the left and 15 on the right the call is sablonKopyala(12, 15,
    // &hata).
    switch (icerik::sablonKopyala(dtKaynak->value(QStringLiteral("ID")).toInt(),
                                  dtHedef->value(QStringLiteral("ID")).toInt(), &hata)) {
    case icerik::KopyaSonucu::AyniVaryasyon:
        Dmo->Mesaj(QStringLiteral("Aynı Dokuman Tipi,Grubuna Aktarılamaz.."));
        return;
    case icerik::KopyaSonucu::Tamam:
        Dmo->Mesaj(QStringLiteral("Şablon Kopyalama İşlemi Tamamlanmıştır..."));
        return;
    case icerik::KopyaSonucu::Hata:
        Dmo->ui().error(hata);
        return;
    // Ends without a message. The switch has no default, so a compiler that checks enum switches
    // can point out a result added later.
    case icerik::KopyaSonucu::Bulunamadi:
        return;
    }
}
