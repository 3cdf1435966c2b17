#pragma once
#include "TestUi.h"

#include "shell/Dmo.h"
#include "shell/rules/VeritabaniOlusturucu.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Readable QString and QStringList values in failed expectations.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral("\", \"")).toStdString() << ']';
}

namespace testdb
{

// A database built from the real scripts, kept in the build folder while the scripts stay the same,
// copied to `target`. Returns false (and fails the test) when it could not be built.
bool kopyala(VeritabaniOlusturucu::Tur tur, const QString& target);

} // namespace testdb

// Each test gets its own home folder, its own copies of the company and configuration databases and
// a data module connected to them, with an answering UI.
class DbTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs one statement on the company database and fails the test when it does not succeed.
    void sql(const QString& statement);
    // First column of the first row of a query on the company database.
    QVariant deger(const QString& query);
    // Two workstations on the company database at once: `birinci` runs on workstation A inside a
    // transaction it leaves open, `ikinci` meanwhile on workstation B on a thread of its own; A commits
    // after a pause, so B meets A's uncommitted work. Fails fatally when A cannot open or commit.
    void ikiIstasyon(const std::function<void(QSqlDatabase)>& birinci,
                     const std::function<void(QSqlDatabase)>& ikinci);

    QString sirketYolu() const { return home_.path() + QStringLiteral("/db/SIRKET.FDB"); }
    QString configYolu() const { return home_.path() + QStringLiteral("/db/CONFIG.FDB"); }
    QString evKlasoru() const { return home_.path(); }

    QTemporaryDir home_;
    std::unique_ptr<TDmo> dmo_;
    TestUi* ui_ = nullptr;
};
