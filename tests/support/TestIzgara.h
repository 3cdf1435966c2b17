#pragma once
#include "platform/widgets/DataGrid.h"

#include <QTest>
#include <gtest/gtest.h>

// Helpers to work in a list window's grid as a user; fixtures take them in as a base.
struct TestIzgara {
    // Puts the grid's cursor on the row showing `text` in a column and presses Enter.
    static void enter(kivra::widgets::DataGrid* grid, const QString& text, int column = 0)
    {
        satiraGit(grid, text, column);
        QTest::keyClick(grid, Qt::Key_Return);
    }
    static void satiraGit(kivra::widgets::DataGrid* grid, const QString& text, int column = 0)
    {
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->model()->index(r, column).data().toString() == text) {
                grid->setCurrentIndex(grid->model()->index(r, column));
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
