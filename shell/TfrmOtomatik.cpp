#include "TfrmOtomatik.h"
#include "Dmo.h"
#include "rules/OtomatikNumara.h"
#include "shell/RaporMenusu.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"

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
    connect(dataSet_, &DataSet::newRecord, this, [this] {
        for (const char* f : {"YIL", "GUN", "AY", "PREI", "PREII", "TERS"})
            dataSet_->setValue(QLatin1String(f), 0);
    });

    auto* group = new QGroupBox(QStringLiteral("Otomatik Raporlam İşlemi"), this);
    auto* groupLayout = new QVBoxLayout(group);

    auto* navigator = new QToolBar(group);
    navigator->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Moving buttons show their icon, the others their caption as well.
    auto gez = [&](QStyle::StandardPixmap icon, const QString& text, auto handler) {
        QAction* a = navigator->addAction(style()->standardIcon(icon), text);
        a->setToolTip(text);
        connect(a, &QAction::triggered, this, handler);
        gezinme_ << a;
        if (gezinme_.size() <= 6)
            if (auto* b = qobject_cast<QToolButton*>(navigator->widgetForAction(a)))
                b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return a;
    };
    gez(QStyle::SP_MediaSkipBackward, QStringLiteral("İlk"), [this] { dataSet_->first(); });
    gez(QStyle::SP_MediaSeekBackward, QStringLiteral("Önceki Sayfa"), [this] { sayfaKaydir(-1); });
    gez(QStyle::SP_ArrowLeft, QStringLiteral("Önceki"), [this] { dataSet_->prior(); });
    gez(QStyle::SP_ArrowRight, QStringLiteral("Sonraki"), [this] { dataSet_->next(); });
    gez(QStyle::SP_MediaSeekForward, QStringLiteral("Sonraki Sayfa"), [this] { sayfaKaydir(1); });
    gez(QStyle::SP_MediaSkipForward, QStringLiteral("Son"), [this] { dataSet_->last(); });
    navigator->addSeparator();
    ekle_ = gez(QStyle::SP_FileIcon, QStringLiteral("Ekle"), [this] {
        if (dataSet_->append()) grid_->setFocus();
    });
    sil_ = gez(QStyle::SP_TrashIcon, QStringLiteral("Sil"), [this] {
        if (Dmo->ui().question(QStringLiteral("Kayıt Silinsin mi?"), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes)
            kivra::db::removeAlone(dataSet_);
    });
    duzelt_ = gez(QStyle::SP_FileDialogDetailedView, QStringLiteral("Düzelt"), [this] { dataSet_->edit(); });
    kaydet_ = gez(QStyle::SP_DialogApplyButton, QStringLiteral("Kaydet"),
                  [this] { kivra::db::postAlone(dataSet_); });
    iptal_ = gez(QStyle::SP_DialogCancelButton, QStringLiteral("İptal"), [this] { dataSet_->cancel(); });
    gez(QStyle::SP_BrowserReload, QStringLiteral("Yenile"), [this] {
        if (!dataSet_->isEditing() || kivra::db::postAlone(dataSet_)) dataSet_->refresh();
    });
    gez(QStyle::SP_DialogSaveButton, QStringLiteral("İşaretle"),
        [this] { isaret_ = dataSet_->value(QStringLiteral("FILEID")); });
    gez(QStyle::SP_DialogOpenButton, QStringLiteral("İşarete Git"), [this] {
        if (!isaret_.isNull()) dataSet_->locate(QStringLiteral("FILEID"), isaret_);
    });
    gez(QStyle::SP_FileDialogContentsView, QStringLiteral("Ara ve Bul"),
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
        const QVariant fileId = dataSet_->value(row, dataSet_->fieldIndex(QStringLiteral("FILEID")));
        kivra::db::DataSet* otomat = Dmo->Otomat;
        if (fileId.isNull() || !otomat->isOpen()) return {};
        const int sutun = otomat->fieldIndex(QStringLiteral("FILEID"));
        for (int r = 0; r < otomat->rowCount(); ++r)
            if (otomat->value(r, sutun) == fileId) {
                const OtomatikTanim t = OtomatikTanim::oku(*otomat, r);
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
        grid_->viewport()->update();
    };
    connect(dataSet_, &DataSet::posted, this, tanimlariOku);
    connect(dataSet_, &DataSet::rowsReset, this, tanimlariOku);
    connect(dataSet_, &DataSet::rowRemoved, this, tanimlariOku);
    connect(dataSet_, &DataSet::stateChanged, this, &TfrmOtomatik::durumlariGuncelle);
    connect(dataSet_, &DataSet::rowsReset, this, &TfrmOtomatik::durumlariGuncelle);
    durumlariGuncelle();
}

void TfrmOtomatik::gosterilirken()
{
    Dmo->Otomat->open();
    dataSet_->open();
    durumlariGuncelle();
}

void TfrmOtomatik::kapanirken()
{
    Dmo->Otomat->close();
    dataSet_->close();
}

void TfrmOtomatik::sutunGenislikleri()
{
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
    const int sayfa =
        qMax(1, grid_->viewport()->height() / qMax(1, grid_->verticalHeader()->defaultSectionSize()));
    const int hedef = qBound(0, dataSet_->currentRow() + yon * sayfa, dataSet_->rowCount() - 1);
    dataSet_->setCurrentRow(hedef);
}

void TfrmOtomatik::durumlariGuncelle()
{
    const bool acik = dataSet_->isOpen();
    const bool duzenleniyor = dataSet_->isEditing();
    for (QAction* a : gezinme_)
        a->setEnabled(acik);
    ekle_->setEnabled(acik && !duzenleniyor);
    sil_->setEnabled(acik && !duzenleniyor && !dataSet_->isEmpty());
    duzelt_->setEnabled(acik && !duzenleniyor && !dataSet_->isEmpty());
    kaydet_->setEnabled(duzenleniyor);
    iptal_->setEnabled(duzenleniyor);
}
