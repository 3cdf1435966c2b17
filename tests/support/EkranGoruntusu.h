#pragma once
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Keeps a picture of a window as a user sees it in the build folder's artifacts.
inline bool ekranGoruntusu(QWidget* w, const QString& ad, int bekleme = 80)
{
    const QString dir = QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/../artifacts");
    QDir().mkpath(dir);
    QTest::qWait(bekleme);
    return w->grab().toImage().save(dir + QLatin1Char('/') + ad + QStringLiteral(".png"));
}

// The picture of the window and, under a real X server with KIVRA_EKRAN_GORUNTUSU naming a folder, the whole
// screen with the window's frame there too, for a look by eye.
inline void ekranVeGoruntusu(QWidget* w, const char* ad, int bekleme)
{
    EXPECT_TRUE(ekranGoruntusu(w, QLatin1String(ad), bekleme));
    const QString ekran = qEnvironmentVariable("KIVRA_EKRAN_GORUNTUSU");
    if (!ekran.isEmpty()) {
        QTest::qWait(400);
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           ekran + QLatin1Char('/') + QLatin1String(ad) + QStringLiteral(".png")});
    }
}
