/*
 * Maintains who keeps each quality record and for how long, on two tabs built alike: a list of
 * records on the left and the retention rows of the selected one on the right. The first tab hangs
 * its rows on the read-only list of system documents, the second on a list of extra records that
 * is itself editable. Each retention dataset follows its list through a master link, and its guard
 * and newRecord handler tie new rows to the selected parent. Opening, closing and saving run over
 * the datasets in a fixed order, so that parents exist before their rows.
 */
#include "TfrmKaliteKayitlari.h"
#include "KayitYardimcisi.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{

// The four units of a retention period, chosen from a list.
class BirimDelegesi : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The blank first entry lets the user remove a unit that was chosen earlier.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(parent);
        c->addItems({QString(), QStringLiteral("Gün"), QStringLiteral("Hafta"), QStringLiteral("Ay"),
                     QStringLiteral("Sene")});
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        // findText() gives -1 for a text that is not in the list, and qMax turns that into 0, the
        // blank entry. A stored Hafta selects index 2.
        c->setCurrentIndex(qMax(0, c->findText(index.data(Qt::EditRole).toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The cell receives the word itself, not its index, so the order of the entries has no
        // bearing on stored data.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }
};

// Builds the same query for both retention tables. The table name is inserted as text because SQL
// cannot bind an identifier; the callers pass fixed literals. :ID stays in the text as a parameter
// and takes the parent record's ID. The left joins keep rows whose department or person is not
// found.
QString saklamaSorgusu(const QString& tablo)
{
    return QStringLiteral(
               "SELECT K.ID, K.DOKUMANID, K.DEPARTMAN, D.DEPARTMANTANIMI, K.SICILNO, P.ADI, P.SOYADI, "
               "K.YERZAMANBIRIMI, "
               "K.YERINDEKISURE, K.YERTANIMI, K.ARSIVZAMANBIRIMI, K.ARSIVSURE, K.ARSIVTANIMI, K.ACIKLAMA, "
               "K.DOKUMANNO "
               "FROM %1 K LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = K.DEPARTMAN LEFT JOIN PERSONEL P ON "
               "P.SICILNO = K.SICILNO WHERE K.DOKUMANID = :ID ORDER BY K.ID")
        .arg(tablo);
}

// Both grids share these columns; just the heading of ARSIVTANIMI differs between the tabs. The
// names must match the fields selected by saklamaSorgusu().
QList<QPair<QString, QString>> saklamaSutunlari(const QString& arsivBasligi)
{
    return {{QStringLiteral("DEPARTMAN"), QStringLiteral("Departman Kodu")},
            {QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("Departman Tanımı")},
            {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
            {QStringLiteral("ADI"), QStringLiteral("Adı")},
            {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
            {QStringLiteral("YERZAMANBIRIMI"), QStringLiteral("Yerinde Periyod")},
            {QStringLiteral("YERINDEKISURE"), QStringLiteral("Yerinde Süre")},
            {QStringLiteral("YERTANIMI"), QStringLiteral("Yerinde Açıklama")},
            {QStringLiteral("ARSIVZAMANBIRIMI"), QStringLiteral("Arşiv Periyod")},
            {QStringLiteral("ARSIVSURE"), QStringLiteral("Arşiv Süre")},
            {QStringLiteral("ARSIVTANIMI"), arsivBasligi},
            {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}};
}

QToolButton* yaziciDugmesi(QWidget* parent, RaporMenusu* menu)
{
    auto* b = new QToolButton(parent);
    b->setText(QStringLiteral("Yazıcı"));
    // InstantPopup opens the report menu on a plain click; the button has no action of its own.
    b->setPopupMode(QToolButton::InstantPopup);
    b->setMinimumWidth(90);
    b->setMenu(menu);
    return b;
}

} // namespace

TfrmKaliteKayitlari::TfrmKaliteKayitlari(QWidget* parent)
    : KivraForm(FormKodu, parent), sayfalar(new QTabWidget(this)), dtDokuman(new DataSet(this)),
      dtYazilim(new DataSet(this)), dtExtra(new DataSet(this)), dtExtraSaklama(new DataSet(this))
{
    setObjectName(QStringLiteral("frmKaliteKayitlari"));
    setWindowTitle(QStringLiteral("Kalite Kayıtları"));
    yalnizCikistaSor();
    araCubugu();

    // The system documents serve here as a list to choose from. Only their retention rows can be
    // changed in this window.
    dtDokuman->setReadOnly(true);
    dtDokuman->setSelectSql(QStringLiteral(
        "SELECT ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, REVIZYONTARIHI, "
        "REVIZYONNO, "
        "OZELKODI, OZELKODII, DOKUMANYOLU, FILENAME, FORMAT, YURURLUK FROM DOKUMANLAR ORDER BY DOKUMANTIPI, "
        "DOKUMANGRUBU, DOKUMANKODU"));
    dtYazilim->setSelectSql(saklamaSorgusu(QStringLiteral("KAYITSAKLAMAYAZILIM")));
    dtYazilim->setUpdateTable(QStringLiteral("KAYITSAKLAMAYAZILIM"), {QStringLiteral("ID")});
    dtYazilim->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_KAYITSAKLAMAYAZILIM_ID"));
    // Feeds the ID of the current document into the :ID parameter of the detail query, so
    // selecting another document brings up its own retention rows.
    dtYazilim->setMaster(dtDokuman, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    dtExtra->setSelectSql(
        QStringLiteral("SELECT ID, DOKUMANGRUBU, DOKUMANTIPI, DOKUMANKODU, DOKUMANTANIMI, OZELKOD, "
                       "ACIKLAMA FROM KAYITEXTRALISTE ORDER BY ID"));
    dtExtra->setUpdateTable(QStringLiteral("KAYITEXTRALISTE"), {QStringLiteral("ID")});
    dtExtra->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_KAYITEXTRALISTE_ID"));
    dtExtraSaklama->setSelectSql(saklamaSorgusu(QStringLiteral("KAYITSAKLAMAEXTRA")));
    dtExtraSaklama->setUpdateTable(QStringLiteral("KAYITSAKLAMAEXTRA"), {QStringLiteral("ID")});
    dtExtraSaklama->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_KAYITSAKLAMAEXTRA_ID"));
    // The same link for the second tab, with the extra record as the parent.
    dtExtraSaklama->setMaster(dtExtra, {{QStringLiteral("ID"), QStringLiteral("ID")}});

    // A retention row belongs to the selected record: none without one; a record still being typed is
    // stored first, so that the row gets its id.
    dtYazilim->setGuard([this](DataSet::Operation op) {
        // This parent list is read-only and so never holds a half-typed record: it is enough that
        // a row is selected. The second guard has to go through ustKayitHazir() because its parent
        // may still be unsaved.
        if (op == DataSet::Operation::Insert && dtDokuman->currentRow() < 0) return false;
        return islemeIzinVar(dtYazilim, op);
    });
    dtExtraSaklama->setGuard([this](DataSet::Operation op) {
        if (op == DataSet::Operation::Insert && !ustKayitHazir(dtExtra)) return false;
        return islemeIzinVar(dtExtraSaklama, op);
    });
    // DOKUMANID is what the detail query filters on. A row saved without it would vanish from the
    // list at the next read.
    connect(dtYazilim, &DataSet::newRecord, this, [this] {
        dtYazilim->setValue(QStringLiteral("DOKUMANID"), dtDokuman->value(QStringLiteral("ID")));
    });
    connect(dtExtraSaklama, &DataSet::newRecord, this, [this] {
        dtExtraSaklama->setValue(QStringLiteral("DOKUMANID"), dtExtra->value(QStringLiteral("ID")));
    });

    // Each tab has its own report menu with its own layout code, fed with the list and the
    // retention rows of that tab.
    rapor1 = new RaporMenusu(FormKodu, this);
    rapor1->setVeriKumeleri({dtDokuman, dtYazilim});
    rapor2 = new RaporMenusu(ExtraRaporKodu, this);
    rapor2->setVeriKumeleri({dtExtra, dtExtraSaklama});

    // First tab.
    auto* sayfa1 = new QWidget(sayfalar);
    auto* s1 = new QVBoxLayout(sayfa1);
    auto* arac1 = new QHBoxLayout;
    yazici1 = yaziciDugmesi(sayfa1, rapor1);
    auto* suz1 = new QToolButton(sayfa1);
    suz1->setText(QStringLiteral("Ara ve Bul"));
    arac1->addWidget(yazici1);
    arac1->addWidget(suz1);
    arac1->addStretch(1);
    s1->addLayout(arac1);
    // Receives the group box that izgaraKutusu() builds around the grid. The box, not the grid,
    // goes into the splitter later on.
    QWidget* kutuDokuman = nullptr;
    izgaraDokuman =
        kayitlar::izgaraKutusu(sayfa1, QStringLiteral("Yazılık Kaynaklı Kayıt Listesi"), dtDokuman,
                               {{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                                {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dok. Tipi")},
                                {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dok. Grubu")},
                                {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                                {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                                {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
                                {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
                                {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                                {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")}},
                               &kutuDokuman);
    // Whole-row selection fits a list whose row decides what the neighbouring grid shows.
    izgaraDokuman->setEditable(false);
    izgaraDokuman->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(suz1, &QToolButton::clicked, izgaraDokuman, &kivra::widgets::DataGrid::showFilterDialog);
    auto* kutuYazilim = new QGroupBox(QStringLiteral("Sorumlular,Süreler"), sayfa1);
    auto* ky = new QVBoxLayout(kutuYazilim);
    gezginYazilim = kayitGezgini(kutuYazilim, dtYazilim);
    silmeSorusu(gezginYazilim, kayitlar::silmeSorusu());
    ky->addWidget(gezginYazilim, 0, Qt::AlignHCenter);
    izgaraYazilim = new kivra::widgets::DataGrid(kutuYazilim);
    izgaraYazilim->setDataSet(dtYazilim);
    // The columns come from the shared list, so a field added there appears on both tabs.
    izgaraYazilim->setColumns(saklamaSutunlari(QStringLiteral("Arşiv Açıklama")));
    ky->addWidget(izgaraYazilim);
    auto* bolen1 = new QSplitter(Qt::Horizontal, sayfa1);
    bolen1->addWidget(kutuDokuman);
    bolen1->addWidget(kutuYazilim);
    s1->addWidget(bolen1, 1);
    sayfalar->addTab(sayfa1, QStringLiteral("Yazılım Kaynaklı Kayıtlar"));

    // Second tab.
    auto* sayfa2 = new QWidget(sayfalar);
    auto* s2 = new QVBoxLayout(sayfa2);
    auto* arac2 = new QHBoxLayout;
    yazici2 = yaziciDugmesi(sayfa2, rapor2);
    auto* suz2 = new QToolButton(sayfa2);
    suz2->setText(QStringLiteral("Ara ve Bul"));
    arac2->addWidget(yazici2);
    arac2->addWidget(suz2);
    arac2->addStretch(1);
    s2->addLayout(arac2);
    auto* kutuExtra = new QGroupBox(QStringLiteral("Extra Kayıt Listesi"), sayfa2);
    auto* ke = new QVBoxLayout(kutuExtra);
    // The extra records have a navigator of their own because, unlike the documents of the first
    // tab, they can be added and deleted here.
    gezginExtra = kayitGezgini(kutuExtra, dtExtra);
    silmeSorusu(gezginExtra, kayitlar::silmeSorusu());
    ke->addWidget(gezginExtra, 0, Qt::AlignHCenter);
    izgaraExtra = new kivra::widgets::DataGrid(kutuExtra);
    izgaraExtra->setDataSet(dtExtra);
    izgaraExtra->setColumns({{QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                             {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                             {QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                             {QStringLiteral("DOKUMANTANIMI"), QStringLiteral("Dokuman Tanımı")},
                             {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
                             {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    ke->addWidget(izgaraExtra);
    connect(suz2, &QToolButton::clicked, izgaraExtra, &kivra::widgets::DataGrid::showFilterDialog);
    auto* kutuExtraSaklama = new QGroupBox(QStringLiteral("Sorumlular,Süreler"), sayfa2);
    auto* kes = new QVBoxLayout(kutuExtraSaklama);
    gezginExtraSaklama = kayitGezgini(kutuExtraSaklama, dtExtraSaklama);
    silmeSorusu(gezginExtraSaklama, kayitlar::silmeSorusu());
    kes->addWidget(gezginExtraSaklama, 0, Qt::AlignHCenter);
    izgaraExtraSaklama = new kivra::widgets::DataGrid(kutuExtraSaklama);
    izgaraExtraSaklama->setDataSet(dtExtraSaklama);
    izgaraExtraSaklama->setColumns(saklamaSutunlari(QStringLiteral("Arşive Açıklama")));
    kes->addWidget(izgaraExtraSaklama);
    auto* bolen2 = new QSplitter(Qt::Horizontal, sayfa2);
    bolen2->addWidget(kutuExtra);
    bolen2->addWidget(kutuExtraSaklama);
    s2->addWidget(bolen2, 1);
    sayfalar->addTab(sayfa2, QStringLiteral("Extra Kayıtlar"));

    // Gives both retention grids the same editing rules. The dataset is held in d so that each
    // department button keeps working on the dataset of its own grid after the loop has moved on.
    for (auto* g : {izgaraYazilim, izgaraExtraSaklama}) {
        DataSet* d = g->dataSet();
        g->setEditable(true);
        // These three fields come from the joined tables and not from the retention table, so they
        // are not typed; departmanSec() fills them along with the codes.
        g->setReadOnlyFields(
            {QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("ADI"), QStringLiteral("SOYADI")});
        // The button in the cell calls departmanSec(), whose return value is the department code
        // for that cell. The grid is passed as the parent of the delegate, which ties the
        // delegate's lifetime to it.
        g->setFieldDelegate(QStringLiteral("DEPARTMAN"),
                            new kivra::widgets::EllipsisDelegate(
                                [this, d](const QModelIndex&) { return departmanSec(d); }, g));
        // Both period units use the same fixed list, which keeps free text out of these columns.
        g->setFieldDelegate(QStringLiteral("YERZAMANBIRIMI"), new BirimDelegesi(g));
        g->setFieldDelegate(QStringLiteral("ARSIVZAMANBIRIMI"), new BirimDelegesi(g));
    }
    // The person of a system document's retention row comes from its department only.
    izgaraYazilim->setReadOnlyFields({QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("ADI"),
                                      QStringLiteral("SOYADI"), QStringLiteral("SICILNO")});

    govde()->addWidget(sayfalar, 1);
    resize(1300, 680);
}

// Applies the report rights, then reloads all four datasets, so that each showing starts from the
// stored data.
void TfrmKaliteKayitlari::gosterilirken()
{
    rapor1->yetkileriUygula();
    // The second popup serves another layout code under the same rights.
    const QList<QAction*> a1 = rapor1->actions(), a2 = rapor2->actions();
    // Entries are paired by position, which relies on both menus listing their actions in the same
    // order. The double bound stops at the shorter list: with 5 and 4 actions, four are copied.
    for (int i = 0; i < a1.size() && i < a2.size(); ++i)
        a2[i]->setEnabled(a1[i]->isEnabled());
    // The printer setting of the session switches both buttons as a whole, on top of the rights of
    // the single menu entries.
    const bool yazici = Dmo->Oturum.YaziciAktif != 0;
    yazici1->setEnabled(yazici);
    yazici2->setEnabled(yazici);
    // All four are closed before any is opened, so that no detail reloads against a parent left
    // over from the previous showing.
    for (DataSet* d : {dtDokuman, dtYazilim, dtExtra, dtExtraSaklama})
        d->close();
    // Each list opens before its retention rows, because the detail query needs the ID of the
    // parent's current row.
    for (DataSet* d : {dtDokuman, dtYazilim, dtExtra, dtExtraSaklama})
        d->open();
}

void TfrmKaliteKayitlari::kapanirken()
{
    // The reverse of the opening order: details close before their lists. Pending edits are
    // cancelled, so whatever is to be kept must have been saved by degisiklikleriKaydet()
    // beforehand.
    for (DataSet* d : {dtExtraSaklama, dtExtra, dtYazilim, dtDokuman}) {
        if (d->isEditing()) d->cancel();
        d->close();
    }
}

// Posts whatever is still being edited and reports false at the first failure, leaving later
// datasets untouched. dtExtra comes before dtExtraSaklama because a retention row refers to the ID
// of its extra record. dtDokuman is absent, being read-only.
bool TfrmKaliteKayitlari::degisiklikleriKaydet()
{
    for (DataSet* d : {dtExtra, dtYazilim, dtExtraSaklama})
        if (d->isEditing() && !d->post()) return false;
    return true;
}

// Lets the user choose a department for the current retention row and returns the text for the
// cell. With the dataset closed, or with neither a current row nor an edit in progress, it returns
// an empty text without opening the selection.
QString TfrmKaliteKayitlari::departmanSec(DataSet* saklama)
{
    if (!saklama->isOpen() || (saklama->currentRow() < 0 && !saklama->isEditing())) return {};
    const kayitlar::SecilenDepartman s = kayitlar::departmanSec();
    // A cancelled choice or a refused edit returns the code already in the row, so the cell keeps
    // its value.
    if (!s.secildi || !saklama->edit()) return saklama->text(QStringLiteral("DEPARTMAN"));
    // Code and person number are stored in the row. The description and the two names belong to
    // the joined tables, but are set too, so the grid shows them at once and not just after the
    // next read. The person is the one delivered with the chosen department, which on the first
    // tab is the one way to fill SICILNO.
    saklama->setValue(QStringLiteral("DEPARTMAN"), s.kodu);
    saklama->setValue(QStringLiteral("DEPARTMANTANIMI"), s.tanimi);
    saklama->setValue(QStringLiteral("SICILNO"), s.sicilNo);
    saklama->setValue(QStringLiteral("ADI"), s.adi);
    saklama->setValue(QStringLiteral("SOYADI"), s.soyadi);
    return s.kodu;
}
