#include "BirimDenetimi.h"

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

int main(int argc, char** argv)
{
    // Offscreen, the tests see the smallest screen the program is made for: 1366x768.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QTemporaryDir ekranDir;
    if (platform.isEmpty() || platform == "offscreen") {
        const QString ayar = ekranDir.filePath(QStringLiteral("ekran.json"));
        QFile f(ayar);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "ekran", "x": 0, "y": 0, "width": 1366, "height": 768,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ayar.toLocal8Bit());
    }
    // The engine's lock files live in a folder of this run (shared with the processes it starts), so a
    // process stuck elsewhere on the machine never holds these tests up.
    std::optional<QTemporaryDir> kilitler;
    if (!qEnvironmentVariableIsSet("KIVRA_TEST_KILIT")) {
        kilitler.emplace(QDir::tempPath() + QStringLiteral("/kivra-test-kilit-XXXXXX"));
        qputenv("FIREBIRD_LOCK", QFile::encodeName(kilitler->path()));
        qputenv("KIVRA_TEST_KILIT", "1");
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norva"));
    QApplication::setApplicationName(QStringLiteral("Kivra"));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The embedded engine runs as the program runs it: shared between processes.
    kivra::db::useSharedEmbeddedEngine(QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/firebird"));
    // A write outside a unit of work fails the running test, unless the build exempts the binary.
    bool serbest = false;
    for (int i = 1; i < argc; ++i)
        serbest |= qstrcmp(argv[i], "--birim-disi-yazma-serbest") == 0;
    if (!serbest) testdb::birimDisiYazmaHatadir();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    kivra::db::shutDownEngine();
    return result;
}
