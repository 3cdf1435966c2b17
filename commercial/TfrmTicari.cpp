/*
 * Records collections and payments as a header in TICARI with lines in one of four tables: cash,
 * bank transfer, cheque or note. IslemTipi and OdemeAraci have to be set before showing; together
 * they choose the headers listed, the one usable tab, the title and the report. The line datasets
 * hang on the current header by its ID, so a header is saved before a line is inserted, and
 * posting it also posts lines still being typed. Cash and transfer lines are typed in the grid,
 * while cheques and notes are entered through a separate form.
 */
#include "TfrmTicari.h"
#include "TfrmCariListe.h"
#include "TfrmCekSenetIslemleri.h"
#include "rules/TicariKurallari.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
using Sutunlar = QList<QPair<QString, QString>>;

// Captions hold Turkish letters and are read as UTF-8; field names are plain Latin.
QPair<QString, QString> s(const char* alan, const char* baslik)
{
    return {QString::fromLatin1(alan), QString::fromUtf8(baslik)};
}
} // namespace

TfrmTicari::TfrmTicari(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTicari"));
    setWindowTitle(QStringLiteral("Nakit Tahsilat...."));
    degisiklikSorusu(QStringLiteral("Kayıtlarda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?"));

    dtTicari = new DataSet(this);
    dtTicari->setSelectSql(
        QStringLiteral("SELECT T.*, C.UNVANI FROM TICARI T LEFT JOIN CARIKART C ON C.HESAPKODU = T.CARIKOD "
                       "WHERE T.ISLEM = :ISLEM AND T.ISLEMKAYNAGI = :KAYNAK ORDER BY T.TARIH, T.ID"));
    // UNVANI is joined in for display, while changes are written to TICARI alone, by ID.
    dtTicari->setUpdateTable(QStringLiteral("TICARI"), {QStringLiteral("ID")});
    dtTicari->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TICARI_ID"));
    connect(dtTicari, &DataSet::newRecord, this, [this] {
        // These two values come from the same functions as the query parameters in gosterilirken,
        // so a new header still matches the filter when the list is read again.
        dtTicari->setValue(QStringLiteral("ISLEM"), ticari::islem(IslemTipi));
        dtTicari->setValue(QStringLiteral("ISLEMKAYNAGI"), ticari::islemKaynagi(OdemeAraci));
        dtTicari->setValue(QStringLiteral("TARIH"), Dmo->SunucuZamani().date());
    });
    // Lines typed while the header was being changed are saved with it.
    connect(dtTicari, &DataSet::posted, this, [this] { satirlariKaydet(); });

    struct Tablo {
        // Holds the address of the member pointer, so the loop can create each dataset and store
        // it in its own member.
        DataSet** ds;
        const char* tablo;
        const char* evrak;
    };
    // The document number column is spelled EVRAKNO in the cash table and EVRAKNNO in the other
    // three; satirYeni has to write to the right one.
    const Tablo tablolar[] = {{&dtNakit, "TICARINAKITHAREKET", "EVRAKNO"},
                              {&dtBanka, "TICARIBANKA", "EVRAKNNO"},
                              {&dtCek, "TICARICEK", "EVRAKNNO"},
                              {&dtSenet, "TICARISENET", "EVRAKNNO"}};
    for (const Tablo& t : tablolar) {
        auto* ds = new DataSet(this);
        const QString tablo = QString::fromLatin1(t.tablo);
        ds->setSelectSql(QStringLiteral("SELECT * FROM %1 WHERE TICARIID = :ID ORDER BY ID").arg(tablo));
        ds->setUpdateTable(tablo, {QStringLiteral("ID")});
        // The generator name is built from the table name: TICARICEK uses GEN_TICARICEK_ID.
        ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_%1_ID").arg(tablo));
        ds->setMaster(dtTicari, {{QStringLiteral("ID"), QStringLiteral("ID")}});
        // A line needs its header saved first, on every road that inserts one.
        ds->setGuard([this, ds](DataSet::Operation op) {
            if (op == DataSet::Operation::Insert && !ustKayitHazir(dtTicari)) return false;
            return islemeIzinVar(ds, op);
        });
        const QString evrak = QString::fromLatin1(t.evrak);
        // ds and evrak are captured by value because the handler runs long after this loop has
        // ended.
        connect(ds, &DataSet::newRecord, this, [this, ds, evrak] { satirYeni(ds, evrak); });
        *t.ds = ds;
    }

    // The datasets given here are only a start; each showing replaces them and sets the report
    // code of the mode.
    rapor_ = yaziciEkle({dtNakit, dtTicari}, false);

    // The header.
    auto* baslik = new QGroupBox(QStringLiteral("Tahsilat / Ödeme Fişi"), this);
    auto* g = new QGridLayout(baslik);
    kart_ = new kivra::widgets::CardBinding(dtTicari, this);
    auto metin = [&](const char* alan) {
        return kart_->bind(new QLineEdit(baslik), QString::fromLatin1(alan));
    };
    auto etiket = [&](const char* t) { return new QLabel(QString::fromUtf8(t), baslik); };
    auto* cari = new QHBoxLayout;
    auto* cariKod = metin("CARIKOD");
    // The code cannot be typed: cariSec writes it together with UNVANI, which keeps the two in
    // step.
    cariKod->setReadOnly(true);
    cari->addWidget(cariKod);
    auto* cariDugme = ucNoktaDugmesi(baslik);
    connect(cariDugme, &QToolButton::clicked, this, &TfrmTicari::cariSec);
    cari->addWidget(cariDugme);
    unvan_ = new QLabel(baslik);
    cari->addWidget(unvan_, 1);
    g->addWidget(etiket("Cari Kod"), 0, 0);
    g->addLayout(cari, 0, 1, 1, 3);
    g->addWidget(etiket("Tarih"), 0, 4);
    g->addWidget(kart_->bind(new kivra::widgets::DateBox(baslik), QStringLiteral("TARIH")), 0, 5);
    g->addWidget(etiket("Evrak No"), 1, 0);
    g->addWidget(metin("EVRAKNO"), 1, 1);
    g->addWidget(etiket("Evrak Tipi"), 1, 2);
    g->addWidget(metin("EVRAKTIPI"), 1, 3);
    g->addWidget(etiket("Özel Kod"), 1, 4);
    g->addWidget(metin("OZELKOD"), 1, 5);
    g->addWidget(etiket("Açıklama"), 2, 0);
    g->addWidget(metin("ACIKLAMA"), 2, 1, 1, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    auto* ustKutu = new QVBoxLayout;
    ustKutu->addWidget(kayitGezgini(this, dtTicari));
    ustKutu->addWidget(baslik);
    govde()->addLayout(ustKutu);
    // The label needs both signals: this one covers moving to another header, the next one a new
    // account chosen on the same header.
    connect(dtTicari, &DataSet::currentRowChanged, this,
            [this] { unvan_->setText(dtTicari->text(QStringLiteral("UNVANI"))); });
    connect(dtTicari, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("UNVANI")) unvan_->setText(dtTicari->text(QStringLiteral("UNVANI")));
    });

    // The transactions of the mode, and the lines of the current one on the instrument's tab.
    auto* bolucu = new QSplitter(Qt::Horizontal, this);
    auto* fisKutusu = new QGroupBox(QStringLiteral("Fişler"), bolucu);
    auto* fl = new QVBoxLayout(fisKutusu);
    fisler_ = new DataGrid(fisKutusu);
    fisler_->setDataSet(dtTicari);
    fisler_->setColumns(
        {s("TARIH", "Tarih"), s("CARIKOD", "Cari Kod"), s("UNVANI", "Ünvanı"), s("EVRAKNO", "Evrak No")});
    fisler_->setEditable(false);
    fisler_->setSelectionBehavior(QAbstractItemView::SelectRows);
    fisler_->setLayoutKey(QStringLiteral("TicariFisler"));
    fisler_->setFilterTitle(QStringLiteral("Tahsilat / Ödeme Fişleri"));
    fl->addWidget(fisler_);
    bolucu->addWidget(fisKutusu);
    araVeBulEkle(fisler_);

    sekmeler_ = new QTabWidget(bolucu);
    const Sutunlar ortak = {s("TARIH", "Tarih"), s("TUTAR", "Tutar")};
    // Each call appends its grid to izgaralar_, so the calls have to run in the order cash,
    // transfer, cheque, note. izgara(), the tab numbers and the fixed indexes 2 and 3 below all
    // count on OdemeAraci minus 1 being the position.
    auto grid = [&](DataSet* ds, const Sutunlar& sutunlar, bool yazilir) {
        auto* sayfa = new QWidget(sekmeler_);
        auto* l = new QVBoxLayout(sayfa);
        l->setContentsMargins(4, 4, 4, 4);
        if (yazilir) {
            auto* gz = kayitGezgini(sayfa, ds);
            l->addWidget(gz);
        }
        auto* izg = new DataGrid(sayfa);
        izg->setDataSet(ds);
        izg->setColumns(sutunlar);
        izg->setEditable(yazilir);
        izg->setSelectionBehavior(QAbstractItemView::SelectRows);
        l->addWidget(izg, 1);
        izgaralar_ << izg;
        return std::make_pair(sayfa, l);
    };
    auto nakit = grid(dtNakit,
                      {s("EVRAKNO", "Evrak No"), s("TARIH", "Tarih"), s("TUTAR", "Tutar"),
                       s("PARABIRIMI", "Para Birimi"), s("OZELKOD", "Özel Kod"), s("ACIKLAMA", "Açıklama")},
                      true);
    sekmeler_->addTab(nakit.first, QStringLiteral("Nakit"));
    auto banka = grid(dtBanka,
                      {s("EVRAKNNO", "Evrak No"), s("TARIH", "Tarih"), s("TUTAR", "Tutar"),
                       s("PARAABIRIMI", "Para Birimi"), s("OZELKOD", "Özel Kod"), s("ACIKLAMA", "Açıklama")},
                      true);
    sekmeler_->addTab(banka.first, QStringLiteral("Banka Havale"));
    // The grid on these pages is read-only and has no navigator; lines are added and removed
    // through the buttons, which go in at position 0, above the grid. evrakTuru is captured by
    // value as the clicks come after the constructor.
    auto cekSenetSayfasi = [&](DataSet* ds, const Sutunlar& sutunlar, int evrakTuru, const QString& sekme) {
        auto sayfa = grid(ds, sutunlar, false);
        auto* dugmeler = new QHBoxLayout;
        auto dugme = [&](const char* yazi, auto&& is) {
            auto* b = new QPushButton(QString::fromUtf8(yazi), sayfa.first);
            connect(b, &QPushButton::clicked, this, is);
            dugmeler->addWidget(b);
        };
        dugme("Müşteri Çeki Kullan", [this, evrakTuru] { cekSenetGir(evrakTuru, ticari::KaynakMusteri); });
        dugme("Firma Çekini Kullan", [this, evrakTuru] { cekSenetGir(evrakTuru, ticari::KaynakFirma); });
        dugme("Çek Sil", [this, evrakTuru] { cekSenetSil(evrakTuru); });
        dugmeler->addStretch(1);
        sayfa.second->insertLayout(0, dugmeler);
        sekmeler_->addTab(sayfa.first, sekme);
    };
    cekSenetSayfasi(dtCek,
                    {s("EVRAKNNO", "Evrak No"), s("TARIH", "Tarih"), s("VADE", "Vade"), s("TUTAR", "Tutar"),
                     s("PARABIRIMI", "Para Birimi"), s("CEKKESEN", "Çeki Hazırlayan"),
                     s("KESIDE", "Keside Eden"), s("BANKASUBE", "Banka Adı-Şube"),
                     s("MUSTERICEKI", "Müşteri Çeki"), s("ACIKLAMA", "Açıklama")},
                    ticari::EvrakCek, QStringLiteral("Çek"));
    cekSenetSayfasi(dtSenet,
                    {s("EVRAKNNO", "Evrak No"), s("TARIH", "Tarih"), s("VADE", "Vade"), s("TUTAR", "Tutar"),
                     s("PARABIRIMI", "Para Birimi"), s("SENETHAZIRLAYAN", "Senedi Hazırlayan"),
                     s("KESIDE", "Keside Eden"), s("MUSTERISENETI", "Müşteri Senedi"),
                     s("ACIKLAMA", "Açıklama")},
                    ticari::EvrakSenet, QStringLiteral("Senet"));
    izgaralar_[2]->setCheckFields({QStringLiteral("MUSTERICEKI")});
    izgaralar_[3]->setCheckFields({QStringLiteral("MUSTERISENETI")});
    bolucu->addWidget(sekmeler_);
    bolucu->setStretchFactor(0, 2);
    bolucu->setStretchFactor(1, 5);
    bolucu->setSizes({420, 820});
    govde()->addWidget(bolucu, 1);
    resize(1250, 680);
}

