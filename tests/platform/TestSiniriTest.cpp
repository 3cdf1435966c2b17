/*
 * Starts this same test program again as a child process, restricted to one sleeping test, and
 * checks that the child ends itself and names the hung test.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

// Planted: runs only when the test below starts it, and never ends by itself.
TEST(TestSiniriTest, DISABLED_Hangs)
{
    std::this_thread::sleep_for(std::chrono::hours(1));
}

TEST(TestSiniriTest, AHungTestEndsItsProcessWithItsNameAtItsLimit)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KIVRA_TEST_LIMIT"), QStringLiteral("2"));
    p.setProcessEnvironment(env);
    QElapsedTimer sure;
    sure.start();
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"),
             QStringLiteral("--gtest_filter=TestSiniriTest.DISABLED_Hangs")});
    // The wait is bounded: if the limit did not work, the child would sleep for an hour, and this
    // fails after 60 seconds instead.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_LT(sure.elapsed(), 30000);
    EXPECT_TRUE(p.readAllStandardOutput().contains("[  TIMEOUT ] TestSiniriTest.DISABLED_Hangs ran over"));
}
