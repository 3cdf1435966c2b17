#pragma once
#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>

// Keeps a picture of a window as a user sees it in the build folder's artifacts.
inline bool ekranGoruntusu(QWidget* w, const QString& ad)
{
    const QString dir = QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/../artifacts");
    QDir().mkpath(dir);
    QTest::qWait(80);
    return w->grab().toImage().save(dir + QLatin1Char('/') + ad + QStringLiteral(".png"));
}
