#include "BirimDenetimi.h"

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{

// Several tests run in one process, each within its own limit (KIVRA_TEST_LIMIT seconds, two minutes
// unless set): a test over it ends the process at once, naming the test, so a hang is a failure with a
// name and never a stalled run.
class TestSiniri : public ::testing::EmptyTestEventListener
{
public:
    explicit TestSiniri(std::chrono::seconds sinir) : sinir_(sinir)
    {
        bekci_ = std::thread([this] { bekle(); });
    }
    ~TestSiniri() override
    {
        {
            std::lock_guard<std::mutex> kilit(m_);
            bitti_ = true;
        }
        cv_.notify_all();
        bekci_.join();
    }

    void OnTestStart(const ::testing::TestInfo& test) override
    {
        std::lock_guard<std::mutex> kilit(m_);
        ad_ = std::string(test.test_suite_name()) + "." + test.name();
        sonu_ = std::chrono::steady_clock::now() + sinir_;
        calisiyor_ = true;
        cv_.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::lock_guard<std::mutex> kilit(m_);
        calisiyor_ = false;
        cv_.notify_all();
    }

private:
    void bekle()
    {
        std::unique_lock<std::mutex> kilit(m_);
        while (!bitti_) {
            if (!calisiyor_) {
                cv_.wait(kilit);
                continue;
            }
            const auto sonu = sonu_;
            if (cv_.wait_until(kilit, sonu) == std::cv_status::timeout && calisiyor_ && sonu_ == sonu) {
                const std::string satir = "[  TIMEOUT ] " + ad_ + " ran over its limit of " +
                                          std::to_string(sinir_.count()) + " s\n";
                // Straight to the descriptors: the stuck thread may hold the stream locks.
                (void)!::write(STDOUT_FILENO, satir.data(), satir.size());
                (void)!::write(STDERR_FILENO, satir.data(), satir.size());
                ::_exit(124);
            }
        }
    }

    const std::chrono::seconds sinir_;
    std::mutex m_;
    std::condition_variable cv_;
    std::thread bekci_;
    std::string ad_;
    std::chrono::steady_clock::time_point sonu_;
    bool calisiyor_ = false;
    bool bitti_ = false;
};

} // namespace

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
    bool sayiOk = false;
    const int sinir = qEnvironmentVariableIntValue("KIVRA_TEST_LIMIT", &sayiOk);
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new TestSiniri(std::chrono::seconds(sayiOk && sinir > 0 ? sinir : 120)));
    const int result = RUN_ALL_TESTS();
    kivra::db::shutDownEngine();
    return result;
}
