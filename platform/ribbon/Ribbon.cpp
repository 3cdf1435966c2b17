/*
 * Builds the widget tree of the ribbon bar and the style sheets that colour it. A Ribbon keeps a
 * tab bar and a page stack in step by index; pages create groups, and groups lay out the buttons.
 * A large menu finds its Ribbon by climbing the parent chain, so the group has to sit inside the
 * bar before the menu is added. The look follows from scheme_ and gorunum_: their setters store
 * the value first and then rebuild the whole sheet. saveLayout walks tabs, groups and buttons and
 * describes them in QSettings.
 */
#include "Ribbon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kivra::ribbon
{

namespace
{

constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;

// Takes the first character of each word if it is a letter or digit and stops at two: "Rapor -
// Liste" gives "RL", since the dash is skipped. A caption without a usable character gives a
// bullet, so the tile is not blank.
QString initials(const QString& caption)
{
    QString out;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Safe to index because empty parts were dropped by the split.
        const QChar c = word.at(0);
        if (c.isLetterOrNumber()) out += c.toUpper();
        if (out.size() == 2) break;
    }
    if (out.isEmpty()) out = QStringLiteral("•");
    return out;
}

QPixmap tile(const QString& text, const QColor& color, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the centre line of the one-pixel outline on pixel centres, which
    // keeps the border sharp and inside the pixmap.
    const QRectF r(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, color.lighter(125));
    g.setColorAt(1, color.darker(110));
    QPainterPath path;
    path.addRoundedRect(r, size * 0.22, size * 0.22);
    p.fillPath(path, g);
    p.setPen(QPen(color.darker(135), 1));
    p.drawPath(path);
    QFont f = p.font();
    f.setBold(true);
    // Two letters need a smaller font to fit: at size 32 they get 13 pixels, a single one gets 17.
    f.setPixelSize(text.size() > 1 ? int(size * 0.42) : int(size * 0.55));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
    return pm;
}

// Two lines for long captions of large buttons.
QString wrapped(const QString& text)
{
    // Up to 12 characters stay on one line; a longer caption without a space cannot be broken
    // here. Past this point there is at least one space, so best ends up as a valid position.
    if (text.size() <= 12 || !text.contains(QLatin1Char(' '))) return text;
    // Finds the space nearest the middle. "Stok Hareket Listesi" has 20 characters and spaces at 4
    // and 12; 12 is closer to 10, so the break comes before "Listesi". On a tie the earlier space
    // stays, because the comparison is strict.
    int best = -1;
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char(' ') &&
            (best < 0 || qAbs(i - text.size() / 2) < qAbs(best - text.size() / 2)))
            best = i;
    return text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
}

QString css(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

// A menu button is released as soon as its menu closes: the chosen entry may open a modal window,
// and the button must not stay pressed and highlighted behind it.
void releaseWhenMenuCloses(QToolButton* button, QMenu* menu)
{
    // The button is the context object of the connection, so the lambda is not called once the
    // button has been destroyed, even if the menu lives longer.
    QObject::connect(menu, &QMenu::aboutToHide, button, [button] {
        button->setDown(false);
        button->setAttribute(Qt::WA_UnderMouse, false);
        button->update();
    });
}

} // namespace

QIcon kutucukIkon(const QString& caption, const QColor& color)
{
    QIcon icon;
    const QString text = initials(caption);
    // Pixmaps of 16, 32 and 64 pixels; the largest lets a 32-pixel icon stay sharp on a screen
    // with a device pixel ratio of 2.
    for (int size : {kSmallIcon, kLargeIcon, 2 * kLargeIcon})
        icon.addPixmap(tile(text, color, size));
    return icon;
}

RibbonGroup::RibbonGroup(const QString& caption, QWidget* parent) : QFrame(parent)
{
    // The group rules in Ribbon::applyStyle select on this property; without it neither the frame
    // nor its buttons get their look.
    setProperty("ribbonGrup", true);
    setProperty("baslik", caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 1);
    layout->setSpacing(1);
    items_ = new QHBoxLayout;
    items_->setSpacing(2);
    items_->setContentsMargins(0, 0, 0, 0);
    // The stretch factor gives spare height to the items, which keeps the caption at the bottom
    // edge.
    layout->addLayout(items_, 1);
    caption_ = new QLabel(caption, this);
    caption_->setObjectName(QStringLiteral("ribbonGroupCaption"));
    caption_->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption_);
}

QString RibbonGroup::caption() const
{
    return caption_->text();
}

