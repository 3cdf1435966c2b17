/*
 * Picks a ribbon picture from the words of a caption. seritSimgeAdi() lower-cases the caption and
 * returns the icon name of the first table word found in it; seritSimgesi() turns that name into
 * an icon if the current theme has it. Otherwise it falls back to a general theme icon and at last
 * to a drawn tile, the one case in which the colour is used.
 */
#include "SeritSimgeleri.h"

#include "platform/ribbon/Ribbon.h"

#include <QLocale>

namespace
{

// Words of a caption and the theme icon that says the same, most specific first.
struct Anlam {
    // Matched against a lower-cased caption, so it must be written in Turkish lower case; read as
    // UTF-8.
    const char* sozcuk;
    // A theme icon name in plain ASCII, read as Latin-1.
    const char* simge;
};

// The order decides, as the first word contained in the caption wins: "Yeni Düzeltici Önleyici
// Faaliyet" gets "tools-report-bug" because "düzeltici" stands before "yeni". A new word has to go
// above the more general ones that may share a caption with it.
const Anlam kAnlamlar[] = {
    {"yardım", "help-contents"},
    {"hakkında", "help-about"},
    {"norva", "go-home"},
    {"kişisel", "user-identity"},
    {"parola", "document-encrypt"},
    {"yetki", "security-high"},
    {"yedek", "document-save"},
    {"şirket", "server-database"},
    {"aktarım", "edit-copy"},
    {"kullanıcı", "user-properties"},
    {"şikayet", "dialog-warning"},
    {"olay", "dialog-warning"},
    {"düzeltici", "tools-report-bug"},
    {"döf", "tools-report-bug"},
    {"faaliyet", "tools-report-bug"},
    {"toplantı", "meeting-attending"},
    {"hedef", "flag"},
    {"bilgilendirme", "mail-message-new"},
    {"mail", "mail-send"},
    {"tetkik", "edit-find"},
    {"denetim", "edit-find"},
    {"kalibrasyon", "chronometer"},
    {"cihaz", "chronometer"},
    {"anket", "question"},
    {"bakım", "tools"},
    {"makina", "tools"},
    {"teknik servis", "applications-utilities"},
    {"servis", "applications-utilities"},
    {"hizmet", "view-task"},
    {"süreç", "view-process-tree"},
    {"organizasyon", "view-list-tree"},
    {"departman", "view-list-tree"},
    {"pozisyon", "view-list-tree"},
    {"personel", "system-users"},
    {"eğitim", "view-pim-tasks"},
    {"tahsilat", "wallet-open"},
    {"ödeme", "wallet-open"},
    {"döviz", "view-currency-list"},
    {"cari", "office-address-book"},
    {"müşteri", "office-address-book"},
    {"tedarik", "office-address-book"},
    {"satınalma", "view-financial-list"},
    {"sipariş", "view-financial-list"},
    {"iade", "view-financial-list"},
    {"stok", "package"},
    {"depo", "package"},
    {"üretim", "system-run"},
    {"reçete", "system-run"},
    {"arşiv", "folder-tar"},
    {"revizyon", "document-open-recent"},
    {"hazırlama", "document-edit"},
    {"yeni", "document-new"},
    {"kalite", "document-multiple"},
    {"dokuman", "folder-documents"},
    {"doküman", "folder-documents"},
    {"rapor", "office-chart-bar"},
    {"analiz", "office-chart-line"},
    {"performans", "office-chart-line"},
    {"plan", "view-calendar"},
    {"takvim", "view-calendar"},
    {"takip", "view-calendar-tasks"},
    {"liste", "view-list-details"},
    {"parametre", "configure"},
    {"ayar", "configure"},
    {"tema", "preferences-desktop-theme"},
    {"renk", "color-management"},
    {"tanım", "document-properties"},
    {"hesap makina", "accessories-calculator"},
    {"makro", "system-run"},
    {"son kullanılan", "document-open-recent"},
    {"dönüşüm", "view-statistics"},
    {"yazıcı", "document-print"},
};

} // namespace

QString seritSimgeAdi(const QString& baslik)
{
    // Turkish rules turn "I" into "ı" and "İ" into "i", so "BAKIM" becomes "bakım" and is found;
    // the usual lower-casing would give "bakim" and miss it.
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    const QString kucuk = turkce.toLower(baslik);
    for (const Anlam& a : kAnlamlar)
        if (kucuk.contains(QString::fromUtf8(a.sozcuk))) return QString::fromLatin1(a.simge);
    // An empty name tells seritSimgesi() that no word matched.
    return {};
}

QIcon seritSimgesi(const QString& baslik, const QColor& renk)
{
    const QString ad = seritSimgeAdi(baslik);
    // The theme is asked first because a theme may lack the name, and fromTheme() would then give
    // a null icon.
    if (!ad.isEmpty() && QIcon::hasThemeIcon(ad)) return QIcon::fromTheme(ad);
    // One icon set: a caption without an icon of its own takes the theme's general one.
    for (const char* genel : {"applications-other", "document-properties"})
        if (QIcon::hasThemeIcon(QString::fromLatin1(genel)))
            return QIcon::fromTheme(QString::fromLatin1(genel));
    return kivra::ribbon::kutucukIkon(baslik, renk); // no icon theme at all
}
