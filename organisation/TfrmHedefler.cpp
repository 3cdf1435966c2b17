/*
 * Lists one year's goals across the units and works out, for each goal, an achievement figure over
 * a range of months. dtHedefler delivers the goal rows with their twelve month values, and
 * mevcutDurum computes the figure from them when the grid asks, so it is not stored. The figure
 * rests on aralik_, the last accepted range, and not on the month boxes, which may briefly hold
 * something else. gosterilirken therefore sets the range and the year before it opens the dataset.
 * A double click hands the same dataset to the month editor.
 */
#include "TfrmHedefler.h"
#include "TfrmHedefAylar.h"

#include "platform/widgets/BandedHeader.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"
#include "shell/YetkiServisi.h"

#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
// The month columns are named "1" .. "12"; the dataset reads them as M1 .. M12.
QString aySutunlari()
{
    // Both places of the pattern take the month, so 3 gives H."3" AS M3. The quotes are needed
    // because a bare 3 would be read as a number, not as a column name.
    QStringList s;
    for (int ay = 1; ay <= 12; ++ay)
        s << QStringLiteral("H.\"%1\" AS M%1").arg(ay);
    return s.join(QStringLiteral(", "));
}

// Builds the SET list with entries such as "3" = :M3, so the parameter names must stay in step
// with the aliases made by aySutunlari.
QString ayGuncelle()
{
    QStringList s;
    for (int ay = 1; ay <= 12; ++ay)
        s << QStringLiteral("\"%1\" = :M%1").arg(ay);
    return QStringLiteral("UPDATE HEDEFYILLIK SET %1 WHERE ID = :OLD_ID").arg(s.join(QStringLiteral(", ")));
}
} // namespace

