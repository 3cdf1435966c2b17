#include "tests/support/TestDb.h"

TEST_F(DbTest, SeededCurrenciesAreRead)
{
    EXPECT_EQ(dmo_->dQDoviz->rowCount(), 13);
    EXPECT_EQ(deger(QStringLiteral("SELECT DOVIZTANIMI FROM DOVIZKODLARI WHERE DOVIZKODU = 'TL'")).toString(),
              QStringLiteral("1 TÜRK LİRASI"));
}
