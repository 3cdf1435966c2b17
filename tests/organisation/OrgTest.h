#pragma once
#include "tests/support/TestDb.h"

#include "platform/widgets/DataGrid.h"

#include <QTest>

// Company database with a few persons, and helpers to work in a list window as a user.
class OrgTest : public DbTest
{
protected:
    void kisiEkle(const QString& sicil, const QString& adi, const QString& soyadi, int durum = 0,
                  const QString& lokasyon = {})
    {
        sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI, DURUM, "
                           "LOKASYONKODU) "
                           "VALUES ('1980-01-01', '%1', '%2', '%3', '2020-01-01', %4, %5)")
                .arg(sicil, adi, soyadi)
                .arg(durum)
                .arg(lokasyon.isEmpty() ? QStringLiteral("NULL")
                                        : QLatin1Char('\'') + lokasyon + QLatin1Char('\'')));
    }

    // Two active persons, P001 and P002, and a passive one, P003.
    void ucKisiEkle()
    {
        kisiEkle(QStringLiteral("P001"), QStringLiteral("Mehmet"), QStringLiteral("Öztürk"));
        kisiEkle(QStringLiteral("P002"), QStringLiteral("Ayşe"), QStringLiteral("Çelik"));
        kisiEkle(QStringLiteral("P003"), QStringLiteral("Şükrü"), QStringLiteral("Güneş"), 1);
    }

    // Puts the grid's cursor on the row showing `text` in its first column and presses Enter.
    static void enter(kivra::widgets::DataGrid* grid, const QString& text)
    {
        satiraGit(grid, text);
        QTest::keyClick(grid, Qt::Key_Return);
    }
    static void satiraGit(kivra::widgets::DataGrid* grid, const QString& text, int column = -1)
    {
        const int c = column < 0 ? 0 : column;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->model()->index(r, c).data().toString() == text) {
                grid->setCurrentIndex(grid->model()->index(r, c));
                return;
            }
        ADD_FAILURE() << "row not shown: " << text.toStdString();
    }
    static QStringList sutun(kivra::widgets::DataGrid* grid, int column)
    {
        QStringList values;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            values << grid->model()->index(r, column).data().toString();
        return values;
    }
};
