#include "Uygulama.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

const char* simgeTemasi()
{
    return "breeze";
}

void uygulamayiHazirla(QApplication& app)
{
    QApplication::setOrganizationName(QStringLiteral("Norva"));
    QApplication::setApplicationName(QStringLiteral("Kivra"));
    QApplication::setApplicationVersion(QStringLiteral(KIVRA_SURUM));
    // No display name: the platform would append it to every window's caption.
    const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    QLocale::setDefault(turkce);

    // Standard dialogs (file dialogs, message-box buttons, colour and font pickers) speak Turkish.
    const QString ceviriler = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* ad : {"qtbase", "qt"}) {
        auto* t = new QTranslator(&app);
        if (t->load(turkce, QString::fromLatin1(ad), QStringLiteral("_"), ceviriler))
            QCoreApplication::installTranslator(t);
        else
            delete t;
    }

    // The icon theme is found wherever the desktop (or no desktop) says icons live.
    QStringList yollar = QIcon::themeSearchPaths();
    for (const QString& yol : {QStringLiteral("/usr/share/icons"), QStringLiteral("/usr/local/share/icons")})
        if (!yollar.contains(yol) && QDir(yol).exists()) yollar << yol;
    QIcon::setThemeSearchPaths(yollar);
    QIcon::setThemeName(QString::fromLatin1(simgeTemasi()));
    QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
}