// Maps 1 to 4 to the line datasets and gives null for other values. The callers use it without a
// null test, either looping from 1 to 4 or after the mode has been found.
DataSet* TfrmTicari::satirlar(int odemeAraci) const
{
    switch (odemeAraci) {
    case 1:
        return dtNakit;
    case 2:
        return dtBanka;
    case 3:
        return dtCek;
    case 4:
        return dtSenet;
    }
    return nullptr;
}

DataGrid* TfrmTicari::izgara(int odemeAraci) const
{
    // value() gives null for an index outside the list: 3 returns the cheque grid at index 2, 0
    // returns null.
    return izgaralar_.value(odemeAraci - 1);
}

void TfrmTicari::gosterilirken()
{
    // A pair of settings with no mode closes the form before a dataset is touched.
    const ticari::Mod* m = ticari::mod(IslemTipi, OdemeAraci);
    if (!m) {
        close();
        return;
    }
    setWindowTitle(QString::fromUtf8(m->baslik));
    rapor_->setRaporKodu(m->kod);
    // The report takes the lines of the instrument on screen, followed by their header.
    rapor_->setVeriKumeleri({satirlar(OdemeAraci), dtTicari});
    // Only the instrument's tab: the user cannot leave it.
    for (int i = 0; i < sekmeler_->count(); ++i)
        sekmeler_->setTabEnabled(i, i == OdemeAraci - 1);
    sekmeler_->setCurrentIndex(OdemeAraci - 1);

    // Closed first, as the form may be shown again in another mode with other parameters. The
    // header then opens before its lines, and only the line table of this mode is opened.
    dtTicari->close();
    dtTicari->setParam(QStringLiteral("ISLEM"), ticari::islem(IslemTipi));
    dtTicari->setParam(QStringLiteral("KAYNAK"), ticari::islemKaynagi(OdemeAraci));
    dtTicari->open();
    satirlar(OdemeAraci)->open();
    // Each opening starts a new transaction (left pending when nothing is entered).
    dtTicari->append();
}

