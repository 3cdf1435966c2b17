/*
 * Plans maintenance per machine and lists the result. The machine list is the master of two detail
 * sets, its periods and its plan rows, so the current machine decides what both show. planla() and
 * periyotGrubunuSil() check the user's right, leave the database work to free functions on the
 * "pData" connection, then refresh the detail sets, since those rows change outside the data sets.
 * The two tabs share the same data sets, which are open only between gosterilirken() and
 * kapanirken().
 */
#include "TfrmBakimPlanlama.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DateBox.h"
#include "quality/rules/BakimPlani.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
// Field names are plain ASCII and go through Latin-1; captions hold Turkish letters and must be
// read as UTF-8, or "Bölüm" would come out garbled.
QPair<QString, QString> s(const char* alan, const char* baslik)
{
    return {QString::fromLatin1(alan), QString::fromUtf8(baslik)};
}

// Used for the machine grid on both tabs. Editing is off and a click takes the whole row, since
// the grid serves to pick the machine the other sets follow.
DataGrid* makinaIzgarasi(QWidget* parent, DataSet* ds, const QList<QPair<QString, QString>>& sutunlar)
{
    auto* g = new DataGrid(parent);
    g->setDataSet(ds);
    g->setColumns(sutunlar);
    g->setEditable(false);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}
} // namespace

