#pragma once
#include "platform/db/DataSet.h"
#include "platform/report/Report.h"

// A dataset of a training window as the rows of a report slot (the certificate designer's fields).
class EgitimRaporKaynagi : public kivra::report::DataSource
{
public:
    explicit EgitimRaporKaynagi(kivra::db::DataSet* veri) : veri_(veri) {}
    QStringList fields() const override { return veri_->fieldNames(); }
    int columnOf(const QString& field) const override { return veri_->fieldIndex(field); }
    int rowCount() const override { return veri_->isOpen() ? veri_->rowCount() : 0; }
    int currentRow() const override { return veri_->currentRow(); }
    QVariant value(int row, int column) const override { return veri_->value(row, column); }
    void moveTo(int row) override
    {
        if (row != veri_->currentRow()) veri_->setCurrentRow(row);
    }

private:
    kivra::db::DataSet* veri_;
};