QToolButton* RibbonGroup::addLargeMenu(const QString& text, const QIcon& icon, QMenu* menu)
{
    // Closes the current column of small rows, so the next small button starts a new column to the
    // right of this one instead of filling up the column on its left.
    column_ = nullptr;
    // Registers the menu with the enclosing Ribbon so that it is styled now and again on scheme
    // changes. A group with no Ribbon above it at this moment leaves the menu with its default
    // look.
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (auto* ribbon = qobject_cast<Ribbon*>(p)) {
            ribbon->addMenu(menu);
            break;
        }
    auto* b = new QToolButton(this);
    b->setObjectName(text);
    b->setProperty("ribbonLarge", true);
    // Keeps the caption without the line break that wrapped() may put into the visible text;
    // saveLayout prefers this property over text().
    b->setProperty("baslik", text);
    b->setText(wrapped(text));
    b->setToolTip(text);
    b->setIcon(icon);
    b->setIconSize(QSize(kLargeIcon, kLargeIcon));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setMenu(menu);
    // The button has no action of its own, so a press opens the menu at once.
    b->setPopupMode(QToolButton::InstantPopup);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    b->setMinimumWidth(58);
    releaseWhenMenuCloses(b, menu);
    items_->addWidget(b);
    return b;
}

QToolButton* RibbonGroup::addLargeButton(QAction* action)
{
    column_ = nullptr;
    auto* b = new QToolButton(this);
    b->setProperty("ribbonLarge", true);
    // Text, icon, tooltip and enabled state come from the action and follow its changes. The text
    // is not wrapped here, which is why saveLayout can use text() for these buttons.
    b->setDefaultAction(action);
    b->setIconSize(QSize(kLargeIcon, kLargeIcon));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    b->setMinimumWidth(58);
    items_->addWidget(b);
    return b;
}

// Returns an empty row widget for the caller to fill. A new column is opened when none is open or
// the current one already holds three rows, so five rows in succession give columns of three and
// two.
QWidget* RibbonGroup::smallRow()
{
    if (!column_ || inColumn_ == 3) {
        column_ = new QVBoxLayout;
        column_->setSpacing(2);
        column_->setContentsMargins(2, 2, 2, 2);
        // This stretch has to remain the last item of the column: it takes the spare height and
        // packs the rows at the top.
        column_->addStretch();
        items_->addLayout(column_);
        inColumn_ = 0;
    }
    auto* row = new QWidget(this);
    // Inserts before the stretch; for the first row count() is 1, so the index is 0.
    column_->insertWidget(column_->count() - 1, row);
    ++inColumn_;
    return row;
}