TfrmBakimPlanlama::TfrmBakimPlanlama(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmBakimPlanlama"));
    setWindowTitle(QStringLiteral("Bakım Planlamasa"));

    dtMakina = new DataSet(this);
    dtMakina->setSelectSql(
        QStringLiteral("SELECT ID, MAKINAKODU, MAKINATANIMI, KULLANILANBOLUM, KULLANILANPROSES, "
                       "MAKINATURU FROM BAKIMMAKINALARI ORDER BY MAKINAKODU"));
    dtMakina->setReadOnly(true);
    // :KID is filled from the ID of the current machine, so this set holds the periods of that
    // machine.
    dtPeriyot = new DataSet(this);
    dtPeriyot->setSelectSql(
        QStringLiteral("SELECT * FROM BAKIMPERIYODIKTANIMLARI WHERE KARTID = :KID ORDER BY ID"));
    dtPeriyot->setUpdateTable(QStringLiteral("BAKIMPERIYODIKTANIMLARI"), {QStringLiteral("ID")});
    dtPeriyot->setMaster(dtMakina, {{QStringLiteral("KID"), QStringLiteral("ID")}});
    dtPlan = new DataSet(this);
    dtPlan->setSelectSql(
        QStringLiteral("SELECT * FROM BAKIMPLANI WHERE MAKINAID = :KID ORDER BY BASLAMA, PERIYODKODU, ID"));
    dtPlan->setUpdateTable(QStringLiteral("BAKIMPLANI"), {QStringLiteral("ID")});
    // IDs of rows added by hand in the plan grid come from this database sequence.
    dtPlan->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_BAKIMPLANI_ID"));
    dtPlan->setMaster(dtMakina, {{QStringLiteral("KID"), QStringLiteral("ID")}});
    // A row added by hand needs MAKINAID of the current machine, or the detail query, which
    // filters on it, would not find it again. The handler reads planYili when a record is begun,
    // so it does not matter that the spin box is created further down.
    connect(dtPlan, &DataSet::newRecord, this, [this] {
        dtPlan->setValue(QStringLiteral("MAKINAID"), dtMakina->value(QStringLiteral("ID")));
        dtPlan->setValue(QStringLiteral("MAKINAKODU"), dtMakina->value(QStringLiteral("MAKINAKODU")));
        dtPlan->setValue(QStringLiteral("YIL"), planYili->value());
    });

    auto* ara = dugmeEkle(QStringLiteral("Ara ve Bul"));
    rapor_ = raporMenusuEkle({dtPlan, dtMakina});
    sayfalar_ = new QTabWidget(this);

    // --- "Bakım Planlama" ---
    auto* planlama = new QWidget;
    auto* pl = new QHBoxLayout(planlama);
    auto* makinalar =
        makinaIzgarasi(planlama, dtMakina,
                       {s("MAKINAKODU", "Makina Kodu"), s("MAKINATANIMI", "Makina Tanımı"),
                        s("KULLANILANBOLUM", "Kullanılan Bölüm"), s("KULLANILANPROSES", "Kullanılan Proses"),
                        s("MAKINATURU", "Makina Türü")});
    makinalar->setLayoutKey(QStringLiteral("BakimPlanlama"));
    pl->addWidget(makinalar, 3);
    auto* sag = new QWidget(planlama);
    auto* sl = new QVBoxLayout(sag);
    sl->setContentsMargins(0, 0, 0, 0);
    auto* periyotKutu = new QGroupBox(QStringLiteral("Planlama"), sag);
    auto* kl = new QVBoxLayout(periyotKutu);
    auto* periyotlar = new DataGrid(periyotKutu);
    periyotlar->setDataSet(dtPeriyot);
    periyotlar->setColumns(
        {s("PERIYODKODU", "Periyod Kodu"), s("PERIYODTANIMI", "Periyod Tanımı"), s("GUN", "Gün")});
    kl->addWidget(periyotlar, 1);
    auto* sil = new QPushButton(QStringLiteral("Planlanmış Periyot Grubunu Sil"), periyotKutu);
    connect(sil, &QPushButton::clicked, this, &TfrmBakimPlanlama::periyotGrubunuSil);
    kl->addWidget(sil, 0, Qt::AlignRight);
    sl->addWidget(periyotKutu, 1);
    auto* islem = new QGroupBox(QStringLiteral("Planlama İşlemi"), sag);
    auto* fl = new QFormLayout(islem);
    // The two limits carry a time of day as well as a date, and planla() passes both on in full.
    baslama = new kivra::widgets::DateBox(islem);
    baslama->setWithTime(true);
    bitis = new kivra::widgets::DateBox(islem);
    bitis->setWithTime(true);
    planYili = new QSpinBox(islem);
    planYili->setRange(1900, 2999);
    fl->addRow(QStringLiteral("Bakım Planı Başlama Zamanı"), baslama);
    fl->addRow(QStringLiteral("Bakım Planı Bitiş Zamanı"), bitis);
    fl->addRow(QStringLiteral("Plan Yılı"), planYili);
    sadeceSecilen = new QCheckBox(QStringLiteral("Sadece Seçilen Makinanın Bakım Planlamasını Yap"), islem);
    fl->addRow(sadeceSecilen);
    auto* dugmeler = new QHBoxLayout;
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), islem);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), islem);
    connect(tamam, &QPushButton::clicked, this, &TfrmBakimPlanlama::planla);
    connect(iptal, &QPushButton::clicked, this, [this] { cikis(); });
    dugmeler->addStretch(1);
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);
    fl->addRow(dugmeler);
    sl->addWidget(islem);
    pl->addWidget(sag, 2);
    sayfalar_->addTab(planlama, QStringLiteral("Bakım Planlama"));

    // --- "Bakım Listesi" ---
    auto* liste = new QSplitter(Qt::Horizontal);
    // Shows the same dtMakina as the first tab, so both grids work on one current machine and the
    // plan beside this one belongs to it.
    liste->addWidget(makinaIzgarasi(liste, dtMakina,
                                    {s("MAKINAKODU", "Makina Kodu"), s("MAKINATANIMI", "Makina Tanımı")}));
    const auto plan =
        gezginliIzgara(QStringLiteral("Planlanmış Bakımlar"), dtPlan,
                       {s("YIL", "Yıl"), s("GERCEKLESME", "OK"), s("BASLAMA", "Planlanan"),
                        s("GERCEKBAS", "Gerçeleşme"), s("TANIM", "Tanım"), s("PERIYODKODU", "Periyod Kodu"),
                        s("PERYOD", "Periyod (Gün)"), s("ACIKLAMA", "Açıklama")},
                       liste, 1);
    // GERCEKLESME is a done flag and is shown as a check box instead of a number.
    plan.izgara->setCheckFields({QStringLiteral("GERCEKLESME")});
    liste->addWidget(plan.kutu);
    liste->setSizes({380, 900});
    sayfalar_->addTab(liste, QStringLiteral("Bakım Listesi"));
    // Reloads the plan when the tab changes, but leaves it alone while a row is being edited. The
    // isOpen() test also covers the tab reset in gosterilirken(), which runs before the sets are
    // opened.
    connect(sayfalar_, &QTabWidget::currentChanged, this, [this] {
        if (dtPlan->isOpen() && !dtPlan->isEditing()) dtPlan->refresh();
    });
    // The search button filters through the first tab's grid, whichever tab is in front.
    connect(ara, &QAction::triggered, makinalar, &DataGrid::showFilterDialog);
    govde()->addWidget(sayfalar_, 1);
    resize(1240, 660);
}