TfrmHedefler::TfrmHedefler(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmHedefler"));
    setWindowTitle(QStringLiteral("Hedefler"));

    // Shared by the year list and the single-row refresh so that both deliver the same columns.
    // The left joins keep a goal in the list even when its unit or its definition is not found.
    const QString secim =
        QStringLiteral(
            "SELECT H.ID, H.SURECID, O.NAME AS DEPARTMAN, H.HEDEFGRUPKODU, D.HEDEFTANIMI, "
            "H.HEDEFBIRIMI, H.HEDEF, H.ACIKLAMA, H.AYLIKTAKIP, H.GIRDILER, H.CIKTILAR, H.FAALYETLER, "
            "%1, H.YIL FROM HEDEFYILLIK H LEFT JOIN ORGANIGRAM O ON O.ID = H.SURECID "
            "LEFT JOIN SURECHEDEFTANIMLARI D ON D.HEDEFKODU = H.HEDEFGRUPKODU")
            .arg(aySutunlari());
    dtHedefler = new DataSet(this);
    dtHedefler->setSelectSql(secim + QStringLiteral(" WHERE H.YIL = :YIL ORDER BY H.SURECID, H.ID"));
    dtHedefler->setRefreshSql(secim + QStringLiteral(" WHERE H.ID = :ID"));
    // The overview writes nothing but the month values, through the month editor.
    dtHedefler->setUpdateSql(ayGuncelle());

    raporMenusu = yaziciEkle({dtHedefler}, false);

    auto* bar = new QHBoxLayout;
    auto kutu = [&](const QString& etiket, int alt, int ust) {
        bar->addWidget(new QLabel(etiket, this));
        auto* s = new QSpinBox(this);
        s->setRange(alt, ust);
        bar->addWidget(s);
        return s;
    };
    yil_ = kutu(QStringLiteral("Yıl:"), 1900, 2999);
    ilkAy_ = kutu(QStringLiteral("İlk Ay:"), 1, 12);
    sonAy_ = kutu(QStringLiteral("Son Ay:"), 1, 12);
    auto* hesapla = new QPushButton(QStringLiteral("Aylara Göre Yıllık Hedefi Hesapla"), this);
    hesapla->setObjectName(QStringLiteral("btnHesapla"));
    bar->addWidget(hesapla);
    bar->addStretch(1);
    govde()->addLayout(bar);

    grid_ = new DataGrid(this);
    auto* baslik = new kivra::widgets::BandedHeader(grid_);
    grid_->setHorizontalHeader(baslik);
    grid_->setDataSet(dtHedefler);
    // The query has no MEVCUTDURUM column; the grid gets its value from this callback, row by row.
    grid_->dataModel()->setCalculatedField(QStringLiteral("MEVCUTDURUM"),
                                           [this](int row) { return mevcutDurum(row); });
    QList<QPair<QString, QString>> sutunlar{{QStringLiteral("DEPARTMAN"), QStringLiteral("Tanımı")},
                                            {QStringLiteral("HEDEFGRUPKODU"), QStringLiteral("Kodu")},
                                            {QStringLiteral("HEDEFTANIMI"), QStringLiteral("Tanım")},
                                            {QStringLiteral("MEVCUTDURUM"), QStringLiteral("Mevcut Durum")},
                                            {QStringLiteral("HEDEFBIRIMI"), QStringLiteral("Hedef Birimi")},
                                            {QStringLiteral("HEDEF"), QStringLiteral("Hedef")},
                                            {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                                            {QStringLiteral("AYLIKTAKIP"), QStringLiteral("Aylık Takip")},
                                            {QStringLiteral("GIRDILER"), QStringLiteral("Girdiler")},
                                            {QStringLiteral("CIKTILAR"), QStringLiteral("Çıktılar")},
                                            {QStringLiteral("FAALYETLER"), QStringLiteral("Faaliyetler")},
                                            {QStringLiteral("YIL"), QStringLiteral("Yıl")}};
    for (int ay = 1; ay <= 12; ++ay)
        sutunlar.append({QStringLiteral("M%1").arg(ay), QString::number(ay)});
    grid_->setColumns(sutunlar);
    grid_->setEditable(false);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Bands are set by column position. The twelve fixed columns take 0 to 11, with YIL at 11, and
    // month n sits at 11 + n, so the months run from 12 to 23. A column added or moved above needs
    // these ranges adjusted.
    baslik->setBands({{QStringLiteral("Departman"), 0, 0},
                      {QStringLiteral("Hedefler"), 1, 10},
                      {QStringLiteral("Sonuçlar"), 11, 11},
                      {QStringLiteral("Aylar"), 12, 23}});
    govde()->addWidget(grid_, 1);
    araVeBulEkle(grid_);
    auto* excel = dugmeEkle(QStringLiteral("Excel"), style()->standardIcon(QStyle::SP_DialogSaveButton));
    excel->setToolTip(QStringLiteral("Listeyi Excel'e Aktar"));
    connect(excel, &QAction::triggered, grid_, &DataGrid::exportExcelWithDialog);

    // The signals are connected after the ranges are set: setRange lifts a new spin box from 0 to
    // its minimum, which would already call the handlers.
    connect(hesapla, &QPushButton::clicked, this, &TfrmHedefler::ApplyGoalMonthRange);
    connect(ilkAy_, &QSpinBox::valueChanged, this, [this] {
        if (!aralikKuruluyor_) ApplyGoalMonthRange();
    });
    connect(sonAy_, &QSpinBox::valueChanged, this, [this] {
        if (!aralikKuruluyor_) ApplyGoalMonthRange();
    });
    connect(yil_, &QSpinBox::valueChanged, this, &TfrmHedefler::yilDegisti);
    connect(grid_, &DataGrid::rowActivated, this, [this](int row) {
        if (row >= 0 && dtHedefler->setCurrentRow(row)) aylariAc();
    });
    resize(1280, 640);
}

void TfrmHedefler::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    const QDate gun = bugun();
    aralik_ = hedef::varsayilanAralik(gun);
    // The two month boxes are set one after the other, so their pair can be invalid in between.
    // With 1 and 3 in the boxes and a new range of 5 to 8, the first step gives 5 and 3, and
    // without the flag the user would get the error message.
    aralikKuruluyor_ = true;
    {
        // Blocked so that yilDegisti does not run here; the year reaches the query through
        // setParam below, before the open.
        const QSignalBlocker b(yil_);
        yil_->setValue(gun.year());
    }
    ilkAy_->setValue(aralik_.ilk);
    sonAy_->setValue(aralik_.son);
    aralikKuruluyor_ = false;
    dtHedefler->setParam(QStringLiteral("YIL"), yil_->value());
    dtHedefler->open();
}