QToolButton* RibbonGroup::addSmallButton(QAction* action)
{
    QWidget* row = smallRow();
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* b = new QToolButton(row);
    b->setDefaultAction(action);
    b->setIconSize(QSize(kSmallIcon, kSmallIcon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    layout->addWidget(b);
    layout->addStretch();
    return b;
}

void RibbonGroup::addSmallWidget(const QString& label, QWidget* widget)
{
    QWidget* row = smallRow();
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(6);
    auto* l = new QLabel(label, row);
    l->setObjectName(QStringLiteral("ribbonSmallLabel"));
    // A common minimum width lines up the widgets of stacked rows as long as their labels are no
    // wider than this.
    l->setMinimumWidth(62);
    layout->addWidget(l);
    // From here on the row owns the widget and deletes it along with itself.
    widget->setParent(row);
    layout->addWidget(widget);
}

RibbonPage::RibbonPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ribbonPage"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(4, 3, 4, 3);
    layout_->setSpacing(3);
    // Trailing stretch that holds the groups to the left; addGroup relies on it being the last
    // item.
    layout_->addStretch();
}

RibbonGroup* RibbonPage::addGroup(const QString& caption)
{
    auto* g = new RibbonGroup(caption, this);
    // One place before the end, so groups appear in the order they were added and the stretch
    // stays behind them.
    layout_->insertWidget(layout_->count() - 1, g);
    return g;
}

QList<RibbonGroup*> RibbonPage::groups() const
{
    // Searches direct children only, which is where addGroup puts its groups.
    return findChildren<RibbonGroup*>(QString(), Qt::FindDirectChildrenOnly);
}

// scheme_ needs a value before the body runs, because applyStyle at the end reads it. The widgets
// are created before the connections whose lambdas use them.
Ribbon::Ribbon(QWidget* parent) : QWidget(parent), scheme_(renkSemasi(QStringLiteral("Blue")))
{
    setObjectName(QStringLiteral("ribbon"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    quick_ = new QWidget(this);
    quick_->setObjectName(QStringLiteral("ribbonQuick"));
    quick_->setAttribute(Qt::WA_StyledBackground);
    quickLayout_ = new QHBoxLayout(quick_);
    quickLayout_->setContentsMargins(6, 1, 6, 1);
    quickLayout_->setSpacing(2);
    title_ = new QLabel(quick_);
    title_->setObjectName(QStringLiteral("ribbonTitle"));
    title_->setAlignment(Qt::AlignCenter);
    // The stretches on both sides centre the title in the free space; addQuickMenu places its
    // buttons in front of this first one.
    quickLayout_->addStretch();
    quickLayout_->addWidget(title_);
    quickLayout_->addStretch();
    layout->addWidget(quick_);

    auto* tabRow = new QWidget(this);
    tabRow->setObjectName(QStringLiteral("ribbonTabRow"));
    tabRow->setAttribute(Qt::WA_StyledBackground);
    auto* tabLayout = new QHBoxLayout(tabRow);
    tabLayout->setContentsMargins(6, 2, 6, 0);
    tabLayout->setSpacing(0);
    tabs_ = new QTabBar(tabRow);
    tabs_->setObjectName(QStringLiteral("ribbonTabs"));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    // The few tabs always fit: no scroll arrows over the last one, no cut captions.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    tabs_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Lets eventFilter see double clicks on the tab bar.
    tabs_->installEventFilter(this);
    tabLayout->addWidget(tabs_);
    tabLayout->addStretch();
    collapse_ = new QToolButton(tabRow);
    collapse_->setObjectName(QStringLiteral("ribbonCollapse"));
    collapse_->setAutoRaise(true);
    collapse_->setArrowType(Qt::UpArrow);
    collapse_->setToolTip(QStringLiteral("Şeridi Daralt"));
    tabLayout->addWidget(collapse_);
    layout->addWidget(tabRow);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("ribbonPages"));
    // A fixed height keeps the bar from jumping when tabs with different contents are selected.
    pages_->setFixedHeight(114);
    layout->addWidget(pages_);

    // Tab index and page index are the same number, so tabs and pages must be added in pairs and
    // in the same order. The page is switched before the signal goes out, so a listener already
    // finds the new page showing.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        pages_->setCurrentIndex(index);
        emit currentChanged(index);
    });
    // A separate connection is needed because currentChanged stays silent when the tab that is
    // already active is clicked.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int) {
        if (collapsed_) setCollapsed(false);
    });
    connect(collapse_, &QToolButton::clicked, this, [this] { setCollapsed(!collapsed_); });
    applyStyle();
}

RibbonPage* Ribbon::addTab(const QString& caption)
{
    // The page goes into the stack before its tab is added: QTabBar selects its first tab by
    // itself and emits currentChanged(0) during addTab, and page 0 must exist by then.
    auto* page = new RibbonPage(pages_);
    pages_->addWidget(page);
    tabs_->addTab(caption);
    return page;
}

int Ribbon::count() const
{
    return tabs_->count();
}

int Ribbon::currentIndex() const
{
    return tabs_->currentIndex();
}

void Ribbon::setCurrentIndex(int index)
{
    tabs_->setCurrentIndex(index);
}

QString Ribbon::tabText(int index) const
{
    return tabs_->tabText(index);
}

RibbonPage* Ribbon::page(int index) const
{
    // An index out of range gives null, as the stack has no widget there.
    return qobject_cast<RibbonPage*>(pages_->widget(index));
}

