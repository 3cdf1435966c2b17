// What the program sets at start: title, Turkish standard dialogs, icon theme, dialog folders.
#include "tests/support/TestDb.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Uygulama.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

TEST(Uygulama, TitleTurkishDialogsAndIconTheme)
{
    uygulamayiHazirla(*qApp);
    // Window captions are the windows' own: no display name for the platform to append to each.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Norva"));
    EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty()); // "Hakkında" shows it
    // Qt's own dialogs speak Turkish.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
    // The ribbon's theme is found at run time.
    EXPECT_EQ(QIcon::themeName(), QString::fromLatin1(simgeTemasi()));
    for (const char* ad : {"document-new", "document-save", "go-home", "system-users"})
        EXPECT_TRUE(QIcon::hasThemeIcon(QString::fromLatin1(ad))) << ad;
}

TEST(Uygulama, FileDialogsStartInTheDocumentsFolder)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(belgeler));
    kivra::widgets::DataGrid grid;
    QString acilan;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            acilan = d->directory().absolutePath();
            d->reject();
        }
    });
    grid.exportExcelWithDialog();
    EXPECT_EQ(acilan, QDir(belgeler).absolutePath());
    EXPECT_NE(acilan, QDir::currentPath());
}

TEST(Uygulama, MessageBoxIsWideEnoughForItsTitle)
{
    auto kutu = UiService::mesajKutusu(QMessageBox::Information, QStringLiteral("Tamam."), QMessageBox::Ok,
                                       QMessageBox::Ok);
    kutu->show();
    QFont kalin = kutu->font();
    kalin.setBold(true);
    EXPECT_GE(kutu->width(), QFontMetrics(kalin).horizontalAdvance(kUygulamaBasligi) + 100);
    EXPECT_EQ(kutu->button(QMessageBox::Ok)->text(), QStringLiteral("Tamam"));
    kutu->hide();
}
