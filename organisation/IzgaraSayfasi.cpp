/*
 * Builds a page around one dataset that the grid and, when asked for, the navigator share, and
 * switches that page between cell editing and read-only row selection.
 */
#include "IzgaraSayfasi.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/KivraForm.h"

#include <QVBoxLayout>

IzgaraSayfasi::IzgaraSayfasi(kivra::db::DataSet* veri, const QList<QPair<QString, QString>>& sutunlar,
                             QWidget* parent, bool gezginli)
    : QWidget(parent), veri_(veri), izgara_(new kivra::widgets::DataGrid(this)), duzen_(new QVBoxLayout(this))
{
    duzen_->setContentsMargins(4, 4, 4, 4);
    if (gezginli) {
        gezgin_ = KivraForm::kayitGezgini(this, veri);
        duzen_->addWidget(gezgin_);
    }
    izgara_->setDataSet(veri);
    izgara_->setColumns(sutunlar);
    izgara_->setEditable(true);
    duzen_->addWidget(izgara_, 1);
}

void IzgaraSayfasi::saltOkunur(bool salt)
{
    veri_->setReadOnly(salt);
    izgara_->setEditable(!salt);
    izgara_->setSelectionBehavior(salt ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // gezgin_ stays null on a page built without a navigator. The dataset's read-only flag is
    // already changed when the navigator receives it again.
    if (gezgin_) gezgin_->setDataSet(veri_);
}