QToolButton* Ribbon::addQuickMenu(const QString& text, const QIcon& icon, QMenu* menu)
{
    auto* b = new QToolButton(quick_);
    b->setObjectName(text);
    b->setProperty("baslik", text);
    b->setText(text);
    b->setIcon(icon);
    b->setIconSize(QSize(kSmallIcon, kSmallIcon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setMenu(menu);
    b->setPopupMode(QToolButton::InstantPopup);
    releaseWhenMenuCloses(b, menu);
    addMenu(menu);
    // The item left of the title is the first stretch, so the button lands after earlier buttons
    // and before that stretch. With no buttons yet the title is at 1 and the insert index is 0;
    // for the second button it is 1.
    quickLayout_->insertWidget(quickLayout_->indexOf(title_) - 1, b);
    return b;
}

void Ribbon::addMenu(QMenu* menu)
{
    // The list holds QPointers and takes no ownership: a menu deleted elsewhere turns into null
    // here and is skipped by setScheme.
    menus_ << menu;
    styleMenu(menu);
}

void Ribbon::styleMenu(QMenu* menu) const
{
    const RenkSemasi& s = scheme_;
    // Each menu carries its own sheet, since the one set by applyStyle has no QMenu rules. The
    // colours depend on the scheme alone.
    menu->setStyleSheet(
        QStringLiteral("QMenu { background: %1; border: 1px solid %2; padding: 4px 2px; }"
                       "QMenu::item { color: %3; padding: 5px 28px 5px 8px; border-radius: 3px;"
                       " margin: 0 2px; }"
                       "QMenu::icon { padding-left: 6px; }"
                       "QMenu::item:selected { background: %4; }"
                       "QMenu::item:disabled { color: %5; }"
                       "QMenu::separator { height: 1px; background: %2; margin: 4px 6px; }")
            .arg(s.koyu ? s.sayfaAlt.name() : QStringLiteral("#ffffff"), s.grupCizgi.name(), s.yazi.name(),
                 s.uzerinde.name(), s.koyu ? s.yazi.darker(170).name() : QStringLiteral("#a0a4ab")));
}

void Ribbon::setTitle(const QString& title)
{
    title_->setText(title);
    // Measures with a bold copy of the font because the style sheet draws the title in weight 600;
    // the width of the regular font would be too small. The extra 24 pixels are spare room.
    QFont f = title_->font();
    f.setBold(true);
    title_->setMinimumWidth(QFontMetrics(f).horizontalAdvance(title) + 24);
}

void Ribbon::setCollapsed(bool collapsed)
{
    collapsed_ = collapsed;
    // Hides just the page stack; the tab row stays, so a tab or the arrow can open the pages
    // again.
    pages_->setVisible(!collapsed);
    collapse_->setArrowType(collapsed ? Qt::DownArrow : Qt::UpArrow);
    collapse_->setToolTip(collapsed ? QStringLiteral("Şeridi Aç") : QStringLiteral("Şeridi Daralt"));
}

void Ribbon::setScheme(const RenkSemasi& scheme)
{
    // Has to come first: both applyStyle and styleMenu read the colours from scheme_.
    scheme_ = scheme;
    applyStyle();
    for (const auto& menu : menus_)
        if (menu) styleMenu(menu);
}

void Ribbon::setGorunum(Gorunum gorunum)
{
    // Menus need no restyling here, because styleMenu does not look at gorunum_.
    gorunum_ = gorunum;
    applyStyle();
}

bool Ribbon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabs_ && event->type() == QEvent::MouseButtonDblClick) {
        setCollapsed(!collapsed_);
        // Consumes the double click, so the tab bar does not handle it as well; other events go on
        // to the base class.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Builds one sheet for the whole bar from scheme_ and gorunum_ and replaces the previous one. It
// must run again after a change to either.
void Ribbon::applyStyle()
{
    const RenkSemasi& s = scheme_;
    const bool flat = gorunum_ == Gorunum2010;
    const QString pageBg =
        flat ? css(s.koyu ? s.sayfaAlt : s.sayfaUst.lighter(102))
             : QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
                   .arg(css(s.sayfaUst), css(s.sayfaAlt));
    // In the gradient form the stops at 0.78 and 0.79 lie so close together that they draw a hard
    // edge: the lowest 21 percent of the frame becomes a plain strip behind the caption. The flat
    // form has just a separator line at the right.
    const QString group =
        flat ? QStringLiteral("QFrame[ribbonGrup=\"true\"] { background: transparent; border: none; "
                              "border-right: 1px solid %1; }")
                   .arg(css(s.grupCizgi))
             : QStringLiteral(
                   "QFrame[ribbonGrup=\"true\"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
                   "%1,"
                   " stop:0.78 %2, stop:0.79 %4, stop:1 %4); border: 1px solid %3; border-radius: 4px; }")
                   .arg(css(s.sayfaUst.lighter(104)), css(s.sayfaUst), css(s.grupCizgi),
                        css(s.koyu ? s.sayfaAlt.darker(112) : s.sayfaAlt));
    const QString captionBg = QStringLiteral("transparent");
    // The first arg call fills %1 to %9 and the second %10 to %14. QString::arg assigns values to
    // the lowest numbers still present, so removing the last use of a number shifts the later
    // colours: without %6, its colour would go to %7. pageBg and group are inserted with their own
    // placeholders already filled in.
    setStyleSheet(
        QStringLiteral(
            "#ribbon { background: %1; border-bottom: 1px solid %4; }"
            "#ribbonQuick { background: %2; }"
            "#ribbonQuick QToolButton, #ribbonTitle { color: %3; }"
            "#ribbonQuick QToolButton { padding: 1px 6px; border: 1px solid transparent; border-radius: 3px; "
            "}"
            "#ribbonQuick QToolButton:hover { background: rgba(255,255,255,45); border-color: "
            "rgba(255,255,255,90); }"
            "#ribbonTitle { font-weight: 600; }"
            "#ribbonTabRow { background: %1; }"
            "QTabBar#ribbonTabs::tab { color: %5; background: transparent; padding: 5px 18px 5px 18px;"
            " margin-right: 2px; border: 1px solid transparent; border-bottom: none;"
            " border-top-left-radius: 4px; border-top-right-radius: 4px; }"
            "QTabBar#ribbonTabs::tab:hover { background: %6; }"
            "QTabBar#ribbonTabs::tab:selected { background: %7; border-color: %4; color: %8;"
            " font-weight: 600; }"
            "QTabBar#ribbonTabs::tab:disabled { color: %14; }"
            "#ribbonCollapse { color: %5; }"
            "#ribbonPages { background: %7; border-top: 1px solid %4; }"
            "#ribbonPage { background: %7; }"
            "%9"
            "#ribbonGroupCaption { color: %5; background: %10; border-radius: 2px; padding: 1px 4px; }"
            "#ribbonSmallLabel { color: %5; }"
            "QFrame[ribbonGrup=\"true\"] QToolButton { color: %5; border: 1px solid transparent; "
            "border-radius: 3px;"
            " padding: 2px 3px; }"
            "QFrame[ribbonGrup=\"true\"] QToolButton[ribbonLarge=\"true\"] { padding: 2px 4px 10px 4px; }"
            "QFrame[ribbonGrup=\"true\"] QToolButton[ribbonLarge=\"true\"]::menu-indicator { "
            "subcontrol-position:"
            " bottom center; subcontrol-origin: padding; bottom: 1px; width: 7px; }"
            "QFrame[ribbonGrup=\"true\"] QToolButton:hover { background: %11; border-color: %12; }"
            "QFrame[ribbonGrup=\"true\"] QToolButton:pressed, QFrame[ribbonGrup=\"true\"] "
            "QToolButton:checked { background: %13;"
            " border-color: %12; }"
            "QFrame[ribbonGrup=\"true\"] QToolButton:disabled { color: %14; }"
            "QFrame[ribbonGrup=\"true\"] QComboBox { min-width: 96px; padding: 1px 4px; }")
            .arg(css(s.sekmeZemin), css(s.vurgu), css(s.vurguYazi), css(s.grupCizgi), css(s.yazi),
                 css(s.koyu ? s.sayfaUst : s.sayfaAlt.lighter(104)), pageBg, css(s.koyu ? s.yazi : s.vurgu),
                 group)
            .arg(captionBg, css(s.uzerinde), css(s.basili.darker(115)), css(s.basili),
                 css(s.koyu ? s.yazi.darker(170) : QColor(0x9a, 0x9f, 0xa8))));
}

void Ribbon::saveLayout(QSettings& settings) const
{
    settings.beginGroup(QStringLiteral("Ribbon"));
    settings.setValue(QStringLiteral("ActiveTab"), currentIndex());
    settings.setValue(QStringLiteral("Collapsed"), collapsed_);
    settings.setValue(QStringLiteral("Style"), int(gorunum_));
    settings.setValue(QStringLiteral("Scheme"), scheme_.ad);
    settings.setValue(QStringLiteral("TabCount"), count());
    // Closed before the loop, so the groups Tab0, Tab1 and so on stand beside "Ribbon" and not
    // inside it.
    settings.endGroup();
    for (int i = 0; i < count(); ++i) {
        settings.beginGroup(QStringLiteral("Tab%1").arg(i));
        settings.setValue(QStringLiteral("Caption"), tabText(i));
        QStringList groups;
        for (RibbonGroup* g : page(i)->groups()) {
            QStringList buttons;
            // The search is recursive because small buttons sit inside row widgets. Menu buttons
            // supply the unwrapped caption through the property, the others their text.
            for (auto* b : g->findChildren<QToolButton*>())
                buttons << (b->property("baslik").isValid() ? b->property("baslik").toString() : b->text());
            // Visibility is tested relative to the page; isVisible() would report groups on
            // inactive tabs or in a collapsed bar as hidden. A hidden group with two buttons is
            // written as "Kayıt (gizli): Yeni, Sil".
            groups << g->caption() + (g->isVisibleTo(page(i)) ? QString() : QStringLiteral(" (gizli)")) +
                          QStringLiteral(": ") + buttons.join(QStringLiteral(", "));
        }
        settings.setValue(QStringLiteral("Groups"), groups);
        settings.endGroup();
    }
}

} // namespace kivra::ribbon