void TfrmHedefler::kapanirken()
{
    dtHedefler->close();
}

// While the dataset is closed only the parameter is stored, and the next open uses it.
void TfrmHedefler::yilDegisti()
{
    dtHedefler->setParam(QStringLiteral("YIL"), yil_->value());
    if (dtHedefler->isOpen()) dtHedefler->open();
}

QVariant TfrmHedefler::mevcutDurum(int row) const
{
    if (row < 0 || row >= dtHedefler->rowCount()) return {};
    // The array counts from 0, so month 1 goes to index 0 and month 12 to index 11.
    hedef::Aylar aylar;
    for (int ay = 1; ay <= 12; ++ay)
        aylar[size_t(ay - 1)] = dtHedefler->value(row, dtHedefler->fieldIndex(QStringLiteral("M%1").arg(ay)));
    const int tur = hedef::takipTuru(
        dtHedefler->value(row, dtHedefler->fieldIndex(QStringLiteral("AYLIKTAKIP"))).toString());
    const auto deger = hedef::GoalMonthRangeValue(aylar, aralik_.ilk, aralik_.son, tur);
    // A goal without a result gives an invalid QVariant, which leaves the cell empty instead of
    // showing a misleading 0.
    return deger ? QVariant(*deger) : QVariant();
}

void TfrmHedefler::ApplyGoalMonthRange()
{
    if (ilkAy_->value() > sonAy_->value()) {
        // The figures stay those of the last accepted range, and so do the month boxes.
        Dmo->Mesaj(QStringLiteral("İlk Ay, Son Aydan Büyük Olamaz, Güncelleme Gerçekleşmedi"));
        // Restoring the boxes must not call this method again. If 3 to 6 is in force and the first
        // month is set to 7, the message appears and the boxes return to 3 and 6.
        aralikKuruluyor_ = true;
        ilkAy_->setValue(aralik_.ilk);
        sonAy_->setValue(aralik_.son);
        aralikKuruluyor_ = false;
        return;
    }
    aralik_ = {ilkAy_->value(), sonAy_->value()};
    if (dtHedefler->isOpen()) {
        // The goal is remembered by ID and looked up again after the refresh, so the user stays on
        // it. An ID of 0 means there was no current goal to return to.
        const int id = dtHedefler->value(QStringLiteral("ID")).toInt();
        dtHedefler->refresh();
        if (id) dtHedefler->locate(QStringLiteral("ID"), id);
    }
}

bool TfrmHedefler::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // Month values are written only with the edit right of the goal setting; nothing else is written here.
    if (operation != DataSet::Operation::Edit) return false;
    // 2810 is TfrmHedefTespiti::FormKodu; the two values must change together.
    return Dmo->Duzeltme(dataSet, Dmo->TemelYetkiOku(2810).DUZELT);
}

void TfrmHedefler::aylariAc()
{
    if (dtHedefler->currentRow() < 0) return;
    auto* aylar = Dmo->form<TfrmHedefAylar>();
    // The editor works on this window's own dataset and its current row, so the row must not move
    // while the editor is open.
    aylar->Hedef = dtHedefler;
    yetkiyleAc(aylar);
    // The achievement is calculated from the month values, so the cells are repainted to show what
    // the editor changed.
    grid_->viewport()->update();
}
