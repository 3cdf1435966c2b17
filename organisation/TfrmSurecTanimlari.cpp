/*
 * Maintains ten small definition tables on one grid page each, and in picker mode returns a
 * process group code to its opener. The constructor turns each entry of sozlukler into a dataset
 * and a page, and gosterilirken opens them and locks the group page when picking. Activating a row
 * there leads to satirSecildi, which fills SurecKodu before it reports the pick.
 */
#include "TfrmSurecTanimlari.h"
#include "IzgaraSayfasi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{
// Describes one page: tab title, table, the column that orders the rows, and the pairs of column
// and caption. The pointers refer to string literals, so copies of the struct own nothing. The
// title holds Turkish letters and is read as UTF-8.
struct Sozluk {
    const char* sayfa;
    const char* tablo;
    const char* anahtar;
    QList<QPair<QString, QString>> sutunlar;
};

// The order here is the page order. The group table must stay first, because the constructor,
// dtSurecGrup and satirSecildi all treat index 0 as the group page. The constructor reads
// SayfaSayisi entries, so that constant and this list must change together.
QList<Sozluk> sozlukler()
{
    auto s = [](const char* a, const char* b) {
        return qMakePair(QString::fromUtf8(a), QString::fromUtf8(b));
    };
    return {
        {"1.Süreç Grup Tanımları",
         "SURECTANIMLARI",
         "SURECKODU",
         {s("SURECKODU", "Süreç Grup Kodu"), s("SURECTANIMI", "Süreç Grup Tanımı")}},
        {"2.Süreç Kaynak Tanımları",
         "SURECKAYNAKTANIM",
         "KAYNAKKODU",
         {s("KAYNAKKODU", "Kaynak Kodu"), s("KAYNAKTANIMI", "Kaynak Tanımı")}},
        {"3.Süreç Periyot Tanımları",
         "SURECPERIYODTANIM",
         "PERIYODKODU",
         {s("PERIYODKODU", "Periyod Kodu"), s("PERIYODTANIMI", "Periyod Tanımı"),
          s("PERIYODSURESI", "Süre")}},
        {"4.Süreç Girdi Tanımları",
         "SURECGIRDITANIM",
         "GIRDIKODU",
         {s("GIRDIKODU", "Girdi Kodu"), s("GIRDITANIMI", "Girdi Tanımı")}},
        {"5.Süreç Faaliyet Tanımları",
         "SURECFALIYETTANIM",
         "FALIYETKODU",
         {s("FALIYETKODU", "Faliyet Kodu"), s("FALIYETTANIMI", "Faliyet Tanımı")}},
        {"6.Süreç Çıktı Tanımları",
         "SURECCIKTITANIM",
         "CIKTIKODU",
         {s("CIKTIKODU", "Çıktı Kodu"), s("CIKTITANIMI", "Çıktı Tanımı")}},
        {"7.Süreç Proses Tanımları",
         "SURECPROSESTANIM",
         "PROSESKODU",
         {s("PROSESKODU", "Proses Kodu"), s("PROSESTANIMI", "Proses Tanımı")}},
        {"8.Süreç Kontrol Kriterleri",
         "SURECKONTROLTANIM",
         "KONTROLKODU",
         {s("KONTROLKODU", "Kontrol Kodu"), s("KONTROLTANIMI", "Kontrol Tanımı")}},
        {"9.Performan Kriter Tanımları",
         "SURECPERFORMANSTANIM",
         "PERFORMANSKODU",
         {s("PERFORMANSKODU", "Performans Kodu"), s("PERFORMANSTANIMI", "Performans Tanımı")}},
        {"10.Süreç Kritik Nokta Tanımları",
         "SURECKRITIKTANIM",
         "KRITIKKODU",
         {s("KRITIKKODU", "Kritik Nokta Kodu"), s("KRITIKTANIMI", "Kritik Nokta Tanımı")}},
    };
}
} // namespace

TfrmSurecTanimlari::TfrmSurecTanimlari(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSurecTanimlari"));
    setWindowTitle(QStringLiteral("Süreç Tanımları"));
    sayfalar_ = new QTabWidget(this);
    govde()->addWidget(sayfalar_, 1);
    const auto liste = sozlukler();
    for (int i = 0; i < SayfaSayisi; ++i) {
        const Sozluk& s = liste[i];
        auto* ds = new kivra::db::DataSet(this);
        const QString tablo = QString::fromLatin1(s.tablo);
        // For the second entry this gives SELECT * FROM SURECKAYNAKTANIM ORDER BY KAYNAKKODU.
        ds->setSelectSql(
            QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tablo, QString::fromLatin1(s.anahtar)));
        ds->setUpdateTable(tablo);
        // Only the group table gets a generator for its ID here.
        if (i == 0) ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SURECTANIMLARI_ID"));
        auto* sayfa = new IzgaraSayfasi(ds, s.sutunlar, sayfalar_);
        if (i == 0) {
            sayfa->duzen()->insertWidget(0, kalinBaslik(QStringLiteral("Süreç Grup Tanımları"), sayfa));
        }
        auto* kapat = new QPushButton(QStringLiteral("Çıkış..."), sayfa);
        connect(kapat, &QPushButton::clicked, this, [this] { cikis(); });
        sayfa->duzen()->addWidget(kapat, 0, Qt::AlignRight);
        // The page number is captured by value, so that satirSecildi can tell the group page from
        // the others.
        connect(sayfa->izgara(), &kivra::widgets::DataGrid::rowActivated, this,
                [this, i](int) { satirSecildi(i); });
        sayfa_[size_t(i)] = sayfa;
        sayfalar_->addTab(sayfa, QString::fromUtf8(s.sayfa));
    }
    raporMenusu = new RaporMenusu(FormKodu, this, QStringLiteral("Dizayn"));
    // This must follow the loop: dtSurecGrup reads the first page, which is null until then. The
    // report gets only the process groups.
    raporMenusu->setVeriKumeleri({dtSurecGrup()});
    raporMenusu->baglan(
        dugmeEkle(QStringLiteral("Yazıcı"), style()->standardIcon(QStyle::SP_FileDialogListView)));
    resize(820, 520);
}

kivra::db::DataSet* TfrmSurecTanimlari::dtSurecGrup() const
{
    return sayfa_[0]->veri();
}

void TfrmSurecTanimlari::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // In picker mode only the group list is read-only; the vocabularies stay editable.
    sayfa_[0]->saltOkunur(GirisModu == Secici);
    // All pages are opened in picker mode too, because their tabs stay within reach.
    for (auto* s : sayfa_)
        s->veri()->open();
    sayfalar_->setCurrentIndex(0);
}

// Row activation on any page arrives here; in maintenance mode it has no effect.
void TfrmSurecTanimlari::satirSecildi(int sayfa)
{
    // Only the group page picks, and only in picker mode.
    if (GirisModu != Secici || sayfa != 0) return;
    auto* ds = dtSurecGrup();
    if (ds->currentRow() < 0) return;
    // The code is trimmed first and then cut to 21 characters, so surrounding blanks do not use up
    // the length: " A01 " becomes "A01". It must be set before secimTamam, since the opener reads
    // it once SecimOK is 1.
    SurecKodu = ds->text(QStringLiteral("SURECKODU")).trimmed().left(21);
    secimTamam();
}

void TfrmSurecTanimlari::cikis()
{
    close();
}
