/*
 * Edits the numbering definitions in a grid and shows, for each row, a sample of the next number.
 * Two datasets are involved: dataSet_ holds the rows being edited, while the shared Dmo->Otomat
 * supplies the committed definitions for the ORNEK column. Posting, deleting or reloading in
 * dataSet_ refreshes Otomat and repaints the grid, which keeps the samples in step. Both datasets
 * are opened when the window is shown and closed when it closes. A navigator above the grid gets
 * extra actions for page moves, a bookmark and the search.
 */
#include "TfrmOtomatik.h"
#include "Dmo.h"
#include "rules/OtomatikNumara.h"
#include "shell/RaporMenusu.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using kivra::db::DataSet;

TfrmOtomatik::TfrmOtomatik(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmOtomatik"));
    setWindowTitle(QStringLiteral("Otomatik Rapor No"));
    resize(1260, 560);
    araCubugu();

    dataSet_ = new DataSet(this);
    dataSet_->setSelectSql(QStringLiteral("SELECT * FROM OTOMATIKSAYILANDIRMA ORDER BY FILEID"));
    dataSet_->setUpdateTable(QStringLiteral("OTOMATIKSAYILANDIRMA"));
    dataSet_->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_OTOMATIKSAYILANDIRMA_ID"));
    yaziciEkle({dataSet_});
    // A new series starts with its six flags at 0 instead of null; they are the same six fields
    // shown as check boxes below.
    connect(dataSet_, &DataSet::newRecord, this, [this] {
        for (const char* f : {"YIL", "GUN", "AY", "PREI", "PREII", "TERS"})
            dataSet_->setValue(QLatin1String(f), 0);
    });

    auto* group = new QGroupBox(QStringLiteral("Otomatik Raporlam İşlemi"), this);
    auto* groupLayout = new QVBoxLayout(group);

    using kivra::widgets::DataNavigator;
    auto* navigator = new DataNavigator(group);
    navigator->setDataSet(dataSet_);
    navigator->setDeleteConfirmation([] {
        // "No" is the default button, so a stray Enter does not delete the record.
        return Dmo->ui().question(QStringLiteral("Kayıt Silinsin mi?"), QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) == QMessageBox::Yes;
    });
    // Page moves stand beside the record moves; the marks and the search show their captions.
    auto ekle = [&](QAction* once, QStyle::StandardPixmap icon, const QString& text, auto handler) {
        auto* a = new QAction(style()->standardIcon(icon), text, navigator);
        a->setToolTip(text);
        connect(a, &QAction::triggered, this, handler);
        // The action goes in front of "once"; with a null "once", as the captioned actions pass,
        // it is added at the end.
        navigator->insertAction(once, a);
        // Actions collected here are the ones durumlariGuncelle() enables and disables; one added
        // to the navigator by another way would be missed.
        gezinme_ << a;
        return a;
    };
    ekle(navigator->action(DataNavigator::Prior), QStyle::SP_ArrowLeft, QStringLiteral("Önceki Sayfa"),
         [this] { sayfaKaydir(-1); });
    ekle(navigator->action(DataNavigator::Last), QStyle::SP_ArrowRight, QStringLiteral("Sonraki Sayfa"),
         [this] { sayfaKaydir(1); });
    navigator->addSeparator();
    const auto yazili = [&](QStyle::StandardPixmap icon, const QString& text, auto handler) {
        QAction* a = ekle(nullptr, icon, text, handler);
        // The tool button exists only once the action is in the toolbar, so the style is set after
        // ekle() has returned.
        if (auto* b = qobject_cast<QToolButton*>(navigator->widgetForAction(a)))
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    };
    // The bookmark keeps the FILEID and not a row number, so it still points to the same series
    // after rows are added, removed or read again. Marking a row with a null FILEID leaves nothing
    // to go to.
    yazili(QStyle::SP_DialogSaveButton, QStringLiteral("İşaretle"),
           [this] { isaret_ = dataSet_->value(QStringLiteral("FILEID")); });
    yazili(QStyle::SP_DialogOpenButton, QStringLiteral("İşarete Git"), [this] {
        if (!isaret_.isNull()) dataSet_->locate(QStringLiteral("FILEID"), isaret_);
    });
    yazili(QStyle::SP_FileDialogContentsView, QStringLiteral("Ara ve Bul"),
           [this] { grid_->showFilterDialog(); });
    groupLayout->addWidget(navigator);

    grid_ = new kivra::widgets::DataGrid(group);
    grid_->setObjectName(QStringLiteral("grdOtomatik"));
    grid_->setDataSet(dataSet_);
    auto* model = grid_->dataModel();
    model->setCheckFields({QStringLiteral("TERS"), QStringLiteral("PREI"), QStringLiteral("PREII"),
                           QStringLiteral("YIL"), QStringLiteral("AY"), QStringLiteral("GUN")});
    // The number the next record of the series would get today, as OtomatikNo builds it: from the
    // committed definition, not from the row being typed.
    model->setCalculatedField(QStringLiteral("ORNEK"), [this](int row) -> QVariant {
        // The FILEID comes from the row on screen, but the definition is looked up in Otomat by
        // that value. A null FILEID, a closed Otomat or a series not found there gives an empty
        // cell, as for a new row not yet posted.
        const QVariant fileId = dataSet_->value(row, dataSet_->fieldIndex(QStringLiteral("FILEID")));
        kivra::db::DataSet* otomat = Dmo->Otomat;
        if (fileId.isNull() || !otomat->isOpen()) return {};
        const int sutun = otomat->fieldIndex(QStringLiteral("FILEID"));
        for (int r = 0; r < otomat->rowCount(); ++r)
            if (otomat->value(r, sutun) == fileId) {
                const OtomatikTanim t = OtomatikTanim::oku(*otomat, r);
                // With SONNO at 41 the sample is formatted for 42. Nothing is written, so showing
                // it uses up no number.
                return t.bicimle(t.SONNO + 1, QDate::currentDate());
            }
        return {};
    });
    grid_->setColumns({{QStringLiteral("TERS"), QStringLiteral("Ters")},
                       {QStringLiteral("BOYUT"), QStringLiteral("Boyut")},
                       {QStringLiteral("PREFIXI"), QStringLiteral("Prefix I")},
                       {QStringLiteral("PREFIXII"), QStringLiteral("Prefix II")},
                       {QStringLiteral("BOYUTAYRAC"), QStringLiteral("Boyut Ayrac")},
                       {QStringLiteral("PREFIXIAYRAC"), QStringLiteral("Prefix I Ayraç")},
                       {QStringLiteral("PREFIXIIAYRAC"), QStringLiteral("Prefix II Ayraç")},
                       {QStringLiteral("YILAYRAC"), QStringLiteral("Yıl Ayraç")},
                       {QStringLiteral("AYAYRAC"), QStringLiteral("Ay Ayrac")},
                       {QStringLiteral("GUNAYRAC"), QStringLiteral("Gün Ayrac")},
                       {QStringLiteral("FILEID"), QStringLiteral("FileID")},
                       {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                       {QStringLiteral("PREI"), QStringLiteral("PreI")},
                       {QStringLiteral("PREII"), QStringLiteral("PreII")},
                       {QStringLiteral("YIL"), QStringLiteral("Yıl")},
                       {QStringLiteral("AY"), QStringLiteral("Ay")},
                       {QStringLiteral("GUN"), QStringLiteral("Gün")},
                       {QStringLiteral("ORNEK"), QStringLiteral("Örnek")},
                       {QStringLiteral("SONNO"), QStringLiteral("Son No")}});
    grid_->setEditable(true);
    // Narrow columns for flags and one-character separators, with captions on two lines.
    auto* header = grid_->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    // Room for two caption lines plus 8 pixels: a line spacing of 16 gives 2 * 16 + 8 = 40.
    header->setFixedHeight(2 * fontMetrics().lineSpacing() + 8);
    sutunGenislikleri();
    // The grid fits its columns to their contents whenever it is filled; these stay narrow.
    connect(model, &QAbstractItemModel::modelReset, this, &TfrmOtomatik::sutunGenislikleri);
    groupLayout->addWidget(grid_);
    govde()->addWidget(group);

    // What was committed (here or by another workstation) is read again for the examples.
    const auto tanimlariOku = [this] {
        if (!Dmo->Otomat->isOpen()) return;
        Dmo->Otomat->refresh();
        // The grid is bound to dataSet_, not to Otomat, so new samples appear only after a repaint
        // is asked for.
        grid_->viewport()->update();
    };
    connect(dataSet_, &DataSet::posted, this, tanimlariOku);
    connect(dataSet_, &DataSet::rowsReset, this, tanimlariOku);
    connect(dataSet_, &DataSet::rowRemoved, this, tanimlariOku);
    connect(dataSet_, &DataSet::stateChanged, this, &TfrmOtomatik::durumlariGuncelle);
    connect(dataSet_, &DataSet::rowsReset, this, &TfrmOtomatik::durumlariGuncelle);
    // Sets the initial state: dataSet_ is still closed here, so the added actions start disabled.
    durumlariGuncelle();
}

void TfrmOtomatik::gosterilirken()
{
    // Otomat is opened first, so the definitions are there when the grid fills and asks for its
    // samples.
    Dmo->Otomat->open();
    dataSet_->open();
    durumlariGuncelle();
}

void TfrmOtomatik::kapanirken()
{
    // Otomat belongs to Dmo, not to this window; once it is closed, the ORNEK lookup returns empty
    // values.
    Dmo->Otomat->close();
    dataSet_->close();
}

void TfrmOtomatik::sutunGenislikleri()
{
    // Widths are tied to field names and resolved through columnOf(), so the columns can be
    // reordered without touching this table. A column added to the grid needs its own entry here
    // to get a fixed width.
    static const QList<QPair<const char*, int>> genislikler = {
        {"TERS", 44},         {"BOYUT", 46},         {"PREFIXI", 60},  {"PREFIXII", 60}, {"BOYUTAYRAC", 52},
        {"PREFIXIAYRAC", 52}, {"PREFIXIIAYRAC", 52}, {"YILAYRAC", 52}, {"AYAYRAC", 52},  {"GUNAYRAC", 52},
        {"FILEID", 50},       {"ACIKLAMA", 180},     {"PREI", 44},     {"PREII", 44},    {"YIL", 44},
        {"AY", 44},           {"GUN", 44},           {"ORNEK", 165},   {"SONNO", 60}};
    for (const auto& [alan, genislik] : genislikler)
        grid_->setColumnWidth(grid_->dataModel()->columnOf(QLatin1String(alan)), genislik);
}

void TfrmOtomatik::sayfaKaydir(int yon)
{
    // Rows per page from the visible height: 480 pixels with 30-pixel rows give 16. The inner qMax
    // prevents a division by zero, and the outer one makes a very low grid still move by one row.
    const int sayfa =
        qMax(1, grid_->viewport()->height() / qMax(1, grid_->verticalHeader()->defaultSectionSize()));
    // The target stops at the ends: with 40 rows and a page of 16, going forward from row 35 gives
    // 51, cut to 39, and going back from row 5 gives -11, raised to 0.
    const int hedef = qBound(0, dataSet_->currentRow() + yon * sayfa, dataSet_->rowCount() - 1);
    dataSet_->setCurrentRow(hedef);
}

void TfrmOtomatik::durumlariGuncelle()
{
    const bool acik = dataSet_->isOpen();
    for (QAction* a : std::as_const(gezinme_))
        a->setEnabled(acik);
}
