/*
 * Keeps the yearly goals of the organisation's processes: the left grid chooses a process, the
 * right one edits its goals for the year in the spin box. dtHedefler follows dtSurecler through
 * SURECID and is narrowed by the YIL parameter, which must be set before it is opened and again
 * when the year changes. A new goal takes its process and year from these two choices. Its code
 * comes from TfrmHedefTanimlari, opened as a picker from the grid cell.
 */
#include "TfrmHedefTespiti.h"
#include "TfrmHedefTanimlari.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
using kivra::widgets::DataNavigator;

namespace
{
// Shared by the list and the refresh query, which add their own WHERE, so a reread row has the
// same columns as the list. HEDEFTANIMI belongs to the joined table, and the LEFT JOIN keeps goals
// whose code has no definition.
const QString kHedefler = QStringLiteral(
    "SELECT H.ID, H.SURECID, H.HEDEFGRUPKODU, D.HEDEFTANIMI, H.YIL, H.HEDEF, H.ACIKLAMA, H.HEDEFBIRIMI, "
    "H.AYLIKTAKIP, H.GIRDILER, H.CIKTILAR, H.FAALYETLER FROM HEDEFYILLIK H "
    "LEFT JOIN SURECHEDEFTANIMLARI D ON D.HEDEFKODU = H.HEDEFGRUPKODU");

// "Toplama" or "Ortalama" from a drop-down.
class TakipDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(parent);
        // The box is not editable, so the grid can store only these two words.
        c->addItems({QStringLiteral("Toplama"), QStringLiteral("Ortalama")});
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        // Surrounding blanks are cut before the search. An empty or unknown value gives -1, which
        // max turns into 0: "Ortalama " selects entry 1, an empty cell selects "Toplama".
        c->setCurrentIndex(std::max(0, c->findText(index.data(Qt::EditRole).toString().trimmed())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }
};
} // namespace

TfrmHedefTespiti::TfrmHedefTespiti(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmHedefTespiti"));
    setWindowTitle(QStringLiteral("*Hedef Tespiti"));

    dtSurecler = new DataSet(this);
    dtSurecler->setSelectSql(
        QStringLiteral("SELECT O.ID, O.NAME, O.SICILNO, P.ADI, P.SOYADI FROM ORGANIGRAM O "
                       "LEFT JOIN PERSONEL P ON P.SICILNO = O.SICILNO ORDER BY O.ID"));
    TDmo::SaltOkunur(dtSurecler);

    dtHedefler = new DataSet(this);
    dtHedefler->setSelectSql(kHedefler +
                             QStringLiteral(" WHERE H.SURECID = :SURECID AND H.YIL = :YIL ORDER BY H.ID"));
    // Rereads by ID alone, so the row is found whatever process and year are chosen.
    dtHedefler->setRefreshSql(kHedefler + QStringLiteral(" WHERE H.ID = :ID"));
    dtHedefler->setUpdateTable(QStringLiteral("HEDEFYILLIK"), {QStringLiteral("ID")});
    dtHedefler->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_HEDEFYILLIK_ID"));
    dtHedefler->setMaster(dtSurecler, {{QStringLiteral("SURECID"), QStringLiteral("ID")}});
    // SURECID has no column in the grid and YIL is read-only there, so both must be filled here;
    // otherwise a new goal would not meet the list's own WHERE and would be gone at the next
    // reading. yil_ is created further down, which is fine because the handler runs only when a
    // record is added.
    connect(dtHedefler, &DataSet::newRecord, this, [this] {
        dtHedefler->setValue(QStringLiteral("SURECID"), dtSurecler->value(QStringLiteral("ID")));
        dtHedefler->setValue(QStringLiteral("YIL"), yil_->value());
        dtHedefler->setValue(QStringLiteral("AYLIKTAKIP"), QStringLiteral("Toplama"));
    });

    raporMenusu = yaziciEkle({dtSurecler, dtHedefler});

    auto* bolucu = new QSplitter(Qt::Horizontal, this);
    auto* sol = new QGroupBox(QStringLiteral("Süreçler"), bolucu);
    auto* solDuzen = new QVBoxLayout(sol);
    gridSurecler_ = new DataGrid(sol);
    gridSurecler_->setDataSet(dtSurecler);
    gridSurecler_->setColumns({{QStringLiteral("NAME"), QStringLiteral("Departman")},
                               {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                               {QStringLiteral("ADI"), QStringLiteral("Adı")},
                               {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    gridSurecler_->setEditable(false);
    gridSurecler_->setSelectionBehavior(QAbstractItemView::SelectRows);
    solDuzen->addWidget(gridSurecler_);
    araVeBulEkle(gridSurecler_);

    auto* sag = new QGroupBox(QStringLiteral("Süreç"), bolucu);
    auto* sagDuzen = new QVBoxLayout(sag);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("İlgili Yıl"), sag));
    yil_ = new QSpinBox(sag);
    // A spin box ends at 99 by default, so without this range a year such as 2025 could not be
    // set.
    yil_->setRange(1900, 2999);
    bar->addWidget(yil_);
    navHedefler_ = KivraForm::kayitGezgini(sag, dtHedefler);
    bar->addWidget(navHedefler_, 1);
    auto* excel = new QToolButton(sag);
    excel->setText(QStringLiteral("Excel"));
    excel->setToolTip(QStringLiteral("Listeyi Excel'e Aktar"));
    excel->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    excel->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addWidget(excel);
    gridHedefler_ = new DataGrid(sag);
    gridHedefler_->setDataSet(dtHedefler);
    gridHedefler_->setColumns({{QStringLiteral("HEDEFGRUPKODU"), QStringLiteral("Hedef Kodu")},
                               {QStringLiteral("HEDEFTANIMI"), QStringLiteral("Hedef Tanımı")},
                               {QStringLiteral("YIL"), QStringLiteral("Yıl")},
                               {QStringLiteral("HEDEF"), QStringLiteral("Hedef")},
                               {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                               {QStringLiteral("HEDEFBIRIMI"), QStringLiteral("Hedef Birimi")},
                               {QStringLiteral("AYLIKTAKIP"), QStringLiteral("Aylık Takip")},
                               {QStringLiteral("GIRDILER"), QStringLiteral("Girdiler")},
                               {QStringLiteral("CIKTILAR"), QStringLiteral("Çıktılar")},
                               {QStringLiteral("FAALYETLER"), QStringLiteral("Faaliyetler")}});
    // The band spans the ten columns above; the number has to follow when a column is added or
    // removed.
    gridHedefler_->setBands({{QStringLiteral("Hedefler"), 10}});
    // The name follows from the code and the year from the spin box, so neither is typed.
    gridHedefler_->setReadOnlyFields({QStringLiteral("HEDEFTANIMI"), QStringLiteral("YIL")});
    gridHedefler_->setFieldDelegate(
        QStringLiteral("HEDEFGRUPKODU"),
        new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return hedefKoduSec(); },
                                             gridHedefler_));
    gridHedefler_->setFieldDelegate(QStringLiteral("AYLIKTAKIP"), new TakipDelegate(gridHedefler_));
    connect(excel, &QToolButton::clicked, gridHedefler_, &DataGrid::exportExcelWithDialog);
    sagDuzen->addLayout(bar);
    sagDuzen->addWidget(gridHedefler_);
    bolucu->setStretchFactor(0, 2);
    bolucu->setStretchFactor(1, 5);
    govde()->addWidget(bolucu, 1);

    // Connected last: setRange has already moved the value from 0 to 1900, and that change must
    // not start a reload during construction.
    connect(yil_, &QSpinBox::valueChanged, this, &TfrmHedefTespiti::yilDegisti);
    resize(1200, 640);
}

void TfrmHedefTespiti::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    {
        // Each showing starts at the current year. The signal is held back because the parameter
        // is set just below and the sets are opened after it.
        const QSignalBlocker b(yil_);
        yil_->setValue(QDate::currentDate().year());
    }
    dtHedefler->setParam(QStringLiteral("YIL"), yil_->value());
    // The processes come first, since the goals take SURECID from the current process.
    dtSurecler->open();
    dtHedefler->open();
}

