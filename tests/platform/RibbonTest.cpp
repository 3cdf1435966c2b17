/*
 * Drives the ribbon widget as a user would: tabs, groups, menu buttons, collapsing and the looks
 * chosen by name. Inner widgets are reached through their object names, so renaming those breaks
 * the tests. Several checks need the ribbon to be shown, because visibility, tab geometry and
 * painted pixels mean nothing before that.
 */
#include "platform/ribbon/Ribbon.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kivra::ribbon;

TEST(Ribbon, TabsGroupsMenusAndCollapsedState)
{
    Ribbon r;
    auto* first = r.addTab(QStringLiteral("Dokuman"));
    r.addTab(QStringLiteral("Kalite"));
    auto* g = first->addGroup(QStringLiteral("Dokuman Yönetimi"));
    QMenu menu;
    menu.addAction(QStringLiteral("Yeni Dokuman"));
    auto* big = g->addLargeMenu(QStringLiteral("Dokuman Yönetimi"),
                                kutucukIkon(QStringLiteral("Dokuman"), Qt::blue), &menu);
    EXPECT_EQ(big->menu(), &menu);
    EXPECT_EQ(big->text(), QStringLiteral("Dokuman\nYönetimi")) << "long captions take two lines";
    auto* hidden = first->addGroup(QStringLiteral("Gizli"));
    // A hidden group still appears in the saved layout, marked "(gizli)", as the last check of
    // this test expects.
    hidden->hide();
    r.resize(800, 160);
    r.show();

    auto* pages = r.findChild<QWidget*>(QStringLiteral("ribbonPages"));
    auto* tabs = r.findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
    r.setCurrentIndex(1);
    EXPECT_EQ(r.currentIndex(), 1);
    // Double-clicking the current tab folds the pages away; one click on a tab brings them back.
    QTest::mouseDClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_TRUE(r.isCollapsed());
    EXPECT_FALSE(pages->isVisible());
    emit tabs->tabBarClicked(0); // a click on a tab opens the pages again
    EXPECT_FALSE(r.isCollapsed());
    EXPECT_TRUE(pages->isVisible());
    r.findChild<QToolButton*>(QStringLiteral("ribbonCollapse"))->click();
    EXPECT_TRUE(r.isCollapsed());

    QTemporaryDir dir;
    {
        // The inner scope destroys this object, which writes the file, before a second one reads
        // it.
        QSettings s(dir.filePath(QStringLiteral("KivraRibon.ini")), QSettings::IniFormat);
        r.setGorunum(Ribbon::Gorunum2010);
        r.saveLayout(s);
    }
    QSettings s(dir.filePath(QStringLiteral("KivraRibon.ini")), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Ribbon/Collapsed")).toBool(), true);
    EXPECT_EQ(s.value(QStringLiteral("Ribbon/Style")).toInt(), 1);
    EXPECT_EQ(s.value(QStringLiteral("Tab0/Caption")).toString(), QStringLiteral("Dokuman"));
    // Each entry is the group's caption, a colon and the captions of its buttons. The line break
    // put into a long button caption is not carried over, and a group without buttons ends after
    // the colon.
    EXPECT_EQ(s.value(QStringLiteral("Tab0/Groups")).toStringList(),
              (QStringList{QStringLiteral("Dokuman Yönetimi: Dokuman Yönetimi"),
                           QStringLiteral("Gizli (gizli): ")}));
}

TEST(Ribbon, SchemesSkinsAndToolbarStylesByName)
{
    EXPECT_EQ(renkSemasiAdlari().size(), 22);
    EXPECT_EQ(kaplamaAdlari().size(), 22);
    EXPECT_EQ(renkSemasi(QStringLiteral("Xmas2008Blue")).ad, QStringLiteral("Xmas2008Blue"));
    // An unknown scheme name falls back to Blue instead of giving an empty scheme.
    EXPECT_EQ(renkSemasi(QStringLiteral("yok")).ad, QStringLiteral("Blue"));
    EXPECT_TRUE(renkSemasi(QStringLiteral("Black")).koyu);
    for (const QString& skin : kaplamaAdlari()) {
        EXPECT_FALSE(kaplamaStili(skin, QStringLiteral("QGroupBox")).isEmpty()) << skin.toStdString();
        EXPECT_FALSE(kaplamaStili(skin, QStringLiteral("QTabWidget")).isEmpty()) << skin.toStdString();
    }
    EXPECT_TRUE(kaplamaStili(QString(), QStringLiteral("QGroupBox")).isEmpty());
    EXPECT_EQ(cubukStilAdi(3), QStringLiteral("bsOffice2003Classic"));
    EXPECT_EQ(cubukStilAdi(10), QStringLiteral("bsOfficeXP"));
    // Styles are indexed from 0 to 10; a number on either side of that range gives an empty style.
    EXPECT_TRUE(cubukStili(11).isEmpty());
    EXPECT_TRUE(cubukStili(-1).isEmpty());
}

TEST(Ribbon, TabsFitWithoutScrollArrowsAndDisabledTabsLookDisabled)
{
    Ribbon r;
    for (const char* t : {"Dokuman", "Kalite", "Kontrol", "Servis"})
        r.addTab(QString::fromUtf8(t));
    r.setCurrentIndex(3); // the selected caption is drawn bold
    r.resize(1366, 160);
    r.show();
    auto* tabs = r.findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
    // QTabBar keeps its scroll arrows as QToolButton children, hidden while all tabs fit.
    for (auto* b : tabs->findChildren<QToolButton*>())
        EXPECT_FALSE(b->isVisible()) << "no scroll arrow over the tabs";
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << i;

    // The darkest pixel of a disabled caption is clearly lighter than that of an enabled one.
    r.setCurrentIndex(0);
    tabs->setTabEnabled(2, false);
    const QImage img = tabs->grab().toImage();
    // Shrinks the tab by 4 pixels on each side so its frame does not count, and scales widget
    // coordinates to the image, which has more pixels on a high-density screen.
    const auto koyu = [&](int i) {
        int darkest = 255;
        const QRect rc = tabs->tabRect(i).adjusted(4, 4, -4, -4);
        for (int y = rc.top(); y <= rc.bottom(); ++y)
            for (int x = rc.left(); x <= rc.right(); ++x)
                darkest = qMin(darkest, qGray(img.pixel(x * img.width() / tabs->width(),
                                                        y * img.height() / tabs->height())));
        return darkest;
    };
    // Tabs 1 and 2 are both unselected, so being disabled is the only difference that should show.
    // On the grey scale of 0 to 255, at least 41 steps must lie between them.
    EXPECT_GT(koyu(2), koyu(1) + 40);
}

TEST(Ribbon, MenuButtonIsReleasedBeforeTheChosenEntryRuns)
{
    Ribbon r;
    auto* page = r.addTab(QStringLiteral("Servis"));
    auto* g = page->addGroup(QStringLiteral("Grup"));
    QMenu menu;
    QAction* a = menu.addAction(QStringLiteral("Pencere Aç"));
    auto* b = g->addLargeMenu(QStringLiteral("Şirketler"), QIcon(), &menu);
    r.resize(600, 160);
    r.show();
    // Starts as true, so the check also fails if the entry never runs.
    bool basiliydi = true;
    QObject::connect(a, &QAction::triggered, [&] { basiliydi = b->isDown(); });
    // showMenu() does not return until the menu closes, so the keys have to be queued beforehand.
    // Down marks the first entry and Return chooses it.
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    b->showMenu();
    EXPECT_FALSE(basiliydi) << "a window opened by the entry must not find the button pressed";
    EXPECT_FALSE(b->isDown());
}
