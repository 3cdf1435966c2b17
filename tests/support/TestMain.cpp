#include "platform/db/Connection.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norva"));
    QApplication::setApplicationName(QStringLiteral("Kivra"));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The embedded engine runs as the program runs it: shared between processes.
    kivra::db::useSharedEmbeddedEngine(QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/firebird"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