void TfrmBakimPlanlama::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    sayfalar_->setCurrentIndex(0);
    // The defaults follow the server's clock, not the workstation's. Shown on 5 March 2024, the
    // range runs from that moment to 31 December 2024 23:59:59.999, and the plan year is 2024.
    const QDateTime simdi = Dmo->SunucuZamani();
    baslama->setDateTime(simdi);
    bitis->setDateTime(QDateTime(QDate(simdi.date().year(), 12, 31), QTime(23, 59, 59, 999)));
    planYili->setValue(simdi.date().year());
    // Each showing starts with the box cleared, so planning covers all machines unless the user
    // ticks it again.
    sadeceSecilen->setChecked(false);
    // The master opens first, because the two detail queries take their :KID from its current row.
    // kapanirken() closes in the opposite order.
    for (DataSet* ds : {dtMakina, dtPeriyot, dtPlan})
        ds->open();
}

void TfrmBakimPlanlama::kapanirken()
{
    for (DataSet* ds : {dtPlan, dtPeriyot, dtMakina})
        ds->close();
}

bool TfrmBakimPlanlama::planla()
{
    // Generating writes plan rows: the insert right of the window.
    if (!islemeIzinVar(dtPlan, DataSet::Operation::Insert)) return false;
    // Both limits are required; with either one empty the method stops without a message and
    // nothing is written.
    if (baslama->isEmpty() || bitis->isEmpty()) return false;
    // 0 stands for all machines. With the box ticked and no machine selected, the ID would also
    // come out as 0, so the next check stops there; without it a request for one machine would
    // plan every machine.
    const int makina = sadeceSecilen->isChecked() ? dtMakina->value(QStringLiteral("ID")).toInt() : 0;
    if (sadeceSecilen->isChecked() && makina <= 0) return false;
    // A plan row still being edited is posted first, because the refresh after generating reloads
    // the set. If the post fails, nothing is generated.
    if (dtPlan->isEditing() && !kivra::db::postAlone(dtPlan)) return false;
    const auto sonuc = bakimPlaniOlustur(QStringLiteral("pData"), makina, baslama->dateTime(),
                                         bitis->dateTime(), planYili->value());
    if (!sonuc.tamam) {
        Dmo->ui().error(sonuc.hata);
        return false;
    }
    // The new rows were written past dtPlan, so it has to be read again before they show.
    dtPlan->refresh();
    Dmo->Mesaj(QStringLiteral("Bakımlar Bakim Planına Aktarılma İşlemi Tamamlanmıştır !.."));
    return true;
}

bool TfrmBakimPlanlama::periyotGrubunuSil()
{
    // The row test comes first, so without a selected period the user's right is not even checked.
    if (dtPeriyot->currentRow() < 0 || !islemeIzinVar(dtPeriyot, DataSet::Operation::Delete)) return false;
    const QString soru = QStringLiteral("%1 Makinasının %2 Periyot Grubu ve Gerçekleşmemiş Planlı Bakımları "
                                        "Silinsin mi?")
                             .arg(dtMakina->text(QStringLiteral("MAKINATANIMI")).trimmed(),
                                  dtPeriyot->text(QStringLiteral("PERIYODKODU")).trimmed());
    // No is the default button, so pressing Enter by reflex deletes nothing.
    if (Dmo->ui().question(soru, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    QString hata;
    // The leading :: picks the free function; without it the name would resolve to this method,
    // which takes no arguments.
    if (!::periyotGrubunuSil(QStringLiteral("pData"), dtPeriyot->value(QStringLiteral("ID")).toInt(),
                             &hata)) {
        Dmo->ui().error(hata);
        return false;
    }
    // Both sets are reloaded, since the period and its plan rows that were not carried out go
    // together. Rows already carried out stay, as the message tells the user.
    dtPeriyot->refresh();
    dtPlan->refresh();
    Dmo->Mesaj(QStringLiteral("Silinme İşlemi Tamamlanmıştır."),
               QStringLiteral("Bakımı Gerçekleştirilmiş Olan Bakımlar Silinmemiştir..."));
    return true;
}