void TfrmHedefTespiti::kapanirken()
{
    dtHedefler->close();
    dtSurecler->close();
}

// A goal still being typed is posted under its old year before the list moves on. The parameter
// changes only after that succeeds, so on failure it still holds the year to return to: going from
// 2024 to 2025 with a refused row puts 2024 back, without a second call of this method.
void TfrmHedefTespiti::yilDegisti()
{
    if (dtHedefler->isEditing() && !kivra::db::postAlone(dtHedefler)) {
        // The typed row stays: so does the year it belongs to.
        const QSignalBlocker b(yil_);
        yil_->setValue(dtHedefler->param(QStringLiteral("YIL")).toInt());
        return;
    }
    dtHedefler->setParam(QStringLiteral("YIL"), yil_->value());
    // A closed set only keeps the new parameter for its next opening.
    if (dtHedefler->isOpen()) dtHedefler->open();
}

// Returns the chosen code to the cell's button, or an empty string when there is no row, the set
// is read-only, nothing was picked or the row may not be edited.
QString TfrmHedefTespiti::hedefKoduSec()
{
    if (dtHedefler->currentRow() < 0 || dtHedefler->isReadOnly()) return {};
    auto* tanimlar = Dmo->form<TfrmHedefTanimlari>();
    // Must be set before opening, because the picker reads GirisModu while it is being shown.
    tanimlar->GirisModu = TfrmHedefTanimlari::Secici;
    yetkiyleAc(tanimlar);
    if (tanimlar->SecimOK != 1) return {};
    // Edit state is entered only after a choice, so leaving the picker without one does not touch
    // the goal.
    if (!dtHedefler->isEditing() && !dtHedefler->edit()) return {};
    dtHedefler->setValue(QStringLiteral("HEDEFGRUPKODU"), tanimlar->HedefKodu);
    // The name comes from the join, so it is filled in here to match the new code at once rather
    // than after a reread.
    dtHedefler->setValue(QStringLiteral("HEDEFTANIMI"), Dmo->HedefTanimi(tanimlar->HedefKodu));
    return tanimlar->HedefKodu;
}
