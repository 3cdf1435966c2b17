#pragma once
#include "tests/support/BirimDenetimi.h"
#include "tests/support/TestDb.h"

// A company database with its locations open in an editable dataset. The data layer is tested here
// write by write, so a write outside a unit is allowed.
class LokasyonTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ds = new kivra::db::DataSet(dmo_.get());
        ds->setSelectSql(QStringLiteral("SELECT * FROM LOKASYON ORDER BY LOKASYONKODU"));
        ds->setUpdateTable(QStringLiteral("LOKASYON"));
        ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_LOKASYON_ID"));
        ASSERT_TRUE(ds->open());
    }
    kivra::db::DataSet* ds = nullptr;
    testdb::BirimDisiYazmaSerbest serbest_;
};