void TfrmTicari::kapanirken()
{
    // Closes all four line tables, so it need not know which mode was shown, and does so before
    // closing the header they depend on.
    for (int a = 1; a <= 4; ++a)
        satirlar(a)->close();
    dtTicari->close();
}

// Starts a line from its header. TICARIID is the link that makes the line show up under that
// header; the rest are starting values copied once, when the record is created. A header with
// EVRAKNO 15 puts 15 into EVRAKNO of a cash line but into EVRAKNNO of a cheque line.
void TfrmTicari::satirYeni(DataSet* ds, const QString& evrakAlani)
{
    ds->setValue(QStringLiteral("TICARIID"), dtTicari->value(QStringLiteral("ID")));
    ds->setValue(QStringLiteral("TARIH"), dtTicari->value(QStringLiteral("TARIH")));
    ds->setValue(evrakAlani, dtTicari->value(QStringLiteral("EVRAKNO")));
    ds->setValue(QStringLiteral("MUSTERIKODU"), dtTicari->value(QStringLiteral("CARIKOD")));
    ds->setValue(QStringLiteral("ISLEM"), dtTicari->value(QStringLiteral("ISLEM")));
    ds->setValue(QStringLiteral("OZELKOD"), dtTicari->value(QStringLiteral("OZELKOD")));
}

