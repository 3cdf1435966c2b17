/*
 * Edits the complaint code tables and the complaint responsibles of each location, one tab for
 * each table. The code tabs come from a fixed list of descriptions, turned by one lambda into a
 * dataset, a navigator and a grid; the location tab is built by hand as a master grid over an
 * editable detail. Each tab adds its three objects to three parallel lists, so a list position
 * equals a tab index and the order of the build calls matters. Data is opened on showing,
 * locations before responsibles, and closed in the opposite order.
 */
#include "TfrmMusteriServis.h"
#include "KaliteSecimleri.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QGroupBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{
// Describes one code tab: sekme is the tab's caption, kutu the caption of the box round its grid,
// tablo the table, and kod both its key and its sort column. The captions hold Turkish letters and
// are read as UTF-8; table and column names are plain ASCII, so Latin-1 is enough for them.
struct MusteriServisListesi {
    const char* sekme;
    const char* kutu;
    const char* tablo;
    const char* kod;
    QList<QPair<QString, QString>> sutunlar;
    bool dof = false; // the "DÖF ?" check
};

// The code lists in tab order; the location tab stands between the third and the fourth.
const QList<MusteriServisListesi>& musteriServisListeleri()
{
    // Built on the first call and kept until the program ends, so the reference held by the
    // constructor stays valid. Entries that leave out the last member get dof = false.
    static const QList<MusteriServisListesi> l{
        {"Şikayet Grup Tanımları",
         "Şikayet Grup Tanımları",
         "DOFMUSSIKGRUPTANIM",
         "SIKAYETKODU",
         {{QStringLiteral("SIKAYETKODU"), QStringLiteral("Şikayet Kodu")},
          {QStringLiteral("SIKAYETTANIMI"), QStringLiteral("Şikayet Tanımı")},
          {QStringLiteral("DOF"), QStringLiteral("DÖF ?")}},
         true},
        {"Şikayet Çözümleme Tanımları",
         "Çözüm Tanımları",
         "DOFMUSCOZUMTANIM",
         "COZUMKODU",
         {{QStringLiteral("COZUMKODU"), QStringLiteral("Çözüm Kodu")},
          {QStringLiteral("COZUMTANIMI"), QStringLiteral("Çözüm Tanımı")}}},
        {"Aksiyon Tanımları",
         "Personel İle ilgili Şikayet Tanımları",
         "DOFMUSAKSIYONTANIM",
         "AKSIYONKODU",
         {{QStringLiteral("AKSIYONKODU"), QStringLiteral("Aksiyon Kodu")},
          {QStringLiteral("AKSIYONTANIMI"), QStringLiteral("Aksiyon Tanımı")}}},
        {"Personel Şikayet Kodları",
         "Müşteri Şikayetleri Personel Şikayet Tanımları",
         "DOFMUSPERSONELSIKAYETTANIMI",
         "SIKAYETKODU",
         {{QStringLiteral("SIKAYETKODU"), QStringLiteral("Şikayet Kodu")},
          {QStringLiteral("SIKAYETTANIMI"), QStringLiteral("Şikayet Tanımı")}}},
        {"Müşteri Memnuniyet Tanımları",
         "Müşteri Memnuniyet Tanımları",
         "MUSTETTESEKKURTANIM",
         "MEMNUNIYETKODU",
         {{QStringLiteral("MEMNUNIYETKODU"), QStringLiteral("Memnuniyet Kodu")},
          {QStringLiteral("MEMNUNIYETTANIMI"), QStringLiteral("Memnuniyet Tanımı")}}},
        {"Hata Kaynak Tanımları",
         "Hata Kaynak Tanımları",
         "MUSSIKHATAKAYNAKTANIM",
         "HATAKAYNAKKODU",
         {{QStringLiteral("HATAKAYNAKKODU"), QStringLiteral("Hata Kaynak Kodu")},
          {QStringLiteral("HATAKAYNAKTANIMI"), QStringLiteral("Hata Kaynak Tanımı")}}},
        {"Şikayet Konu Tanımları",
         "Şikayet Konu Tanımları",
         "MUSTERISIKAYETKONUTANIMLARI",
         "SIKAYETKONUKODU",
         {{QStringLiteral("SIKAYETKONUKODU"), QStringLiteral("Ana Şikayet Kodu")},
          {QStringLiteral("SIKAYETKONUTANIMI"), QStringLiteral("Ana Şikayet Tanımı")}}},
        {"Müşteri Personel Memnuniyet Tanımları",
         "Müşteri Memnuniyet Tanımları",
         "MUSMEMSPERSONELTANIMI",
         "MEMNUNIYETKODU",
         {{QStringLiteral("MEMNUNIYETKODU"), QStringLiteral("Memnuniyet Kodu")},
          {QStringLiteral("MEMNUNIYETTANIMI"), QStringLiteral("Memnuniyet Tanımı")}}},
    };
    return l;
}
} // namespace

