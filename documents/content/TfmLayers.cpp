/*
 * Shows the layers of a drawing in a table and lets clicks change them directly in the drawing.
 * katmanlariGoster has to be called before each use: it copies the layers into ilk_ and fills the
 * rows. hucreTikla then changes a layer, rewrites its row and calls uygula_, and done restores the
 * copies unless the dialog was accepted.
 */
#include "TfmLayers.h"

#include "platform/cad/Drawing.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using kivra::cad::Layer;

// The bounds are kept while the program runs.
QRect TfmLayers::sinirlar_(0, 0, 461, 359);

TfmLayers::TfmLayers(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmLayers"));
    setWindowTitle(QStringLiteral("Layers"));
    auto* kutu = new QVBoxLayout(this);
    liste_ = new QTableWidget(0, 5, this);
    liste_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("On"), QStringLiteral("Freeze"),
                                       QStringLiteral("Color"), QStringLiteral("Plot")});
    liste_->verticalHeader()->hide();
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->horizontalHeader()->setSectionResizeMode(Ad, QHeaderView::Stretch);
    // Relies on the column constants running without a gap from Acik to Cizim.
    for (int c = Acik; c <= Cizim; ++c)
        liste_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    kutu->addWidget(liste_);
    auto* dugmeler = new QDialogButtonBox(this);
    dugmeler->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    dugmeler->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    kutu->addWidget(dugmeler);
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(liste_, &QTableWidget::cellClicked, this, &TfmLayers::hucreTikla);
    // The colour chooser is a replaceable function; hucreTikla treats an invalid colour from it as
    // a cancel.
    renkSec = [this](const QColor& c) { return QColorDialog::getColor(c, this); };
    setGeometry(sinirlar_);
}

// A null drawing just leaves the table empty. Otherwise the drawing must stay alive until done,
// because clicks write into it.
void TfmLayers::katmanlariGoster(kivra::cad::Drawing* drawing, std::function<void()> uygula)
{
    drawing_ = drawing;
    uygula_ = std::move(uygula);
    ilk_.clear();
    liste_->setRowCount(0);
    if (!drawing_) return;
    liste_->setRowCount(drawing_->layerOrder.size());
    for (int i = 0; i < drawing_->layerOrder.size(); ++i) {
        // Copies the layer by value, so later clicks do not alter the saved state. Each name in
        // layerOrder must have a layer, since the pointer is dereferenced unchecked.
        ilk_.append(*drawing_->layer(drawing_->layerOrder[i]));
        satiriYaz(i);
    }
}

void TfmLayers::satiriYaz(int satir)
{
    const Layer* l = drawing_->layer(drawing_->layerOrder[satir]);
    auto hucre = [&](int sutun, const QString& metin) {
        auto* h = liste_->item(satir, sutun);
        // Cells are created on the first pass and reused when a click rewrites the row.
        if (!h) {
            h = new QTableWidgetItem;
            liste_->setItem(satir, sutun, h);
        }
        h->setText(metin);
        if (sutun != Ad) h->setTextAlignment(Qt::AlignCenter);
        return h;
    };
    hucre(Ad, l->name);
    hucre(Acik, l->on ? QStringLiteral("✓") : QString());
    hucre(Donuk, l->frozen ? QStringLiteral("✓") : QString());
    // A true colour takes precedence over the indexed one; the cell then shows its hex name
    // instead of the index.
    const QColor renk = l->hasTrueColor ? QColor::fromRgb(l->trueColor) : kivra::cad::aciColor(l->color);
    hucre(Renk, l->hasTrueColor ? renk.name() : QString::number(l->color))->setBackground(renk);
    // Keeps the text legible on its own colour: black has lightness 0 and gets white text, white
    // has 255 and gets black text.
    liste_->item(satir, Renk)->setForeground(renk.lightness() < 128 ? Qt::white : Qt::black);
    hucre(Cizim, l->plot ? QStringLiteral("✓") : QString());
}

// A click on the name column, or a cancelled colour choice, returns early without calling uygula_.
void TfmLayers::hucreTikla(int satir, int sutun)
{
    if (!drawing_ || satir < 0 || satir >= drawing_->layerOrder.size()) return;
    Layer* l = drawing_->layer(drawing_->layerOrder[satir]);
    switch (sutun) {
    case Acik:
        l->on = !l->on;
        break;
    case Donuk:
        l->frozen = !l->frozen;
        break;
    case Cizim:
        l->plot = !l->plot;
        break;
    case Renk: {
        const QColor eski = l->hasTrueColor ? QColor::fromRgb(l->trueColor) : kivra::cad::aciColor(l->color);
        const QColor yeni = renkSec ? renkSec(eski) : QColor();
        if (!yeni.isValid()) return;
        l->hasTrueColor = true;
        // Drops the alpha byte: 0xFFFF8000 is stored as 0xFF8000.
        l->trueColor = yeni.rgb() & 0xFFFFFF;
        break;
    }
    default:
        return;
    }
    satiriYaz(satir);
    if (uygula_) uygula_();
}

// Both accept and reject end here, so Cancel and Escape undo the clicks. Layers are matched by
// name, and one that no longer exists is skipped.
void TfmLayers::done(int result)
{
    if (result != QDialog::Accepted && drawing_) {
        // Every layer back as it was when the dialog opened.
        for (const Layer& l : ilk_)
            if (Layer* k = drawing_->layer(l.name)) *k = l;
        if (uygula_) uygula_();
    }
    sinirlar_ = geometry();
    // After closing, clicks and a repeated done no longer reach the drawing.
    drawing_ = nullptr;
    QDialog::done(result);
}