// Posts each line table that has an edit open and stops at the first failure; tables posted before
// that stay saved. Tables that are not being edited are passed over.
bool TfrmTicari::satirlariKaydet()
{
    for (int a = 1; a <= 4; ++a) {
        DataSet* ds = satirlar(a);
        if (ds->isEditing() && !kivra::db::postAlone(ds)) return false;
    }
    return true;
}

void TfrmTicari::cariSec()
{
    if (dtTicari->currentRow() < 0) return;
    auto* w = Dmo->form<TfrmCariListe>();
    yetkiyleAc(w);
    if (w->SecimOK != 1) return;
    // A header already being entered or changed is used as it is; otherwise it is put into edit,
    // and if that is refused nothing is written.
    if (!dtTicari->isEditing() && !dtTicari->edit()) return;
    // The code is cut to 15 characters. UNVANI is set as well so the label changes at once,
    // without reading the join again.
    dtTicari->setValue(QStringLiteral("CARIKOD"), w->HesapKodu.left(15));
    dtTicari->setValue(QStringLiteral("UNVANI"), w->Unvani);
    // The values went straight to the dataset and not through a bound control, so the card is
    // marked as changed by hand.
    kart_->setModified(true);
}

void TfrmTicari::cekSenetGir(int evrakTuru, int kaynakSecimi)
{
    DataSet* ds = evrakTuru == ticari::EvrakCek ? dtCek : dtSenet;
    if (!ds->isOpen()) return;
    // A line still open is saved first, and the new one is dropped if that fails. The append then
    // passes the guard, which refuses it while the header is not ready.
    if (ds->isEditing() && !kivra::db::postAlone(ds)) return;
    if (!ds->append()) return;
    auto* d = Dmo->form<TfrmCekSenetIslemleri>();
    d->EvrakTuru = evrakTuru;
    d->KaynakSecimi = kaynakSecimi;
    // The other form works on the row just appended here, so the append has to come before it is
    // opened.
    d->Satir = ds;
    d->Islem = dtTicari->value(QStringLiteral("ISLEM")).toInt();
    // If opening is refused, nobody would fill the new row, so it is cancelled. After any other
    // result the row is left as that form left it.
    if (yetkiyleAc(d) == PencereReddedildi) ds->cancel();
}

void TfrmTicari::cekSenetSil(int evrakTuru)
{
    DataSet* ds = evrakTuru == ticari::EvrakCek ? dtCek : dtSenet;
    if (!ds->isOpen()) return;
    // A line not saved yet is simply cancelled, with no question. A saved one is deleted only
    // after a Yes, and No is the default button.
    if (ds->state() == DataSet::Insert) {
        ds->cancel();
    } else if (ds->currentRow() >= 0) {
        if (Dmo->ui().question(QStringLiteral("Kayıt Silinsin mi?"), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) != QMessageBox::Yes)
            return;
        kivra::db::removeAlone(ds);
    }
    // Reads the lines again, also when there was no current row to delete.
    ds->refresh();
}