TfrmMusteriServis::TfrmMusteriServis(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMusteriServis"));
    setWindowTitle(QStringLiteral("Müşteri Şikayet-Çözüm-Aksiyon Tanımları"));
    araCubugu();
    sekmeler_ = new QTabWidget(this);

    // The one place where tabs are added. It keeps veriler_, gezginler_ and izgaralar_ in step
    // with the tab widget; a tab added elsewhere would shift what sekmeVerisi() and the other
    // index getters return.
    const auto sekmeEkle = [this](const QString& baslik, QWidget* sayfa, DataSet* ds,
                                  kivra::widgets::DataNavigator* gezgin, kivra::widgets::DataGrid* izgara) {
        silmeSorusu(gezgin, QStringLiteral("Kayıt Silinecektir.."));
        sekmeler_->addTab(sayfa, baslik);
        veriler_ << ds;
        gezginler_ << gezgin;
        izgaralar_ << izgara;
    };
    const auto kodSekmesi = [&](const MusteriServisListesi& t) {
        auto* ds = new DataSet(this);
        const QString tablo = QLatin1String(t.tablo);
        const QString kod = QLatin1String(t.kod);
        // Table and key come from the fixed list above.
        ds->setSelectSql(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tablo, kod));
        // The typed code is itself the key, so these tables get no ID generator.
        ds->setUpdateTable(tablo, {kod});
        // Gives a new row a definite unticked flag instead of a null one.
        if (t.dof) connect(ds, &DataSet::newRecord, ds, [ds] { ds->setValue(QStringLiteral("DOF"), 0); });
        const auto g = gezginliIzgara(QString::fromUtf8(t.kutu), ds, t.sutunlar, nullptr, 1);
        if (t.dof) g.izgara->setCheckFields({QStringLiteral("DOF")});
        g.izgara->setEditable(true);
        sekmeEkle(QString::fromUtf8(t.sekme), g.kutu, ds, g.gezgin, g.izgara);
    };

    const auto& listeler = musteriServisListeleri();
    // Lists 0 to 2 become tabs 0 to 2, the location tab takes index 3, and the loop further down
    // puts list 3 on tab 4, list 4 on tab 5 and so on.
    for (int i = 0; i < LokasyonSekmesi; ++i)
        kodSekmesi(listeler[i]);

    // Locations over their complaint responsibles.
    dtLokasyon = new DataSet(this);
    dtLokasyon->setSelectSql(
        QStringLiteral("SELECT ID, LOKASYONKODU, LOKASYONTANIMI FROM LOKASYON ORDER BY LOKASYONKODU"));
    // Locations are only chosen here to pick whose responsibles are shown.
    dtLokasyon->setReadOnly(true);
    dtSorumlular = new DataSet(this);
    dtSorumlular->setSelectSql(
        QStringLiteral("SELECT M.ID, M.LOKASYONKODU, M.SICILNO, P.ADI, P.SOYADI FROM MUSSIKLOKASYON M LEFT "
                       "JOIN PERSONEL P ON P.SICILNO = M.SICILNO WHERE M.LOKASYONKODU = :LOKASYONKODU ORDER "
                       "BY M.LOKASYONKODU, M.ID"));
    // Only MUSSIKLOKASYON is written; ADI and SOYADI come from the join and are there for display.
    dtSorumlular->setUpdateTable(QStringLiteral("MUSSIKLOKASYON"), {QStringLiteral("ID")});
    dtSorumlular->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_MUSSIKLOKASYON_ID"));
    dtSorumlular->setMaster(dtLokasyon, {{QStringLiteral("LOKASYONKODU"), QStringLiteral("LOKASYONKODU")}});
    // The grid has no location column, so a new row takes the code of the location selected above
    // it.
    connect(dtSorumlular, &DataSet::newRecord, this, [this] {
        dtSorumlular->setValue(QStringLiteral("LOKASYONKODU"),
                               dtLokasyon->value(QStringLiteral("LOKASYONKODU")));
    });
    // Fills in the name as soon as the number changes. The field check also ends the matter at
    // once if the two writes below raise this signal again.
    connect(dtSorumlular, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan != QLatin1String("SICILNO")) return;
        const AdSoyad ad = Dmo->AdSoyadi(dtSorumlular->text(QStringLiteral("SICILNO")).trimmed());
        dtSorumlular->setValue(QStringLiteral("ADI"), ad.Adi);
        dtSorumlular->setValue(QStringLiteral("SOYADI"), ad.Soyadi);
    });
    auto* lokasyonSayfasi = new QGroupBox(QStringLiteral("Lokasyon Müşteri Şikayet Sorumluları"));
    auto* lokasyonDuzen = new QVBoxLayout(lokasyonSayfasi);
    auto* bolucu = new QSplitter(Qt::Vertical, lokasyonSayfasi);
    auto* lokasyonIzgara = new kivra::widgets::DataGrid(bolucu);
    lokasyonIzgara->setDataSet(dtLokasyon);
    lokasyonIzgara->setColumns({{QStringLiteral("LOKASYONKODU"), QStringLiteral("Lokasyon Kodu")},
                                {QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Lokasyon Tanımı")}});
    const auto sorumlu = gezginliIzgara(QStringLiteral("Müşteri Şikayet Sorumluları"), dtSorumlular,
                                        {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                         {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                         {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}},
                                        bolucu, 1);
    sorumlu.izgara->setEditable(true);
    sorumlu.izgara->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    sorumlu.izgara->setFieldDelegate(
        QStringLiteral("SICILNO"), new kivra::widgets::EllipsisDelegate(
                                       [this](const QModelIndex&) { return sorumluSec(); }, sorumlu.izgara));
    // Both widgets already have the splitter as parent; adding them again fixes their order,
    // locations above responsibles.
    bolucu->addWidget(lokasyonIzgara);
    bolucu->addWidget(sorumlu.kutu);
    lokasyonDuzen->addWidget(bolucu);
    // The responsibles represent this tab in the lists. dtLokasyon is in none of them, which is
    // why showing and closing handle it separately.
    sekmeEkle(QStringLiteral("Lokasyon Bazında Müşteri Şikayet Yetkilileri"), lokasyonSayfasi, dtSorumlular,
              sorumlu.gezgin, sorumlu.izgara);

    for (int i = LokasyonSekmesi; i < listeler.size(); ++i)
        kodSekmesi(listeler[i]);

    govde()->addWidget(sekmeler_, 1);
    resize(1300, 620);
}

void TfrmMusteriServis::gosterilirken()
{
    sekmeler_->setCurrentIndex(0);
    // The responsibles are held back because their query takes its location code from dtLokasyon,
    // which must be open first.
    for (DataSet* ds : veriler_)
        if (ds != dtSorumlular) ds->open();
    dtLokasyon->open();
    dtSorumlular->open();
}

void TfrmMusteriServis::kapanirken()
{
    // The detail goes before its master, so it is not left following a dataset that is closing.
    dtSorumlular->close();
    dtLokasyon->close();
    for (DataSet* ds : veriler_)
        ds->close();
}

bool TfrmMusteriServis::islemeIzinVar(DataSet* ds, DataSet::Operation op)
{
    // A refusal by the base class is final; the location rule below can only narrow what it
    // allows.
    if (!KivraForm::islemeIzinVar(ds, op)) return false;
    // A responsible belongs to the current location.
    if (ds == dtSorumlular && op == DataSet::Operation::Insert) return ustKayitHazir(dtLokasyon);
    return true;
}

QString TfrmMusteriServis::sorumluSec()
{
    // The picked number is meant for the current row, so without a row, and with none being added,
    // the picker is not opened. Cancelling also returns an empty string; otherwise the first 15
    // characters of the code are returned and the fieldChanged handler supplies the name.
    if (dtSorumlular->currentRow() < 0 && !dtSorumlular->isEditing()) return {};
    const auto s = denetim::personel();
    if (!s.secildi) return {};
    return s.kod.left(15);
}
