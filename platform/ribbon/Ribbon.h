#pragma once
#include "Tema.h"

#include <QFrame>
#include <QIcon>
#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QMenu;
class QSettings;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace kivra::ribbon
{

// A rounded tile with the initials of a caption, used where no picture is given.
QIcon kutucukIkon(const QString& caption, const QColor& color);

// One group of a ribbon page: large buttons, columns of up to three small buttons or labelled
// widgets, and its caption along the bottom edge.
class RibbonGroup : public QFrame
{
    Q_OBJECT
public:
    RibbonGroup(const QString& caption, QWidget* parent = nullptr);

    QString caption() const;
    // A large button that drops down the menu (a sub-menu of the ribbon).
    QToolButton* addLargeMenu(const QString& text, const QIcon& icon, QMenu* menu);
    QToolButton* addLargeButton(QAction* action);
    QToolButton* addSmallButton(QAction* action);
    // A small row: caption and a widget (a combo box, ...).
    void addSmallWidget(const QString& label, QWidget* widget);

private:
    QWidget* smallRow();

    QHBoxLayout* items_;
    QLabel* caption_;
    QVBoxLayout* column_ = nullptr;
    int inColumn_ = 0;
};

// The contents of one tab.
class RibbonPage : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonPage(QWidget* parent = nullptr);
    RibbonGroup* addGroup(const QString& caption);
    QList<RibbonGroup*> groups() const;

private:
    QHBoxLayout* layout_;
};

// The ribbon bar: a quick-access strip, a row of tabs and the page of the active tab. The pages can
// be collapsed to the tab row (double click on a tab, or the arrow at the right); a click on a
// tab opens them again.
class Ribbon : public QWidget
{
    Q_OBJECT
public:
    enum Gorunum { Gorunum2007 = 0, Gorunum2010 = 1 };

    explicit Ribbon(QWidget* parent = nullptr);

    RibbonPage* addTab(const QString& caption);
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QString tabText(int index) const;
    RibbonPage* page(int index) const;

    // Gives a drop-down menu the look of the ribbon (done for the menus of the large and quick buttons).
    void addMenu(QMenu* menu);

    // Quick-access strip above the tabs.
    QToolButton* addQuickMenu(const QString& text, const QIcon& icon, QMenu* menu);
    void setTitle(const QString& title);

    bool isCollapsed() const { return collapsed_; }
    void setCollapsed(bool collapsed);

    void setScheme(const RenkSemasi& scheme);
    const RenkSemasi& scheme() const { return scheme_; }
    void setGorunum(Gorunum gorunum);
    Gorunum gorunum() const { return gorunum_; }

    // Writes the bar layout: tabs, groups with their visibility and buttons, active tab, collapsed state.
    void saveLayout(QSettings& settings) const;

signals:
    void currentChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyStyle();
    void styleMenu(QMenu* menu) const;

    QWidget* quick_;
    QHBoxLayout* quickLayout_;
    QLabel* title_;
    QTabBar* tabs_;
    QToolButton* collapse_;
    QStackedWidget* pages_;
    QList<QPointer<QMenu>> menus_;
    RenkSemasi scheme_;
    Gorunum gorunum_ = Gorunum2007;
    bool collapsed_ = false;
};

} // namespace kivra::ribbon
